#pragma once

#include "characters/ebasicmonster.h"

// The Cyclops (character type 98).
class eCyclops : public eBasicMonster {
public:
    explicit eCyclops(eGameBoard* board);
};
