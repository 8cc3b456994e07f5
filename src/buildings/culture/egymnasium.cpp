/*
 * Sets up the gymnasium as a patrol source: its target entry pairs competitors with the stadium,
 * and the extra factory argument lets the base make gymnasts as well.
 */
#include "buildings/culture/egymnasium.h"

#include "board/estdselfref.h"
#include "characters/citizens/egymnast.h"
#include "textures/egametextures.h"

eGymnasium::eGymnasium(eGameBoard* board, eCityId cityId)
    : ePatrolSourceBuilding(board, &eBuildingTextures::gymnasium, -2.63, -4.55,
                            &eBuildingTextures::gymnasiumOverlay,
                            {{eCharacterType::competitor, eBuildingType::stadium}},
                            eBuildingType::gymnasium, 7, cityId,
                            [board]() { return makeSelfRef<eGymnast>(board); }) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadGymnasium);
}
