#pragma once

#include "characters/soldiers/ehoplitebase.h"

// An Egyptian hoplite (character type 62).
class eEgyptianHoplite : public eHopliteBase {
public:
    explicit eEgyptianHoplite(eGameBoard* board);
};
