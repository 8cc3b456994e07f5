#pragma once

#include "characters/actions/egodaction.h"
#include "characters/actions/emonsterprobes.h"

// The behaviour of a god summoned by its sanctuary (action type id 13): it
// walks between the places of the city it favours, blesses, strikes
// enemy soldiers, meets an invasion about to land and, Apollo, hunts the
// city's monsters.
class eGodWorshippedAction : public eGodAction {
public:
    explicit eGodWorshippedAction(eCharacter* character);

    // A blessing when due, else a strike at soldiers; when neither cast
    // and no defence, hunt or fight is under way, Apollo's hunt timer and
    // the invasion timer advance, walking or not. Walking to a monster,
    // the god fights a hostile one within 5 tiles. Then the walk's step.
    void increment(int ms) override;
    // 0 appear (on a random tile of the city when off the board); 1, 7, 8
    // and 9 to a favoured place; 2 and 4 wander or patrol there; 3 to a
    // favoured place again; 5 vanish; 6 leave the board.
    bool decide() override;
    // After the god-monster action: stage and the bless, soldier, invasion
    // and hunt timers. A stage outside 0-9 or a negative timer fails the
    // read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Walks to a hot spot of the god's favoured buildings; no path
    // teleports the god onto it.
    void goToBlessTarget();
    // An invasion of the owner city landing within 120 days: the god
    // defends the city (stage 7).
    void checkInvasion();
    // Tests whether each living monster of the city can be reached; a
    // monster whose test is still out is not tested again. Each answer
    // that finds a way, while the god walks and does not defend, starts
    // the walk to that monster.
    void huntMonsters();
    // A walk to the monster's side: a test (attach false) kept aside until
    // its search answers, or the god's own walk (attach true), whose end
    // starts the next tests. A test that finds him beside the monster
    // starts no walk: he fights it when he can.
    void huntMonster(eCharacter* monster, bool attach);
    // The god's walk to a monster finished or failed: the next tests start
    // at once, unless the walk ended as its search was delivered (see
    // eThreadPool::delivering): then a monster within reach is fought, or
    // the hunt timer is made due, so that the tests come with his next
    // step and never inside the same delivery.
    void huntWalkEnded();
    // Fights the monster when it stands within 5 tiles: round(5,000 / t)
    // casts of the god's strike time t at it, after which it dies; true
    // when the fight started (stage 9).
    bool fightMonster(eCharacter* monster);

    // 0 not yet appeared, 1 appeared, 2 and 4 on the way to a favoured
    // place, 3 and 5 walking about there, 6 vanished, 7 defending the city,
    // 8 walking towards a monster, 9 fighting it.
    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    int blessTimer() const { return mBlessTimer; }
    void setBlessTimer(int t) { mBlessTimer = t; }
    int soldierTimer() const { return mSoldierTimer; }
    void setSoldierTimer(int t) { mSoldierTimer = t; }
    int invasionTimer() const { return mInvasionTimer; }
    void setInvasionTimer(int t) { mInvasionTimer = t; }
    int huntTimer() const { return mHuntTimer; }
    void setHuntTimer(int t) { mHuntTimer = t; }
    // Apollo tests the monsters of his city this often (ms).
    static constexpr int kHuntPeriod = 10000;
    // Reachability tests whose search has not answered yet.
    int probeCount() const { return mProbes.count(); }

private:
    // Step 4 of the increment: the first hostile monster within 5 tiles.
    void lookForMonsterToFight();
    // An answered test may start a walk: the god walks and is not
    // defending the city.
    bool mayStartHunt() const;

    int mStage = 0;
    int mBlessTimer = 0;
    int mSoldierTimer = 0;
    int mInvasionTimer = 0;
    int mHuntTimer = 0;
    eMonsterProbes mProbes;
};
