#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class eGameBoard;
class eTask;

// The board's pool of worker threads that run path-finding and heat-map
// tasks on copies of the board.
//
// For now the pool has no workers: queued tasks are kept (owned) by the
// pool and never run; waitIdle returns at once.
class eThreadPool {
public:
    explicit eThreadPool(eGameBoard* board);
    ~eThreadPool();

    eThreadPool(const eThreadPool&) = delete;
    eThreadPool& operator=(const eThreadPool&) = delete;

    // Starts the workers on the first call; resizes their board copies on
    // later ones.
    void initialize(int columns, int rows);
    // Stamps the task and queues it; the pool owns it from here on.
    void queueTask(eTask* task);
    // Delivers (finish) and deletes every finished task. Main thread.
    void handleFinished();
    // Blocks until every worker is idle with an empty queue.
    void waitIdle();
    // True when some worker has queued tasks or is running one.
    bool hasPendingWork();

    int workerCount() const { return static_cast<int>(mThreads.size()); }
    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    // Tasks queued and not yet run (kept while there are no workers).
    int queuedTaskCount() const { return static_cast<int>(mQueued.size()); }
    const std::vector<std::unique_ptr<eTask>>& queuedTasks() const { return mQueued; }

private:
    int mNextWorker = 0;
    eGameBoard* const mBoard;
    bool mStop = false;
    std::mutex mMutex;
    std::vector<std::unique_ptr<eTask>> mFinished;
    std::vector<std::thread> mThreads;
    int mColumns = 0;
    int mRows = 0;
    std::vector<std::unique_ptr<eTask>> mQueued;
};
