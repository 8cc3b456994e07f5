/*
 * Supplies the ground picture of a sanctuary's paving and, for some kinds, a fire burning on it;
 * both appear only once the tile is finished.
 */
#include "buildings/sanctuaries/etempletilebuilding.h"

#include "textures/egametextures.h"

eTempleTileBuilding::eTempleTileBuilding(int tileKind, eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{0, 1, 0, 0, 0}}, board, eBuildingType::templeTile, 1, 1, cityId),
      mTileKind(tileKind) {
    setWorking(true);
}

std::shared_ptr<eTexture> eTempleTileBuilding::tileTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    // Kinds from 10 on reuse the ground sprites of the lower ones: kind 12 draws sprite 2, as kind
    // 2 does, and getOverlays() adds the fire.
    const int image = mTileKind < 10 ? mTileKind : mTileKind - 10;
    if(!t || image < 0 || image >= t->sanctuaryTiles.size()) return nullptr;
    return t->sanctuaryTiles.getTexture(image);
}

std::vector<eBuilding::eOverlay> eTempleTileBuilding::getOverlays(int size) const {
    if(!finished() || mTileKind < 10) return {};
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return {};
    const int frame = animationFrame(t->sanctuaryFire.size());
    if(frame < 0) return {};
    eOverlay o;
    o.x = 0.5;
    o.y = -0.5;
    o.texture = t->sanctuaryFire.getTexture(frame);
    return {o};
}
