#pragma once

#include "buildings/services/epatrolbuilding.h"

// A 2 x 2 patrol building (type maintenanceOffice) with 5 workers that sends
// maintenance (kind 1, unlimited) by the fire fighter, who also puts out fires.
class eMaintenanceOffice : public ePatrolBuilding {
public:
    eMaintenanceOffice(eGameBoard* board, eCityId cityId);
};
