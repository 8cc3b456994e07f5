#pragma once

#include "buildings/services/epatroltarget.h"

// The podium (type 7, 2 x 2, 4 workers): booked by a college's philosopher,
// it sends its own philosophers with philosophy.
class ePodium : public ePatrolTarget {
public:
    ePodium(eGameBoard* board, eCityId cityId);
};
