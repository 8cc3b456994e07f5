#pragma once

#include "characters/monsters/ewatermonster.h"

// Scylla, a sea monster (character type 108).
class eScylla : public eWaterMonster {
public:
    explicit eScylla(eGameBoard* board);
};
