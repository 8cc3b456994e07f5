/*
 * Configures a resource-collecting building that sends out lumberjacks for wood; the collecting
 * itself is inherited from the base class.
 */
#include "buildings/production/etimbermill.h"

#include <memory>

#include "board/ehasresourceobject.h"
#include "characters/citizens/elumberjack.h"
#include "textures/egametextures.h"

eTimberMill::eTimberMill(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuilding(board, &eBuildingTextures::timberMill, -3.65, -3.65,
                               &eBuildingTextures::timberMillOverlay, 3, 0.9, -1.1,
                               [](eGameBoard* b) { return makeLumberjack(b); },
                               eBuildingType::timberMill, std::make_shared<eHasResourceObject>(6),
                               12, eResourceType::wood, cityId) {
    // The base constructor has already run here, so this 4 is the raw maximum that stands
    // afterwards.
    setRawMax(4);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadTimberMill);
}
