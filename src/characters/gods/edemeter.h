#pragma once

#include "characters/gods/ebasicgod.h"

// The god Demeter (character type 87).
class eDemeter : public eBasicGod {
public:
    explicit eDemeter(eGameBoard* board);
};
