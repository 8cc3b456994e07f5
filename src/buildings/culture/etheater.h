#pragma once

#include "buildings/services/epatroltarget.h"

// The theater (type 8, 5 x 5, 18 workers): booked by a drama school's actor,
// it sends its own actors with drama.
class eTheater : public ePatrolTarget {
public:
    eTheater(eGameBoard* board, eCityId cityId);
};
