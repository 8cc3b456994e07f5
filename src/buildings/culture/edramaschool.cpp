/*
 * Sets up the drama school as a patrol source whose single target entry pairs actors with
 * theaters; no walker factory is passed to the base.
 */
#include "buildings/culture/edramaschool.h"

#include "textures/egametextures.h"

eDramaSchool::eDramaSchool(eGameBoard* board, eCityId cityId)
    : ePatrolSourceBuilding(board, &eBuildingTextures::dramaSchool, -3.08, -4.51,
                            &eBuildingTextures::dramaSchoolOverlay,
                            {{eCharacterType::actor, eBuildingType::theater}},
                            eBuildingType::dramaSchool, 10, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadDramaSchool);
}
