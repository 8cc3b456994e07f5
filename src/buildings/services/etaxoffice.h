#pragma once

#include "buildings/services/epatrolbuilding.h"

// A 2 x 2 patrol building (type taxOffice) with 8 workers that sends
// the tax collection (kind 2, unlimited) by the tax collector; the office keeps no money.
class eTaxOffice : public ePatrolBuilding {
public:
    eTaxOffice(eGameBoard* board, eCityId cityId);
};
