/*
 * Sets up the college as a patrol source whose single target entry pairs philosophers with
 * podiums; no walker factory is passed to the base.
 */
#include "buildings/culture/ecollege.h"

#include "textures/egametextures.h"

eCollege::eCollege(eGameBoard* board, eCityId cityId)
    : ePatrolSourceBuilding(board, &eBuildingTextures::college, -2.7, -4.38,
                            &eBuildingTextures::collegeOverlay,
                            {{eCharacterType::philosopher, eBuildingType::podium}},
                            eBuildingType::college, 12, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadCollege);
}
