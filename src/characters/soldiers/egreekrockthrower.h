#pragma once

#include "characters/soldiers/erockthrowerbase.h"

// A Greek rock thrower (character type 72).
class eGreekRockThrower : public eRockThrowerBase {
public:
    explicit eGreekRockThrower(eGameBoard* board);
};
