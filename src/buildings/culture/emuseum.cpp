/*
 * Configures a patrol target that makes curators and ties itself to the museum slot of its city,
 * filled after creation and emptied on destruction.
 */
#include "buildings/culture/emuseum.h"

#include "board/eboardcity.h"
#include "board/estdselfref.h"
#include "buildings/culture/ecityslot.h"
#include "characters/citizens/ecurator.h"
#include "textures/egametextures.h"

eMuseum::eMuseum(eGameBoard* board, eCityId cityId)
    : ePatrolTarget(board, &eBuildingTextures::museum, -11.55, -12.7,
                    &eBuildingTextures::museumOverlay,
                    [board]() { return makeSelfRef<eCurator>(board); }, eBuildingType::museum,
                    6, 6, 50, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadMuseum);
}

void eMuseum::postCreate() {
    ePatrolTarget::postCreate();
    fillCitySlot(*this, &eBoardCity::setMuseum);
}

// The getter goes along with the setter so that a slot holding another museum can be told apart.
eMuseum::~eMuseum() { emptyCitySlot(*this, &eBoardCity::museum, &eBoardCity::setMuseum); }
