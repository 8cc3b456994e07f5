/*
 * Supplies the sprite, overlay offsets, miner maker and product to the collecting workshop base,
 * which runs the walker, the raw queue and the processing.
 */
#include "buildings/production/erefinery.h"

#include <memory>

#include "board/ehasresourceobject.h"
#include "characters/citizens/eorichalcminer.h"
#include "textures/egametextures.h"

eRefinery::eRefinery(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuilding(board, &eBuildingTextures::refinery, -5.47, -5.5,
                               &eBuildingTextures::refineryOverlay, 2, 1.0, -2.0,
                               [](eGameBoard* b) { return makeOrichalcMiner(b); },
                               eBuildingType::refinery, std::make_shared<eHasResourceObject>(5),
                               16, eResourceType::orichalc, cityId) {
    // The base starts with a maximum of 0. At one unit per delivery, a fifth waiting unit stops
    // collecting and dropping back to four reopens it.
    setRawMax(4);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadRefinery);
}
