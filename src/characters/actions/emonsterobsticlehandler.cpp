/*
 * Turns a walk blocked by a building into an attack on that building. A move action calls handle
 * for a next tile its walkable refuses; the handler finds the action that owns it, has it put its
 * current action aside and gives it the missile attack, whose finish callback is bound to the same
 * building.
 */
#include "characters/actions/emonsterobsticlehandler.h"

#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/gods/egodact.h"

eMonsterObsticleHandler::eMonsterObsticleHandler(eGameBoard* board, eGodMonsterAction* owner)
    : eObsticleHandler(board, 0) {
    setOwner(owner);
}

bool eMonsterObsticleHandler::handle(eTile* tile) {
    auto* const owner = dynamic_cast<eGodMonsterAction*>(this->owner());
    eGameBoard* const b = board();
    if(!owner || !tile || !b) return false;
    eBuilding* const building = tile->building().get();
    if(!building || isWalkableBuildingType(building->type())) return false;
    eCharacter* const c = owner->character();
    if(!c) return false;
    const auto finish = std::make_shared<eMA_destroyBuildingFinish>(*b, owner, building);
    const auto sound = std::make_shared<ePlayMonsterBuildingAttackSoundGodAct>(b, building);
    owner->saveCurrent();
    eGodActTarget target;
    target.tile = tile;
    owner->spawnMultipleMissiles(eCharacterActionType::fight2, c->type(), 500, target, nullptr,
                                 sound, finish, 3);
    // True makes the calling walk accept the tile as its next one although its walkable refused
    // it; false would fail that walk.
    return true;
}
