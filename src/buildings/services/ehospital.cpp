/*
 * Configures the patrol base class as a hospital whose walkers are healers; the patrol itself is
 * left to the base.
 */
#include "buildings/services/ehospital.h"

#include "board/estdselfref.h"
#include "characters/citizens/ehealer.h"
#include "textures/egametextures.h"

namespace {
// The walker: its class sets its sprites and its service.
std::shared_ptr<eCharacter> makeHospitalWalker(eGameBoard* board) {
    return makeSelfRef<eHealer>(board);
}
}

// The walker maker captures the board as a plain pointer, so it may be called only while that
// board exists.
eHospital::eHospital(eGameBoard* board, eCityId cityId)
    : ePatrolBuilding(board, &eBuildingTextures::hospital, -1.84, -4.5,
                      &eBuildingTextures::hospitalOverlay,
                      [board]() { return makeHospitalWalker(board); },
                      makePatrolAction, eBuildingType::hospital, 4, 4, 11, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHospital);
}
