#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Jason (character type 116).
class eJason : public eBasicHero {
public:
    explicit eJason(eGameBoard* board);
};
