#pragma once

#include "characters/heroes/ebasichero.h"

// The hero Bellerophon (character type 114).
class eBellerophon : public eBasicHero {
public:
    explicit eBellerophon(eGameBoard* board);
};
