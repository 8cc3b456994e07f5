/*
 * Sets up the general resource-collecting building for bronze: the base class receives the
 * textures, the overlay positions and the function that makes bronze miners, and the constructor
 * adds a raw material limit and loads the sheet.
 */
#include "buildings/production/efoundry.h"

#include <memory>

#include "board/ehasresourceobject.h"
#include "characters/citizens/ebronzeminer.h"
#include "textures/egametextures.h"

eFoundry::eFoundry(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuilding(board, &eBuildingTextures::foundry, -3.8, -3.78,
                               &eBuildingTextures::foundryOverlay, 2, 1.0, -2.0,
                               [](eGameBoard* b) { return makeBronzeMiner(b); },
                               eBuildingType::foundry, std::make_shared<eHasResourceObject>(4),
                               15, eResourceType::bronze, cityId) {
    setRawMax(4);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadFoundry);
}
