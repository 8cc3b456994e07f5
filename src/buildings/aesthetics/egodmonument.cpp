/*
 * Ties a monument and its paving tiles into one unit for erasing, whichever part is hit first.
 * addTile sets both links, and setMonument goes through it. An erase that starts at a tile is
 * passed to the monument, which erases its tiles and then itself.
 */
#include "buildings/aesthetics/egodmonument.h"

#include "textures/egametextures.h"

eGodMonument::eGodMonument(eGodType god, int second, eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::godMonument, 2, 2, cityId), mGod(god), mSecond(second) {
    loadSanctuaryTextures(god);
}

std::shared_ptr<eTexture> eGodMonument::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eTextureCollection* const statue = t ? godStatueCollection(*t, mGod) : nullptr;
    // Index 1 is drawn, so a collection of one image is not enough.
    if(!statue || statue->size() < 2) return nullptr;
    return statue->getTexture(1);
}

std::vector<eGodMonumentTile*> eGodMonument::tiles() const {
    std::vector<eGodMonumentTile*> result;
    for(const auto& t : mTiles) {
        if(eGodMonumentTile* const p = t.get()) result.push_back(p);
    }
    return result;
}

void eGodMonument::addTile(eGodMonumentTile* tile) {
    if(!tile) return;
    for(const auto& t : mTiles) {
        // A tile is listed once, so erase meets it once.
        if(t.get() == tile) return;
    }
    mTiles.emplace_back(tile);
    tile->mMonument = this;
}

void eGodMonument::erase() {
    // Held: erasing the tiles may drop the last owners of this monument.
    const auto self = selfRefIsSet() ? ref<eBuilding>() : nullptr;
    // The qualified call skips the tile's own erase, which would call back into this method
    // without end.
    for(eGodMonumentTile* const t : tiles()) t->eBuilding::erase();
    eBuilding::erase();
}

eGodMonumentTile::eGodMonumentTile(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::godMonumentTile, 1, 1, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadPalaceTiles);
}

std::shared_ptr<eTexture> eGodMonumentTile::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || t->palaceTiles.empty()) return nullptr;
    return t->palaceTiles.getTexture(0);
}

void eGodMonumentTile::setMonument(eGodMonument* monument) {
    if(monument) {
        monument->addTile(this);
    } else {
        // The monument's list still holds the tile, so erasing the monument still erases it.
        mMonument = nullptr;
    }
}

void eGodMonumentTile::erase() {
    if(eGodMonument* const m = mMonument.get()) {
        m->erase();
        return;
    }
    eBuilding::erase();
}
