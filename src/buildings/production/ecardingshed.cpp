/*
 * Sets up a shepherd building that yields fleece and shows its stock as bales on top of the
 * inherited overlays.
 */
#include "buildings/production/ecardingshed.h"

#include <algorithm>

#include "characters/citizens/eshepherd.h"
#include "textures/egametextures.h"

eCardingShed::eCardingShed(eGameBoard* board, eCityId cityId)
    : eShepherBuildingBase(
              board, &eBuildingTextures::cardingShed, -0.98, -2.15,
              &eBuildingTextures::cardingShedOverlay,
              [](eGameBoard& b) -> std::shared_ptr<eCharacter> {
                  return makeSelfRef<eShepherd>(&b);
              },
              eBuildingType::cardingShed, eResourceType::fleece, 8, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadCardingShed);
}

std::vector<eBuilding::eOverlay> eCardingShed::getOverlays(int size) const {
    std::vector<eOverlay> result = eShepherBuildingBase::getOverlays(size);
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    // The bale is the first fleece stack of the storage sprites.
    if(!t || t->fleeceStorage.empty()) return result;
    const auto& bale = t->fleeceStorage.getTexture(0);
    // Adding one before halving rounds up: 0 units give no bale, 5 give 3, and 7 or more give 4.
    const int bales = std::min((resourceCount() + 1) / 2, 4);
    for(int i = 0; i < bales; i++) {
        // Each bale sits 0.2 further left and higher; from the third on, 0.5 is added to x. The
        // four x values are 0.3, 0.1, 0.4 and 0.2.
        const double x = 0.3 - 0.2 * i + (i >= 2 ? 0.5 : 0.);
        const double y = -1.6 - 0.2 * i;
        result.push_back({x, y, bale, false});
    }
    return result;
}
