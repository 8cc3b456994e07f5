#pragma once

#include "buildings/ebuilding.h"

// A grove plant on one tile: olive tree (kind 0, type 21), vine (kind 1,
// type 22) or orange tree (kind 2, type 23). It ripens in five stages
// after growers tend it; a ripe plant holds one crop (fruit 1).
class eResourceBuilding : public eBuilding {
public:
    // Any kind other than 1 and 2 makes an olive tree. An olive tree or a
    // vine loads its sheet for every enabled texture size.
    eResourceBuilding(eGameBoard* board, int kind, eCityId cityId);

    // Sprite number stage of the plant's list for the size.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Growth: a tended plant below stage 5 moves one stage on per period;
    // a ripe crop left for the longer ripe period is lost.
    void timeChanged(int ms) override;
    // A plant of a sanctuary cannot be erased.
    void erase() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The milliseconds the current stage lasts: ripePeriod, longer when
    // ripe, scaled while blessed, sanctuary-owned or cursed.
    int stagePeriod() const;

    int kind() const { return mKind; }
    int ripePeriod() const { return mRipePeriod; }
    bool sanctuaryOwned() const { return mSanctuaryOwned; }
    void setSanctuaryOwned(bool o) { mSanctuaryOwned = o; }
    bool tended() const { return mTended; }
    void setTended(bool t);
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
