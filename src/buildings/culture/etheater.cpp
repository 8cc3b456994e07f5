/*
 * Configures a patrol target of 5 x 5 tiles whose factory makes a new eActor on the captured
 * board, then requests the building's sheet.
 */
#include "buildings/culture/etheater.h"

#include "board/estdselfref.h"
#include "characters/citizens/eactor.h"
#include "textures/egametextures.h"

eTheater::eTheater(eGameBoard* board, eCityId cityId)
    : ePatrolTarget(board, &eBuildingTextures::theater, -1.25, -6.5,
                    &eBuildingTextures::theaterOverlay,
                    [board]() { return makeSelfRef<eActor>(board); },
                    eBuildingType::theater, 5, 5, 18, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadTheater);
}
