#pragma once

#include "buildings/services/epatroltarget.h"

// The observatory (type 11, 5 x 5, 18 workers): booked by a university's
// astronomer, it sends its own astronomers with drama. Its animation runs
// at a quarter of the usual speed.
class eObservatory : public ePatrolTarget {
public:
    eObservatory(eGameBoard* board, eCityId cityId);
};
