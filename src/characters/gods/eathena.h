#pragma once

#include "characters/gods/eextendedgod.h"

// The god Athena (character type 85).
class eAthena : public eExtendedGod {
public:
    explicit eAthena(eGameBoard* board);
};
