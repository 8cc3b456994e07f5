#pragma once

#include "characters/soldiers/ehoplitebase.h"

// A Mayan hoplite (character type 70).
class eMayanHoplite : public eHopliteBase {
public:
    explicit eMayanHoplite(eGameBoard* board);
};
