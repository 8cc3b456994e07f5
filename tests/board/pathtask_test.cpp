/*
 * Exercises two path tasks that work in two steps: run searches in a thread copy of the board, and
 * finish then hands the outcome to the caller's handlers. The first fixture builds a city board
 * and refills its copy for each run, so a test can change the board between tasks. The second lays
 * a road and a patrol building first and copies the board once. Routes are stored with their first
 * step at the back, so the helpers reverse them before following or comparing them. Both fixtures
 * also send tasks through the thread pool, where waiting for the workers delivers the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eguidedmovepathtask.h"
#include "board/epathfindtask.h"
#include "board/ethreadboard.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "pooltestutil.h"
#include "testtilegrid.h"

namespace {

using T = eBuildingType;
using O = eOrientation;
using Dirs = std::vector<eOrientation>;

// Both costs follow from the tile's building type alone, so one tile is reused for all cases. Many
// of the numbers sit on both sides of a change: 17 costs 4 to cross and 18 costs 1, 23 costs 1 and
// 24 costs 4. A range bound moved by one would fail here. In this table only type 75 has an avenue
// cost other than 1.
TEST(PathTaskCostTest, AvenueAndBuildingCrossingCosts) {
    eTestTile tile(0, 0, 0, 0);
    const auto costs = [&](int type) {
        tile.setBuildingType(static_cast<eBuildingType>(type));
        return std::make_pair(avenueCost(&tile), buildingCrossingCost(&tile));
    };
    const struct {
        int type;
        int avenue;
        int crossing;
    } cases[] = {
        {-1, 1, 1}, {0, 1, 4},  {1, 1, 1},  {2, 1, 4},   {17, 1, 4},  {18, 1, 1},
        {23, 1, 1}, {24, 1, 4}, {68, 1, 4}, {69, 1, 1},  {71, 1, 1},  {72, 1, 4},
        {75, 10, 1}, {76, 1, 4}, {78, 1, 1}, {95, 1, 4}, {96, 1, 1},  {109, 1, 1},
        {110, 1, 4}, {111, 1, 1}, {112, 1, 4}, {122, 1, 4}, {123, 1, 1}, {124, 1, 1},
        {125, 1, 4}, {191, 1, 4},
    };
    for(const auto& c : cases) {
        const auto [avenue, crossing] = costs(c.type);
        EXPECT_EQ(avenue, c.avenue) << c.type;
        EXPECT_EQ(crossing, c.crossing) << c.type;
    }
}

// A 20 x 40 board of one city, copied into a worker copy on demand.
class PathTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = makePoolBoard(20, 40);
        city = addWholeBoardCity(*board, 0);
    }

    // Refilled from the board on each call, so buildings placed before the call are seen by the
    // next run. Changes made to the board afterwards do not reach the copy.
    eThreadBoard& copy() {
        mCopy.initialize(board->width(), board->height());
        mCopy.copyAll(*board, city, board->stateCounter());
        return mCopy;
    }

    // Looks the tile up in the board it is handed, so the start is resolved in the worker copy and
    // no tile pointer of the main board enters the search.
    static ePathFindTask::eTileGetter at(int x, int y) {
        return [x, y](eThreadBoard& b) { return b.tile(x, y); };
    }
    // Compares coordinates, not pointers, because the tiles offered belong to the copy.
    static ePathFindTask::eEndTest isAt(int x, int y) {
        return [x, y](eThreadTile* t) { return t->x() == x && t->y() == y; };
    }

    // Runs the task on a fresh copy and finishes it; found / failed tell
    // which handler ran.
    void runAndFinish(ePathFindTask& task) {
        // The order matters: run leaves the outcome in the task, and finish passes it on to the
        // handlers.
        task.run(copy());
        task.finish();
    }

    std::shared_ptr<eWalkableObject> kind0 = std::make_shared<eWalkableObject>(0);
    std::shared_ptr<eWalkableObject> kind3 = std::make_shared<eWalkableObject>(3);
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    // The handlers only ever set these flags. A test that runs several tasks must clear them
    // itself, or it reads the result of an earlier task.
    bool found = false;
    bool failed = false;
    Dirs dirs;
    // The directions are copied out, so dirs can still be read after the task is gone.
    ePathFindTask::eOnFound onFound = [this](Dirs& d) {
        found = true;
        dirs = d;
    };
    ePathFindTask::eOnFailed onFailed = [this]() { failed = true; };

private:
    eThreadBoard mCopy;
};

// The tile reached from (x, y) by taking the directions from the back.
void walk(int& x, int& y, const Dirs& dirs) {
    // The first step is at the back of the vector, hence the reverse iteration.
    for(auto it = dirs.rbegin(); it != dirs.rend(); ++it) {
        int dx;
        int dy;
        orientationOffset(*it, dx, dy);
        x += dx;
        y += dy;
    }
}

TEST_F(PathTaskTest, FindsAPathToATileThatPassesTheEndTest) {
    // The end lies 4 tiles away in x and 3 in y. With diagonal steps three of the moves cover both
    // axes, which gives max(4, 3) = 4 steps.
    ePathFindTask task(0, city->bounds(), at(10, 0), kind0, isAt(14, 3), onFound, onFailed,
                       false, 100);
    EXPECT_EQ(task.changeMask(), 1023);
    EXPECT_FALSE(task.cost());
    runAndFinish(task);
    ASSERT_TRUE(found);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(task.succeeded());
    int x = 10;
    int y = 0;
    walk(x, y, dirs);
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(dirs.size(), 4u); // diagonal steps allowed

    // The flag before the maximum distance forbids diagonal steps, so the same trip takes 4 + 3 =
    // 7.
    ePathFindTask ortho(0, city->bounds(), at(10, 0), kind0, isAt(14, 3), onFound, onFailed,
                        true, 100);
    runAndFinish(ortho);
    EXPECT_EQ(dirs.size(), 7u);
}

TEST_F(PathTaskTest, AWalkerOnAnEndGetsAnEmptyPath) {
    // Starts with one entry, so an empty vector afterwards proves that the handler ran and
    // replaced it.
    dirs = {O::top};
    ePathFindTask task(0, city->bounds(), at(10, 0), kind0, isAt(10, 0), onFound, onFailed,
                       false, 100);
    runAndFinish(task);
    EXPECT_TRUE(found);
    EXPECT_TRUE(dirs.empty());
}

TEST_F(PathTaskTest, FailuresReachOnFailed) {
    // Each case breaks one precondition of a search that otherwise succeeds. For the limit case,
    // (14, 3) is 4 diagonal steps away, more than the 2 allowed.
    const struct {
        const char* name;
        ePathFindTask::eTileGetter start;
        ePathFindTask::eEndTest end;
        int maxDistance;
    } cases[] = {
        {"no end test and no end tile", at(10, 0), {}, 100},
        {"no start tile", at(-100, 0), isAt(14, 3), 100},
        {"end out of reach", at(10, 0), isAt(14, 3), 2},
        {"nothing passes the end test", at(10, 0), [](eThreadTile*) { return false; }, 100},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        found = false;
        failed = false;
        ePathFindTask task(0, city->bounds(), c.start, kind0, c.end, onFound, onFailed, false,
                           c.maxDistance);
        runAndFinish(task);
        EXPECT_FALSE(found);
        EXPECT_TRUE(failed);
        EXPECT_TRUE(task.directions().empty());
    }
    // Missing handlers are simply not called.
    ePathFindTask quiet(0, city->bounds(), at(10, 0), kind0, {}, {}, {}, false, 100);
    // Calling an empty std::function throws std::bad_function_call, so getting past this line is
    // the check.
    runAndFinish(quiet);
}

TEST_F(PathTaskTest, AKnownEndTileIsSearchedDirectly) {
    bool endTestAsked = false;
    // The end test would accept the first tile it was asked about and records that it was asked. A
    // route of 3 + 4 = 7 orthogonal steps to (13, -4) therefore shows that the end tile getter
    // takes precedence.
    ePathFindTask task(
            0, city->bounds(), at(10, 0), kind0,
            [&endTestAsked](eThreadTile*) { return endTestAsked = true; }, onFound, onFailed,
            true, 100, {}, at(13, -4));
    runAndFinish(task);
    ASSERT_TRUE(found);
    EXPECT_FALSE(endTestAsked);
    int x = 10;
    int y = 0;
    walk(x, y, dirs);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, -4);
    EXPECT_EQ(dirs.size(), 7u);
}

TEST_F(PathTaskTest, RoadOrAvenueWalkersCountAvenuesTenSteps) {
    // Road (10, 0) .. (14, 0) with an avenue at (11, 0).
    std::vector<std::shared_ptr<eBuilding>> keep;
    for(int x = 10; x <= 14; x++) {
        if(x == 11) {
            keep.push_back(placeNew<eBuilding>(*board, x, 0, 1, 1, board.get(), T::avenue, 1,
                                               1, 0));
        } else {
            keep.push_back(placeNew<eRoad>(*board, x, 0, 1, 1, board.get(), 0));
        }
    }
    // An empty cost leaves the choice to the task, which picks the avenue cost for this kind of
    // walkable. The limit applies to summed costs, not to the number of tiles.
    const auto search = [&](int maxDistance, const ePathFindTask::eCost& cost) {
        found = false;
        failed = false;
        ePathFindTask task(0, city->bounds(), at(10, 0), kind3, isAt(14, 0), onFound,
                           onFailed, true, maxDistance, cost);
        runAndFinish(task);
        return found;
    };
    // Entering the avenue costs 10: (14, 0) is found from (13, 0) at 12.
    EXPECT_FALSE(search(11, {}));
    // The sums are 10 at (11, 0), 11 at (12, 0) and 12 at (13, 0), so a limit of 11 stops one tile
    // too early. With the flat cost of 1 used further down, (13, 0) is reached at 3.
    EXPECT_TRUE(search(12, {}));
    EXPECT_EQ(dirs, (Dirs{O::bottomRight, O::bottomRight, O::bottomRight, O::bottomRight}));
    // A cost of the caller's own is kept.
    EXPECT_TRUE(search(4, [](eTileBase*) { return 1; }));
    // The same predicate inside a building rectangle is still road-or-avenue.
    ePathFindTask rect(0, city->bounds(), at(10, 0), makeRectWalkable({0, 0, 1, 1}, kind3),
                       isAt(14, 0), onFound, onFailed, true, 100);
    // The cost is chosen in the constructor, so neither task has to run for this check.
    EXPECT_TRUE(rect.cost());
    ePathFindTask plain(0, city->bounds(), at(10, 0), kind0, isAt(14, 0), onFound, onFailed,
                        true, 100);
    EXPECT_FALSE(plain.cost());
}

TEST_F(PathTaskTest, NothingHappensWhenTheRequesterIsGone) {
    auto requester = makeSelfRef<eBuilding>(board.get(), T::gymnasium, 1, 1, 0);
    ePathFindTask task(0, city->bounds(), at(10, 0), kind0, isAt(14, 3), onFound, onFailed,
                       false, 100);
    task.setRequester(requester->weakRef());
    task.run(copy());
    // The requester goes after the search has succeeded but before the result is delivered, so
    // finish must look at the weak reference and call neither handler.
    requester.reset();
    task.finish();
    EXPECT_FALSE(found);
    EXPECT_FALSE(failed);

    ePathFindTask failing(0, city->bounds(), at(10, 0), kind0, {}, onFound, onFailed, false,
                          100);
    // The counterpart: a requester that is still alive lets the failure through, so the silence
    // above comes from the missing object and not from having set one.
    auto other = makeSelfRef<eBuilding>(board.get(), T::gymnasium, 1, 1, 0);
    failing.setRequester(other->weakRef());
    failing.run(copy());
    failing.finish();
    EXPECT_TRUE(failed);
}

TEST_F(PathTaskTest, RunsOnTheWorkersThroughThePool) {
    const auto mainId = std::this_thread::get_id();
    // Filled with -1 because 0 is a valid length: the task whose end is its own start delivers an
    // empty path.
    std::vector<int> lengths(6, -1);
    board->incStateCounter();
    for(int i = 0; i < 6; i++) {
        board->threadPool().queueTask(new ePathFindTask(
                0, city->bounds(), at(10, 0), kind0, isAt(10 + i, 0),
                [&lengths, i, mainId](Dirs& d) {
                    // Delivery on the main thread is what lets the handlers write to lengths
                    // without a lock.
                    EXPECT_EQ(std::this_thread::get_id(), mainId);
                    lengths[i] = static_cast<int>(d.size());
                },
                [] { ADD_FAILURE() << "not found"; }, true, 100));
    }
    // The handlers hold a reference to lengths, so all results must have arrived before it is read
    // and goes out of scope.
    board->waitForWorkers();
    for(int i = 0; i < 6; i++) EXPECT_EQ(lengths[i], i);
}

// A 1 x 1 patrol building at (1, 1) next to a straight road (1, 0) ..
// (110, 0).
class GuidedPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = makePoolBoard(60, 240);
        city = addWholeBoardCity(*board, 0);
        for(int x = 1; x <= 110; x++) {
            roads.push_back(placeNew<eRoad>(*board, x, 0, 1, 1, board.get(), 0));
        }
        building = placeNew<eBuilding>(*board, 1, 1, 1, 1, board.get(), T::gymnasium, 1, 1, 0);
        // Taken after the roads and the building are in place. Erasing the building later leaves
        // this copy as it was.
        mCopy.initialize(board->width(), board->height());
        mCopy.copyAll(*board, city, 0);
    }

    // A maxRoads of -1 makes the task use the tuned limit, which is 40 here.
    std::unique_ptr<eGuidedMovePathTask> task(const std::vector<SDL_Point>& guides,
                                              bool both, int maxRoads = -1) {
        return std::make_unique<eGuidedMovePathTask>(
                building.get(), 0, city->bounds(), SDL_Point{1, 1}, guides, both,
                [this](Dirs& out, Dirs& back) {
                    outward = out;
                    returned = back;
                    routesDelivered++;
                },
                [this]() { done++; }, maxRoads);
    }

    // The route in walking order as steps.
    static Dirs walked(const Dirs& route) { return Dirs(route.rbegin(), route.rend()); }
    // Expands runs into single steps: {bottomRight, 3} becomes three bottomRight entries.
    static Dirs steps(std::initializer_list<std::pair<O, int>> runs) {
        Dirs d;
        for(const auto& [o, n] : runs) d.insert(d.end(), n, o);
        return d;
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eBuilding>> roads;
    std::shared_ptr<eBuilding> building;
    eThreadBoard mCopy;
    Dirs outward;
    Dirs returned;
    int routesDelivered = 0;
    int done = 0;
};

TEST_F(GuidedPathTest, TakesItsFieldsFromTheBuildingAndTheTuning) {
    const auto t = task({{5, 0}}, true);
    EXPECT_EQ(t->changeMask(), 4);
    EXPECT_EQ(t->cityId(), 0);
    EXPECT_EQ(t->maxRoads(), 40); // "patroler_max_distance_i"
    EXPECT_TRUE(t->bothDirections());
    EXPECT_EQ(t->start().x, 1);
    ASSERT_NE(t->walkable(), nullptr);
    EXPECT_EQ(t->walkable()->effectiveKind(), 3);
    // Roads, and the building's own rectangle.
    EXPECT_TRUE(t->walkable()->test(mCopy.tile(1, 1)));
    EXPECT_TRUE(t->walkable()->test(mCopy.tile(5, 0)));
    // (2, 1) is next to both the road and the building but belongs to neither.
    EXPECT_FALSE(t->walkable()->test(mCopy.tile(2, 1)));
}

TEST_F(GuidedPathTest, WithoutGuidePointsTheRouteIsEmpty) {
    const auto t = task({}, true);
    t->run(mCopy);
    EXPECT_TRUE(t->outwardRoute().empty());
    EXPECT_TRUE(t->returnRoute().empty());
}

TEST_F(GuidedPathTest, ARouteIsCutAfterTheLimitOfRoadTilesAndTurnsBack) {
    // The guide point 60 road tiles out; the limit 40 cuts the way there.
    const auto t = task({{61, 0}}, false);
    t->run(mCopy);
    // The guide point is 61 steps away, within the search reach of 2 x 40 = 80, so a path is found
    // and then cut. The step from the building onto (1, 0) is not counted, so the walker turns at
    // (41, 0).
    EXPECT_EQ(walked(t->outwardRoute()),
              steps({{O::topRight, 1}, {O::bottomRight, 40}, {O::topLeft, 40},
                     {O::bottomLeft, 1}}));
    EXPECT_TRUE(t->returnRoute().empty());

    // Within the limit the guide point is reached.
    const auto near = task({{21, 0}}, false);
    near->run(mCopy);
    EXPECT_EQ(walked(near->outwardRoute()),
              steps({{O::topRight, 1}, {O::bottomRight, 20}, {O::topLeft, 20},
                     {O::bottomLeft, 1}}));

    // The search reaches no farther than twice the limit: a guide point
    // 100 road tiles away is not found and the walker turns back at once.
    const auto far = task({{101, 0}}, false);
    far->run(mCopy);
    EXPECT_TRUE(far->outwardRoute().empty());
}

TEST_F(GuidedPathTest, TwoWayPatrolsWalkTheGuidePointsBackwardsToo) {
    const auto t = task({{11, 0}, {21, 0}}, true, 100);
    t->run(mCopy);
    EXPECT_EQ(walked(t->outwardRoute()),
              steps({{O::topRight, 1}, {O::bottomRight, 20}, {O::topLeft, 20},
                     {O::bottomLeft, 1}}));
    // Backwards the order is (21, 0), then (11, 0), which lies on the way home. That is 20 steps
    // out and 10 + 10 back, the same steps as the outward route.
    EXPECT_EQ(walked(t->returnRoute()),
              steps({{O::topRight, 1}, {O::bottomRight, 20}, {O::topLeft, 20},
                     {O::bottomLeft, 1}}));

    // A guide point off the roads: the pass turns back at once.
    const auto lost = task({{11, 0}, {30, 5}}, true, 100);
    lost->run(mCopy);
    // The first guide point is reached, the search for (30, 5) fails, and the walker goes home
    // from (11, 0).
    EXPECT_EQ(walked(lost->outwardRoute()),
              steps({{O::topRight, 1}, {O::bottomRight, 10}, {O::topLeft, 10},
                     {O::bottomLeft, 1}}));
    // The backward pass starts with the unreachable point, so it has no part worth walking.
    EXPECT_TRUE(lost->returnRoute().empty());
}

TEST_F(GuidedPathTest, TheRoadCounterIsSharedByTheSegmentsOfAPass) {
    // 20 road tiles to the first guide point and 20 more to the second:
    // with a limit of 30 the second segment is cut after 10 of its own.
    const auto t = task({{21, 0}, {41, 0}}, false, 30);
    t->run(mCopy);
    // 20 steps use up 20 of the 30, which leaves 10 for the second segment. The way home is then
    // 30 steps and is not cut by the used-up counter.
    EXPECT_EQ(walked(t->outwardRoute()),
              steps({{O::topRight, 1}, {O::bottomRight, 30}, {O::topLeft, 30},
                     {O::bottomLeft, 1}}));
}

TEST_F(GuidedPathTest, FinishDeliversOnlyWhileTheBuildingExists) {
    const auto t = task({{5, 0}}, false);
    t->run(mCopy);
    t->finish();
    EXPECT_EQ(routesDelivered, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(walked(outward),
              steps({{O::topRight, 1}, {O::bottomRight, 4}, {O::topLeft, 4},
                     {O::bottomLeft, 1}}));

    const auto late = task({{5, 0}}, false);
    late->run(mCopy);
    // The building has to be gone for good: erase takes it off the board, reset drops the
    // fixture's reference, and clearing the pending deletes drops the board's last one.
    building->erase();
    building.reset();
    board->clearPendingDeletes();
    late->finish();
    EXPECT_EQ(routesDelivered, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(GuidedPathTest, RunsThroughThePool) {
    board->incStateCounter();
    // The pool takes over the raw pointer, so the unique pointer must release it.
    board->threadPool().queueTask(task({{31, 0}}, true).release());
    board->waitForWorkers();
    EXPECT_EQ(routesDelivered, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(walked(outward), steps({{O::topRight, 1}, {O::bottomRight, 30}, {O::topLeft, 30},
                                      {O::bottomLeft, 1}}));
    // With a single guide point both passes visit the same list, so the routes are equal.
    EXPECT_EQ(walked(returned), walked(outward));
}

} // namespace
