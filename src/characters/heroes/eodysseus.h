#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Odysseus (character type 117).
class eOdysseus : public eBasicHero {
public:
    explicit eOdysseus(eGameBoard* board);
};
