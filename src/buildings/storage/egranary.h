#pragma once

#include "buildings/storage/estoragebuilding.h"

// The store of the eight foods (type 35, 4 x 4, 18 employees, 8 spaces).
// Its overlays are always drawn.
class eGranary : public eStorageBuilding {
public:
    // Loads the granary sheet in every enabled size.
    eGranary(eGameBoard* board, eCityId cityId);

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The working animation while working, then the pile of each of the
    // first 8 spaces that holds food.
    std::vector<eOverlay> getOverlays(int size) const override;
};
