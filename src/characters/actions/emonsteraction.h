#pragma once

#include "characters/actions/egodmonsteraction.h"

class eTile;

// The action of a monster let loose in a city (action type id 34): it
// settles, raids, roams, goes home and rests, in turn. Buildings in its
// way are battered down, and while it walks it throws a missile at a
// random target within range every few seconds.
class eMonsterAction : public eGodMonsterAction {
public:
    // homeTile none, aggressivity 0, state 0, attackTime 0; monsterType
    // from the character type.
    explicit eMonsterAction(eCharacter* character);

    // The range attack while walking, then the complex action's step.
    void increment(int ms) override;
    // Runs the step named by state and moves state on; always true.
    bool decide() override;
    // After the god and monster body: homeTile, aggressivity, state,
    // attackTime. A state outside 0-4 fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eTile* homeTile() const { return mHomeTile; }
    void setHomeTile(eTile* tile) { mHomeTile = tile; }
    // 0 passive, 1 active, 2 very active, 3 aggressive; other values act
    // as passive.
    int aggressivity() const { return mAggressivity; }
    void setAggressivity(int a) { mAggressivity = a; }
    // The next step: 0 settle, 1 raid, 2 roam, 3 go home, 4 rest. Above 1
    // while the monster attacks.
    int state() const { return mState; }
    void setState(int s) { mState = s; }
    using eGodMonsterAction::setState;
    int monsterType() const { return mMonsterType; }
    int attackTime() const { return mAttackTime; }
    void setAttackTime(int t) { mAttackTime = t; }
    // The Kraken and Scylla.
    bool waterMonster() const { return mMonsterType == 9 || mMonsterType == 13; }

    // Every aggressivity_* tuning value of the monster's aggressivity
    // (passive outside 1-3).
    int attackPeriod() const;
    int restPeriod() const;
    int waterRoamPeriod() const;

    // Collects the tiles within range and throws one missile at the first
    // target a shuffled search finds (nothing when there is none).
    void rangeAttack(int range);

private:
    void settle();
    void raid();
    void roam();
    void goHome();
    void rest();

    eTile* mHomeTile = nullptr;
    int mAggressivity = 0;
    int mState = 0;
    int mMonsterType = 0;
    int mAttackTime = 0;
};
