#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Atalanta (character type 113).
class eAtalanta : public eBasicHero {
public:
    explicit eAtalanta(eGameBoard* board);
};
