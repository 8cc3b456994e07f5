#pragma once

#include "characters/ebasichero.h"

// The hero Achilles (character type 112).
class eAchilles : public eBasicHero {
public:
    explicit eAchilles(eGameBoard* board);
};
