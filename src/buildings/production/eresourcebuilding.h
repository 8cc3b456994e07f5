#pragma once

#include "buildings/ebuilding.h"

// A grove plant on one tile: olive tree (kind 0, type 21), vine (kind 1,
// type 22) or orange tree (kind 2, type 23). It ripens in five stages
// after growers tend it; a ripe plant holds one crop (fruit 1).
class eResourceBuilding : public eBuilding {
public:
    // Any kind other than 1 and 2 makes an olive tree.
    eResourceBuilding(eGameBoard* board, int kind, eCityId cityId);

    int kind() const { return mKind; }
    int ripePeriod() const { return mRipePeriod; }
    bool sanctuaryOwned() const { return mSanctuaryOwned; }
    void setSanctuaryOwned(bool o) { mSanctuaryOwned = o; }
    bool tended() const { return mTended; }
    void setTended(bool t) { mTended = t; }
    int growTime() const { return mGrowTime; }
    void setGrowTime(int t) { mGrowTime = t; }
    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    int fruit() const { return mFruit; }
    void setFruit(int f) { mFruit = f; }

private:
    int mKind;
    int mRipePeriod;
    bool mSanctuaryOwned = false;
    bool mTended = false;
    int mGrowTime = 0;
    int mStage = 0;
    int mFruit = 0;
};
