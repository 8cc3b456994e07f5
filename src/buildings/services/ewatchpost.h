#pragma once

#include "buildings/services/epatrolbuilding.h"

// A 2 x 2 patrol building (type watchpost) with 6 workers that sends
// security (kind 16, 100,000 a walk) by the watchman.
class eWatchpost : public ePatrolBuilding {
public:
    eWatchpost(eGameBoard* board, eCityId cityId);
};
