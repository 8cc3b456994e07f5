#pragma once

#include "buildings/production/eshepherbuildingbase.h"

// The carding shed (type 30): its shepherd shears the sheep for fleece.
class eCardingShed : public eShepherBuildingBase {
public:
    eCardingShed(eGameBoard* board, eCityId cityId);

    // The work animation, then one fleece bale for every two units of
    // stock (a last odd unit counts as a bale), at most 4.
    std::vector<eOverlay> getOverlays(int size) const override;
};
