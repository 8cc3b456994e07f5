#pragma once

#include "characters/actions/egodaction.h"

// The behaviour of a god summoned by its sanctuary (action type id 13).
class eGodWorshippedAction : public eGodAction {
public:
    explicit eGodWorshippedAction(eCharacter* character);

    bool decide() override;
    // After the god-monster action: stage and the bless, soldier, invasion
    // and hunt timers.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Starts a new round of looking for a monster to hunt.
    void huntMonsters();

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

private:
    int mStage = 0;
    int mBlessTimer = 0;
    int mSoldierTimer = 0;
    int mInvasionTimer = 0;
    int mHuntTimer = 0;
};
