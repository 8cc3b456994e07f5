#pragma once

#include "characters/gods/eextendedgod.h"

// The god Apollo (character type 82).
class eApollo : public eExtendedGod {
public:
    explicit eApollo(eGameBoard* board);
};
