/*
 * The watchpost is a patrol building by configuration alone: its constructor passes sprites,
 * offsets, a watchman maker and a staff of 6 to the base class, then loads its sheet.
 */
#include "buildings/services/ewatchpost.h"

#include "board/estdselfref.h"
#include "characters/citizens/ewatchman.h"
#include "textures/egametextures.h"

namespace {
// The walker: its class sets its sprites and its service.
std::shared_ptr<eCharacter> makeWatchpostWalker(eGameBoard* board) {
    return makeSelfRef<eWatchman>(board);
}
}

// The walker lambda copies the board pointer and does not own the board, so it must not outlive
// it.
eWatchpost::eWatchpost(eGameBoard* board, eCityId cityId)
    : ePatrolBuilding(board, &eBuildingTextures::watchpost, -0.25, -2.1,
                      &eBuildingTextures::watchPostOverlay,
                      [board]() { return makeWatchpostWalker(board); },
                      makePatrolAction, eBuildingType::watchpost, 2, 2, 6, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadWatchpost);
}
