#pragma once

#include "buildings/storage/ewarehousebase.h"

class eBuildingTextures;

// The store of wheat and every non-food good up to black marble (type 36,
// 3 x 3, 12 employees, 8 spaces). Its overlays are always drawn.
class eWarehouse : public eWarehouseBase {
public:
    // Makes sure the storage sheets are loaded in every enabled size.
    eWarehouse(eGameBoard* board, eCityId cityId);

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The working animation while working, then one bay per space: empty,
    // or the pile of its good at its stack height.
    std::vector<eOverlay> getOverlays(int size) const override;
};

// The bay sprite of a storage space as the warehouse draws it: the empty
// bay for a free space, else the pile of its good at stack height
// min(count - 1, 3) (sculpture has one sprite); none for goods without a
// bay sprite.
std::shared_ptr<eTexture> storageSpaceSprite(const eBuildingTextures& t, eResourceType r,
                                             int count);
