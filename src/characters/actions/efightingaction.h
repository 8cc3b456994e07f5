#pragma once

#include "board/estdpointer.h"
#include "characters/actions/ecomplexaction.h"

class eBuilding;

// Base of the behaviours of characters that fight: soldiers, boats and the
// city attack and defence actions. At most one target is set.
class eFightingAction : public eComplexAction {
public:
    using eComplexAction::eComplexAction;

    // Sends the fighter back to its home building (or off the board).
    virtual void goHome() = 0;
    // Sends the fighter off the board on an expedition.
    virtual void goAbroad() = 0;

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
