/*
 * Specialises the shepherd building for cheese: the base class gets the textures, the resource and
 * a function making eGoatherd characters, and the drawing adds a cheese pile.
 */
#include "buildings/production/edairy.h"

#include <algorithm>

#include "characters/citizens/egoatherd.h"
#include "textures/egametextures.h"

eDairy::eDairy(eGameBoard* board, eCityId cityId)
    : eShepherBuildingBase(
              board, &eBuildingTextures::dairy, -1.35, -2.95, &eBuildingTextures::dairyOverlay,
              [](eGameBoard& b) -> std::shared_ptr<eCharacter> {
                  return makeSelfRef<eGoatherd>(&b);
              },
              eBuildingType::dairy, eResourceType::cheese, 9, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadDairy);
}

std::vector<eBuilding::eOverlay> eDairy::getOverlays(int size) const {
    std::vector<eOverlay> result = eShepherBuildingBase::getOverlays(size);
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const int count = resourceCount();
    if(!t || count <= 0) return result;
    // One unit gives sprite 0, three give 2, and from five on it stays at 4; the next line draws
    // no pile when the sheet is shorter.
    const int i = std::min(count - 1, 4);
    if(i < t->cheesePile.size()) result.push_back({0., -1.5, t->cheesePile.getTexture(i), false});
    return result;
}
