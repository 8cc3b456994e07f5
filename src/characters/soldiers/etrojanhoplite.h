#pragma once

#include "characters/soldiers/ehoplitebase.h"

// A Trojan hoplite (character type 52).
class eTrojanHoplite : public eHopliteBase {
public:
    explicit eTrojanHoplite(eGameBoard* board);
};
