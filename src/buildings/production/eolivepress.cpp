/*
 * Sets up the processing workshop to turn olives into olive oil at one to one, leaving all running
 * behaviour to the base class.
 */
#include "buildings/production/eolivepress.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eOlivePress::eOlivePress(eGameBoard* board, eCityId cityId)
    : eProcessingBuilding(board, &eBuildingTextures::olivePress, -3.65, -3.75,
                          &eBuildingTextures::olivePressOverlay, eBuildingType::olivePress, 12,
                          eResourceType::olives, eResourceType::oliveOil, 1,
                          eNumbers::olive_press_processing_period_i, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadOlivePress);
}
