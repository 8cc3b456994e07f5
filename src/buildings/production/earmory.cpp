/*
 * Supplies the armory's sprites, overlay position, goods and processing period to the processing
 * building, from which it inherits all its behaviour.
 */
#include "buildings/production/earmory.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eArmory::eArmory(eGameBoard* board, eCityId cityId)
    : eProcessingBuilding(board, &eBuildingTextures::armory, -1.75, -3.15,
                          &eBuildingTextures::armoryOverlay, eBuildingType::armory, 18,
                          eResourceType::bronze, eResourceType::armor, 2,
                          eNumbers::armory_processing_period_i, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadArmory);
}
