#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ethreadboard.h"
#include "board/ethreaddata.h"
#include "board/ethreadpool.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/storage/egranary.h"
#include "buildings/eroad.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/echaracter.h"
#include "pooltestutil.h"

namespace {

using T = eBuildingType;

class ePoolTestCharacter : public eCharacter {
public:
    explicit ePoolTestCharacter(eGameBoard* board, int type = 17) : eCharacter(board, type) {}
};

TEST(ThreadPoolTest, WorkerCountIsTheHardwareThreadCountClamped) {
    const struct {
        unsigned threads;
        int workers;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {6, 4}, {16, 4}};
    for(const auto& c : cases) {
        EXPECT_EQ(eThreadPool::workerCountFor(c.threads), c.workers) << c.threads;
    }
    for(const unsigned threads : {1u, 16u}) {
        auto board = makeSelfRef<eGameBoard>(nullptr);
        EXPECT_EQ(board->threadPool().workerCount(), 0);
        board->threadPool().setHardwareConcurrency(threads);
        board->resize(4, 6);
        EXPECT_EQ(board->threadPool().workerCount(), threads == 1 ? 2 : 4);
        // Later sizings keep the workers and only resize their copies.
        board->resize(7, 9);
        EXPECT_EQ(board->threadPool().workerCount(), threads == 1 ? 2 : 4);
        EXPECT_EQ(board->threadPool().columns(), 7);
        EXPECT_EQ(board->threadPool().rows(), 9);
    }
}

TEST(ThreadPoolTest, TasksGoRoundRobinRunOnWorkersAndFinishOnTheMainThread) {
    auto board = makePoolBoard(6, 8, 3);
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    ASSERT_EQ(pool.workerCount(), 3);

    pool.setPaused(true);
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread::id> runIds(7);
    std::vector<int> finishOrder;
    std::vector<eTask*> tasks;
    for(int i = 0; i < 7; i++) {
        auto* const task = new eProbeTask(
                0, 1023, [&runIds, i](eThreadBoard&) { runIds[i] = std::this_thread::get_id(); },
                [&finishOrder, i, mainId]() {
                    EXPECT_EQ(std::this_thread::get_id(), mainId);
                    finishOrder.push_back(i);
                });
        tasks.push_back(task);
        pool.queueTask(task);
    }
    EXPECT_EQ(pool.queuedTaskCount(), 7);
    const auto queued = pool.queuedTasks();
    ASSERT_EQ(queued.size(), 7u);
    for(int i = 0; i < 7; i++) {
        EXPECT_EQ(queued[i].worker, i % 3) << i;
        EXPECT_EQ(queued[i].get(), tasks[i]);
    }
    EXPECT_TRUE(pool.hasPendingWork());

    board->waitForWorkers();
    EXPECT_FALSE(pool.paused());
    EXPECT_FALSE(pool.hasPendingWork());
    EXPECT_EQ(pool.queuedTaskCount(), 0);
    EXPECT_EQ(finishOrder.size(), 7u);
    for(const auto& id : runIds) EXPECT_NE(id, mainId);
}

TEST(ThreadPoolTest, HandleFinishedDeliversInTheOrderTasksFinished) {
    auto board = makePoolBoard(6, 8);
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    pool.handleFinished(); // nothing finished: nothing happens

    std::atomic<int> destroyed = 0;
    std::vector<char> order;
    for(const char name : {'a', 'b', 'c'}) {
        pool.queueTask(new eProbeTask(
                0, 4, {}, [&order, &destroyed, name]() {
                    // Earlier tasks are already deleted when the next one finishes.
                    EXPECT_EQ(destroyed.load(), static_cast<int>(order.size()));
                    order.push_back(name);
                },
                &destroyed));
        pool.waitIdle();
    }
    EXPECT_EQ(pool.finishedTaskCount(), 3);
    EXPECT_TRUE(order.empty());
    pool.handleFinished();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(destroyed.load(), 3);
    EXPECT_EQ(pool.finishedTaskCount(), 0);
}

TEST(ThreadPoolTest, TheWaitDeliversChainsToTheirEndAndCutsOffOneThatNeverEnds) {
    auto board = makePoolBoard(6, 8);
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    // Each delivery queues the next task until the chain has its length;
    // each task records the generation the pool gave it.
    std::vector<int> generations;
    std::function<void(int)> queueLink = [&](int left) {
        auto* const task = new eProbeTask(0, 4, {}, [&, left]() {
            EXPECT_TRUE(pool.delivering());
            if(left > 0) queueLink(left - 1);
        });
        pool.queueTask(task);
        generations.push_back(task->generation());
    };
    EXPECT_FALSE(pool.delivering());
    // A chain of 20 links ends inside one wait.
    queueLink(19);
    board->waitForWorkers();
    EXPECT_FALSE(pool.hasPendingWork());
    EXPECT_EQ(pool.cutDrains(), 0);
    EXPECT_EQ(pool.deepestChain(), 19);
    ASSERT_EQ(generations.size(), 20u);
    for(int i = 0; i < 20; i++) EXPECT_EQ(generations[i], i);
    EXPECT_FALSE(pool.delivering());

    // One that never ends: the wait returns after its rounds, the rest
    // comes with the next deliveries, one link each.
    pool.resetDeepestChain();
    generations.clear();
    queueLink(1 << 30);
    board->waitForWorkers();
    EXPECT_EQ(pool.cutDrains(), 1);
    EXPECT_TRUE(pool.hasPendingWork());
    EXPECT_EQ(static_cast<int>(generations.size()), eGameBoard::kMaxDeliveryRounds + 1);
    pool.waitIdle();
    pool.handleFinished();
    EXPECT_EQ(static_cast<int>(generations.size()), eGameBoard::kMaxDeliveryRounds + 2);
    board->waitForWorkers();
    EXPECT_EQ(pool.cutDrains(), 2);
    EXPECT_EQ(pool.deepestChain(), 2 * eGameBoard::kMaxDeliveryRounds);
    // The pool drops the last link unrun with the board.
}

// What a probe saw of one tile of its copy.
struct eSeen {
    bool exists = false;
    int type = -2;
    SDL_Rect rect{0, 0, 0, 0};
    eTerrain terrain = eTerrain::dry;
    int resource = -1;
    bool busy = false;
    bool onFire = false;
    int characters = -1;
};

eProbeTask* probe(eCityId city, int mask, int x, int y, eSeen& seen) {
    return new eProbeTask(city, mask, [&seen, x, y](eThreadBoard& b) {
        const eThreadTile* const t = b.tile(x, y);
        seen.exists = t != nullptr;
        if(!t) return;
        seen.type = static_cast<int>(t->buildingType());
        seen.rect = t->building().rect();
        seen.terrain = t->terrain();
        seen.resource = t->resource();
        seen.busy = t->busy();
        seen.onFire = t->buildingFlag();
        seen.characters = static_cast<int>(t->characters().size());
    });
}

TEST(ThreadPoolTest, WorkersSeeTheBoardAsItWasWhenTheirTaskWasQueued) {
    auto board = makePoolBoard(10, 20);
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    eTile* const tile = tileAtXY(board.get(), 8, 2);
    ASSERT_NE(tile, nullptr);

    board->incStateCounter();
    std::vector<eSeen> seen(6);
    for(int i = 0; i < 2; i++) pool.queueTask(probe(0, 1023, 8, 2, seen[i]));
    board->waitForWorkers();
    for(int i = 0; i < 2; i++) {
        EXPECT_TRUE(seen[i].exists);
        EXPECT_EQ(seen[i].type, -1);
    }

    // A road appears: a buildings task of the next step sees it on every
    // worker, together with the tile's other changing fields.
    auto road = placeNew<eRoad>(*board, 8, 2, 1, 1, board.get(), 0);
    tile->setResource(120);
    tile->setBusy(true);
    tile->setTerrain(eTerrain::fertile);
    auto walker = makeSelfRef<ePoolTestCharacter>(board.get());
    walker->changeTile(tile);
    board->incStateCounter();
    for(int i = 2; i < 4; i++) pool.queueTask(probe(0, 4, 8, 2, seen[i]));
    board->waitForWorkers();
    for(int i = 2; i < 4; i++) {
        EXPECT_EQ(seen[i].type, 1);
        EXPECT_EQ(seen[i].rect.x, 8);
        EXPECT_EQ(seen[i].rect.w, 1);
        EXPECT_EQ(seen[i].resource, 100); // clamped
        EXPECT_TRUE(seen[i].busy);
        EXPECT_EQ(seen[i].terrain, eTerrain::fertile);
        EXPECT_EQ(seen[i].characters, 1);
    }

    // Another step brings each worker's other copy up to date too; a later
    // change then reaches the next task of every worker that asks for the
    // tile's group: a pasture task does not see a tile that is no pasture,
    // a task asking for everything does.
    board->incStateCounter();
    for(int i = 0; i < 2; i++) pool.queueTask(probe(0, 1023, 8, 2, seen[i]));
    board->waitForWorkers();
    tile->setTerrain(eTerrain::dry);
    board->incStateCounter();
    for(int i = 4; i < 6; i++) pool.queueTask(probe(0, 64, 8, 2, seen[i]));
    board->waitForWorkers();
    for(int i = 4; i < 6; i++) EXPECT_EQ(seen[i].terrain, eTerrain::fertile);
    board->incStateCounter();
    for(int i = 4; i < 6; i++) pool.queueTask(probe(0, 1023, 8, 2, seen[i]));
    board->waitForWorkers();
    for(int i = 4; i < 6; i++) EXPECT_EQ(seen[i].terrain, eTerrain::dry);
    walker->changeTile(nullptr);
    board->clearPendingDeletes();
}

TEST(ThreadPoolTest, RefreshCopiesOnlyTheTilesChangedSinceTheCopysLastRefresh) {
    auto board = makePoolBoard(10, 20); // 2 workers
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    const int cells = 10 * 20;

    // First use of each worker's pair: the whole board, twice.
    board->incStateCounter();
    pool.queueTask(new eProbeTask(0, 1023));
    pool.queueTask(new eProbeTask(0, 1023));
    EXPECT_EQ(pool.tilesCopied(), 2 * 2 * cells);
    board->waitForWorkers();

    // Nothing changed: a new step copies nothing, whatever the mask.
    pool.setPaused(true);
    board->incStateCounter();
    int64_t copied = pool.tilesCopied();
    pool.queueTask(new eProbeTask(0, 1023)); // worker 0
    EXPECT_EQ(pool.tilesCopied(), copied);

    // Changed ground, busy flags and resources: only those tiles, once
    // per copy however often they changed.
    for(int i = 0; i < 5; i++) board->tileAtCell(i, 3)->setTerrain(eTerrain::forest);
    board->tileAtCell(0, 3)->setBusy(true);
    board->tileAtCell(9, 9)->setResource(7);
    board->tileAtCell(9, 9)->setResource(1); // back as it was: still listed
    pool.queueTask(new eProbeTask(0, 1023)); // worker 1
    EXPECT_EQ(pool.tilesCopied() - copied, 6);
    // Worker 0 again, same step, before it took its task: already current.
    copied = pool.tilesCopied();
    pool.queueTask(new eProbeTask(0, 1023));
    EXPECT_EQ(pool.tilesCopied(), copied);
    const eThreadBoardPair* const pair = pool.cityBoards(0, 0);
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->changed());
    EXPECT_EQ(pair->back().fullCopyStamp(), board->stateCounter());
    // The front copy keeps its own, older stamps.
    EXPECT_EQ(pair->front().fullCopyStamp(), board->stateCounter() - 1);
    board->waitForWorkers();

    // Each worker's other copy catches up with everything since its own
    // last refresh: the six tiles, then the two tiles of a pen and the two
    // a walker stood on, and not a tile whose setting did not change.
    auto walker = makeSelfRef<ePoolTestCharacter>(board.get(), 9);
    walker->changeTile(board->tileAtCell(5, 5));
    placeNew<eAnimalBuilding>(*board, 6, 4, 1, 2, board.get(), walker.get(), T::sheep, 0);
    walker->changeTile(board->tileAtCell(5, 6));
    board->tileAtCell(1, 1)->setBusy(false);
    board->incStateCounter();
    for(int worker = 0; worker < 2; worker++) {
        copied = pool.tilesCopied();
        pool.queueTask(new eProbeTask(0, 4));
        EXPECT_EQ(pool.tilesCopied() - copied, 6 + 2 + 2) << worker;
    }
    board->waitForWorkers();
    // A walker's state: its tile, and for the copy refreshed two steps ago
    // the pen's and the walker's tiles as well; the walker's tile, listed
    // again since that copy's refresh, is taken once.
    board->incStateCounter();
    walker->setHp(12.);
    copied = pool.tilesCopied();
    pool.queueTask(new eProbeTask(0, 1023)); // worker 0
    EXPECT_EQ(pool.tilesCopied() - copied, 4);
    board->waitForWorkers();
    // Entries every copy has read are dropped.
    EXPECT_LE(pool.tileChanges().size(), 12);
    walker->changeTile(nullptr);
    board->clearPendingDeletes();
}

// A board of 10 x 20 with two workers and one city over it, each worker's
// pair of copies made by a first task and the workers idle again.
std::shared_ptr<eGameBoard> boardWithBothCopiesMade() {
    auto board = makePoolBoard(10, 20);
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    board->incStateCounter();
    pool.queueTask(new eProbeTask(0, 1023));
    pool.queueTask(new eProbeTask(0, 1023));
    board->waitForWorkers();
    return board;
}

TEST(ThreadPoolTest, AWorkerWhoseFrontCopyIsOfThisStepKeepsItForItsNextTask) {
    auto board = boardWithBothCopiesMade();
    auto& pool = board->threadPool();

    // A new step: worker 0 takes a refreshed copy and runs on it.
    board->incStateCounter();
    eTile* const tile = tileAtXY(board.get(), 8, 2);
    ASSERT_NE(tile, nullptr);
    tile->setResource(9);
    std::vector<eSeen> seen(3);
    pool.queueTask(probe(0, 1023, 8, 2, seen[0])); // worker 0
    pool.queueTask(new eProbeTask(0, 1023));       // worker 1
    board->waitForWorkers();
    const eThreadBoardPair* const pair = pool.cityBoards(0, 0);
    ASSERT_NE(pair, nullptr);
    EXPECT_FALSE(pair->changed());
    EXPECT_EQ(pair->front().fullCopyStamp(), board->stateCounter());

    // Worker 0 again in the same step: its front copy is of this step, so
    // nothing is copied and no swap waits; the task reads the front copy.
    tile->setResource(4);
    const int64_t copied = pool.tilesCopied();
    pool.queueTask(probe(0, 1023, 8, 2, seen[1])); // worker 0
    EXPECT_EQ(pool.tilesCopied(), copied);
    EXPECT_FALSE(pair->changed());
    board->waitForWorkers();
    EXPECT_EQ(seen[0].resource, 9);
    EXPECT_EQ(seen[1].resource, 9);

    // The next step refreshes as before and the task sees the change.
    board->incStateCounter();
    pool.queueTask(new eProbeTask(0, 1023));       // worker 1
    pool.queueTask(probe(0, 1023, 8, 2, seen[2])); // worker 0
    EXPECT_TRUE(pair->changed() || pair->front().fullCopyStamp() == board->stateCounter());
    board->waitForWorkers();
    EXPECT_EQ(seen[2].resource, 4);
}

TEST(ThreadPoolTest, ATileListedTwiceSinceACopysRefreshIsCopiedOnce) {
    auto board = boardWithBothCopiesMade();
    auto& pool = board->threadPool();

    pool.setPaused(true);
    board->incStateCounter();
    eTile* const t = board->tileAtCell(4, 4);
    t->setResource(3);
    pool.queueTask(new eProbeTask(0, 1023)); // worker 0 reads the entry
    t->setResource(5);                       // read already: listed again
    const int64_t copied = pool.tilesCopied();
    pool.queueTask(new eProbeTask(0, 1023)); // worker 1: both entries
    EXPECT_EQ(pool.tilesCopied() - copied, 1);
    const eThreadBoardPair* const pair = pool.cityBoards(1, 0);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->back().dtile(4, 4)->resource(), 5);
    board->waitForWorkers();
}

TEST(ThreadPoolTest, ACopyBehindTheDroppedChangesTakesItsWholeCity) {
    auto board = makePoolBoard(10, 20); // 2 workers
    eBoardCity* const city = addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    const auto changeRow = [&](int row, int resource) {
        for(int c = 0; c < 10; c++) board->tileAtCell(c, row)->setResource(resource);
    };
    const auto step = [&]() {
        board->incStateCounter();
        pool.queueTask(new eProbeTask(0, 1023));
        pool.queueTask(new eProbeTask(0, 1023));
        board->waitForWorkers();
    };
    step();
    // A copy standing alone: the pool does not wait for it, so once every
    // worker's copies have read past it its changes are dropped.
    eThreadBoard copy;
    copy.initialize(10, 20);
    copy.copyAll(*board, city, board->stateCounter());
    for(int round = 0; round < 3; round++) {
        changeRow(round, 9);
        step();
    }
    EXPECT_GT(pool.tileChanges().begin(), copy.logPosition());
    int64_t before = copy.tilesCopied();
    copy.refresh(city, 1023, board->stateCounter());
    EXPECT_EQ(copy.tilesCopied() - before, static_cast<int64_t>(city->tiles().size()));
    EXPECT_EQ(copy.dtile(3, 2)->resource(), 9);
    // Back in step: the next change is taken alone.
    changeRow(5, 8);
    step();
    before = copy.tilesCopied();
    copy.refresh(city, 1023, board->stateCounter());
    EXPECT_EQ(copy.tilesCopied() - before, 10);
    EXPECT_EQ(copy.dtile(3, 5)->resource(), 8);
}

TEST(ThreadPoolTest, TheChangeLogStaysBoundedWhenACityIsNotSearchedIn) {
    auto board = makePoolBoard(10, 20); // 2 workers
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    // City 1's copies are made once and then never refreshed again.
    board->addBoardCity(1);
    board->incStateCounter();
    pool.queueTask(new eProbeTask(1, 1023));
    pool.queueTask(new eProbeTask(1, 1023));
    board->waitForWorkers();
    for(int round = 0; round < 400; round++) {
        for(int c = 0; c < 10; c++) {
            for(int r = 0; r < 20; r++) board->tileAtCell(c, r)->setResource(round % 5);
        }
        board->incStateCounter();
        pool.queueTask(new eProbeTask(0, 1023));
        board->waitForWorkers();
        ASSERT_LE(pool.tileChanges().size(), 65536 + 200) << round;
    }
    EXPECT_GT(pool.tileChanges().size(), 30000);
}

TEST(ThreadPoolTest, ATaskForACityWithoutCopiesDoesNotRun) {
    auto board = makePoolBoard(6, 8);
    auto& pool = board->threadPool();
    bool lostRan = false;
    bool lostFinished = false;
    pool.queueTask(new eProbeTask(
            9, 1023, [&lostRan](eThreadBoard&) { lostRan = true; },
            [&lostFinished]() { lostFinished = true; }));
    EXPECT_FALSE(pool.hasCity(9));
    EXPECT_EQ(pool.queuedTaskCount(), 0);
    board->waitForWorkers();
    EXPECT_FALSE(lostRan);
    EXPECT_TRUE(lostFinished);

    // A board city whose copies were never made gets them on its first task.
    auto city = std::make_shared<eBoardCity>(3, board.get());
    board->cities().push_back(city);
    bool ran = false;
    pool.queueTask(new eProbeTask(3, 1023, [&ran](eThreadBoard& b) {
        ran = b.columns() == 6 && b.rows() == 8 && b.dtile(5, 7) != nullptr;
    }));
    EXPECT_TRUE(pool.hasCity(3));
    board->waitForWorkers();
    EXPECT_TRUE(ran);

    // Once the city is gone its copies are not used any more.
    board->cities().clear();
    ran = false;
    bool finished = false;
    pool.queueTask(new eProbeTask(
            3, 1023, [&ran](eThreadBoard&) { ran = true; }, [&finished]() { finished = true; }));
    board->waitForWorkers();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(finished);
}

TEST(ThreadPoolTest, StoppingDropsQueuedTasksUnrun) {
    std::atomic<int> destroyed = 0;
    bool anyRan = false;
    bool anyFinished = false;
    {
        auto board = makePoolBoard(6, 8);
        addWholeBoardCity(*board, 0);
        board->threadPool().setPaused(true);
        for(int i = 0; i < 3; i++) {
            board->threadPool().queueTask(new eProbeTask(
                    0, 1023, [&anyRan](eThreadBoard&) { anyRan = true; },
                    [&anyFinished]() { anyFinished = true; }, &destroyed));
        }
        EXPECT_EQ(destroyed.load(), 0);
    }
    EXPECT_EQ(destroyed.load(), 3);
    EXPECT_FALSE(anyRan);
    EXPECT_FALSE(anyFinished);
}

TEST(ThreadPoolTest, DestroyingTheBoardWaitsForTheRunningTask) {
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> ranToEnd = false;
    std::atomic<int> destroyed = 0;
    auto board = makePoolBoard(6, 8);
    addWholeBoardCity(*board, 0);
    board->threadPool().queueTask(new eProbeTask(
            0, 1023,
            [&](eThreadBoard&) {
                started.set_value();
                released.wait();
                ranToEnd = true;
            },
            {}, &destroyed));
    started.get_future().wait();
    std::thread releaser([&release]() { release.set_value(); });
    board.reset();
    // The board's end returned only after the task's run had ended; the
    // task was dropped without being finished.
    EXPECT_TRUE(ranToEnd.load());
    EXPECT_EQ(destroyed.load(), 1);
    releaser.join();
}

TEST(ThreadPoolTest, ResizingCopiesEverythingAgainAtTheNextTask) {
    auto board = makePoolBoard(6, 8);
    addWholeBoardCity(*board, 0);
    auto& pool = board->threadPool();
    board->incStateCounter();
    pool.queueTask(new eProbeTask(0, 4));
    board->waitForWorkers();
    ASSERT_TRUE(pool.cityBoards(0, 0)->initialised());

    board->resizeKeepingTiles(8, 10);
    const eThreadBoardPair* const pair = pool.cityBoards(0, 0);
    ASSERT_NE(pair, nullptr);
    EXPECT_FALSE(pair->initialised());
    EXPECT_EQ(pair->back().columns(), 8);
    EXPECT_EQ(pair->back().rows(), 10);

    board->tileAtCell(7, 9)->setTerrain(eTerrain::water);
    board->tileAtCell(7, 9)->setCityId(4);
    eSeen seen;
    const eTile* const t = board->tileAtCell(7, 9);
    const int64_t copied = pool.tilesCopied();
    // Also a step without a state counter change makes the first copy.
    pool.queueTask(probe(0, 4, t->x(), t->y(), seen));
    EXPECT_EQ(pool.tilesCopied() - copied, 2 * 8 * 10);
    board->waitForWorkers();
    EXPECT_TRUE(seen.exists);
    EXPECT_EQ(seen.terrain, eTerrain::water);
}

TEST(ThreadBoardTest, ABuildingsRecordIsMadeOnceAndSharedByEveryTileAndCopy) {
    auto board = makePoolBoard(20, 40);
    eBoardCity* const city = addWholeBoardCity(*board, 0);
    const auto store = placeNew<eGranary>(*board, 12, 2, 4, 4, board.get(), 0);
    eThreadBoard a;
    eThreadBoard b;
    for(eThreadBoard* copy : {&a, &b}) {
        copy->initialize(20, 40);
        copy->copyAll(*board, city, 1);
    }
    const eThreadBuilding* const record = &a.tile(12, 2)->building();
    EXPECT_EQ(record->type(), T::granary);
    for(int x = 12; x < 16; x++) {
        for(int y = 2; y < 6; y++) {
            EXPECT_EQ(&a.tile(x, y)->building(), record);
            EXPECT_EQ(&b.tile(x, y)->building(), record);
        }
    }
    // A delivery: a new record, read from the store once, on all sixteen
    // tiles; the other copy keeps the old one until its own refresh.
    store->add(eResourceType::wheat, 3);
    const int64_t before = a.tilesCopied();
    a.refresh(city, 1023, 2);
    EXPECT_EQ(a.tilesCopied() - before, 16);
    const eThreadBuilding* const fresh = &a.tile(15, 5)->building();
    EXPECT_NE(fresh, record);
    EXPECT_EQ(fresh->slot(0).count, 3);
    EXPECT_EQ(&a.tile(12, 2)->building(), fresh);
    EXPECT_EQ(b.tile(12, 2)->building().slot(0).count, 0);
    b.refresh(city, 1023, 2);
    EXPECT_EQ(&b.tile(12, 2)->building(), fresh);
    // A tile edited by hand takes a record of its own.
    a.tile(12, 2)->editBuilding().setVacancies(5);
    EXPECT_EQ(a.tile(12, 2)->building().vacancies(), 5);
    EXPECT_EQ(a.tile(13, 2)->building().vacancies(), 0);
    EXPECT_EQ(&a.tile(13, 2)->building(), fresh);
    // The type the tile reports follows its record: one set by hand, then
    // the store's again once a refresh takes the tile anew.
    EXPECT_EQ(a.tile(12, 2)->buildingType(), T::granary);
    a.tile(12, 2)->editBuilding().setType(T::road);
    EXPECT_EQ(a.tile(12, 2)->buildingType(), T::road);
    EXPECT_TRUE(a.tile(12, 2)->hasRoad());
    EXPECT_EQ(a.tile(13, 2)->buildingType(), T::granary);
    store->add(eResourceType::wheat, 1);
    a.refresh(city, 1023, 3);
    EXPECT_EQ(a.tile(12, 2)->buildingType(), T::granary);
    EXPECT_FALSE(a.tile(12, 2)->hasRoad());
    ASSERT_NE(a.tile(11, 2), nullptr);
    EXPECT_EQ(a.tile(11, 2)->buildingType(), T::noBuilding);
}

TEST(ThreadBoardTest, WhatACopyHoldsOfABuildingFollowsEveryChange) {
    auto board = makePoolBoard(20, 40);
    eBoardCity* const city = addWholeBoardCity(*board, 0);
    const auto house = placeNew<eSmallHouse>(*board, 10, 0, 2, 2, board.get(), 0);
    const auto farm = placeNew<eWheatFarm>(*board, 13, 0, 3, 3, board.get(), 0);
    const auto store = placeNew<eGranary>(*board, 17, 0, 4, 4, board.get(), 0);
    const auto tree = placeNew<eResourceBuilding>(*board, 10, 4, 1, 1, board.get(), 21, 0);
    auto sheep = makeSelfRef<ePoolTestCharacter>(board.get(), 9);
    sheep->changeTile(tileAtXY(board.get(), 22, 5));
    const auto pen = placeNew<eAnimalBuilding>(*board, 12, 5, 1, 2, board.get(), sheep.get(),
                                               T::sheep, 0);
    eThreadBoard copy;
    copy.initialize(20, 40);
    copy.copyAll(*board, city, 1);
    int stamp = 1;
    const auto at = [&](int x, int y) -> const eThreadTile& { return *copy.tile(x, y); };
    struct eCase {
        const char* what;
        std::function<void()> change;
        std::function<bool()> seen;
    };
    const eCase cases[] = {
        {"residents", [&]() { house->setPeople(3); },
         [&]() { return at(11, 1).building().vacancies() == house->vacancies(); }},
        {"house level", [&]() { house->setLevel(2); },
         [&]() { return at(10, 0).building().vacancies() == house->vacancies(); }},
        {"crop made", [&]() { farm->add(eResourceType::wheat, 4); },
         [&]() { return at(15, 2).building().slot(0).count == 4; }},
        {"crop taken", [&]() { farm->take(eResourceType::wheat, 3); },
         [&]() { return at(13, 0).building().slot(0).count == 1; }},
        {"stored", [&]() { store->add(eResourceType::carrots, 5); },
         [&]() { return at(20, 3).building().slot(1).count == 1; }},
        {"taken from store", [&]() { store->take(eResourceType::carrots, 2); },
         [&]() { return at(17, 0).building().slot(0).count == 2; }},
        {"get mask", [&]() { store->setGetMask(eResourceType::onions); },
         [&]() { return at(18, 1).building().getMask() == eResourceType::onions; }},
        {"empty mask", [&]() { store->setEmptyMask(eResourceType::wheat); },
         [&]() { return at(18, 1).building().emptyMask() == eResourceType::wheat; }},
        {"accepted mask", [&]() { store->setAcceptMask(eResourceType::wheat); },
         [&]() { return at(18, 1).building().acceptedMask() == eResourceType::wheat; }},
        {"maxima", [&]() { store->setMaxCounts({{eResourceType::wheat, 7}}); },
         [&]() { return at(19, 2).building().maxCount(eResourceType::wheat) == 7; }},
        {"tended", [&]() { tree->setTended(true); },
         [&]() { return at(10, 4).building().flagB(); }},
        {"on fire", [&]() { farm->setOnFire(true); },
         [&]() { return at(14, 1).buildingFlag(); }},
        {"animal gone", [&]() {
             sheep->changeTile(nullptr);
             sheep.reset();
             board->clearPendingDeletes();
             pen->incTime(10);
         },
         [&]() { return !at(12, 6).building().flagB(); }},
    };
    EXPECT_TRUE(at(12, 5).building().flagB());
    for(const auto& c : cases) {
        c.change();
        EXPECT_FALSE(c.seen()) << c.what << ": seen before the refresh";
        copy.refresh(city, 1023, ++stamp);
        EXPECT_TRUE(c.seen()) << c.what;
    }
}

// A refresh takes the groups of data its task asks for: everything when a
// buildings task follows a building change, otherwise only the tiles of the
// asked groups that changed since each group was last refreshed.
TEST(ThreadBoardTest, ARefreshTakesOnlyTheGroupsItsTaskAsksFor) {
    using G = eThreadBoard::eChangeGroup;
    auto board = makePoolBoard(20, 40);
    eBoardCity* const city = addWholeBoardCity(*board, 0);
    const auto farm = placeNew<eWheatFarm>(*board, 13, 0, 3, 3, board.get(), 0);
    auto sheep = makeSelfRef<ePoolTestCharacter>(board.get(), 9);
    sheep->changeTile(tileAtXY(board.get(), 26, 9));
    const auto pen = placeNew<eAnimalBuilding>(*board, 26, 10, 1, 2, board.get(), sheep.get(),
                                               T::sheep, 0);
    eThreadBoard copy;
    copy.initialize(20, 40);
    copy.copyAll(*board, city, 1);
    int stamp = 1;
    const auto refresh = [&](int mask) {
        const int64_t before = copy.tilesCopied();
        copy.refresh(city, mask, ++stamp);
        return copy.tilesCopied() - before;
    };
    const auto typeAt = [&](int x, int y) { return copy.tile(x, y)->buildingType(); };

    // A house is placed: a pasture task takes no tile of it, a buildings
    // task takes the changed tiles of the city.
    const auto house = placeNew<eSmallHouse>(*board, 10, 0, 2, 2, board.get(), 0);
    EXPECT_EQ(refresh(G::pastureGroup), 0);
    EXPECT_EQ(typeAt(10, 0), T::noBuilding);
    EXPECT_EQ(refresh(G::buildingsGroup), 4);
    EXPECT_EQ(typeAt(11, 1), T::commonHouse);
    EXPECT_EQ(refresh(G::buildingsGroup), 0);

    // The farm's crop and the house's residents: each group takes its own
    // tiles and no other.
    farm->add(eResourceType::wheat, 4);
    house->setPeople(3);
    EXPECT_EQ(refresh(G::producersGroup), 9);
    EXPECT_EQ(copy.tile(15, 2)->building().slot(0).count, 4);
    EXPECT_NE(copy.tile(11, 1)->building().vacancies(), house->vacancies());
    EXPECT_EQ(refresh(G::housesGroup), 4);
    EXPECT_EQ(copy.tile(11, 1)->building().vacancies(), house->vacancies());
    // A second task of the same step finds the group current.
    farm->add(eResourceType::wheat, 1);
    EXPECT_EQ(refresh(G::producersGroup), 9);
    farm->add(eResourceType::wheat, 1);
    const int64_t before = copy.tilesCopied();
    copy.refresh(city, G::producersGroup, stamp);
    EXPECT_EQ(copy.tilesCopied(), before);
    EXPECT_EQ(refresh(G::producersGroup), 9);

    // A walker steps onto a tile near the pen and another far from it: the
    // pasture task takes the first.
    auto near = makeSelfRef<ePoolTestCharacter>(board.get());
    auto far = makeSelfRef<ePoolTestCharacter>(board.get());
    near->changeTile(tileAtXY(board.get(), 27, 11));
    far->changeTile(tileAtXY(board.get(), 30, 2));
    EXPECT_EQ(refresh(G::pastureGroup), 1);
    EXPECT_EQ(copy.tile(27, 11)->characters().size(), 1u);
    EXPECT_TRUE(copy.tile(30, 2)->characters().empty());

    // The house burns down and a wood grows: a forest task's copy takes the
    // wood and keeps the house; a buildings task takes everything.
    house->erase();
    board->clearPendingDeletes();
    eTile* const wood = tileAtXY(board.get(), 20, 12);
    wood->setTerrain(eTerrain::forest);
    EXPECT_EQ(refresh(G::forestGroup), 1);
    EXPECT_EQ(copy.tile(20, 12)->terrain(), eTerrain::forest);
    EXPECT_EQ(typeAt(10, 0), T::commonHouse);
    refresh(G::buildingsGroup);
    EXPECT_NE(typeAt(10, 0), T::commonHouse);
    EXPECT_EQ(copy.tile(30, 2)->characters().size(), 1u);
    for(const auto& c : {near, far, sheep}) c->changeTile(nullptr);
    board->clearPendingDeletes();
}

TEST(ThreadBoardTest, ACopyHoldsTheTilesFieldsAndLinks) {
    auto board = makePoolBoard(6, 10);
    eBoardCity* const city = addWholeBoardCity(*board, 2);
    eTile* const tile = board->tileAtCell(3, 5);
    tile->setFish(true);
    tile->setWalkableSlope(true);
    tile->setElevationEdge(true);
    tile->setResource(-5);
    tile->setRoadblock(true);
    tile->setMinedLevel(2);
    auto road = placeNew<eRoad>(*board, tile->x(), tile->y(), 1, 1, board.get(), 2);
    road->setOnFire(true);
    auto walker = makeSelfRef<ePoolTestCharacter>(board.get(), 33);
    walker->setActionTypeValue(eCharacterActionType::walk);
    walker->setCityId(5);
    walker->setBoardCityId(2);
    walker->setBusy(true);
    walker->setHp(42.);
    walker->setAtlantean(true);
    walker->setAttack(3.);
    walker->setSpeed(2.);
    walker->changeTile(tile);

    eThreadBoard copy;
    copy.initialize(6, 10);
    // A fresh tile: zero but resource 1, terrain 1, city -1, no building.
    const eThreadTile* const fresh = copy.dtile(3, 5);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->resource(), 1);
    EXPECT_EQ(fresh->terrain(), eTerrain::dry);
    EXPECT_EQ(fresh->cityId(), -1);
    EXPECT_EQ(fresh->buildingType(), T::noBuilding);
    EXPECT_EQ(fresh->x(), tile->x());
    EXPECT_EQ(fresh->y(), tile->y());

    copy.copyAll(*board, city, 7);
    EXPECT_EQ(copy.fullCopyStamp(), 7);
    EXPECT_EQ(copy.groupStamp(eThreadBoard::pastureGroup), 7);
    EXPECT_EQ(copy.groupStamp(eThreadBoard::forestGroup), 7);
    EXPECT_EQ(copy.seenBuildingChanges(), city->buildingChanges());
    const eThreadTile* const t = copy.tile(tile->x(), tile->y());
    ASSERT_EQ(t, fresh);
    EXPECT_EQ(t->seed(), tile->seed());
    EXPECT_TRUE(t->fish());
    EXPECT_TRUE(t->walkableSlope());
    EXPECT_TRUE(t->elevationEdge());
    EXPECT_EQ(t->resource(), 0);
    EXPECT_EQ(t->cityId(), 2);
    EXPECT_TRUE(t->hasRoad());
    EXPECT_TRUE(t->buildingFlag());
    // Roadblocks and mined levels stay with the board.
    EXPECT_FALSE(t->roadblock());
    EXPECT_EQ(t->minedLevel(), 0);
    ASSERT_EQ(t->characters().size(), 1u);
    const eThreadCharacter& c = t->characters()[0];
    EXPECT_EQ(c.type(), 33);
    EXPECT_EQ(c.actionType(), eCharacterActionType::walk);
    EXPECT_EQ(c.cityId(), 5);
    EXPECT_EQ(c.boardCityId(), 2);
    EXPECT_TRUE(c.busy());
    EXPECT_DOUBLE_EQ(c.hp(), 42.);
    EXPECT_FALSE(c.atlantean());
    EXPECT_DOUBLE_EQ(c.attack(), 0.);
    EXPECT_DOUBLE_EQ(c.speed(), 1.);
    // Copying a list of thread characters copies every field.
    eThreadCharacter whole(c);
    whole.setAttack(2.);
    const std::vector<eThreadCharacter> list{whole};
    const auto copied = list;
    EXPECT_DOUBLE_EQ(copied[0].attack(), 2.);
    EXPECT_TRUE(t->hasCharacter([](const eCharacterBase& ch) { return ch.type() == 33; }));
    EXPECT_FALSE(t->hasCharacter([](const eCharacterBase& ch) { return ch.type() == 34; }));

    // Look-ups and links as on the board.
    EXPECT_EQ(copy.dtile(6, 0), nullptr);
    EXPECT_EQ(copy.dtile(0, 10), nullptr);
    EXPECT_EQ(copy.dtile(-1, 0), nullptr);
    for(int d = 0; d < 8; d++) {
        const auto o = static_cast<eOrientation>(d);
        const eTile* const n = tile->neighbour(o);
        const eTileBase* const tn = t->neighbourBase(o);
        ASSERT_EQ(n == nullptr, tn == nullptr) << d;
        if(n) {
            EXPECT_EQ(tn, copy.tile(n->x(), n->y())) << d;
        }
    }
    const eTile* const corner = board->tileAtCell(0, 0);
    EXPECT_EQ(copy.tile(corner->x(), corner->y())->topLeftLink(), nullptr);

    // The list follows the tile across refreshes: a second walker joins,
    // then the first leaves, and the entry kept in place takes every field
    // of the walker now first.
    auto second = makeSelfRef<ePoolTestCharacter>(board.get(), 34);
    second->setCityId(1);
    second->setHp(7.);
    second->changeTile(tile);
    copy.refresh(city, 1023, 8);
    ASSERT_EQ(t->characters().size(), 2u);
    EXPECT_EQ(t->characters()[1].type(), 34);
    walker->changeTile(nullptr);
    board->clearPendingDeletes();
    copy.refresh(city, 1023, 9);
    ASSERT_EQ(t->characters().size(), 1u);
    const eThreadCharacter& kept = t->characters()[0];
    EXPECT_EQ(kept.type(), 34);
    EXPECT_EQ(kept.actionType(), second->actionType());
    EXPECT_EQ(kept.cityId(), 1);
    EXPECT_EQ(kept.boardCityId(), second->boardCityId());
    EXPECT_FALSE(kept.busy());
    EXPECT_DOUBLE_EQ(kept.hp(), 7.);
    second->changeTile(nullptr);
    board->clearPendingDeletes();
    copy.refresh(city, 1023, 10);
    EXPECT_TRUE(t->characters().empty());
}

TEST(ThreadBuildingTest, StorageSpaceFollowsTheSlotsAndLimits) {
    eThreadBuilding b;
    b.setType(T::warehouse);
    std::array<eThreadBuilding::eSlot, eThreadBuilding::sMaxStorageSlots> slots{};
    slots[0] = {3, eResourceType::wood};
    slots[1] = {4, eResourceType::marble};
    slots[2] = {1, eResourceType::sculpture};
    const std::map<int, int> limits{{eResourceType::wood, 12},
                                    {eResourceType::marble, 5},
                                    {eResourceType::sculpture, 8}};
    const int accepted = eResourceType::wood | eResourceType::marble | eResourceType::sculpture;
    b.setStorage(4, slots, accepted, 0, 0, limits);
    const struct {
        int goods;
        int space;
    } cases[] = {
        // One free space (4) and one unit left in the wood space.
        {eResourceType::wood, 5},
        // Room 4, but the limit of 5 leaves 1.
        {eResourceType::marble, 1},
        // Sculpture spaces hold 1: one free space, the sculpture space full.
        {eResourceType::sculpture, 1},
        // Not accepted.
        {eResourceType::wheat, 0},
        // Several goods: room 4 + 1 + 0, limits 12 + 5 - 7 stored.
        {eResourceType::wood | eResourceType::marble, 5},
    };
    for(const auto& c : cases) EXPECT_EQ(b.spaceFor(c.goods), c.space) << c.goods;
    EXPECT_EQ(b.slotCount(), 4);
    EXPECT_EQ(b.slot(1).count, 4);
    EXPECT_EQ(b.slot(4).count, 0);

    // Only storages have space.
    eThreadBuilding farm;
    farm.setType(T::wheatFarm);
    EXPECT_EQ(farm.spaceFor(eResourceType::wheat), 0);
    EXPECT_EQ(farm.slotCount(), 1);
    eThreadBuilding copy = b;
    EXPECT_EQ(copy.spaceFor(eResourceType::wood), 5);
    b.clear();
    EXPECT_EQ(b.type(), T::noBuilding);
    EXPECT_EQ(b.spaceFor(eResourceType::wood), 0);
    EXPECT_EQ(copy.maxCount(eResourceType::marble), 5);
}

TEST(ThreadBuildingTest, LoadsTheFieldsOfItsKind) {
    auto board = makePoolBoard(12, 24);
    addWholeBoardCity(*board, 0);

    auto store = placeNew<eStorageBuilding>(*board, 4, 2, 3, 3, board.get(), T::warehouse, 3, 3,
                                            12, 0xfff40, 0, 8);
    store->add(eResourceType::wood, 6);
    store->setGetMask(eResourceType::marble);
    store->setEmptyMask(eResourceType::wood);
    eThreadBuilding s;
    s.load(store.get());
    EXPECT_EQ(s.type(), T::warehouse);
    EXPECT_EQ(s.rect().w, 3);
    EXPECT_EQ(s.slotCount(), 8);
    EXPECT_EQ(s.slot(0).type, eResourceType::wood);
    EXPECT_EQ(s.slot(0).count, 4);
    EXPECT_EQ(s.slot(1).count, 2);
    EXPECT_EQ(s.acceptedMask(), store->acceptMask());
    EXPECT_EQ(s.getMask(), eResourceType::marble);
    EXPECT_EQ(s.emptyMask(), eResourceType::wood);
    for(const int good : {int(eResourceType::wood), int(eResourceType::marble),
                          int(eResourceType::wheat), int(eResourceType::oranges)}) {
        EXPECT_EQ(s.spaceFor(good), store->spaceLeft(good)) << good;
    }

    auto walker = makeSelfRef<ePoolTestCharacter>(board.get(), 9);
    auto pen = placeNew<eAnimalBuilding>(*board, 8, 0, 1, 2, board.get(), walker.get(),
                                         T::goat, 0);
    eThreadBuilding a;
    a.load(pen.get());
    EXPECT_TRUE(a.flagB());
    walker.reset();
    a.load(pen.get());
    EXPECT_FALSE(a.flagB());

    a.load(nullptr);
    EXPECT_EQ(a.type(), T::noBuilding);
}

TEST(ThreadPoolTest, BoardIfAliveFollowsTheBoardsLife) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    const std::weak_ptr<eGameBoard> weak = board;
    EXPECT_EQ(boardIfAlive(weak), board.get());
    board.reset();
    EXPECT_EQ(boardIfAlive(weak), nullptr);
}

} // namespace
