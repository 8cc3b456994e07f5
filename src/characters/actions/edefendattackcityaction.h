#pragma once

#include "board/estdpointer.h"
#include "characters/actions/egodmonsteractionind.h"

class eTile;

// Base of the actions with which gods, heroes and creatures take the field
// against soldiers during an invasion: they fight soldiers only (character
// types 44-74), in bouts of at most 1,000 ms, for a limited number of
// bouts, then walk back to where they started and leave.
//
// Stages: 0 appear, 1 start, 2 pursuing, 3 waiting, 4 done, 5 going back,
// 6 vanishing; the character leaves the board after stage 6.
class eDefendAttackCityAction : public eGodMonsterActionInd {
public:
    // The fight step (see the source), then the sub-action.
    void increment(int ms) override;
    // The god and monster body, then stage, start tile, target's number
    // (-1 for none), attacking, chase search time, bout time, range search
    // time, attack angle, missile time and bouts. The bout limit is not
    // saved: the constructor sets it again.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    bool decide() override = 0;

    // True, starting nothing, when the straight distance from the
    // character's tile to (x, y) is at most distance; otherwise a walk to
    // any tile within that distance becomes the sub-action (walkable kind
    // 0, refresh mask 5) and the result is false.
    bool goToTarget(int x, int y, int distance);
    // Walks back to the start tile; without a path the character
    // teleports there.
    void goBack();

    int stage() const { return mStage; }
    void setStage(int stage) { mStage = stage; }
    eTile* startTile() const { return mStartTile; }
    void setStartTile(eTile* tile) { mStartTile = tile; }
    eCharacter* target() const { return mTarget.get(); }
    bool attacking() const { return mAttacking; }
    int chaseSearchTime() const { return mChaseSearchTime; }
    int boutTime() const { return mBoutTime; }
    int rangeSearchTime() const { return mRangeSearchTime; }
    double attackAngle() const { return mAttackAngle; }
    int missileTime() const { return mMissileTime; }
    int boutLimit() const { return mBoutLimit; }
    int bouts() const { return mBouts; }

    // 5 for Apollo (82), Artemis (84) and Atalanta (113); 0 for the others.
    static int rangeOf(int characterType);
    // The milliseconds between the god missiles of a character type.
    static int missilePeriodOf(int characterType);

protected:
    // Stage 0, every time and counter 0.
    eDefendAttackCityAction(eCharacter* character, eActionTypeId type, int boutLimit);

    // Stage 0: the character appears on its city's land (or leaves when it
    // cannot be placed). Stage 4: back. Stage 5: it vanishes. Stage 6: it
    // leaves the board. Other stages are the subclasses' own.
    void decideCommon();
    // Every movement of these actions passes walkable kind 0.
    static std::shared_ptr<eWalkableObject> landWalkable();

private:
    // Turns the character towards the target's tile and launches a god
    // missile there; it carries no act, the fight step deals the damage.
    void launchMissile(eCharacter* target);
    // The bout against the character begins (action type 4 or 5).
    void startBout(eCharacter* target, eCharacterActionType actionType);

    int mStage = 0;
    eTile* mStartTile = nullptr;
    eStdPointer<eCharacter> mTarget;
    bool mAttacking = false;
    int mChaseSearchTime = 0;
    int mBoutTime = 0;
    int mRangeSearchTime = 0;
    double mAttackAngle = 0.;
    int mMissileTime = 0;
    const int mBoutLimit;
    int mBouts = 0;
};
