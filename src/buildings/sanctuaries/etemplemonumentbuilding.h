#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/gods/egodtype.h"

// The 2 x 2 god monument of a sanctuary (type 113).
class eTempleMonumentBuilding : public eSanctBuilding {
public:
    eTempleMonumentBuilding(eGodType god, int orientation, eGameBoard* board, eCityId cityId);

    // Nothing before its first stage, the blank statue after it, then the
    // god's statue turned by the view rotation.
    std::shared_ptr<eTexture> getTexture(int size) const override;

    eGodType godType() const { return mGod; }
    int orientation() const { return mOrientation; }

private:
    eGodType mGod;
    int mOrientation = 0;
};
