#pragma once

#include "characters/soldiers/ehorsemanbase.h"

// A Trojan horseman (character type 54).
class eTrojanHorseman : public eHorsemanBase {
public:
    explicit eTrojanHorseman(eGameBoard* board);
};
