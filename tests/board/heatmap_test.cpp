#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eheatmap.h"
#include "board/eheatmaptask.h"
#include "board/ethreadboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/emonument.h"
#include "buildings/eheatgetters.h"
#include "buildings/eroad.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "pooltestutil.h"
#include "support/soakcity.h"

namespace {

using T = eBuildingType;

// A map over the grid cells of every board coordinate 0..40 x 0..40.
class HeatMapTest : public ::testing::Test {
protected:
    void SetUp() override { map.reset(-40, 0, 90, 90); }

    const eHeatMap::eCell& at(int x, int y) const {
        int c;
        int r;
        boardToGrid(x, y, c, r);
        return map.cell(c, r);
    }

    eHeatMap map;
};

TEST_F(HeatMapTest, HeatFallsLinearlyWithTheDistanceFromTheFootprint) {
    map.addHeat({8, 4}, 10, 10, 1, 1);
    const struct {
        int x, y;
        bool set;
        double heat;
    } cases[] = {
        {10, 10, true, 4.},  // own tile: H / 2
        // Distances are measured from the footprint's centre (10.5, 10.5)
        // less half its size: (11, 10) counts as inside, (9, 10) as 1 away.
        {11, 10, true, 4.},
        {9, 10, true, 3.},
        {12, 10, true, 3.},  // distance 1
        {14, 10, true, 1.},  // distance 3
        {15, 10, true, 0.},  // distance 4: reached, nothing added
        {16, 10, false, 0.}, // beyond the range
        {6, 10, true, 0.},   // distance 4 on the other side
        {5, 10, false, 0.},
        {10, 14, true, 1.},  // distance 3 in y
        {13, 13, true, 4. - std::sqrt(8.)}, // distance 2 in x and in y
        {14, 14, false, 0.}, // distance 4.24, inside the loop's square
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(at(c.x, c.y).set, c.set);
        EXPECT_NEAR(at(c.x, c.y).heat, c.heat, 1e-12);
        EXPECT_FALSE(at(c.x, c.y).outside);
    }
}

TEST_F(HeatMapTest, HeatsAddUpAndFootprintsUseHalfWidths) {
    map.addHeat({8, 4}, 10, 10, 1, 1);
    map.addHeat({8, 4}, 11, 10, 1, 1);
    EXPECT_DOUBLE_EQ(at(10, 10).heat, 4. + 3.);
    EXPECT_DOUBLE_EQ(at(11, 10).heat, 4. + 4.);
    EXPECT_DOUBLE_EQ(at(13, 10).heat, 2. + 3.);

    // A 3 x 2 footprint at (20, 20), heat 10, range 5: centre (21.5, 21),
    // half-widths 1.5 and 1.
    eHeatMap m;
    m.reset(-40, 0, 90, 90);
    m.addHeat({10, 5}, 20, 20, 3, 2);
    const auto heat = [&](int x, int y) {
        int c;
        int r;
        boardToGrid(x, y, c, r);
        return m.cell(c, r).heat;
    };
    EXPECT_DOUBLE_EQ(heat(20, 20), 5.);
    EXPECT_DOUBLE_EQ(heat(23, 22), 5.);
    EXPECT_DOUBLE_EQ(heat(24, 20), 4.); // distance 1
    EXPECT_DOUBLE_EQ(heat(19, 21), 4.);
    EXPECT_DOUBLE_EQ(heat(21, 24), 3.); // distance 2
    EXPECT_DOUBLE_EQ(heat(24, 24), 5. * (5. - std::sqrt(5.)) / 5.);
}

TEST_F(HeatMapTest, NoRangeNoHeatAndOnlyCellsOfTheMap) {
    map.addHeat({50, 0}, 10, 10, 2, 2);
    map.addHeat({50, -3}, 10, 10, 2, 2);
    for(int c = map.column(); c < map.column() + map.width(); c++) {
        for(int r = map.row(); r < map.row() + map.height(); r++) {
            ASSERT_FALSE(map.cell(c, r).set);
        }
    }
    // A building at the map's corner heats only the cells inside.
    eHeatMap small;
    small.reset(5, 10, 3, 4);
    int x;
    int y;
    gridToBoard(5, 10, x, y);
    small.addHeat({8, 4}, x - 1, y, 2, 2);
    int set = 0;
    for(int c = 5; c < 8; c++) {
        for(int r = 10; r < 14; r++) set += small.cell(c, r).set ? 1 : 0;
    }
    EXPECT_GT(set, 0);
    EXPECT_DOUBLE_EQ(small.cell(5, 10).heat, 4.);
    eHeatMap empty;
    empty.addHeat({8, 4}, 0, 0, 1, 1);
    EXPECT_EQ(empty.width(), 0);
}

TEST(HeatMapHotSpotsTest, TheHottestCellOfEachTenByTenWindow) {
    eHeatMap map;
    map.reset(3, 5, 25, 12);
    const auto put = [&](int c, int r, double heat, bool outside = false) {
        auto& cell = map.cell(c, r);
        cell.set = true;
        cell.heat = heat;
        cell.outside = outside;
    };
    // Window (3, 5): two equal best cells, the first one scanned wins
    // (column by column, then row by row).
    put(4, 9, 5.);
    put(5, 6, 5.);
    put(3, 5, 1.);
    // A hotter cell of another city does not count.
    put(6, 6, 9., true);
    // Window (13, 5): negative heat still counts.
    put(20, 7, -2.);
    // Window (23, 15): the narrow, short corner window (5 x 2).
    put(27, 16, 0.);
    // Window (3, 15): heat without the set flag counts nothing.
    map.cell(4, 15).heat = 7.;

    const auto spots = map.hotSpots();
    ASSERT_EQ(spots.size(), 3u);
    const struct {
        int column, row, width, height;
        double heat;
        int bestColumn, bestRow;
    } expected[] = {
        {3, 5, 10, 10, 5., 4, 9},
        {13, 5, 10, 10, -2., 20, 7},
        {23, 15, 5, 2, 0., 27, 16},
    };
    for(size_t i = 0; i < spots.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spots[i].column, expected[i].column);
        EXPECT_EQ(spots[i].row, expected[i].row);
        EXPECT_EQ(spots[i].width, expected[i].width);
        EXPECT_EQ(spots[i].height, expected[i].height);
        EXPECT_DOUBLE_EQ(spots[i].heat, expected[i].heat);
        EXPECT_EQ(spots[i].bestColumn, expected[i].bestColumn);
        EXPECT_EQ(spots[i].bestRow, expected[i].bestRow);
    }
    eHeatMap empty;
    EXPECT_TRUE(empty.hotSpots().empty());
}

// Heat by type for the task tests: roads nothing, every other type its
// own number.
eHeat testHeat(eBuildingType type) {
    if(type == T::road) return {};
    return {static_cast<int>(type), 2};
}

class HeatMapTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = makePoolBoard(20, 40);
        city = addWholeBoardCity(*board, 0);
        board->addBoardCity(1);
        // Grid columns 5 and 6 belong to city 1.
        for(int r = 0; r < 40; r++) {
            board->tileAtCell(5, r)->setCityId(1);
            board->tileAtCell(6, r)->setCityId(1);
        }
        board->updateCityTiles();
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};

TEST_F(HeatMapTaskTest, RatesEveryBuildingOnceFromItsOrigin) {
    // A 2 x 2 gymnasium (type 4, heat 4, range 2) and a road.
    const eTile* const origin = board->tileAtCell(8, 20);
    const int x = origin->x();
    const int y = origin->y();
    auto gym = placeNew<eBuilding>(*board, x, y, 2, 2, board.get(), T::gymnasium, 2, 2, 0);
    auto road = placeNew<eRoad>(*board, x + 5, y, 1, 1, board.get(), 0);
    // A sanctuary type is left to the completed-sanctuary list.
    auto sanct = placeNew<eBuilding>(*board, x, y + 6, 1, 1, board.get(), T::sanctuaryAres, 1,
                                     1, 0);

    eThreadBoard copy;
    copy.initialize(20, 40);
    copy.copyAll(*board, city, 1);
    std::map<int, int> calls;
    eHeatMapTask task(0, city->bounds(), [&calls](eBuildingType type) {
        calls[static_cast<int>(type)]++;
        return testHeat(type);
    }, {});
    EXPECT_EQ(task.changeMask(), 4);
    task.run(copy);
    EXPECT_EQ(calls, (std::map<int, int>{{1, 1}, {4, 1}}));

    eHeatMap expected;
    expected.reset(city->bounds().x, city->bounds().y, city->bounds().w, city->bounds().h);
    expected.addHeat({4, 2}, x, y, 2, 2);
    const eHeatMap& map = task.map();
    EXPECT_EQ(map.column(), city->bounds().x);
    EXPECT_EQ(map.width(), city->bounds().w);
    for(int c = map.column(); c < map.column() + map.width(); c++) {
        for(int r = map.row(); r < map.row() + map.height(); r++) {
            ASSERT_DOUBLE_EQ(map.heatAt(c, r), expected.heatAt(c, r)) << c << ", " << r;
            ASSERT_EQ(map.cell(c, r).set, expected.cell(c, r).set);
            ASSERT_EQ(map.cell(c, r).outside, c == 5 || c == 6) << c << ", " << r;
        }
    }
    EXPECT_DOUBLE_EQ(map.heatAt(8, 20), 2.);

    // Completed sanctuaries radiate from the copy's list.
    copy.sanctuaries().emplace_back();
    copy.sanctuaries().back().setType(T::sanctuaryAres);
    copy.sanctuaries().back().setRect({x, y + 6, 1, 1});
    calls.clear();
    task.run(copy);
    EXPECT_EQ(calls[98], 1);
    int sc;
    int sr;
    boardToGrid(x, y + 6, sc, sr);
    EXPECT_DOUBLE_EQ(task.map().heatAt(sc, sr), 49.);
}

TEST_F(HeatMapTaskTest, AnAreaBeyondTheBoardRatesOnlyItsTiles) {
    auto gym = placeNew<eBuilding>(*board, board->tileAtCell(19, 39)->x(),
                                   board->tileAtCell(19, 39)->y(), 1, 1, board.get(),
                                   T::gymnasium, 1, 1, 0);
    eThreadBoard copy;
    copy.initialize(20, 40);
    copy.copyAll(*board, city, 1);
    eHeatMapTask task(0, {15, 35, 10, 10}, testHeat, {});
    task.run(copy);
    EXPECT_DOUBLE_EQ(task.map().heatAt(19, 39), 2.);
    EXPECT_FALSE(task.map().cell(24, 44).set);
}

TEST_F(HeatMapTaskTest, RunsOnAWorkerAndHandsTheMapOverOnTheMainThread) {
    const eTile* const origin = board->tileAtCell(10, 10);
    auto gym = placeNew<eBuilding>(*board, origin->x(), origin->y(), 1, 1, board.get(),
                                   T::gymnasium, 1, 1, 0);
    board->incStateCounter();
    const auto mainId = std::this_thread::get_id();
    std::thread::id getterThread;
    double heat = -1.;
    bool delivered = false;
    board->threadPool().queueTask(new eHeatMapTask(
            0, city->bounds(),
            [&getterThread](eBuildingType type) {
                getterThread = std::this_thread::get_id();
                return testHeat(type);
            },
            [&](eHeatMap& map) {
                EXPECT_EQ(std::this_thread::get_id(), mainId);
                heat = map.heatAt(10, 10);
                delivered = true;
            }));
    board->waitForWorkers();
    EXPECT_TRUE(delivered);
    EXPECT_DOUBLE_EQ(heat, 2.);
    EXPECT_NE(getterThread, mainId);
}

TEST_F(HeatMapTaskTest, TheBoardsHeatMapHoldsTheAppealOfItsCities) {
    // A park (appeal 3, range 3) makes the city's heat map dirty; the next
    // step's task fills the board's map for the city's tiles.
    const eTile* const origin = board->tileAtCell(10, 10);
    auto park = placeNew<eBuilding>(*board, origin->x(), origin->y(), 1, 1, board.get(),
                                    T::park, 1, 1, 0);
    EXPECT_TRUE(board->heatMapsDirty().count(0));
    board->incStateCounter();
    board->scheduleHeatMapTasks();
    board->waitForWorkers();
    EXPECT_DOUBLE_EQ(board->heatMap().heatAt(10, 10), 1.5);
    EXPECT_TRUE(board->heatMap().cell(10, 10).set);
    EXPECT_FALSE(board->heatMap().cell(10, 30).set);
    // City 1's tiles are not the task's: nothing copied there.
    EXPECT_FALSE(board->heatMap().cell(5, 10).set);
}

TEST_F(HeatMapTaskTest, ASanctuaryUnderConstructionRadiatesNothing) {
    // A sanctuary with one piece of one stage, nothing built yet.
    const eTile* const origin = board->tileAtCell(10, 10);
    const int x = origin->x();
    const int y = origin->y();
    auto sanct = placeNew<eMonument>(*board, x, y, 1, 1, board.get(), T::sanctuaryAres, 1, 1, 0,
                                     0);
    auto piece = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>{{1, 0, 0, 0, 0}},
                                             board.get(), T::temple, 1, 1, 0);
    piece->setMonument(sanct.get());
    sanct->addPart(piece);
    city->sanctuaries().push_back(sanct.get());
    ASSERT_LT(sanct->progress(), 100);

    eThreadBoard copy;
    copy.initialize(20, 40);
    copy.copyAll(*board, city, 1);
    EXPECT_TRUE(copy.sanctuaries().empty());
    eHeatMapTask task(0, city->bounds(), testHeat, {});
    task.run(copy);
    EXPECT_FALSE(task.map().cell(10, 10).set);
    EXPECT_DOUBLE_EQ(task.map().heatAt(10, 10), 0.);

    // The copy's list is rebuilt from the city only when the city's
    // monument counter moved: a stale record stays until then.
    copy.sanctuaries().emplace_back().setType(T::sanctuaryAres);
    copy.refresh(city, eThreadBoard::pastureGroup, 2);
    EXPECT_EQ(copy.sanctuaries().size(), 1u);
    city->incMonumentChanges();
    copy.refresh(city, eThreadBoard::pastureGroup, 3);
    EXPECT_TRUE(copy.sanctuaries().empty());
    EXPECT_EQ(copy.seenMonumentChanges(), city->monumentChanges());
    city->sanctuaries().clear();
}

// After a change of buildings the board rates only the cells the change
// reaches, and they must hold what a rating of the whole city gives them:
// the same sums, bit for bit, from the same buildings in the same order.
class BoardHeatMapTest : public ::testing::Test {
protected:
    BoardHeatMapTest() : soak(60, 120, 3, 2), board(soak.board()), city(soak.city()) {
        // The first rating takes the whole city.
        schedule();
    }

    // Queues the dirty cities' tasks, keeps their areas and delivers them.
    std::vector<SDL_Rect> schedule() {
        board.clearPendingDeletes();
        board.incStateCounter();
        board.threadPool().setPaused(true);
        board.scheduleHeatMapTasks();
        std::vector<SDL_Rect> areas;
        for(const auto& q : board.threadPool().queuedTasks()) {
            if(const auto* const t = dynamic_cast<const eHeatMapTask*>(q.get())) {
                areas.push_back(t->area());
            }
        }
        board.waitForWorkers();
        return areas;
    }

    // Every tile of the city whose cell differs from a rating of the whole
    // city now.
    int cellsUnlikeTheWholeRating() {
        eHeatMap whole;
        board.incStateCounter();
        board.threadPool().queueTask(new eHeatMapTask(city.id(), city.bounds(), appealHeatGetter,
                                                      [&whole](eHeatMap& m) { whole = m; }));
        board.waitForWorkers();
        int unlike = 0;
        for(const eTile* const t : city.tiles()) {
            const auto& want = whole.cell(t->column(), t->row());
            const auto& got = board.heatMap().cell(t->column(), t->row());
            if(got.heat != want.heat || got.set != (want.set && !want.outside)) unlike++;
        }
        return unlike;
    }

    // The buildings of the city other than roads, in list order.
    std::vector<eBuilding*> standing() const {
        std::vector<eBuilding*> list;
        for(eBuilding* const b : city.buildings()) {
            if(!b->deleted() && b->type() != eBuildingType::road) list.push_back(b);
        }
        return list;
    }

    eSoakCity soak;
    eGameBoard& board;
    eBoardCity& city;
};

TEST_F(BoardHeatMapTest, CollapsesRateOnlyTheCellsTheyReach) {
    ASSERT_EQ(cellsUnlikeTheWholeRating(), 0);
    const int64_t cityCells = int64_t{city.bounds().w} * city.bounds().h;
    // One building, then two far apart, then two side by side, of every
    // kind the generated city has (houses, agoras with vendors, the
    // palace, stores, services, walls): each leaves ruins that burn.
    for(int round = 0; round < 12; round++) {
        SCOPED_TRACE(round);
        const auto list = standing();
        ASSERT_GT(list.size(), 10u);
        const size_t at = (round * 37) % list.size();
        const int count = 1 + round % 3;
        std::vector<eBuilding*> fall{list[at]};
        if(count >= 2) fall.push_back(list[(at + list.size() / 2) % list.size()]);
        if(count >= 3) fall.push_back(list[(at + 1) % list.size()]);
        for(eBuilding* const b : fall) b->collapse();
        const auto areas = schedule();
        ASSERT_FALSE(areas.empty());
        for(const SDL_Rect& a : areas) {
            EXPECT_LT(4 * int64_t{a.w} * a.h, cityCells) << "a task over " << a.w << " x " << a.h;
        }
        EXPECT_EQ(cellsUnlikeTheWholeRating(), 0);
    }
    // The city played on meanwhile: fires, collapses and new houses.
    for(int i = 0; i < 600; i++) soak.step(50, true);
    EXPECT_EQ(cellsUnlikeTheWholeRating(), 0);
}

TEST_F(BoardHeatMapTest, ChangesOfTheWholeCityRateTheWholeCity) {
    const SDL_Rect bounds = city.bounds();
    const auto rated = [&](const std::vector<SDL_Rect>& areas) {
        return areas.size() == 1u && SDL_RectEquals(&areas[0], &bounds);
    };
    // Asked for by name.
    board.markHeatMapsDirty(city.id());
    EXPECT_TRUE(rated(schedule()));
    // A completed stage of a monument changes the sanctuaries' heat
    // everywhere.
    ASSERT_FALSE(standing().empty());
    standing().front()->collapse();
    city.incMonumentChanges();
    EXPECT_TRUE(rated(schedule()));
    // Many changes all over the city.
    const auto list = standing();
    for(size_t i = 0; i < list.size(); i += list.size() / 12) list[i]->collapse();
    EXPECT_TRUE(rated(schedule()));
    EXPECT_EQ(cellsUnlikeTheWholeRating(), 0);
    // Nothing changed: no task.
    EXPECT_TRUE(schedule().empty());
}

// Ratings finished out of order: an older rating delivered after a newer
// one leaves the cells the newer one wrote as it left them, whether the
// older one rated the whole city or only the cells a collapse reached. The
// older task waits behind a task that holds its worker until the newer one,
// on another worker, has been delivered.
TEST_F(BoardHeatMapTest, AnOlderRatingDeliveredLateKeepsOffNewerCells) {
    eThreadPool& pool = board.threadPool();
    ASSERT_GE(pool.workerCount(), 2);
    const auto radiates = [](const eBuilding* b) {
        return appealHeatGetter(b->type()).range > 0;
    };
    // The last heat-map task queued and its worker.
    const auto lastHeatTask = [&pool]() {
        int worker = -1;
        for(const auto& q : pool.queuedTasks()) {
            if(dynamic_cast<const eHeatMapTask*>(q.get())) worker = q.worker;
        }
        return worker;
    };
    for(const bool olderWhole : {true, false}) {
        SCOPED_TRACE(olderWhole ? "an older whole-city rating" : "an older local rating");
        // Two buildings that radiate, as close together as the city has.
        eBuilding* first = nullptr;
        eBuilding* second = nullptr;
        int best = INT_MAX;
        const auto list = standing();
        for(eBuilding* const a : list) {
            if(!radiates(a)) continue;
            for(eBuilding* const b : list) {
                if(b == a || !radiates(b)) continue;
                const SDL_Rect& ra = a->tileRect();
                const SDL_Rect& rb = b->tileRect();
                const int d = std::abs(ra.x - rb.x) + std::abs(ra.y - rb.y);
                if(d < best) {
                    best = d;
                    first = a;
                    second = b;
                }
            }
        }
        ASSERT_NE(second, nullptr);
        ASSERT_LE(best, 6);

        // Set on every way out of the round, so that no failure leaves a
        // worker held.
        const auto release = std::make_shared<std::atomic<bool>>(false);
        const struct eRelease {
            std::shared_ptr<std::atomic<bool>> flag;
            ~eRelease() { *flag = true; }
        } guard{release};
        board.clearPendingDeletes();
        board.incStateCounter();
        pool.setPaused(true);
        pool.queueTask(new eProbeTask(city.id(), 0, [release](eThreadBoard&) {
            while(!*release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }));
        const int held = pool.queuedTasks().back().worker;
        for(int i = 1; i < pool.workerCount(); i++) pool.queueTask(new eProbeTask(city.id(), 0));
        if(olderWhole) {
            board.markHeatMapsDirty(city.id());
        } else {
            first->collapse();
        }
        board.scheduleHeatMapTasks();
        ASSERT_EQ(lastHeatTask(), held);
        // The next step: the second building falls, rated on another worker.
        board.clearPendingDeletes();
        board.incStateCounter();
        second->collapse();
        board.scheduleHeatMapTasks();
        const int other = lastHeatTask();
        ASSERT_NE(other, held);
        ASSERT_NE(other, -1);
        pool.setPaused(false);
        // Every task but the held one and the older rating finishes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while(pool.finishedTaskCount() < pool.workerCount() &&
              std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(pool.finishedTaskCount(), pool.workerCount());
        pool.handleFinished();
        *release = true;
        board.waitForWorkers();
        EXPECT_EQ(cellsUnlikeTheWholeRating(), 0);
    }
}

} // namespace
