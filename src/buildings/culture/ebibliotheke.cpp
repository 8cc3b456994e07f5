/*
 * Sets up the bibliotheke as a patrol building, giving the base class its sprites, size and
 * workers and a factory that makes a scholar on request.
 */
#include "buildings/culture/ebibliotheke.h"

#include "board/estdselfref.h"
#include "characters/citizens/escholar.h"
#include "textures/egametextures.h"

eBibliotheke::eBibliotheke(eGameBoard* board, eCityId cityId)
    : ePatrolBuilding(board, &eBuildingTextures::bibliotheke, -1.12, -3.17,
                      &eBuildingTextures::bibliothekeOverlay,
                      [board]() { return makeSelfRef<eScholar>(board); },
                      eBuildingType::bibliotheke, 2, 2, 5, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadBibliotheke);
}
