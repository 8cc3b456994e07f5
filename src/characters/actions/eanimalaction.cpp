#include "characters/actions/eanimalaction.h"

#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"

eAnimalAction::eAnimalAction(eCharacter* animal, int anchorX, int anchorY,
                             const std::shared_ptr<eWalkableObject>& walkable,
                             int actionTypeId)
    : eComplexAction(animal, static_cast<eActionTypeId>(actionTypeId)),
      mAnchorX(anchorX), mAnchorY(anchorY), mWalkable(walkable) {}

bool eAnimalAction::decide() {
    // Pauses and short walks around the anchor. // not yet available: wire in here
    return false;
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
}
