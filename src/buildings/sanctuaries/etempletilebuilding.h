#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"

// A 1 x 1 paved tile of a sanctuary (type 111).
class eTempleTileBuilding : public eSanctBuilding {
public:
    // Sets the employed flag.
    eTempleTileBuilding(int tileKind, eGameBoard* board, eCityId cityId);

    int tileKind() const { return mTileKind; }

private:
    int mTileKind = 0;
};
