#pragma once

#include "characters/soldiers/ehorsemanbase.h"

// A Greek horseman (character type 74).
class eGreekHorseman : public eHorsemanBase {
public:
    explicit eGreekHorseman(eGameBoard* board);
};
