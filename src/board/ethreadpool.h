#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "board/ecityid.h"
#include "board/etilechangelog.h"

class eGameBoard;
class eTile;
class eTask;
class eThreadBoardPair;
struct eThreadData;

// The board's pool of two to four worker threads that run path-finding and
// heat-map tasks on their own copies of the board.
//
// Every worker keeps, per city, a pair of board copies (eThreadBoardPair).
// Queueing a task (main thread) refreshes the back copy of the chosen
// worker with the tiles changed since that copy's last refresh and appends
// the task to that worker's queue; the worker swaps the copies before it
// runs the task and then puts it on the finished list, from which the main
// thread delivers it (finish) and deletes it. The board's tiles list their
// changes in the pool's change log (eTileChangeLog).
//
// Locks: each worker's mutex (its queue and busy flag), each pair's mutex
// (the back copy and the swap) and the pool mutex (the finished list). No
// thread ever holds two of them at once.
class eThreadPool {
public:
    // A task in some worker's queue, for inspection.
    struct eQueuedTaskView {
        int worker = 0;
        eTask* task = nullptr;
        eTask* get() const { return task; }
    };

    explicit eThreadPool(eGameBoard* board);
    // Stops the workers: a running task is waited for, tasks still queued
    // or not yet delivered are deleted without running or finishing.
    ~eThreadPool();

    eThreadPool(const eThreadPool&) = delete;
    eThreadPool& operator=(const eThreadPool&) = delete;

    // The number of workers for a machine with that many hardware
    // threads: clamped to 2..4 (0, unknown, gives 2).
    static int workerCountFor(unsigned hardwareThreads);
    // Replaces the hardware thread count the first initialize asks the
    // system for (0 asks the system again). No effect once workers run.
    void setHardwareConcurrency(unsigned threads) { mHardwareConcurrency = threads; }

    // Starts the workers on the first call; on later ones waits until they
    // are idle and resizes every copy (each is copied anew at its next
    // use).
    void initialize(int columns, int rows);
    // Gives every worker the copies of a city (main thread). Needs no
    // waiting: workers reach their copies only through queued tasks.
    void addCity(eCityId cityId);
    // Waits until the workers are idle, then drops the copies of a city.
    void removeCity(eCityId cityId);
    bool hasCity(eCityId cityId) const;

    // Stamps the task with the board's state counter, refreshes the copy
    // of the next worker in turn and queues the task there; the pool owns
    // it from here on. A task for a city the board does not have (or
    // queued before the workers exist) is not run: it goes straight to the
    // finished list and is finished on the main thread with its result
    // unset. Main thread.
    void queueTask(eTask* task);
    // Delivers (finish) and deletes every finished task in the order they
    // finished. Main thread.
    void handleFinished();
    // True while handleFinished delivers a task: a task queued now belongs
    // to the next generation of its chain (eTask::generation).
    bool delivering() const { return mDelivering >= 0; }
    // The highest generation delivered since the last reset: how long the
    // longest chain of tasks that queued one another in their deliveries
    // was.
    int deepestChain() const { return mDeepestChain; }
    void resetDeepestChain() { mDeepestChain = 0; }
    // Blocks until every worker is idle with an empty queue; lifts a pause
    // first. Main thread.
    void waitIdle();
    // True while a worker has queued tasks or runs one, or a finished task
    // waits for delivery.
    bool hasPendingWork();
    // Waits for the workers and delivers, round after round, until no work
    // is pending; what a round's deliveries queue comes in the next round.
    // Work that keeps queueing work is cut off after maxRounds rounds and
    // left to later deliveries, so that the drain always ends; false then.
    bool drain(int maxRounds);
    // Drains cut off so far: each is a chain of tasks that did not end.
    int cutDrains() const { return mCutDrains; }

    // While paused, workers take no task from their queues (a task already
    // running goes on). For tests that look at the queues.
    void setPaused(bool paused);
    bool paused() const { return mPaused; }

    int workerCount() const { return static_cast<int>(mThreads.size()); }
    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    // Tasks waiting in the workers' queues.
    int queuedTaskCount();
    // The same tasks with their workers, in the order they were queued.
    std::vector<eQueuedTaskView> queuedTasks();
    int finishedTaskCount();
    // A worker's copies of a city, or null (main thread; read them only
    // while the workers are idle or paused).
    const eThreadBoardPair* cityBoards(int worker, eCityId cityId) const;
    // Tiles the main thread has copied into the workers' copies so far.
    int64_t tilesCopied() const;

    // A part of a board tile's copied state changed (eTileChangeLog::eChange
    // bits): the copies take that part again at their next refresh (main
    // thread).
    void tileChanged(eTile* tile, uint8_t changes) {
        if(mTrackTileChanges) mTileChanges.add(tile, changes);
    }
    // False while the board deletes tiles (see beginTileRemoval).
    bool tracksTileChanges() const { return mTrackTileChanges; }
    // Around the deletion of board tiles: no change is listed, and the
    // listed ones go (tiles they name may be gone). Every copy is made anew
    // afterwards: the pool is initialised again or the board is gone.
    void beginTileRemoval();
    void endTileRemoval();
    const eTileChangeLog& tileChanges() const { return mTileChanges; }

private:
    void workerLoop(eThreadData& data);
    void finishUnrun(std::unique_ptr<eTask> task);
    eThreadBoardPair* pairOf(eThreadData& data, eCityId cityId);
    // Drops the log entries that every copy has read.
    void trimTileChanges();

    int mNextWorker = 0;
    eGameBoard* const mBoard;
    std::atomic<bool> mStop{false};
    std::mutex mMutex;
    std::vector<std::unique_ptr<eTask>> mFinished;
    std::vector<std::thread> mThreads;
    std::vector<std::unique_ptr<eThreadData>> mThreadData;
    int mColumns = 0;
    int mRows = 0;
    unsigned mHardwareConcurrency = 0;
    std::atomic<bool> mPaused{false};
    int64_t mQueueOrder = 0;
    // The generation of the task being delivered, -1 outside a delivery.
    int mDelivering = -1;
    int mDeepestChain = 0;
    int mCutDrains = 0;
    eTileChangeLog mTileChanges;
    bool mTrackTileChanges = true;
};

// The board behind a weak reference, or null once the board is gone: how
// the game view reaches a board and its pool without keeping it alive.
eGameBoard* boardIfAlive(const std::weak_ptr<eGameBoard>& board);
