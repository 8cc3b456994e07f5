#pragma once

#include "buildings/production/eprocessingbuilding.h"

// The winery (type 54): one unit of grapes makes one unit of wine.
class eWinery : public eProcessingBuilding {
public:
    eWinery(eGameBoard* board, eCityId cityId);
};
