#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/gods/egodtype.h"

// The 2 x 2 god monument of a sanctuary (type 113).
class eTempleMonumentBuilding : public eSanctBuilding {
public:
    eTempleMonumentBuilding(eGodType god, int orientation, eGameBoard* board, eCityId cityId);

    eGodType godType() const { return mGod; }
    int orientation() const { return mOrientation; }

private:
    eGodType mGod;
    int mOrientation = 0;
};
