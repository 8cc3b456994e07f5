#pragma once

#include "buildings/production/eresourcecollectbuilding.h"

// The foundry (type 52): its bronze miner digs copper ore for bronze.
class eFoundry : public eResourceCollectBuilding {
public:
    eFoundry(eGameBoard* board, eCityId cityId);
};
