#pragma once

#include "characters/gods/eextendedgod.h"

// The god Atlas (character type 86).
class eAtlas : public eExtendedGod {
public:
    explicit eAtlas(eGameBoard* board);
};
