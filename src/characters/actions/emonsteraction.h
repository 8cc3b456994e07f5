#pragma once

#include "characters/actions/egodmonsteraction.h"

class eTile;

// The action of a monster let loose in a city (action type id 34): it
// settles, raids, roams, goes home and rests, in turn.
class eMonsterAction : public eGodMonsterAction {
public:
    explicit eMonsterAction(eCharacter* character)
        : eGodMonsterAction(character, eActionTypeId::monsterAction) {}

    eTile* homeTile() const { return mHomeTile; }
    void setHomeTile(eTile* tile) { mHomeTile = tile; }
    // 0 passive, 1 active, 2 very active, 3 aggressive.
    int aggressivity() const { return mAggressivity; }
    void setAggressivity(int a) { mAggressivity = a; }
    // The next step: 0 settle, 1 raid, 2 roam, 3 go home, 4 rest. Above 1
    // while the monster attacks.
    int state() const { return mState; }
    void setState(int s) { mState = s; }
    int attackTime() const { return mAttackTime; }

    // decide, which runs the steps of the cycle, comes with the monsters'
    // behaviour. // not yet available: wire in here

private:
    eTile* mHomeTile = nullptr;
    int mAggressivity = 0;
    int mState = 0;
    int mAttackTime = 0;
};
