#pragma once

#include "buildings/services/epatroltarget.h"

// The laboratory (type 13, 4 x 4, 9 workers): booked by an inventors'
// workshop's inventor, it sends its own inventors with philosophy.
class eLaboratory : public ePatrolTarget {
public:
    eLaboratory(eGameBoard* board, eCityId cityId);
};
