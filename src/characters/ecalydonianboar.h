#pragma once

#include "characters/ebasicmonster.h"

// The Calydonian boar (character type 95).
class eCalydonianBoar : public eBasicMonster {
public:
    explicit eCalydonianBoar(eGameBoard* board);
};
