/*
 * Configures a patrol target with a factory that makes a new eInventor on the captured board
 * pointer at each call, then requests the building's sheet.
 */
#include "buildings/culture/elaboratory.h"

#include "board/estdselfref.h"
#include "characters/citizens/einventor.h"
#include "textures/egametextures.h"

eLaboratory::eLaboratory(eGameBoard* board, eCityId cityId)
    : ePatrolTarget(board, &eBuildingTextures::laboratory, -5.55, -7.48,
                    &eBuildingTextures::laboratoryOverlay,
                    [board]() { return makeSelfRef<eInventor>(board); },
                    eBuildingType::laboratory, 4, 4, 9, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadLaboratory);
}
