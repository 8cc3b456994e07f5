#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/gods/egodtype.h"

// A 1 x 1 god statue of a sanctuary (type 112).
class eTempleStatueBuilding : public eSanctBuilding {
public:
    eTempleStatueBuilding(eGodType god, int orientation, eGameBoard* board, eCityId cityId);

    // Nothing before its stage; then the god's small sanctuary statue
    // turned by the view rotation.
    std::shared_ptr<eTexture> getTexture(int size) const override;

    eGodType godType() const { return mGod; }
    int orientation() const { return mOrientation; }

private:
    eGodType mGod;
    int mOrientation = 0;
};
