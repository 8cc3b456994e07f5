#pragma once

#include "buildings/services/epatrolbuilding.h"

// A 4 x 4 patrol building (type hospital) with 11 workers that sends
// health (kind 15, 100,000 a walk) by the healer.
class eHospital : public ePatrolBuilding {
public:
    eHospital(eGameBoard* board, eCityId cityId);
};
