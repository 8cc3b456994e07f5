/*
 * Alternates an animal at random between standing in a pose and wandering around an anchor point.
 * Each decision draws one random number and starts either a wait or a move-around action, and the
 * anchor, walkable and times it uses are saved with the action.
 */
#include "characters/actions/eanimalaction.h"

#include <string>

#include "app/enumbers.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/echaracter.h"

eAnimalAction::eAnimalAction(eCharacter* animal, int anchorX, int anchorY,
                             const std::shared_ptr<eWalkableObject>& walkable,
                             int actionTypeId)
    : eComplexAction(animal, static_cast<eActionTypeId>(actionTypeId)),
      mAnchorX(anchorX), mAnchorY(anchorY), mWalkable(walkable) {}

bool eAnimalAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    if(randomInt() % 2 == 1) {
        c->setActionType(eCharacterActionType::pose);
        wait(mWaitTime);
        return true;
    }
    c->setActionType(eCharacterActionType::walk);
    // The walk is centred on the anchor and not on the animal's present tile, so repeated walks do
    // not drift away from it.
    const auto walk = makeSelfRef<eMoveAroundAction>(c, mAnchorX, mAnchorY, mWalkable);
    walk->setRadius(eNumbers::animal_move_range_i);
    walk->setTime(mMoveTime);
    setCurrentAction(walk);
    return true;
}

void eAnimalAction::write(eWriteStream& dst) const {
    eComplexAction::write(dst);
    dst.writeInt(mAnchorX);
    dst.writeInt(mAnchorY);
    dst.writeWalkable(mWalkable.get());
    dst.writeInt(mWaitTime);
    dst.writeInt(mMoveTime);
}

void eAnimalAction::read(eReadStream& src) {
    eComplexAction::read(src);
    if(src.failed()) return;
    src.readInt(mAnchorX);
    src.readInt(mAnchorY);
    mWalkable = src.readWalkable();
    src.readInt(mWaitTime);
    src.readInt(mMoveTime);
    // The range checks need a complete body; after a failed read the values mean nothing and the
    // first error is kept.
    if(src.failed()) return;
    if(eMoveAroundAction::centreFarOff(board(), mAnchorX, mAnchorY)) {
        src.fail("animal anchor (" + std::to_string(mAnchorX) + ", " +
                 std::to_string(mAnchorY) + ") far off the board");
    } else if(mWaitTime < 0 || mMoveTime < 0) {
        // Zero is accepted for both times; -1 fails the load.
        src.fail("animal wait or move time below 0");
    }
}
