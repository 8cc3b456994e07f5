#pragma once

#include "buildings/markers/ebanner.h"

// A marker that brings out animals (or settlers) one at a time: each board
// tick adds the elapsed time, and once a period has gathered while fewer
// than the maximum are out, it spawns.
class eSpawner : public eBanner {
public:
    // Joins the board's spawner list.
    eSpawner(int type, int id, eTile* tile, int maxCount, int period, eGameBoard* board);
    ~eSpawner() override;

    // The io id, the count and the time; the maximum and the period come
    // from the tuning numbers when the marker is made.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    virtual void spawn(eTile* tile) = 0;
    // time += ms (stopping at the int32 maximum); when time >= period and
    // count < maximum: spawn at the marker's tile, count + 1, time -
    // period.
    virtual void update(int ms);

    int maxCount() const { return mMaxCount; }
    int period() const { return mPeriod; }
    void setPeriod(int p) { mPeriod = p; }
    int count() const { return mCount; }
    void setCount(int c) { mCount = c; }
    void incCount() { mCount++; }
    void decCount() { mCount--; }
    int time() const { return mTime; }
    void setTime(int t) { mTime = t; }

protected:
    // Adds the elapsed time, stopping at the int32 maximum.
    void addTime(int ms);
    // The spawn step once the time has been added.
    void spawnIfDue();

private:
    int mMaxCount;
    int mPeriod;
    int mCount = 0;
    int mTime = 0;
};
