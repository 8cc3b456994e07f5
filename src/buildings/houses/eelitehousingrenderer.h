#pragma once

#include <memory>

#include "buildings/ebuildingrenderer.h"

class eEliteHousing;

// Draws one 2 x 2 quarter of an elite house (renderer kind 1, the only
// renderer that is not plain): quarter 0 the seed's variant of the first
// image, quarters 1-3 images 2-4 of the house's current collection.
// Quarter 2 carries the stable's horses.
class eEliteHousingRenderer : public eBuildingRenderer {
public:
    eEliteHousingRenderer(int quarter, const std::shared_ptr<eEliteHousing>& house);

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Quarter 2 of a house of level 3 or more with people and horses: the
    // horse image of the horse count at (-2.0, -2.5); nothing otherwise.
    std::vector<eBuilding::eOverlay> getOverlays(int size) const override;
    int width() const override { return 2; }
    int height() const override { return 2; }
    bool isPlain() const override { return false; }

    int quarter() const { return mQuarter; }
    eEliteHousing* house() const { return mHouse; }

private:
    const int mQuarter;
    eEliteHousing* mHouse;
};
