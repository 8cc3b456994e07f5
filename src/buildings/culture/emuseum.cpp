#include "buildings/culture/emuseum.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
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
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) city->setMuseum(this);
    if(board->availableBuildingsChanged()) board->availableBuildingsChanged()();
}

eMuseum::~eMuseum() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) {
        // Another museum that fills the slot keeps it.
        if(!city->museum() || city->museum() == this) city->setMuseum(nullptr);
    }
    if(board->availableBuildingsChanged()) board->availableBuildingsChanged()();
}
