/*
 * Decides whether a soldier stopped at a tile attacks what stands there: a tile without a building
 * or with a walkable one is refused, and other buildings go to the owner's attackBuilding().
 */
#include "characters/actions/esoldierobsticlehandler.h"

#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/efightingaction.h"

eSoldierObsticleHandler::eSoldierObsticleHandler(eGameBoard* board, eFightingAction* owner)
    : eObsticleHandler(board, 2) {
    setOwner(owner);
}

bool eSoldierObsticleHandler::handle(eTile* tile) {
    auto* const owner = dynamic_cast<eFightingAction*>(this->owner());
    if(!owner || !tile) return false;
    const auto& b = tile->building();
    if(!b) return false;
    if(isWalkableBuildingType(b->type())) return false;
    return owner->attackBuilding(tile, false);
}
