/*
 * Drives a move-to action through its path search, walk and ending, then the comeback action that
 * uses it to bring a walker home, and finally saves both in mid-course and reads them back.
 * Starting a move queues a search on the board's worker pool and parks the action on a wait; the
 * result reaches it when the test calls deliver(), which puts a walk in place of the wait or fails
 * the action. Time then passes by ticking either the action or the walker that owns it. Where a
 * test must look at a pending search, it pauses the pool before starting the move and resumes it
 * before delivering.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/epathfindtask.h"
#include "board/ereadstream.h"
#include "board/eterrain.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "characters/actions/eactionwithcomeback.h"
#include "buildings/production/eanimalbuilding.h"
#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/actions/ereplacecattleactioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "support/charactertestutil.h"

namespace {
using eState = eCharacterActionState;

// Test coordinates (x, y) stand for board coordinates (x + kMoveToX, y), inside
// the diamond of board coordinates the grid holds.
constexpr int kMoveToX = 20;

// A walker's behaviour that comes back home; its decision is the test's.
class eTestComeback : public eActionWithComeback {
public:
    eTestComeback(eCharacter* character, eTile* home)
        : eActionWithComeback(character, home, eActionTypeId::artisanAction) {}
    // The probe runs inside the call, so a test can record flags such as wayBackLost() as they
    // stand at the moment of decision. It sets no successor action and returns false.
    bool decide() override {
        fDecisions++;
        if(fDecide) fDecide();
        return false;
    }
    int fDecisions = 0;
    std::function<void()> fDecide;
};

// Shared fixture: a pool board with one city, id 0, and helpers to place walkers, start moves and
// pump results. The comeback fixtures further down derive from it, so a change here reaches the
// saving tests too.
class MoveToTest : public ::testing::Test {
protected:
    void SetUp() override {
        fBoard = makePoolBoard(40, 80);
        fCity = addWholeBoardCity(*fBoard, 0);
    }
    // A test may end with a search still queued, as the last goBack() of the lost-way test does.
    // Draining here lets that result arrive while the board and the fixture's walkable still
    // exist; the test's own walkers and actions are gone by then.
    void TearDown() override { fBoard->waitForWorkers(); }

    // tile(5, 5) is board tile (25, 5). Rectangles and placeNew() take board coordinates directly,
    // so callers add kMoveToX to those by hand.
    eTile* tile(int x, int y) const { return tileAtXY(fBoard.get(), x + kMoveToX, y); }

    // Both city ids are 0 to match the city added in SetUp(). With a board city id that the board
    // does not hold, the search is answered with a failure.
    std::shared_ptr<eTestWalker> walkerAt(int x, int y, int type = 17) {
        auto w = makeWalker(*fBoard, type);
        w->setCityId(0);
        w->setBoardCityId(0);
        w->changeTile(tile(x, y));
        return w;
    }

    // The returned pointer keeps the action alive unless the test also hands it to a walker with
    // setAction(). Letting it go before deliver() means the search result has nobody to go to.
    std::shared_ptr<eMoveToAction> moveTo(eCharacter* c) {
        return makeSelfRef<eMoveToAction>(c);
    }

    std::shared_ptr<eCountingCallback> callback() {
        return std::make_shared<eCountingCallback>(*fBoard);
    }

    // Delivers every search on this thread.
    void deliver() { fBoard->waitForWorkers(); }

    // Saves the walker while the worker pool is paused (its search still
    // pending), takes it off the board, lets the pool answer nobody and
    // reads the saved walker back into a new one.
    std::shared_ptr<eTestWalker> reloadWhileSearching(std::shared_ptr<eTestWalker> w) {
        // Order matters in this helper: ids are assigned before anything is written, and the
        // fixups run after the whole walker has been read back.
        fBoard->assignIoIds();
        std::vector<char> bytes(1 << 16);
        eWriteStream dst(bytes.data(), bytes.size());
        w->write(dst);
        // Cuts the 65536-byte buffer to what was written, so the reader's end is the end of the
        // save.
        bytes.resize(dst.length());
        const int type = w->type();
        w->changeTile(nullptr);
        // Drops the last reference only if the caller moved its pointer in. The walker has to be
        // gone before the pool resumes below, otherwise the old search could still start a walk
        // for it.
        w.reset();
        fBoard->clearPendingDeletes();
        fBoard->threadPool().setPaused(false);
        deliver();
        const auto loaded = makeWalker(*fBoard, type);
        eReadStream src(bytes.data(), bytes.size());
        loaded->read(src);
        EXPECT_FALSE(src.failed()) << src.error();
        src.handleFixups();
        EXPECT_FALSE(src.failed()) << src.error();
        return loaded;
    }

    // The first task waiting in a paused pool, as a path search.
    ePathFindTask* queuedSearch() {
        // Call this with the pool paused, since a running worker may already have taken the task.
        // The result is null both for an empty queue and for a first task of another kind, so
        // callers assert on it before use.
        const auto queued = fBoard->threadPool().queuedTasks();
        if(queued.empty()) return nullptr;
        return dynamic_cast<ePathFindTask*>(queued.front().task);
    }

    // Ticks the action itself, not its walker, and delivers after every tick so that a search
    // queued by a tick is answered before the next one. The defaults allow 400 ticks of 50 ms, 20
    // seconds of game time; on reaching the limit it just returns, so the caller must check the
    // state.
    template <typename A>
    void runUntilEnded(const std::shared_ptr<A>& a, int ms = 50, int limit = 400) {
        for(int i = 0; i < limit && a->running(); i++) {
            a->increment(ms);
            deliver();
        }
    }

    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
    // One shared object, so a test can check by pointer that a task received this very walkable.
    std::shared_ptr<eWalkableObject> fKind0 = std::make_shared<eWalkableObject>(0);
};

// Position has two parts: the tile, and an offset inside it where 0.5, 0.5 is the centre. Checking
// both catches a walk that stops on the right tile but partway across it.
void expectCentreOf(const eCharacter& c, const eTile* t) {
    EXPECT_EQ(c.tile(), t);
    EXPECT_DOUBLE_EQ(c.x(), 0.5);
    EXPECT_DOUBLE_EQ(c.y(), 0.5);
}

std::vector<char> writeAction(const eCharacterAction& a) {
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    a.write(dst);
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}
}

// ---- the search and the walk ----

TEST_F(MoveToTest, SearchIsQueuedWithTheActionsSettingsAndTheWalkerWaits) {
    const auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    EXPECT_EQ(a->type(), eActionTypeId::moveToAction);
    EXPECT_EQ(a->changeMask(), 1023);
    EXPECT_EQ(a->maxFindDistance(), 10000);
    EXPECT_EQ(a->maxWalkDistance(), 10000);
    EXPECT_TRUE(a->waitsForPath());
    // 12 and 40 differ from the defaults checked above, so finding them on the task shows that
    // they came from the action. They are set before the start because the task carries them as
    // soon as it is queued.
    a->setChangeMask(12);
    a->setOrthogonalOnly(true);
    a->setMaxFindDistance(40);
    fBoard->threadPool().setPaused(true);
    a->startToTile(tile(9, 5), fKind0);
    ePathFindTask* const task = queuedSearch();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->cityId(), 0);
    EXPECT_EQ(task->changeMask(), 12);
    EXPECT_TRUE(task->onlyOrthogonal());
    EXPECT_EQ(task->maxDistance(), 40);
    EXPECT_FALSE(task->fullSearch());
    EXPECT_EQ(task->walkable(), fKind0);
    const SDL_Rect& b = task->bounds();
    EXPECT_EQ(b.x, fCity->bounds().x);
    EXPECT_EQ(b.w, fCity->bounds().w);
    EXPECT_EQ(b.h, fCity->bounds().h);
    // The wait is a placeholder lasting INT_MAX, so it does not run out by itself in any realistic
    // time; the delivered result is what moves the action on.
    const auto wait = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->time(), INT_MAX);
    EXPECT_TRUE(a->searching());
    fBoard->threadPool().setPaused(false);
    deliver();
    EXPECT_FALSE(a->searching());
    EXPECT_EQ(a->pathLength(), 4);

    // Without waiting the sub-action is left alone.
    const auto b2 = moveTo(w.get());
    b2->setWait(false);
    b2->startToTile(tile(9, 5), fKind0);
    EXPECT_EQ(b2->currentAction(), nullptr);
}

TEST_F(MoveToTest, FoundPathIsWalkedAndFinishesTheAction) {
    const auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    const auto finish = callback();
    const auto fail = callback();
    a->setFinishAction(finish);
    a->setFailAction(fail);
    int found = 0;
    a->setFoundAction([&]() {
        found++;
        // Called before the walk starts.
        EXPECT_FALSE(std::dynamic_pointer_cast<eMovePathAction>(a->currentAction()));
    });
    a->setMaxWalkDistance(77);
    // The walker owns the action here, so w->incTime() below drives it the way the game would,
    // unlike runUntilEnded(), which ticks the action directly.
    w->setAction(a);
    a->startToTile(tile(10, 7), fKind0);
    deliver();
    EXPECT_EQ(found, 1);
    const auto walk = std::dynamic_pointer_cast<eMovePathAction>(a->currentAction());
    ASSERT_TRUE(walk);
    // 77 is far above the path's length, so it does not cut the walk short; it is just a value
    // that can be recognised on the walk.
    EXPECT_EQ(walk->maxSteps(), 77);
    // From (5, 5) to (10, 7) is 5 tiles in x and 2 in y. Two diagonal steps cover both y tiles and
    // two of the x tiles, and three straight steps cover the rest, which makes 5.
    EXPECT_EQ(a->pathLength(), 5);
    EXPECT_EQ(static_cast<int>(walk->directions().size()), 5);
    // These two callbacks carry the walk's ending back to the move-to action, which then ends
    // itself and calls the test's own callbacks.
    EXPECT_TRUE(std::dynamic_pointer_cast<eAA_patrolFinish>(walk->finishAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eAA_patrolFail>(walk->failAction()));
    for(int i = 0; i < 100 && a->running(); i++) w->incTime(50);
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_EQ(fail->fCalls, 0);
    EXPECT_EQ(found, 1);
    expectCentreOf(*w, tile(10, 7));
}

TEST_F(MoveToTest, FailedSearchRunsFindFailThenTheFailCallback) {
    const auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    std::vector<std::string> order;
    const auto fail = callback();
    // The two probes pin down the state at each call: the find-fail handler runs while the action
    // is still running, and the fail callback runs once it has been marked failed. A handler that
    // acts on the state depends on this order.
    fail->fProbe = [&]() {
        order.push_back("fail");
        EXPECT_EQ(a->state(), eState::failed);
    };
    a->setFailAction(fail);
    a->setFindFailAction([&]() {
        order.push_back("findFail");
        EXPECT_EQ(a->state(), eState::running);
    });
    int found = 0;
    a->setFoundAction([&]() { found++; });
    // Only the start tile may be used.
    a->startToTile(tile(9, 5), tilesOnly(kMoveToX, {{5, 5}}));
    deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"findFail", "fail"}));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(a->state(), eState::failed);
    // The wait stays; the owner drops the failed action.
    EXPECT_TRUE(std::dynamic_pointer_cast<eWaitAction>(a->currentAction()));
    expectCentreOf(*w, tile(5, 5));
}

TEST_F(MoveToTest, SearchOfACityNotOnTheBoardFailsWhenDelivered) {
    const auto w = walkerAt(5, 5);
    // City 7 was never added to the board. The failure must still arrive through delivery, so that
    // code calling a start method can finish its own set-up before any callback runs.
    w->setBoardCityId(7);
    const auto a = moveTo(w.get());
    const auto fail = callback();
    a->setFailAction(fail);
    a->startToTile(tile(6, 5), fKind0);
    // Never from inside start.
    EXPECT_EQ(fail->fCalls, 0);
    deliver();
    EXPECT_EQ(fail->fCalls, 1);
}

// An empty path counts as success: the found handler is called and the action finishes without a
// walk having been created.
TEST_F(MoveToTest, EmptyPathFinishesWithoutAWalk) {
    const struct {
        int tx, ty;
        bool removeLast;
        int length;
        int endX, endY;
        bool walks;
    } cases[] = {
        {5, 5, false, 0, 5, 5, false}, // already there
        {6, 5, true, 0, 5, 5, false},  // one step, and that one dropped
        {8, 5, true, 2, 7, 5, true},   // stops on the tile before the end
    };
    for(const auto& c : cases) {
        const auto w = walkerAt(5, 5);
        const auto a = moveTo(w.get());
        const auto finish = callback();
        a->setFinishAction(finish);
        // In the last case the way from x 5 to x 8 has 3 steps; dropping the last leaves 2, so the
        // walker ends at x 7. In the middle case the single step is dropped and nothing is left to
        // walk.
        a->setRemoveLastStep(c.removeLast);
        int found = 0;
        a->setFoundAction([&]() { found++; });
        a->startToTile(tile(c.tx, c.ty), fKind0);
        deliver();
        EXPECT_EQ(found, 1);
        EXPECT_EQ(a->pathLength(), c.length) << c.tx;
        const bool walking =
                static_cast<bool>(std::dynamic_pointer_cast<eMovePathAction>(a->currentAction()));
        EXPECT_EQ(walking, c.walks) << c.tx;
        runUntilEnded(a);
        EXPECT_EQ(a->state(), eState::finished) << c.tx;
        EXPECT_EQ(finish->fCalls, 1) << c.tx;
        expectCentreOf(*w, tile(c.endX, c.endY));
        // Clears the start tile before the next case puts a new walker there.
        w->changeTile(nullptr);
    }
}

TEST_F(MoveToTest, WalkFailsWhenTheLiveBoardRefusesAStep) {
    const auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    const auto fail = callback();
    a->setFailAction(fail);
    // Atomic because the predicate is also called by the search on a worker thread. The lambda
    // holds its own reference to the flag, so the flag lives as long as the walkable does.
    auto blocked = std::make_shared<std::atomic<bool>>(false);
    const auto corridor = std::make_shared<eTestWalkable>([blocked](const eTileBase* t) {
        if(t->y() != 5) return false;
        return !(blocked->load() && t->x() == 8 + kMoveToX);
    });
    a->startToTile(tile(10, 5), corridor);
    deliver();
    ASSERT_TRUE(std::dynamic_pointer_cast<eMovePathAction>(a->currentAction()));
    // The path along row 5 was found while x 8 was open. Closing it now shows that the walk asks
    // the walkable again as it goes: the walker gets to x 7, is refused the next tile and stops at
    // the centre of the one it is on.
    blocked->store(true);
    runUntilEnded(a);
    EXPECT_EQ(a->state(), eState::failed);
    EXPECT_EQ(fail->fCalls, 1);
    expectCentreOf(*w, tile(7, 5));
}

TEST_F(MoveToTest, SecondPredicateWalksAndObstacleHandlerIsHandedOn) {
    class eTakeAll : public eObsticleHandler {
    public:
        explicit eTakeAll(eGameBoard* b) : eObsticleHandler(b, 0) {}
        bool handle(eTile*) override { return true; }
    };
    const auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    const auto handler = std::make_shared<eTakeAll>(fBoard.get());
    a->setObsticleHandler(handler);
    // The search uses kind 0 and finds the way, while the walk is given a predicate that refuses
    // tiles 6 and 7. The walker arrives only because the handler answers true for every obstacle,
    // so reaching the end proves that both were passed on.
    const auto second = tilesOnly(kMoveToX, {{5, 5}});
    a->startToTile(tile(7, 5), fKind0, second);
    deliver();
    const auto walk = std::dynamic_pointer_cast<eMovePathAction>(a->currentAction());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->walkable(), second);
    EXPECT_EQ(walk->obsticleHandler(), handler);
    runUntilEnded(a);
    EXPECT_EQ(a->state(), eState::finished);
    expectCentreOf(*w, tile(7, 5));
}

TEST_F(MoveToTest, RectangleEndsAtItsNearestTileAndWalkerMayLeaveItsBuilding) {
    // The walker stands in a house (not walkable by kind 0) and goes to the
    // nearest tile of a rectangle.
    const auto house = placeNew<eBuilding>(*fBoard, 4 + kMoveToX, 4, 2, 2, fBoard.get(),
                                           static_cast<eBuildingType>(2), 2, 2, 0);
    fBoard->incStateCounter();
    const auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    // The rectangle covers x 10 to 12 and y 3 to 7 in test coordinates. Its near edge is 5 steps
    // from (5, 5), and the walker sets out from inside the house on x and y 4 to 5.
    a->startToRect({10 + kMoveToX, 3, 3, 5}, fKind0);
    deliver();
    ASSERT_TRUE(std::dynamic_pointer_cast<eMovePathAction>(a->currentAction()));
    EXPECT_EQ(a->pathLength(), 5);
    runUntilEnded(a);
    EXPECT_EQ(a->state(), eState::finished);
    // Only x is checked: 5 steps with diagonals reach every tile of the edge from y 3 to y 7, so
    // several ends are equally near.
    EXPECT_EQ(w->tile()->x(), 10 + kMoveToX);
}

TEST_F(MoveToTest, ResultForAGoneActionOrCharacterIsDropped) {
    const auto w = walkerAt(5, 5);
    int found = 0;
    {
        // The inner scope destroys the action while its search is pending.
        const auto a = moveTo(w.get());
        a->setFoundAction([&]() { found++; });
        a->startToTile(tile(7, 5), fKind0);
    }
    deliver();
    EXPECT_EQ(found, 0);

    // The character is gone: no walk starts; a failure still fails.
    auto gone = walkerAt(8, 8);
    const auto b = moveTo(gone.get());
    b->setFoundAction([&]() { found++; });
    b->startToTile(tile(9, 8), fKind0);
    // The test's own pointers let b and c outlive their character. b is due a found path and c,
    // whose walkable allows no tile, a failure, so the two outcomes are seen separately: the first
    // is dropped and leaves b running, the second still ends c and calls its callback.
    const auto c = moveTo(gone.get());
    const auto fail = callback();
    c->setFailAction(fail);
    c->startToTile(tile(9, 8), tilesOnly(kMoveToX, {}));
    gone->changeTile(nullptr);
    gone.reset();
    fBoard->clearPendingDeletes();
    deliver();
    EXPECT_EQ(found, 0);
    EXPECT_EQ(b->state(), eState::running);
    EXPECT_FALSE(std::dynamic_pointer_cast<eMovePathAction>(b->currentAction()));
    EXPECT_EQ(c->state(), eState::failed);
    EXPECT_EQ(fail->fCalls, 1);
}

// ---- the way home ----

class ComebackTest : public MoveToTest {
protected:
    // Finishing on comeback is switched on so that reaching home shows as the finished state.
    std::shared_ptr<eTestComeback> comeback(eCharacter* c, eTile* home) {
        auto a = makeSelfRef<eTestComeback>(c, home);
        a->setFinishOnComeback(true);
        return a;
    }
    // Water all around a tile: kind 0 cannot reach it.
    void moat(int x, int y) {
        for(int dx = -1; dx <= 1; dx++) {
            for(int dy = -1; dy <= 1; dy++) {
                // Skips the centre, leaving the tile itself as it was; the eight neighbours must
                // become water, as a dry diagonal would still let a walker in.
                if(dx || dy) tile(x + dx, y + dy)->setTerrain(eTerrain::water);
            }
        }
        // The terrain was written straight to the tiles, so the board's state counter is advanced
        // by hand before a search starts.
        fBoard->incStateCounter();
    }
};

TEST_F(ComebackTest, FailedWayHomeRetriesOnceWithTheDefaultWalkable) {
    const auto w = walkerAt(5, 5);
    const auto home = tile(9, 6);
    const auto a = comeback(w.get(), home);
    a->setOnlyOrthogonal(true);
    const auto finish = callback();
    a->setFinishAction(finish);
    fBoard->threadPool().setPaused(true);
    a->goBack(tilesOnly(kMoveToX, {{5, 5}}));
    ePathFindTask* task = queuedSearch();
    ASSERT_TRUE(task);
    // The way home searches with a change mask of its own, 5, not the move-to default of 1023.
    EXPECT_EQ(task->changeMask(), 5);
    EXPECT_TRUE(task->onlyOrthogonal());
    const auto first = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::dynamic_pointer_cast<eAWC_goBackFail>(first->failAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eAWC_goBackFinish>(first->finishAction()));

    // The first search fails: relaxed, and a second search with kind 0.
    fBoard->threadPool().setPaused(false);
    // Splits delivery in two. waitIdle() lets the worker compute the first search without handing
    // over its result; the pool is then paused again, and handleFinished() delivers the failure.
    // The retry queued by that failure therefore stays in the queue, where it can be examined. A
    // plain deliver() would have run both searches.
    fBoard->threadPool().waitIdle();
    fBoard->threadPool().setPaused(true);
    fBoard->threadPool().handleFinished();
    EXPECT_TRUE(a->relaxedWayBack());
    EXPECT_FALSE(a->wayBackLost());
    EXPECT_EQ(first->state(), eState::failed);
    const auto second = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    task = queuedSearch();
    ASSERT_TRUE(task);
    ASSERT_TRUE(task->walkable());
    EXPECT_EQ(task->walkable()->kind(), 0);
    EXPECT_TRUE(task->onlyOrthogonal());
    fBoard->threadPool().setPaused(false);

    // It finds the way; the walker comes home and the owner is finished.
    deliver();
    runUntilEnded(a);
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_EQ(finish->fCalls, 1);
    expectCentreOf(*w, home);
}

TEST_F(ComebackTest, SecondFailureLosesTheWayAndNothingMoreIsSearched) {
    moat(12, 6);
    const auto w = walkerAt(5, 5);
    const auto a = comeback(w.get(), tile(12, 6));
    bool sawLost = false;
    // Records the flag from inside decide(), since the owner has to know there that the way is
    // lost in order to choose something else.
    a->fDecide = [&]() { sawLost = a->wayBackLost(); };
    a->goBack(fKind0);
    deliver(); // first failure, second search queued and delivered
    EXPECT_TRUE(a->relaxedWayBack());
    EXPECT_TRUE(a->wayBackLost());
    EXPECT_FALSE(fBoard->threadPool().hasPendingWork());
    EXPECT_EQ(a->currentAction()->state(), eState::failed);
    // Another fail-callback call builds nothing.
    const auto again = a->currentAction();
    // The lost flag stops this call: the failed move stays the current action and the queue stays
    // empty. Without that stop, an unreachable home would be searched for again after every
    // failure.
    a->buildWayBack(fKind0);
    EXPECT_EQ(a->currentAction(), again);
    EXPECT_FALSE(fBoard->threadPool().hasPendingWork());
    // The owner sees the ended walk and the lost flag.
    a->increment(10);
    EXPECT_EQ(a->fDecisions, 1);
    EXPECT_TRUE(sawLost);
    // goBack starts over.
    a->goBack(fKind0);
    // Both flags are cleared by the call itself, before its new search is delivered.
    EXPECT_FALSE(a->relaxedWayBack());
    EXPECT_FALSE(a->wayBackLost());
}

TEST_F(ComebackTest, WalkerOnItsHomeTileIsPutHomeAtOnce) {
    const auto w = walkerAt(5, 5);
    // Starts off centre, so the centre check below shows that the walker was really repositioned
    // and not merely left on its home tile.
    w->setX(0.2);
    w->setY(0.9);
    const auto a = comeback(w.get(), tile(5, 5));
    const auto finish = callback();
    a->setFinishAction(finish);
    a->goBack(fKind0);
    EXPECT_FALSE(fBoard->threadPool().hasPendingWork());
    EXPECT_EQ(a->currentAction(), nullptr);
    expectCentreOf(*w, tile(5, 5));
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_EQ(finish->fCalls, 1);

    // Without finishOnComeback the owner goes on.
    const auto b = comeback(w.get(), tile(5, 5));
    b->setFinishOnComeback(false);
    b->teleportHome();
    EXPECT_EQ(b->state(), eState::running);

    // A walker elsewhere is moved onto its home tile's centre.
    b->setHomeTile(tile(9, 9));
    b->teleportHome();
    expectCentreOf(*w, tile(9, 9));
    // Without a home the walker stays on the board.
    b->setHomeTile(nullptr);
    b->teleportHome();
    EXPECT_EQ(w->tile(), tile(9, 9));
    // With no home tile there is nothing to search for, so the way is reported lost straight away,
    // without a delivery.
    b->goBack(fKind0);
    EXPECT_TRUE(b->wayBackLost());
}

TEST_F(ComebackTest, WayHomeFromABuildingEntersItButNotFromAnAgora) {
    // Home: a 2 x 2 house whose tiles kind 0 refuses.
    const auto house = placeNew<eBuilding>(*fBoard, 10 + kMoveToX, 5, 2, 2, fBoard.get(),
                                           static_cast<eBuildingType>(2), 2, 2, 0);
    const auto agora = placeNew<eBuilding>(*fBoard, 14 + kMoveToX, 10, 2, 2, fBoard.get(),
                                           static_cast<eBuildingType>(39), 2, 2, 0);
    fBoard->incStateCounter();
    const auto w = walkerAt(5, 5);
    const auto a = comeback(w.get(), tile(11, 6));
    // The search aims at the house's rectangle, not at the home tile, because kind 0 refuses the
    // tiles inside. The walker must still end on (11, 6), within the 2 x 2 house.
    a->goBackFromBuilding(house.get(), fKind0);
    EXPECT_EQ(a->homeRect().x, 10 + kMoveToX);
    EXPECT_EQ(a->homeRect().w, 2);
    deliver();
    runUntilEnded(a);
    EXPECT_EQ(a->state(), eState::finished);
    expectCentreOf(*w, tile(11, 6));

    const auto b = comeback(w.get(), tile(5, 5));
    // For an agora the home rectangle stays empty, with width and height 0, and the walker goes to
    // the home tile itself.
    b->goBackFromBuilding(agora.get(), fKind0);
    EXPECT_EQ(b->homeRect().w, 0);
    EXPECT_EQ(b->homeRect().h, 0);
    deliver();
    runUntilEnded(b);
    EXPECT_EQ(b->state(), eState::finished);
    expectCentreOf(*w, tile(5, 5));
}

// ---- saving ----

TEST_F(ComebackTest, SavedFieldsOfTheComebackHaveTheirExactForm) {
    const auto w = walkerAt(5, 5);
    const auto a = comeback(w.get(), tile(7, 2));
    a->goBackToRect({3 + kMoveToX, 4, 5, 6}, fKind0);
    a->setRelaxedWayBack(true);
    a->setOnlyOrthogonal(true);
    // Drops the move that goBackToRect() created, so the sub-action is saved as a single absent
    // flag and the fields behind it can be read at known places.
    a->setCurrentAction(nullptr);
    const auto bytes = writeAction(*a);
    // io-id, state, three absent callbacks, absent sub-action.
    eReadStream src(bytes.data(), bytes.size());
    int32_t i = 0;
    bool b = false;
    src.readInt(i);
    src.readInt(i);
    for(int k = 0; k < 4; k++) src.readBool(b);
    EXPECT_EQ(src.readTile(fBoard.get()), tile(7, 2));
    SDL_Rect r{};
    src.readRect(r);
    EXPECT_EQ(r.x, 3 + kMoveToX);
    EXPECT_EQ(r.y, 4);
    EXPECT_EQ(r.w, 5);
    EXPECT_EQ(r.h, 6);
    // Each variable starts as the opposite of the value expected, so a read that changed nothing
    // would be noticed.
    bool finishOnComeback = false, relaxed = false, lost = true, orthogonal = false;
    src.readBool(finishOnComeback);
    src.readBool(relaxed);
    src.readBool(lost);
    src.readBool(orthogonal);
    EXPECT_TRUE(finishOnComeback);
    EXPECT_TRUE(relaxed);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(orthogonal);
    EXPECT_FALSE(src.failed());
    // The read must use up the save exactly. A field added to the format, or moved within it, has
    // to be matched here as well as in the action's read().
    EXPECT_EQ(src.position(), bytes.size());
}

// A comeback saved while its way home was being searched or walked, read
// back after the original is gone (as a loaded game would be).
class ComebackSaveTest : public ComebackTest {
protected:
    // Takes the pointer by reference so that the reset inside destroys the caller's comeback. The
    // new one is built on the same living character with a null home, so a home tile found
    // afterwards can only have come from the saved bytes.
    std::shared_ptr<eTestComeback> saveAndReload(std::shared_ptr<eTestComeback>& a,
                                                 eCharacter* c) {
        fBoard->assignIoIds();
        const auto bytes = writeAction(*a);
        a.reset(); // the original and its walk are destroyed
        auto back = makeSelfRef<eTestComeback>(c, nullptr);
        eReadStream src(bytes.data(), bytes.size());
        back->read(src);
        EXPECT_FALSE(src.failed()) << src.error();
        EXPECT_EQ(src.position(), bytes.size());
        src.handleFixups();
        return back;
    }
};

TEST_F(ComebackSaveTest, SavedWhileSearchingTheSameSearchIsQueuedAgain) {
    const auto w = walkerAt(5, 5);
    auto a = comeback(w.get(), tile(9, 6));
    a->setOnlyOrthogonal(true);
    fBoard->threadPool().setPaused(true);
    a->goBack(fKind0);
    // Set by hand as a marker. It must still be true at the end, which shows that the search is
    // queued again without clearing the flags as a fresh goBack() would.
    a->setRelaxedWayBack(true);
    // Three levels are saved here: the comeback, its move-to, and the wait inside that.
    ASSERT_TRUE(std::dynamic_pointer_cast<eWaitAction>(
            std::static_pointer_cast<eMoveToAction>(a->currentAction())->currentAction()));
    const auto back = saveAndReload(a, w.get());
    fBoard->threadPool().setPaused(false);
    deliver(); // the old search finds its action gone
    EXPECT_EQ(back->homeTile(), tile(9, 6));
    EXPECT_TRUE(back->finishOnComeback());
    const auto loaded = std::dynamic_pointer_cast<eMoveToAction>(back->currentAction());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->state(), eState::running);
    const auto goBackFail = std::dynamic_pointer_cast<eAWC_goBackFail>(loaded->failAction());
    ASSERT_TRUE(goBackFail);
    // The callback must point at the loaded comeback; the one that was saved no longer exists.
    EXPECT_EQ(goBackFail->owner(), back.get());

    // Its first advance queues the way home again on the loaded action,
    // with the way home's settings, and the walker comes home.
    fBoard->threadPool().setPaused(true);
    back->increment(20);
    EXPECT_EQ(loaded->state(), eState::running);
    EXPECT_EQ(back->currentAction(), loaded);
    EXPECT_TRUE(loaded->searching());
    EXPECT_EQ(loaded->changeMask(), 5);
    EXPECT_TRUE(loaded->onlyOrthogonal());
    ASSERT_NE(queuedSearch(), nullptr);
    fBoard->threadPool().setPaused(false);
    deliver();
    runUntilEnded(back);
    EXPECT_EQ(loaded->state(), eState::finished);
    EXPECT_EQ(back->state(), eState::finished);
    EXPECT_TRUE(back->relaxedWayBack());
    EXPECT_FALSE(back->wayBackLost());
    expectCentreOf(*w, tile(9, 6));
}

TEST_F(ComebackSaveTest, SavedWhileWalkingTheWalkGoesOnAndEndsTheOwner) {
    const auto w = walkerAt(5, 5);
    auto a = comeback(w.get(), tile(11, 5));
    a->goBack(fKind0);
    deliver();
    // 250 ms is enough to leave the start tile but not to get home, so the save catches a walk in
    // progress.
    for(int i = 0; i < 5; i++) a->increment(50);
    const eTile* const midway = w->tile();
    EXPECT_NE(midway, tile(5, 5));
    const auto back = saveAndReload(a, w.get());
    const auto loaded = std::dynamic_pointer_cast<eMoveToAction>(back->currentAction());
    ASSERT_TRUE(loaded);
    const auto walk = std::dynamic_pointer_cast<eMovePathAction>(loaded->currentAction());
    ASSERT_TRUE(walk);
    // The walk's callbacks end the loaded move-to, not a stale one.
    const auto patrolFinish = std::dynamic_pointer_cast<eAA_patrolFinish>(walk->finishAction());
    ASSERT_TRUE(patrolFinish);
    EXPECT_EQ(patrolFinish->owner(), loaded.get());
    runUntilEnded(back);
    EXPECT_FALSE(fBoard->threadPool().hasPendingWork());
    EXPECT_EQ(loaded->state(), eState::finished);
    EXPECT_EQ(back->state(), eState::finished);
    expectCentreOf(*w, tile(11, 5));
}

TEST_F(MoveToTest, WalkerSavedWhileItsPathIsSearchedIsNotFrozenAfterLoading) {
    auto w = walkerAt(5, 5);
    const auto a = moveTo(w.get());
    w->setAction(a);
    fBoard->threadPool().setPaused(true);
    a->startToTile(tile(9, 5), fKind0);
    // Unlike a comeback, a plain move-to has no owner that knows the target and could ask for the
    // search again. After loading, its wait would last practically for ever, so the first tick has
    // to fail it.
    const auto loaded = reloadWhileSearching(std::move(w));
    // The helper's checks are EXPECTs, which do not stop the test; this ends it if the save or the
    // load went wrong.
    ASSERT_FALSE(HasFailure());
    const auto action = std::dynamic_pointer_cast<eMoveToAction>(loaded->action());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->state(), eState::running);
    // The first tick ends the hopeless wait; the walker without a successor
    // then leaves the board like any walker whose action has ended.
    loaded->incTime(20);
    EXPECT_EQ(action->state(), eState::failed);
    loaded->incTime(20);
    EXPECT_EQ(loaded->tile(), nullptr);
}

TEST_F(MoveToTest, CalfSavedWhileSeekingAPenReachesItAfterLoading) {
    auto pen = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr,
                                            static_cast<eBuildingType>(20), 0);
    pen->setTileRect({tile(12, 5)->x(), tile(12, 5)->y(), 1, 1});
    tile(12, 5)->setBuilding(pen);
    auto calf = walkerAt(5, 5, 10);
    fBoard->threadPool().setPaused(true);
    // The butcher is gone; the calf goes on alone.
    eRC_finishAction(*fBoard, nullptr, nullptr, calf.get()).call();
    ASSERT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(calf->action()));
    const auto loaded = reloadWhileSearching(std::move(calf));
    ASSERT_FALSE(HasFailure());
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(loaded->action());
    ASSERT_TRUE(move);
    // Ticks through the walker, not the move, because the walker must go on to its next action
    // once the move ends. The test's pointer keeps the move readable after it has been replaced,
    // and delivering on each tick answers the search that is queued again after loading.
    for(int i = 0; i < 400 && loaded->tile() && move->running(); i++) {
        loaded->incTime(50);
        deliver();
    }
    EXPECT_EQ(move->state(), eState::finished);
    EXPECT_EQ(loaded->tile(), tile(12, 5));
    const auto graze = std::dynamic_pointer_cast<eAnimalAction>(loaded->action());
    ASSERT_TRUE(graze);
    // The anchor is compared in board coordinates with the pen's tile, so the calf grazes around
    // the pen and not around the place where it was saved.
    EXPECT_EQ(graze->anchorX(), tile(12, 5)->x());
}
