#include "board/ethreadpool.h"

#include "board/egameboard.h"
#include "board/etask.h"

eThreadPool::eThreadPool(eGameBoard* board) : mBoard(board) {}

eThreadPool::~eThreadPool() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    for(auto& t : mThreads) {
        if(t.joinable()) t.join();
    }
}

void eThreadPool::initialize(int columns, int rows) {
    mColumns = columns;
    mRows = rows;
}

void eThreadPool::queueTask(eTask* task) {
    if(!task) return;
    task->setStamp(mBoard ? mBoard->stateCounter() : 0);
    mNextWorker++;
    mQueued.emplace_back(task);
}

void eThreadPool::handleFinished() {
    std::vector<std::unique_ptr<eTask>> finished;
    {
        std::lock_guard lock(mMutex);
        finished.swap(mFinished);
    }
    for(const auto& t : finished) t->finish();
}

void eThreadPool::waitIdle() {}

bool eThreadPool::hasPendingWork() { return false; }
