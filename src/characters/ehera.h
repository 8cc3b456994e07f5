#pragma once

#include "characters/ebasicgod.h"

// The god Hera (character type 91).
class eHera : public eBasicGod {
public:
    explicit eHera(eGameBoard* board);
};
