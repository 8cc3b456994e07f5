#pragma once

#include "buildings/services/epatrolbuilding.h"

// A 2 x 2 patrol building (type fountain) with 4 workers that sends
// water (kind 7, 10,000 a walk) by the water distributor.
class eFountain : public ePatrolBuilding {
public:
    eFountain(eGameBoard* board, eCityId cityId);
};
