#pragma once

#include "buildings/services/epatrolbuilding.h"

// The bibliotheke (type 10, 2 x 2, 5 workers): a plain patrol building
// whose scholars bring athletics.
class eBibliotheke : public ePatrolBuilding {
public:
    eBibliotheke(eGameBoard* board, eCityId cityId);
};
