#pragma once

#include "buildings/production/eresourcecollectbuilding.h"

// The mint (type 51): its silver miner digs silver ore, which the mint pays
// out as drachmas to the owning player.
class eMint : public eResourceCollectBuilding {
public:
    eMint(eGameBoard* board, eCityId cityId);
};
