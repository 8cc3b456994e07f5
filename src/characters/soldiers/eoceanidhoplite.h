#pragma once

#include "characters/soldiers/ehoplitebase.h"

// An Oceanid hoplite (character type 60).
class eOceanidHoplite : public eHopliteBase {
public:
    explicit eOceanidHoplite(eGameBoard* board);
};
