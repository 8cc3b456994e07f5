#pragma once

#include "characters/monsters/ewatermonster.h"

// The Kraken, a sea monster (character type 104).
class eKraken : public eWaterMonster {
public:
    explicit eKraken(eGameBoard* board);
};
