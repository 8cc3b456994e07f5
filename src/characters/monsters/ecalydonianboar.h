#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Calydonian boar (character type 95).
class eCalydonianBoar : public eBasicMonster {
public:
    explicit eCalydonianBoar(eGameBoard* board);
};
