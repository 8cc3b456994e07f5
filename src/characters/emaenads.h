#pragma once

#include "characters/ebasicmonster.h"

// The Maenads (character type 105).
class eMaenads : public eBasicMonster {
public:
    explicit eMaenads(eGameBoard* board);
};
