#pragma once

#include "characters/soldiers/ehorsemanbase.h"

// A Persian horseman (character type 59).
class ePersianHorseman : public eHorsemanBase {
public:
    explicit ePersianHorseman(eGameBoard* board);
};
