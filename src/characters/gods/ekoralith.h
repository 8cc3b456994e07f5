#pragma once

#include "characters/gods/ebasicgod.h"

// The god Koralith (character type 93).
class eKoralith : public eBasicGod {
public:
    explicit eKoralith(eGameBoard* board);
};
