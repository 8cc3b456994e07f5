#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Harpies (character type 101).
class eHarpies : public eBasicMonster {
public:
    explicit eHarpies(eGameBoard* board);
};
