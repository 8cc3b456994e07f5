#pragma once

#include "characters/soldiers/ehorsemanbase.h"

// A centaur fighting hand to hand (character type 55).
class eCentaurHorseman : public eHorsemanBase {
public:
    explicit eCentaurHorseman(eGameBoard* board);
};
