#pragma once

#include "buildings/services/epatrolsourcebuilding.h"

// The inventors' workshop (type 14, 3 x 3, 12 workers): sends inventors to
// the laboratories in turn.
class eInventorsWorkshop : public ePatrolSourceBuilding {
public:
    eInventorsWorkshop(eGameBoard* board, eCityId cityId);
};
