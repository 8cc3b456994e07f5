/*
 * Draws one quarter of an elite house by asking the house for its current image on each call, so a
 * new level or new residents show without any update here.
 */
#include "buildings/houses/eelitehousingrenderer.h"

#include "buildings/houses/eelitehousing.h"
#include "textures/egametextures.h"

eEliteHousingRenderer::eEliteHousingRenderer(int quarter,
                                             const std::shared_ptr<eEliteHousing>& house)
    : eBuildingRenderer(house, sEliteHousing), mQuarter(quarter), mHouse(house.get()) {}

std::shared_ptr<eTexture> eEliteHousingRenderer::getTexture(int size) const {
    if(!mHouse) return nullptr;
    // The image depends on the quarter alone; the view rotation plays no part, unlike in the
    // house's own quarterImage.
    switch(mQuarter) {
    case 0: return mHouse->currentImage(mHouse->seedVariant(), size);
    case 1: return mHouse->currentImage(2, size);
    case 2: return mHouse->currentImage(3, size);
    case 3: return mHouse->currentImage(4, size);
    default: return nullptr;
    }
}

std::vector<eBuilding::eOverlay> eEliteHousingRenderer::getOverlays(int size) const {
    if(!mHouse || mQuarter != 2) return {};
    const int horses = mHouse->horses();
    if(mHouse->level() < 3 || mHouse->people() <= 0 || horses <= 0) return {};
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    // Counts start at 1 and images at 0, so three horses use image 2.
    if(!t || horses > t->eliteHouseOverlay.size()) return {};
    return {{-2.0, -2.5, t->eliteHouseOverlay.getTexture(horses - 1), false}};
}
