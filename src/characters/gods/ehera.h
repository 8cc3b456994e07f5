#pragma once

#include "characters/gods/ebasicgod.h"

// The god Hera (character type 91).
class eHera : public eBasicGod {
public:
    explicit eHera(eGameBoard* board);
};
