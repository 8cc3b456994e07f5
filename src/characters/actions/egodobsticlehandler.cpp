/*
 * Clears the way for an attacking god by handing the building on a blocked tile to the owning
 * action, which destroys it.
 */
#include "characters/actions/egodobsticlehandler.h"

#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/egodmonsteraction.h"

eGodObsticleHandler::eGodObsticleHandler(eGameBoard* board, eGodMonsterAction* owner)
    : eObsticleHandler(board, 1) {
    setOwner(owner);
}

bool eGodObsticleHandler::handle(eTile* tile) {
    // The base keeps a general owner, so one of another type counts as none.
    auto* const owner = dynamic_cast<eGodMonsterAction*>(this->owner());
    if(!owner || !tile || !owner->character()) return false;
    eBuilding* const building = tile->building().get();
    if(!building || isWalkableBuildingType(building->type())) return false;
    owner->destroyBuilding(building);
    return true;
}
