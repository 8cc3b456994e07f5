#pragma once

#include "characters/gods/ebasicgod.h"

// The god Ares (character type 83).
class eAres : public eBasicGod {
public:
    explicit eAres(eGameBoard* board);
};
