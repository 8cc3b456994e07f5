#pragma once

#include "characters/gods/eextendedgod.h"

// The god Artemis (character type 84).
class eArtemis : public eExtendedGod {
public:
    explicit eArtemis(eGameBoard* board);
};
