#pragma once

#include "characters/gods/eextendedgod.h"

// The god Tesk (character type 94).
class eTesk : public eExtendedGod {
public:
    explicit eTesk(eGameBoard* board);
};
