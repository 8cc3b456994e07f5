#pragma once

#include "characters/actions/egodaction.h"

// A god visiting a city (action type id 12): it appears somewhere in the
// city, walks about blessing buildings and striking enemy soldiers near
// it, and vanishes.
class eGodVisitAction : public eGodAction {
public:
    explicit eGodVisitAction(eCharacter* character);

    // A blessing when one is due; else a strike at soldiers. Then the
    // walk's step.
    void increment(int ms) override;
    // 0 appear on a random tile of the city (or leave the board when
    // there is none), 1 wander (a road network under 5 tiles) or patrol,
    // 2 vanish, 3 leave the board.
    bool decide() override;
    // After the god-monster action: stage, bless timer, soldier timer. A
    // stage outside 0-3 or a negative timer fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    int blessTimer() const { return mBlessTimer; }
    void setBlessTimer(int t) { mBlessTimer = t; }
    int soldierTimer() const { return mSoldierTimer; }
    void setSoldierTimer(int t) { mSoldierTimer = t; }

private:
    int mStage = 0;
    int mBlessTimer = 0;
    int mSoldierTimer = 0;
};
