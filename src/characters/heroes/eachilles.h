#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Achilles (character type 112).
class eAchilles : public eBasicHero {
public:
    explicit eAchilles(eGameBoard* board);
};
