/*
 * The tax office only configures its patrol base class, which gets the sprites, the draw offsets,
 * a maker for tax collectors and the staff size, while the office's own sheet is loaded last.
 */
#include "buildings/services/etaxoffice.h"

#include "board/estdselfref.h"
#include "characters/citizens/etaxcollector.h"
#include "textures/egametextures.h"

namespace {
// The walker: its class sets its sprites and its service.
std::shared_ptr<eCharacter> makeTaxOfficeWalker(eGameBoard* board) {
    return makeSelfRef<eTaxCollector>(board);
}
}

// The walker lambda keeps the raw board pointer, so it must not be called once the board is gone.
eTaxOffice::eTaxOffice(eGameBoard* board, eCityId cityId)
    : ePatrolBuilding(board, &eBuildingTextures::taxOffice, -0.65, -2.55,
                      &eBuildingTextures::taxOfficeOverlay,
                      [board]() { return makeTaxOfficeWalker(board); },
                      makePatrolAction, eBuildingType::taxOffice, 2, 2, 8, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadTaxOffice);
}
