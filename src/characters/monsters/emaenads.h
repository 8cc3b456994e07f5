#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Maenads (character type 105).
class eMaenads : public eBasicMonster {
public:
    explicit eMaenads(eGameBoard* board);
};
