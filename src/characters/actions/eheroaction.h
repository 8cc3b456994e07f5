#pragma once

#include "characters/actions/eactionwithcomeback.h"

// A hero's behaviour (action type id 30): it patrols around its hall,
// hunts the monsters it can slay, defends the city and walks back to its
// hall, where the action ends.
class eHeroAction : public eActionWithComeback {
public:
    // The home tile is the hero's tile; reaching it finishes the action.
    explicit eHeroAction(eCharacter* hero);

    bool decide() override;
    // After the comeback: state, lookTime, defendTime, leaveAfterFight.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The walk to a monster ended: the hero looks for a monster again.
    void afterHunt();
    // The hero walks into its hall and leaves the board.
    void goToHall();

    // 0 new, 1 patrolling, 2 walking to a monster, 3 fighting a monster,
    // 4 going back to the hall, 5 defending the city.
    int heroState() const { return mState; }
    void setHeroState(int s) { mState = s; }
    bool leaveAfterFight() const { return mLeaveAfterFight; }
    void setLeaveAfterFight(bool l) { mLeaveAfterFight = l; }
    int lookTime() const { return mLookTime; }
    void setLookTime(int t) { mLookTime = t; }
    int defendTime() const { return mDefendTime; }
    void setDefendTime(int t) { mDefendTime = t; }

private:
    bool mLeaveAfterFight = false;
    int mState = 0;
    int mLookTime = 0;
    int mDefendTime = 0;
};
