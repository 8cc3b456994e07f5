#pragma once

#include "characters/soldiers/ehoplitebase.h"

// The player's hoplite (character type 45).
class eHoplite : public eHopliteBase {
public:
    explicit eHoplite(eGameBoard* board);
};
