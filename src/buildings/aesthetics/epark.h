#pragma once

#include "buildings/ebuilding.h"

// A park (type 71, 1 x 1): drawn from the catalogue's one-tile park pieces,
// the piece chosen by its seed. Larger pieces over several park tiles are
// the tile sprite choice's matter.
class ePark : public eBuilding {
public:
    ePark(eGameBoard* board, eCityId cityId);

    std::shared_ptr<eTexture> getTexture(int size) const override;
};
