#pragma once

#include "buildings/services/epatrolsourcebuilding.h"

// The drama school (type 6, 3 x 3, 10 workers): sends actors to the
// theaters in turn.
class eDramaSchool : public ePatrolSourceBuilding {
public:
    eDramaSchool(eGameBoard* board, eCityId cityId);
};
