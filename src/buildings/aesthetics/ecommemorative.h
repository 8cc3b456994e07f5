#pragma once

#include "buildings/ebuilding.h"

// The commemorative monument: building type 76, 3 x 3 tiles, of one of
// nine kinds 0-8.
class eCommemorative : public eBuilding {
public:
    eCommemorative(int kind, eGameBoard* board, eCityId cityId);

    int kind() const { return mKind; }

private:
    const int mKind;
};
