#pragma once

#include "buildings/ebuilding.h"

// A 1 x 1 cell reserved for something to come: a planned building of a
// computer-run city, or a special cell of a sanctuary until the sanctuary is
// complete. It draws nothing and ignores erase; the owner that reserved it
// removes it with the plain building erase.
class ePlaceholder : public eBuilding {
public:
    ePlaceholder(eGameBoard* board, eCityId cityId);

    void erase() override;
};
