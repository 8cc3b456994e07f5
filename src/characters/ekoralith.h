#pragma once

#include "characters/ebasicgod.h"

// The god Koralith (character type 93).
class eKoralith : public eBasicGod {
public:
    explicit eKoralith(eGameBoard* board);
};
