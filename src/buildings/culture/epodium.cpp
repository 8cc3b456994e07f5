/*
 * Configures a patrol target of 2 x 2 tiles whose factory makes a new ePhilosopher on the captured
 * board, then requests the building's sheet.
 */
#include "buildings/culture/epodium.h"

#include "board/estdselfref.h"
#include "characters/citizens/ephilosopher.h"
#include "textures/egametextures.h"

ePodium::ePodium(eGameBoard* board, eCityId cityId)
    : ePatrolTarget(board, &eBuildingTextures::podium, -2.25, -3.78,
                    &eBuildingTextures::podiumOverlay,
                    [board]() { return makeSelfRef<ePhilosopher>(board); },
                    eBuildingType::podium, 2, 2, 4, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadPodium);
}
