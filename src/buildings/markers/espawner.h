#pragma once

#include "buildings/markers/ebanner.h"

// A marker that brings out animals (or settlers) one at a time.
class eSpawner : public eBanner {
public:
    // Joins the board's spawner list.
    eSpawner(int type, int id, eTile* tile, int maxCount, int period, eGameBoard* board);
    ~eSpawner() override;

    virtual void spawn(eTile* tile) = 0;
    // Adds the time and spawns when the period has passed.
    virtual void update(int ms);

    int maxCount() const { return mMaxCount; }
    int period() const { return mPeriod; }
    void setPeriod(int p) { mPeriod = p; }
    int count() const { return mCount; }
    void incCount() { mCount++; }
    void decCount() { mCount--; }
    int time() const { return mTime; }

private:
    int mMaxCount;
    int mPeriod;
    int mCount = 0;
    int mTime = 0;
};
