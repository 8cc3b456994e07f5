#pragma once

#include "characters/soldiers/ehorsemanbase.h"

// A Phoenician horseman (character type 68).
class ePhoenicianHorseman : public eHorsemanBase {
public:
    explicit ePhoenicianHorseman(eGameBoard* board);
};
