/*
 * Configures a patrol target with a factory that makes a new eAstronomer on the captured board,
 * then requests the building's sheet and sets its own animation speed.
 */
#include "buildings/culture/eobservatory.h"

#include "board/estdselfref.h"
#include "characters/citizens/eastronomer.h"
#include "textures/egametextures.h"

eObservatory::eObservatory(eGameBoard* board, eCityId cityId)
    : ePatrolTarget(board, &eBuildingTextures::observatory, -8.15, -10.65,
                    &eBuildingTextures::observatoryOverlay,
                    [board]() { return makeSelfRef<eAstronomer>(board); },
                    eBuildingType::observatory, 5, 5, 18, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadObservatory);
    setAnimationSpeed(0.25);
}
