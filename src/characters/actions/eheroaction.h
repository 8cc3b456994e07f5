#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"
#include "characters/actions/emonsterprobes.h"

class eMoveToAction;

// A hero's behaviour (action type id 30): it patrols around its hall,
// hunts the monsters it can slay, defends the city and walks back to its
// hall, where the action ends.
class eHeroAction : public eActionWithComeback {
public:
    // The home tile is the hero's tile; reaching it finishes the action.
    explicit eHeroAction(eCharacter* hero);

    // While patrolling or going home: a look for monsters every 10 s and
    // a check for an imminent invasion every 5 s; while walking to a
    // monster: a look for one within reach every tick. Then the complex
    // action's step.
    void increment(int ms) override;
    // 0: patrol 200 steps; 4: nothing (the walk home ends the action);
    // any other state: state 4 and home, or out of the city when asked to
    // leave during a fight.
    bool decide() override;
    // After the comeback: state, lookTime, defendTime, leaveAfterFight. A
    // state outside 0-5 fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The walk to a monster ended: the hero looks for a monster again.
    void afterHunt();
    // Probes a path to every living monster of the hero's city that this
    // hero slays.
    void lookForMonster();
    // A walk towards the monster (one step short of it). A probe (commit
    // false) is kept aside, one per monster at a time, until its search
    // answers; when it finds a path and the hero is still patrolling or
    // going home, the committed walk replaces the hero's sub-action.
    void huntMonster(eCharacter* monster, bool commit);
    // A monster of this hero within reach (1 tile, 5 for Atalanta) is
    // fought; true when a fight started.
    bool lookForMonsterToFight();
    // Fights the monster when it stands within 1 (Atalanta: 5) of the
    // hero: Atalanta throws 14 missiles of 360 ms, the others freeze the
    // monster and wait 5,000 ms; the monster dies when the fight ends.
    bool fightMonster(eCharacter* monster);
    // An invasion about to land: the hero joins the city's defence.
    void checkInvasion();
    // Out of the city: after the fight when fighting; else to the city's
    // exit point or the nearest edge of the city, leaving the board there.
    void leaveCity();
    // Hidden, the hero waits delay ms and then walks to its hall.
    void waitAndGoToHall(int delay);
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
    // Probe searches still waiting for an answer.
    int probeCount() const { return mProbes.count(); }

private:
    // Starts the walk that ends the hero (out of the city or into its hall).
    std::shared_ptr<eMoveToAction> startLastWalk(eGameBoard& board, eCharacter& c);
    // Walkable kind 1 on a water tile, else 0.
    int heroWalkableKind() const;
    // The tile the hero leaves the city by: the exit point, else the
    // nearest tile on the edge of its city.
    eTile* leaveTile() const;

    bool mLeaveAfterFight = false;
    int mState = 0;
    int mLookTime = 0;
    int mDefendTime = 0;
    eMonsterProbes mProbes;
};
