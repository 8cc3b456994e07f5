/*
 * Configures the generic processing building through its constructor arguments: bronze goes in,
 * sculpture comes out, and the period is taken from eNumbers. The one step of its own is loading
 * the studio's sheet.
 */
#include "buildings/production/esculpturestudio.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eSculptureStudio::eSculptureStudio(eGameBoard* board, eCityId cityId)
    : eProcessingBuilding(board, &eBuildingTextures::sculptureStudio, -3.73, -4.48,
                          &eBuildingTextures::sculptureStudioOverlay,
                          eBuildingType::sculptureStudio, 12,
                          eResourceType::bronze, eResourceType::sculpture, 4,
                          eNumbers::sculpture_studio_processing_period_i, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadSculptureStudio);
}
