#pragma once

#include <functional>
#include <memory>

#include "board/eorientation.h"
#include "board/estdpointer.h"
#include "characters/actions/ecomplexaction.h"

class eBuilding;
class eObsticleHandler;

// Base of the behaviours of characters that fight: soldiers, boats and the
// city attack and defence actions. At most one target is set.
class eFightingAction : public eComplexAction {
public:
    using eComplexAction::eComplexAction;

    // Sends the fighter back to its home building (or off the board).
    virtual void goHome() = 0;
    // Sends the fighter off the board on an expedition.
    virtual void goAbroad() = 0;
    // The handler a fighter's walks in enemy land get; none here.
    virtual std::shared_ptr<eObsticleHandler> obstacleHandler();

    // Walks the fighter to any tile within distance of (x, y) on both axes;
    // nothing when it already stands there. It stands ready (action type
    // 1) when the walk ends; onFound runs after it starts walking (action
    // type 3), onNotFound when there is no path.
    void goTo(int x, int y, int distance, const std::function<void()>& onNotFound = {},
              const std::function<void()>& onFound = {});

    double attackAngle() const { return mAttackAngle; }
    bool attacking() const { return mAttacking; }
    int savedActionType() const { return mSavedActionType; }
    bool chaseWhileWalking() const { return mChaseWhileWalking; }
    void setChaseWhileWalking(bool c) { mChaseWhileWalking = c; }
    eCharacter* targetFighter() const { return mTargetFighter.get(); }
    eBuilding* targetBuilding() const { return mTargetBuilding.get(); }

private:
    double mAttackAngle = 0.;
    int mMissileTime = 0;
    int mRangeSearchTime = 0;
    int mBuildingSearchTime = 0;
    int mChaseSearchTime = 0;
    int mBoutTime = 0;
    int mSavedActionType = 1;
    bool mAttacking = false;
    bool mChaseWhileWalking = false;
    eStdPointer<eCharacter> mTargetFighter;
    eStdPointer<eBuilding> mTargetBuilding;
};

// The direction of an angle in degrees [0, 360): 3 strictly between 22.5
// and 67.5, then one more for each 45 degrees (4, 5, 6, 7, then 0 and 1);
// 2 otherwise, the borders included.
eOrientation angleToOrientation(double degrees);
