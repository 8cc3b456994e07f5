#pragma once

#include "buildings/services/epatrolsourcebuilding.h"

// The gymnasium (type 4, 3 x 3, 7 workers): its gymnasts patrol the streets
// with athletics, and it sends competitors to the city's stadium.
class eGymnasium : public ePatrolSourceBuilding {
public:
    eGymnasium(eGameBoard* board, eCityId cityId);
};
