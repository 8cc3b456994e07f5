#pragma once

#include "characters/soldiers/ehoplitebase.h"

// A Persian hoplite (character type 57).
class ePersianHoplite : public eHopliteBase {
public:
    explicit ePersianHoplite(eGameBoard* board);
};
