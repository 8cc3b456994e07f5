#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Hercules (character type 115).
class eHercules : public eBasicHero {
public:
    explicit eHercules(eGameBoard* board);
};
