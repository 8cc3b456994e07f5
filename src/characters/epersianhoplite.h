#pragma once

#include "characters/ehoplitebase.h"

// A Persian hoplite (character type 57).
class ePersianHoplite : public eHopliteBase {
public:
    explicit ePersianHoplite(eGameBoard* board);
};
