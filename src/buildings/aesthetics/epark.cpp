/*
 * Draws a one-tile park whose look stays the same for as long as its seed does.
 */
#include "buildings/aesthetics/epark.h"

#include "board/eintmath.h"
#include "textures/egametextures.h"

ePark::ePark(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::park, 1, 1, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadPark);
}

std::shared_ptr<eTexture> ePark::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || t->park1.empty()) return nullptr;
    // With 3 pieces, seed 7 draws piece 1.
    return t->park1.getTexture(positiveModulo(seed(), t->park1.size()));
}
