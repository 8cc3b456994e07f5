/*
 * Draws one of eight water parks as a still sprite with an animation on top. The kind is the
 * single index into both the sprite table and the offset tables, so a new kind needs an entry in
 * each of them. setKind can leave a negative value, which the drawing methods answer with nothing.
 */
#include "buildings/aesthetics/ewaterpark.h"

#include "buildings/production/eresourcecollectbuilding.h"
#include "textures/egametextures.h"

namespace {
// Pointers to members rather than textures, so one table serves the texture sheets of every size.
struct eWaterParkSprites {
    std::shared_ptr<eTexture> eBuildingTextures::*sprite;
    eTextureCollection eBuildingTextures::*overlay;
};

const eWaterParkSprites* waterParkSprites(int kind) {
    static const eWaterParkSprites sprites[8] = {
        {&eBuildingTextures::waterPark1, &eBuildingTextures::waterParkOverlay1},
        {&eBuildingTextures::waterPark2, &eBuildingTextures::waterParkOverlay2},
        {&eBuildingTextures::waterPark3, &eBuildingTextures::waterParkOverlay3},
        {&eBuildingTextures::waterPark4, &eBuildingTextures::waterParkOverlay4},
        {&eBuildingTextures::waterPark5, &eBuildingTextures::waterParkOverlay5},
        {&eBuildingTextures::waterPark6, &eBuildingTextures::waterParkOverlay6},
        {&eBuildingTextures::waterPark7, &eBuildingTextures::waterParkOverlay7},
        {&eBuildingTextures::waterPark8, &eBuildingTextures::waterParkOverlay8},
    };
    // setKind(-3) stores -3 and ends here, while setKind(10) stores 2 and passes.
    if(kind < 0 || kind >= 8) return nullptr;
    return &sprites[kind];
}
}

eWaterPark::eWaterPark(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::waterPark, 2, 2, cityId) {
    setWorking(true);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadWaterPark);
}

// Both outputs are written in every case; kind 2 gives (-1.28, -2.13).
void eWaterPark::overlayOffset(int kind, double& x, double& y) {
    static const double xs[8] = {-1.27, -1.2, -1.28, -1.27, -1.39, -1.24, -1.25, -1.07};
    static const double ys[8] = {-2.08, -2.15, -2.13, -2.08, -1.95, -2.34, -2.1, -1.86};
    const bool known = kind >= 0 && kind < 8;
    x = known ? xs[kind] : 0.;
    y = known ? ys[kind] : 0.;
}

std::shared_ptr<eTexture> eWaterPark::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eWaterParkSprites* const s = waterParkSprites(mKind);
    if(!t || !s) return nullptr;
    return t->*(s->sprite);
}

std::vector<eBuilding::eOverlay> eWaterPark::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eWaterParkSprites* const s = waterParkSprites(mKind);
    if(!t || !s) return {};
    auto frame = buildingAnimationFrame(*this, t->*(s->overlay));
    // An animation without a frame leaves just the still sprite.
    if(!frame) return {};
    double x = 0.;
    double y = 0.;
    overlayOffset(mKind, x, y);
    return {{x, y, std::move(frame), false}};
}
