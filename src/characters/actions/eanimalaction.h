#pragma once

#include <memory>

#include "characters/actions/ecomplexaction.h"

class eWalkableObject;

// An animal idling and wandering around its anchor tile; the action type id
// comes from its maker (0 for domestic animals and horses).
class eAnimalAction : public eComplexAction {
public:
    eAnimalAction(eCharacter* animal, int anchorX, int anchorY,
                  const std::shared_ptr<eWalkableObject>& walkable, int actionTypeId);

    // An odd draw of the shared generator: the idle pose (2) and a wait of
    // waitTime; an even one: walking (3) around the anchor within
    // animal_move_range_i for moveTime.
    bool decide() override;
    // After the complex action: anchorX, anchorY, walkable, waitTime,
    // moveTime. An anchor farther off than a move-around centre may be or a
    // negative time fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int anchorX() const { return mAnchorX; }
    int anchorY() const { return mAnchorY; }
    void setAnchor(int x, int y) {
        mAnchorX = x;
        mAnchorY = y;
    }
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    void setWalkable(const std::shared_ptr<eWalkableObject>& w) { mWalkable = w; }
    int waitTime() const { return mWaitTime; }
    void setWaitTime(int t) { mWaitTime = t; }
    int moveTime() const { return mMoveTime; }
    void setMoveTime(int t) { mMoveTime = t; }

private:
    int mAnchorX;
    int mAnchorY;
    std::shared_ptr<eWalkableObject> mWalkable;
    int mWaitTime = 2000;
    int mMoveTime = 3000;
};
