/*
 * Passes its images, overlay offset, staff and one patrol pair, inventors bound for laboratories,
 * to the base class that does the work, then requests its building sheet.
 */
#include "buildings/culture/einventorsworkshop.h"

#include "textures/egametextures.h"

eInventorsWorkshop::eInventorsWorkshop(eGameBoard* board, eCityId cityId)
    : ePatrolSourceBuilding(board, &eBuildingTextures::inventorsWorkshop, -1.08, -4.61,
                            &eBuildingTextures::inventorsWorkshopOverlay,
                            {{eCharacterType::inventor, eBuildingType::laboratory}},
                            eBuildingType::inventorsWorkshop, 12, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadInventorsWorkshop);
}
