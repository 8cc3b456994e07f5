#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"

// The 2 x 2 altar of a sanctuary (type 114).
class eTempleAltarBuilding : public eSanctBuilding {
public:
    eTempleAltarBuilding(eGameBoard* board, eCityId cityId);

    // 0 none, 1 sheep, 2 goods, 3 bull.
    int sacrificeState() const { return mSacrificeState; }
    int sacrificeTime() const { return mSacrificeTime; }

private:
    int mSacrificeState = 0;
    // A new altar starts a sacrifice on its first tick.
    int mSacrificeTime = 600000;
};
