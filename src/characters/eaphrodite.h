#pragma once

#include "characters/ebasicgod.h"

// The god Aphrodite (character type 81).
class eAphrodite : public eBasicGod {
public:
    explicit eAphrodite(eGameBoard* board);
};
