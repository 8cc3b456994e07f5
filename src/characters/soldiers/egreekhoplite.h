#pragma once

#include "characters/soldiers/ehoplitebase.h"

// A Greek hoplite (character type 73).
class eGreekHoplite : public eHopliteBase {
public:
    explicit eGreekHoplite(eGameBoard* board);
};
