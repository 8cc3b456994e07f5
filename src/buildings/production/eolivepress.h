#pragma once

#include "buildings/production/eprocessingbuilding.h"

// The olive press (type 53): one olive makes one unit of olive oil.
class eOlivePress : public eProcessingBuilding {
public:
    eOlivePress(eGameBoard* board, eCityId cityId);
};
