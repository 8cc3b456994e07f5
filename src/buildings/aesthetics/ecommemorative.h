#pragma once

#include "buildings/ebuilding.h"

// The commemorative monument (type 76, 3 x 3) of one of nine kinds; its
// name and image follow its kind.
class eCommemorative : public eBuilding {
public:
    eCommemorative(int kind, eGameBoard* board, eCityId cityId);

    int kind() const { return mKind; }

private:
    const int mKind;
};
