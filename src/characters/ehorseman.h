#pragma once

#include "characters/ehorsemanbase.h"

// The player's horseman (character type 46).
class eHorseman : public eHorsemanBase {
public:
    explicit eHorseman(eGameBoard* board);
};
