#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "board/ecityid.h"
#include "board/ethreadboard.h"

class eGameBoard;
class eBoardCity;
class eTask;

// The two copies of the board one worker keeps for one city: the front
// copy, which the worker reads while it runs a task, and the back copy,
// which the main thread writes when it queues a task. The worker swaps them
// before its next task when the main thread has written the back copy.
class eThreadBoardPair {
public:
    eThreadBoardPair() = default;
    eThreadBoardPair(const eThreadBoardPair&) = delete;
    eThreadBoardPair& operator=(const eThreadBoardPair&) = delete;

    // Resizes both copies; the next refresh copies everything again. Only
    // while the worker is idle.
    void initialize(int columns, int rows);

    // Main thread, when a task for the city is queued: the first time both
    // copies receive the whole board; later the back copy takes what the
    // change log lists since its last refresh (see eThreadBoard::refresh),
    // and nothing at all when it was refreshed at this state counter
    // already.
    void refresh(const eGameBoard& board, eBoardCity* city, int mask, int stateCounter);

    // Worker, before it runs a task: takes the back copy as its front one
    // when the main thread has written it since the last swap.
    eThreadBoard& takeFront();

    bool initialised() const { return mInitialised; }
    bool changed() const { return mChanged; }
    // For inspection while the worker is idle or paused.
    const eThreadBoard& front() const { return mBoards[mFront]; }
    const eThreadBoard& back() const { return mBoards[1 - mFront]; }
    // Tiles copied into either copy so far (main thread).
    int64_t tilesCopied() const;
    // The smallest change log position a copy still has to read from; -1
    // before the first refresh (main thread).
    int64_t logPosition() const;

private:
    eThreadBoard& backBoard() { return mBoards[1 - mFront]; }

    eThreadBoard mBoards[2];
    // Index of the front copy; changed under mMutex only.
    int mFront = 0;
    bool mInitialised = false;
    std::atomic<bool> mChanged{false};
    std::mutex mMutex;
};

// A task waiting in a worker's queue with the copies it will run on.
struct eQueuedTask {
    std::unique_ptr<eTask> task;
    eThreadBoardPair* boards = nullptr;
    int64_t order = 0; // place in the order of queueing
};

// One worker's state. The worker mutex guards the queue and busy; the
// city map belongs to the main thread (workers reach their copies through
// the queued entries only).
struct eThreadData {
    std::atomic<bool> busy{false};
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable idle;
    std::deque<eQueuedTask> queue;
    int columns = 0;
    int rows = 0;
    std::map<eCityId, std::unique_ptr<eThreadBoardPair>> boards;
};
