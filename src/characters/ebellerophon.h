#pragma once

#include "characters/ebasichero.h"

// The hero Bellerophon (character type 114).
class eBellerophon : public eBasicHero {
public:
    explicit eBellerophon(eGameBoard* board);
};
