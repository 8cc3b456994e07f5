/*
 * Sets up a processing building that turns grapes into wine at the period from eNumbers; the
 * constructor supplies the settings and the base class does the processing.
 */
#include "buildings/production/ewinery.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eWinery::eWinery(eGameBoard* board, eCityId cityId)
    : eProcessingBuilding(board, &eBuildingTextures::winery, -2.2, -3.25,
                          &eBuildingTextures::wineryOverlay, eBuildingType::winery, 12,
                          eResourceType::grapes, eResourceType::wine, 1,
                          eNumbers::winery_processing_period_i, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadWinery);
}
