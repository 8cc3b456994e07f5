#pragma once

#include "board/ecityid.h"

class eThreadBoard;

// A piece of background work: run on a worker against that worker's copy
// of one city's board data, then finished on the main thread. A queued task
// belongs to the board's pool, which deletes it after finish (or unrun when
// the pool stops). run must read nothing but the copy and the task's own
// fields, which do not change while it runs.
class eTask {
public:
    eTask() = default;
    explicit eTask(eCityId cityId, int changeMask = 1023)
        : mCityId(cityId), mChangeMask(changeMask) {}
    virtual ~eTask() = default;

    // The work, on a worker thread.
    virtual void run(eThreadBoard& board) { (void)board; }
    // Delivery of the result, on the main thread after run.
    virtual void finish() {}

    int stamp() const { return mStamp; }
    void setStamp(int stamp) { mStamp = stamp; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    // Groups of copied data the task needs fresh (1023 = all).
    int changeMask() const { return mChangeMask; }
    void setChangeMask(int mask) { mChangeMask = mask; }
    // How many deliveries led to this task: 0 when it was queued outside a
    // delivery, g + 1 when the delivery of a task of generation g queued it.
    int generation() const { return mGeneration; }
    void setGeneration(int g) { mGeneration = g; }

private:
    int mStamp = 0;
    int mGeneration = 0;
    eCityId mCityId = -1;
    int mChangeMask = 1023;
};
