#include "characters/actions/eanimalaction.h"

#include "board/ewalkableobject.h"

eAnimalAction::eAnimalAction(eCharacter* animal, int anchorX, int anchorY,
                             const std::shared_ptr<eWalkableObject>& walkable,
                             int actionTypeId)
    : eComplexAction(animal, static_cast<eActionTypeId>(actionTypeId)),
      mAnchorX(anchorX), mAnchorY(anchorY), mWalkable(walkable) {}

bool eAnimalAction::decide() {
    // Pauses and short walks around the anchor. // not yet available: wire in here
    return false;
}
