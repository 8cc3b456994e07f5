#pragma once

#include "characters/soldiers/ehorsemanbase.h"

// The player's horseman (character type 46).
class eHorseman : public eHorsemanBase {
public:
    explicit eHorseman(eGameBoard* board);
};
