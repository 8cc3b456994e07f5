#pragma once

#include "characters/soldiers/erockthrowerbase.h"

// The player's rock thrower (character type 44).
class eRockThrower : public eRockThrowerBase {
public:
    explicit eRockThrower(eGameBoard* board);
};
