#pragma once

#include "characters/ebasicmonster.h"

// The dragon (character type 99).
class eDragon : public eBasicMonster {
public:
    explicit eDragon(eGameBoard* board);
};
