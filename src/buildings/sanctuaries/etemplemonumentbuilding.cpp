/*
 * Draws a god's monument, which passes from a blank statue to the god's own one as its two stages
 * are built.
 */
#include "buildings/sanctuaries/etemplemonumentbuilding.h"

#include "textures/egametextures.h"

eTempleMonumentBuilding::eTempleMonumentBuilding(eGodType god, int orientation,
                                                 eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{0, 2, 0, 0, 0}, {0, 3, 0, 0, 0}}, board,
                     eBuildingType::templeMonument, 2, 2, cityId),
      mGod(god), mOrientation(orientation) {}

std::shared_ptr<eTexture> eTempleMonumentBuilding::getTexture(int size) const {
    const int done = stagesDone();
    if(done <= 0) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    // At least one stage is done here, so the blank statue stands for the time between the first
    // stage and the last.
    if(!finished()) return t->blankStatue;
    const eTextureCollection* const statue = godStatueCollection(*t, mGod);
    const int image = rotatedOrientation(mOrientation, viewRotation());
    if(!statue || image >= statue->size()) return nullptr;
    return statue->getTexture(image);
}
