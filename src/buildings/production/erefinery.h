#pragma once

#include "buildings/production/eresourcecollectbuilding.h"

// The refinery (type 125): its orichalc miner digs orichalc.
class eRefinery : public eResourceCollectBuilding {
public:
    eRefinery(eGameBoard* board, eCityId cityId);
};
