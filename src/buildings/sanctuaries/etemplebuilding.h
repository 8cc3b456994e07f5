#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"

// The 4 x 4 temple building of a sanctuary (type 110).
class eTempleBuilding : public eSanctBuilding {
public:
    eTempleBuilding(eGameBoard* board, eCityId cityId);

    int orientation() const { return mOrientation; }
    void setOrientation(int o) { mOrientation = o; }

private:
    // The another-temple-adjacent flag is computed on first use.
    bool mRecomputeNeighbour = true;
    bool mAnotherAdjacent = false;
    int mOrientation = 0;
};
