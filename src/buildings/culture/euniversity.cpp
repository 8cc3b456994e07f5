/*
 * Gives the base class two patrol pairs, astronomers for observatories and curators for museums,
 * along with images and staff, then requests the sheet; the sending itself is inherited.
 */
#include "buildings/culture/euniversity.h"

#include "textures/egametextures.h"

eUniversity::eUniversity(eGameBoard* board, eCityId cityId)
    : ePatrolSourceBuilding(board, &eBuildingTextures::university, -3.25, -4.0,
                            &eBuildingTextures::universityOverlay,
                            {{eCharacterType::astronomer, eBuildingType::observatory},
                             {eCharacterType::curator, eBuildingType::museum}},
                            eBuildingType::university, 12, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadUniversity);
}
