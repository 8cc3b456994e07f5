#pragma once

#include "buildings/production/eresourcecollectbuilding.h"

// The timber mill (type 49): its lumberjack fells forest tiles for wood.
class eTimberMill : public eResourceCollectBuilding {
public:
    eTimberMill(eGameBoard* board, eCityId cityId);
};
