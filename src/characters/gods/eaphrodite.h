#pragma once

#include "characters/gods/ebasicgod.h"

// The god Aphrodite (character type 81).
class eAphrodite : public eBasicGod {
public:
    explicit eAphrodite(eGameBoard* board);
};
