#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Perseus (character type 118).
class ePerseus : public eBasicHero {
public:
    explicit ePerseus(eGameBoard* board);
};
