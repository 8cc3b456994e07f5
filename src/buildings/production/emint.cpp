/*
 * Sets up the collecting workshop for silver with its sprites, miner factory and resource object;
 * everything after construction runs in the base class.
 */
#include "buildings/production/emint.h"

#include <memory>

#include "board/ehasresourceobject.h"
#include "characters/citizens/esilverminer.h"
#include "textures/egametextures.h"

eMint::eMint(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuilding(board, &eBuildingTextures::mint, -3.73, -3.73,
                               &eBuildingTextures::mintOverlay, 3, 0.5, -1.5,
                               [](eGameBoard* b) { return makeSilverMiner(b); },
                               eBuildingType::mint, std::make_shared<eHasResourceObject>(3),
                               15, eResourceType::silver, cityId) {
    // Raises no limit elsewhere: it only sets the raw maximum to 4.
    setRawMax(4);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadMint);
}
