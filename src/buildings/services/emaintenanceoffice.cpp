/*
 * Configures the patrol base class as a maintenance office, pairing fire fighter walkers with an
 * action of their own.
 */
#include "buildings/services/emaintenanceoffice.h"

#include "board/estdselfref.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/citizens/efirefighter.h"
#include "textures/egametextures.h"

namespace {
// The walker: its class sets its sprites and its service.
std::shared_ptr<eCharacter> makeMaintenanceOfficeWalker(eGameBoard* board) {
    return makeSelfRef<eFireFighter>(board);
}
}

// The action maker must fit the walker maker: this building passes makeFireFighterAction where a
// plain patrol would take makePatrolAction, since its walkers also fight fires.
eMaintenanceOffice::eMaintenanceOffice(eGameBoard* board, eCityId cityId)
    : ePatrolBuilding(board, &eBuildingTextures::maintenanceOffice, -3.85, -4.35,
                      &eBuildingTextures::maintenanceOfficeOverlay,
                      [board]() { return makeMaintenanceOfficeWalker(board); },
                      makeFireFighterAction, eBuildingType::maintenanceOffice, 2, 2, 5, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadMaintenanceOffice);
}
