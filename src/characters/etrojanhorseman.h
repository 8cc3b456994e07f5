#pragma once

#include "characters/ehorsemanbase.h"

// A Trojan horseman (character type 54).
class eTrojanHorseman : public eHorsemanBase {
public:
    explicit eTrojanHorseman(eGameBoard* board);
};
