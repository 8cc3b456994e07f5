#pragma once

#include "buildings/ebuilding.h"

// The commemorative monument: building type 76, 3 x 3 tiles, of one of
// nine kinds 0-8, each its own image.
class eCommemorative : public eBuilding {
public:
    eCommemorative(int kind, eGameBoard* board, eCityId cityId);

    // Image kind of the commemorative collection; nothing for a kind
    // outside 0-8 or beyond the collection.
    std::shared_ptr<eTexture> getTexture(int size) const override;

    int kind() const { return mKind; }

private:
    const int mKind;
};
