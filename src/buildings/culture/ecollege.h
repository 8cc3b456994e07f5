#pragma once

#include "buildings/services/epatrolsourcebuilding.h"

// The college (type 5, 3 x 3, 12 workers): sends philosophers to the
// podiums in turn.
class eCollege : public ePatrolSourceBuilding {
public:
    eCollege(eGameBoard* board, eCityId cityId);
};
