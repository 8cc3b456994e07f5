/*
 * Sends a citizen out of its house for a single stroll and then brings it home. The first decide()
 * roams and sets mWandered, and later ones turn to goBackFromBuilding() until the comeback base
 * ends the action on arrival. Both the house and mWandered are saved, so a loaded citizen carries
 * on in the right half of its trip.
 */
#include "characters/actions/esickdisgruntledaction.h"

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/echaracter.h"

eSickDisgruntledAction::eSickDisgruntledAction(eCharacter* character, eBuilding* house)
    : eActionWithComeback(character, house ? house->centreTile() : nullptr,
                          eActionTypeId::sickDisgruntledAction),
      mHouse(house) {
    setFinishOnComeback(true);
}

bool eSickDisgruntledAction::decide() {
    if(teleportWhenLost()) return true;
    if(mWandered) {
        goBackFromBuilding(mHouse.get(), std::make_shared<eWalkableObject>(3));
    } else {
        roam();
        // Set even when roam() returned early for want of a tile, so the next decision heads home
        // instead of roaming again.
        mWandered = true;
    }
    return true;
}

void eSickDisgruntledAction::roam() {
    eCharacter* const c = character();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!tile) return;
    c->setActionType(eCharacterActionType::walk);
    if(tile->hasRoad()) {
        const auto patrol = makeSelfRef<ePatrolMoveAction>(
                c, true, std::make_shared<eWalkableObject>(2), nullptr);
        patrol->setMaxSteps(50);
        setCurrentAction(patrol);
        return;
    }
    std::shared_ptr<eWalkableObject> walkable = std::make_shared<eWalkableObject>(0);
    // The building underfoot is added to the walkable ground, so a citizen that starts inside its
    // house can step out of it.
    if(const auto& b = tile->building()) walkable = makeRectWalkable(b->tileRect(), walkable);
    const auto around = makeSelfRef<eMoveAroundAction>(c, tile->x(), tile->y(), walkable);
    around->setRadius(8);
    around->setTime(5000);
    setCurrentAction(around);
}

void eSickDisgruntledAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        // The reference may be resolved after read() has returned, so the action checks that it
        // still exists before touching mHouse.
        if(self.expired()) return;
        mHouse = b;
    });
    src.readBool(mWandered);
}

void eSickDisgruntledAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeBuildingRef(mHouse.get());
    dst.writeBool(mWandered);
}
