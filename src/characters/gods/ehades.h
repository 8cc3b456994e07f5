#pragma once

#include "characters/gods/ebasicgod.h"

// The god Hades (character type 89).
class eHades : public eBasicGod {
public:
    explicit eHades(eGameBoard* board);
};
