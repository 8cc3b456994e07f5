#pragma once

#include "buildings/production/eshepherbuildingbase.h"

// The dairy (type 31): its goatherd milks the goats for cheese.
class eDairy : public eShepherBuildingBase {
public:
    eDairy(eGameBoard* board, eCityId cityId);

    // The work animation, then, with stock, one cheese sprite by the
    // stock (the fifth for 5 units or more).
    std::vector<eOverlay> getOverlays(int size) const override;
};
