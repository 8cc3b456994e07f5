#pragma once

#include "buildings/services/epatrolsourcebuilding.h"

// The university (type 12, 3 x 3, 12 workers): sends astronomers to the
// observatories in turn and curators to the city's museum, each on its own
// timer.
class eUniversity : public ePatrolSourceBuilding {
public:
    eUniversity(eGameBoard* board, eCityId cityId);
};
