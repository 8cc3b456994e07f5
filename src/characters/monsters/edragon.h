#pragma once

#include "characters/monsters/ebasicmonster.h"

// The dragon (character type 99).
class eDragon : public eBasicMonster {
public:
    explicit eDragon(eGameBoard* board);
};
