#pragma once

#include "buildings/services/epatroltarget.h"

// The museum (type 15, 6 x 6, 50 workers): booked by a university's
// curator, it sends its own curators with competition. On a live board it
// is its city's museum while it stands.
class eMuseum : public ePatrolTarget {
public:
    eMuseum(eGameBoard* board, eCityId cityId);
    // Empties the city's museum slot when it holds this museum; tells the
    // view.
    ~eMuseum() override;

    // Fills the city's museum slot and tells the view.
    void postCreate() override;
};
