/*
 * Draws a small god statue, turned to match the view, from the collection that belongs to its god.
 */
#include "buildings/sanctuaries/etemplestatuebuilding.h"

#include "textures/egametextures.h"

eTempleStatueBuilding::eTempleStatueBuilding(eGodType god, int orientation, eGameBoard* board,
                                             eCityId cityId)
    : eSanctBuilding({{0, 0, 1, 0, 0}}, board, eBuildingType::templeStatue, 1, 1, cityId),
      mGod(god), mOrientation(orientation) {}

std::shared_ptr<eTexture> eTempleStatueBuilding::getTexture(int size) const {
    if(stagesDone() <= 0) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eTextureCollection* const set = t ? godSanctuaryStatueCollection(*t, mGod) : nullptr;
    // The stored orientation stays fixed; the view rotation is applied on each call, so turning
    // the view needs no update here.
    const int image = rotatedOrientation(mOrientation, viewRotation());
    if(!set || image >= set->size()) return nullptr;
    return set->getTexture(image);
}
