#pragma once

#include "buildings/production/eresourcecollectbuilding.h"

// The masonry shop (type 50): its marble miner quarries marble, and each
// quarried block reaches the shop on a marble cart, eight units at a time.
// The mason is drawn at work on the block until all eight are processed.
class eMasonryShop : public eResourceCollectBuilding {
public:
    eMasonryShop(eGameBoard* board, eCityId cityId);

    // The collecting workshop's overlays, then the block and the mason.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Sets the cart kind on the first call (again after loading), then the
    // collecting workshop's step.
    void timeChanged(int ms) override;

    bool cartKindSet() const { return mCartKindSet; }

private:
    bool mCartKindSet = false;
};

// The block sprite of a stone workshop's raw stock and the mason working on
// it, appended while rawCount is above 0: block i = 8 - rawCount within the
// block collection, its offset and the mason's animation (A to i = 3, B
// from 4) by i. Nothing when the block collection is empty.
void appendStoneBlockOverlays(const eResourceCollectBuilding& workshop, int size,
                              eBuildingAnimation blocks,
                              std::vector<eBuilding::eOverlay>& overlays);
