/*
 * Draws a monument as one image of a shared collection, picked by the kind fixed at construction.
 */
#include "buildings/aesthetics/ecommemorative.h"

#include "textures/egametextures.h"

eCommemorative::eCommemorative(int kind, eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::commemorative, 3, 3, cityId), mKind(kind) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadCommemorative);
}

std::shared_ptr<eTexture> eCommemorative::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    // Kind 8 needs a collection of at least nine images.
    if(!t || mKind < 0 || mKind > 8 || mKind >= t->commemorative.size()) return nullptr;
    return t->commemorative.getTexture(mKind);
}
