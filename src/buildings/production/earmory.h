#pragma once

#include "buildings/production/eprocessingbuilding.h"

// The armory (type 64): two bronze make one armor.
class eArmory : public eProcessingBuilding {
public:
    eArmory(eGameBoard* board, eCityId cityId);
};
