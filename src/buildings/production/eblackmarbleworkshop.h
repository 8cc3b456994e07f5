#pragma once

#include "buildings/production/eresourcecollectbuilding.h"

// The black marble workshop (type 126): as the masonry shop, with black
// marble and its own block sprites.
class eBlackMarbleWorkshop : public eResourceCollectBuilding {
public:
    eBlackMarbleWorkshop(eGameBoard* board, eCityId cityId);

    // The collecting workshop's overlays, then the block and the mason.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Sets the cart kind on the first call (again after loading), then the
    // collecting workshop's step.
    void timeChanged(int ms) override;

    bool cartKindSet() const { return mCartKindSet; }

private:
    bool mCartKindSet = false;
};
