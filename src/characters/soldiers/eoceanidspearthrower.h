#pragma once

#include "characters/soldiers/espearthrowerbase.h"

// An Oceanid spear thrower (character type 61).
class eOceanidSpearthrower : public eSpearthrowerBase {
public:
    explicit eOceanidSpearthrower(eGameBoard* board);
};
