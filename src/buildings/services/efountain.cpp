/*
 * Sets up a patrol building for water by handing its pictures, walker maker and patrol action to
 * the base class.
 */
#include "buildings/services/efountain.h"

#include "board/estdselfref.h"
#include "characters/citizens/ewaterdistributor.h"
#include "textures/egametextures.h"

namespace {
// The walker: its class sets its sprites and its service.
std::shared_ptr<eCharacter> makeFountainWalker(eGameBoard* board) {
    return makeSelfRef<eWaterDistributor>(board);
}
}

// The base receives pointers to texture members, not textures, so it can be built before the body
// loads the sheet.
eFountain::eFountain(eGameBoard* board, eCityId cityId)
    : ePatrolBuilding(board, &eBuildingTextures::fountain, -1.15, -2.37,
                      &eBuildingTextures::fountainOverlay,
                      [board]() { return makeFountainWalker(board); },
                      makePatrolAction, eBuildingType::fountain, 2, 2, 4, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadFountain);
}
