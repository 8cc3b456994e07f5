/*
 * Runs tasks on worker threads against their own copies of the board and brings them back to the
 * main thread. queueTask stamps a task, refreshes the chosen worker's copies and appends the task
 * to that worker's queue; workerLoop runs it and moves it to the finished list; handleFinished
 * calls its finish on the main thread. Ownership moves along that path, so a task has one holder
 * at a time. The copies read one shared change log, which is trimmed after a refresh. Tasks queued
 * before initialize has started the workers skip the run and go straight to the finished list.
 */
#include "board/ethreadpool.h"

#include <algorithm>
#include <cstdio>

#include "board/egameboard.h"
#include "board/etask.h"
#include "board/ethreaddata.h"

eThreadPool::eThreadPool(eGameBoard* board) : mBoard(board) {}

eThreadPool::~eThreadPool() {
    mStop = true;
    for(const auto& d : mThreadData) {
        // Taking the mutex orders the flag before a worker's next wait.
        { std::lock_guard lock(d->mutex); }
        // Reaches paused workers too: their wait tests mStop before mPaused.
        d->workAvailable.notify_all();
    }
    // The joins come before the members are destroyed, because a worker finishing its last task
    // still locks mMutex and appends to mFinished.
    for(auto& t : mThreads) {
        if(t.joinable()) t.join();
    }
    // Queued and undelivered tasks go with the lists.
}

int eThreadPool::workerCountFor(unsigned hardwareThreads) {
    // A machine with 3 hardware threads gets 3 workers, one with 16 gets 4.
    return static_cast<int>(std::clamp(hardwareThreads, 2u, 4u));
}

void eThreadPool::initialize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    mColumns = columns;
    mRows = rows;
    if(mThreads.empty()) {
        const unsigned hw = mHardwareConcurrency ? mHardwareConcurrency
                                                 : std::thread::hardware_concurrency();
        const int n = workerCountFor(hw);
        for(int i = 0; i < n; i++) {
            auto d = std::make_unique<eThreadData>();
            d->columns = columns;
            d->rows = rows;
            mThreadData.push_back(std::move(d));
        }
        for(const auto& d : mThreadData) {
            // The thread keeps the heap address of its state, which stays put when the vector
            // moves its pointers.
            eThreadData* const data = d.get();
            mThreads.emplace_back([this, data]() { workerLoop(*data); });
        }
        return;
    }
    // The copies are rewritten below: no task may be using them.
    waitIdle();
    // Nothing is lost with the entries: each pair initialised below copies the whole board at its
    // next refresh.
    mTileChanges.clear();
    for(const auto& d : mThreadData) {
        d->columns = columns;
        d->rows = rows;
        for(auto& [id, pair] : d->boards) pair->initialize(columns, rows);
    }
}

void eThreadPool::addCity(eCityId cityId) {
    for(const auto& d : mThreadData) {
        auto& pair = d->boards[cityId];
        // Copies that exist already are kept, since queued tasks may point to them.
        if(pair) continue;
        pair = std::make_unique<eThreadBoardPair>();
        pair->initialize(d->columns, d->rows);
    }
}

void eThreadPool::removeCity(eCityId cityId) {
    // Queue entries hold plain pointers to the pairs, so the queues must be empty before a pair is
    // erased.
    waitIdle();
    for(const auto& d : mThreadData) d->boards.erase(cityId);
}

bool eThreadPool::hasCity(eCityId cityId) const {
    // Without workers the loop would find nothing missing and claim every city.
    if(mThreadData.empty()) return false;
    for(const auto& d : mThreadData) {
        if(!d->boards.count(cityId)) return false;
    }
    return true;
}

eThreadBoardPair* eThreadPool::pairOf(eThreadData& data, eCityId cityId) {
    const auto it = data.boards.find(cityId);
    return it == data.boards.end() ? nullptr : it->second.get();
}

void eThreadPool::finishUnrun(std::unique_ptr<eTask> task) {
    // Workers append to the same list while the main thread is here.
    std::lock_guard lock(mMutex);
    mFinished.push_back(std::move(task));
}

void eThreadPool::queueTask(eTask* task) {
    if(!task) return;
    std::unique_ptr<eTask> owned(task);
    const int stamp = mBoard ? mBoard->stateCounter() : 0;
    owned->setStamp(stamp);
    // Outside a delivery mDelivering is -1, which gives generation 0; a task queued while one of
    // generation 2 is delivered gets 3.
    owned->setGeneration(mDelivering + 1);
    if(mThreadData.empty()) {
        finishUnrun(std::move(owned));
        return;
    }
    const int n = static_cast<int>(mThreadData.size());
    eThreadData& data = *mThreadData[mNextWorker % n];
    // With 3 workers the turns go 0, 1, 2, 0. The turn is used up even if the task then turns out
    // to have no city.
    mNextWorker = (mNextWorker + 1) % n;

    const eCityId cityId = owned->cityId();
    eBoardCity* const city = mBoard ? mBoard->boardCity(cityId) : nullptr;
    if(!city) {
        // Nothing to search: no copies are made for ids the board lacks.
        finishUnrun(std::move(owned));
        return;
    }
    eThreadBoardPair* pair = pairOf(data, cityId);
    if(!pair) {
        // A city the board has but whose copies were never made.
        addCity(cityId);
        pair = pairOf(data, cityId);
    }
    // Must precede the push, because the worker may take the entry as soon as the queue is
    // unlocked. A task still running is not disturbed: it reads the front copy while this writes
    // the back one.
    pair->refresh(*mBoard, city, owned->changeMask(), stamp);
    trimTileChanges();
    {
        std::lock_guard lock(data.mutex);
        data.queue.push_back({std::move(owned), pair, mQueueOrder++});
    }
    // One is enough, as a single worker waits on each queue.
    data.workAvailable.notify_one();
}

void eThreadPool::trimTileChanges() {
    // Entries every copy has read go. A copy that is rarely refreshed must
    // not keep the log growing: past a limit the older half goes, and such
    // a copy takes its whole city at its next refresh instead.
    int64_t oldest = mTileChanges.end();
    for(const auto& d : mThreadData) {
        for(const auto& [id, pair] : d->boards) {
            const int64_t p = pair->logPosition();
            // A pair never refreshed reports -1 and does not hold the log back, since it starts
            // with a full copy.
            if(p >= 0) oldest = std::min(oldest, p);
        }
    }
    mTileChanges.dropBefore(oldest);
    // A 300 by 300 board has a limit of 90000 entries and is cut to the newest 45000; a 100 by 100
    // board gets the floor of 65536 and is cut to 32768.
    const int64_t limit = std::max<int64_t>(65536, int64_t(mColumns) * mRows);
    if(mTileChanges.size() > limit) {
        mTileChanges.dropBefore(mTileChanges.end() - limit / 2);
    }
}

void eThreadPool::beginTileRemoval() {
    mTrackTileChanges = false;
    mTileChanges.clear();
}

void eThreadPool::endTileRemoval() {
    mTileChanges.clear();
    mTrackTileChanges = true;
}

void eThreadPool::workerLoop(eThreadData& data) {
    // Stands in for the copies of a task queued without any (never
    // happens: such tasks are finished unrun on the main thread).
    eThreadBoard none;
    while(true) {
        eQueuedTask entry;
        {
            std::unique_lock lock(data.mutex);
            data.workAvailable.wait(lock, [&]() {
                return mStop || (!mPaused && !data.queue.empty());
            });
            if(mStop) return;
            entry = std::move(data.queue.front());
            data.queue.pop_front();
            // Set under the same lock as the pop, so that waitIdle can't see an empty queue and an
            // idle worker while a task is in hand.
            data.busy = true;
        }
        eThreadBoard& board = entry.boards ? entry.boards->takeFront() : none;
        entry.task->run(board);
        {
            std::lock_guard lock(mMutex);
            mFinished.push_back(std::move(entry.task));
        }
        {
            std::lock_guard lock(data.mutex);
            // Lowered under the mutex so that a waiter can't test the flag, miss the notification
            // and then sleep on.
            data.busy = false;
        }
        data.idle.notify_all();
    }
}

void eThreadPool::handleFinished() {
    std::vector<std::unique_ptr<eTask>> finished;
    {
        std::lock_guard lock(mMutex);
        // The list is taken out whole so that finish runs without mMutex; a delivery that queues a
        // task may need that lock again in finishUnrun.
        finished.swap(mFinished);
    }
    // A delivery may deliver again (a wait for the workers inside it): the
    // outer generation comes back afterwards.
    const int outer = mDelivering;
    for(auto& t : finished) {
        mDelivering = t->generation();
        mDeepestChain = std::max(mDeepestChain, mDelivering);
        t->finish();
        t.reset();
    }
    mDelivering = outer;
}

void eThreadPool::setPaused(bool paused) {
    mPaused = paused;
    if(paused) return;
    for(const auto& d : mThreadData) {
        { std::lock_guard lock(d->mutex); }
        d->workAvailable.notify_all();
    }
}

void eThreadPool::waitIdle() {
    // A paused worker would never empty its queue, and the wait below would not end.
    if(mPaused) setPaused(false);
    for(const auto& d : mThreadData) {
        std::unique_lock lock(d->mutex);
        d->idle.wait(lock, [&]() { return d->queue.empty() && !d->busy; });
    }
}

bool eThreadPool::drain(int maxRounds) {
    for(int round = 0; hasPendingWork(); round++) {
        if(round >= maxRounds) {
            // The message is printed for the first cut only; the counter goes on rising.
            if(mCutDrains++ == 0) {
                std::fprintf(stderr,
                             "path searches kept queueing one another; the rest is "
                             "delivered with the next steps\n");
            }
            return false;
        }
        waitIdle();
        handleFinished();
    }
    return true;
}

bool eThreadPool::hasPendingWork() {
    // Workers first: a worker puts its task on the finished list before it
    // reports idle, so a finished task is seen below.
    for(const auto& d : mThreadData) {
        std::lock_guard lock(d->mutex);
        if(!d->queue.empty() || d->busy) return true;
    }
    std::lock_guard lock(mMutex);
    return !mFinished.empty();
}

int eThreadPool::queuedTaskCount() {
    int n = 0;
    for(const auto& d : mThreadData) {
        std::lock_guard lock(d->mutex);
        n += static_cast<int>(d->queue.size());
    }
    return n;
}

std::vector<eThreadPool::eQueuedTaskView> eThreadPool::queuedTasks() {
    std::vector<std::pair<int64_t, eQueuedTaskView>> all;
    for(int w = 0; w < static_cast<int>(mThreadData.size()); w++) {
        eThreadData& d = *mThreadData[w];
        std::lock_guard lock(d.mutex);
        for(const auto& e : d.queue) all.push_back({e.order, {w, e.task.get()}});
    }
    // Each queue is in order by itself, but the turns spread consecutive tasks over the workers.
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<eQueuedTaskView> result;
    result.reserve(all.size());
    for(const auto& [order, view] : all) result.push_back(view);
    return result;
}

int eThreadPool::finishedTaskCount() {
    std::lock_guard lock(mMutex);
    return static_cast<int>(mFinished.size());
}

const eThreadBoardPair* eThreadPool::cityBoards(int worker, eCityId cityId) const {
    if(worker < 0 || worker >= static_cast<int>(mThreadData.size())) return nullptr;
    const auto& boards = mThreadData[worker]->boards;
    const auto it = boards.find(cityId);
    return it == boards.end() ? nullptr : it->second.get();
}

int64_t eThreadPool::tilesCopied() const {
    int64_t n = 0;
    for(const auto& d : mThreadData) {
        for(const auto& [id, pair] : d->boards) n += pair->tilesCopied();
    }
    return n;
}

eGameBoard* boardIfAlive(const std::weak_ptr<eGameBoard>& board) {
    // The temporary owner ends with this statement, so the pointer is good only while someone else
    // holds the board.
    return board.lock().get();
}
