#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Theseus (character type 119).
class eTheseus : public eBasicHero {
public:
    explicit eTheseus(eGameBoard* board);
};
