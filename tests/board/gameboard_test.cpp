/*
 * Checks the game board as the owner of tiles, cities, buildings, characters, missiles and events.
 * The tests build small boards, place objects through two helpers and then look at the board's
 * lists, since objects enter and leave those lists as they are created and destroyed. Much of it
 * concerns order: deletion is queued and carried out by clearPendingDeletes(), and clearing or
 * destroying the board must empty its lists before the objects in them go. The rest covers turned
 * views, mine regions, city tiles and the passing of heat map results from tasks to the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/eheatmaptask.h"
#include "board/erandom.h"
#include "boardtestutil.h"
#include "buildings/ebuilding.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/eroad.h"
#include "campaign/eepisodegoal.h"
#include "characters/soldiers/esoldierbanner.h"
#include "characters/boats/etrireme.h"
#include "characters/missiles/ewavemissile.h"
#include "text/emessagetype.h"

namespace {
// Puts a one-tile building on the board and links both sides: the building knows its tile, and the
// tile points back at it. The city is read from the tile, so the tile's city must be set
// beforehand. Callers may drop the result, as the building stays alive through its place on the
// tile.
std::shared_ptr<eBuilding> place(eGameBoard& board, eTile* tile, eBuildingType type) {
    auto b = makeSelfRef<eBuilding>(&board, type, 1, 1, tile->cityId());
    b->setCentreTile(tile);
    b->setTileRect({tile->x(), tile->y(), 1, 1});
    b->addUnderTile(tile);
    tile->setBuilding(b);
    return b;
}

std::shared_ptr<eTestCharacter> putCharacter(eGameBoard& board, eTile* tile) {
    auto c = makeSelfRef<eTestCharacter>(&board);
    // Joining the tile is what keeps the character alive when a caller stores just a weak pointer
    // to the result.
    c->changeTile(tile);
    return c;
}

// Reference: the recursive depth-first region walk.
void collectRecursive(eTileRegion& region, eTile* tile, eTerrain terrain) {
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            eTile* const n = tile->tileRel(dx, dy);
            if(!n || n->terrain() != terrain) continue;
            // The region itself serves as the record of visited tiles. The start tile is not added
            // up front: it joins when the walk meets it, at offset 0,0 or from a neighbour, so
            // tiles checked earlier may stand before it unless the caller puts it in first.
            if(std::find(region.begin(), region.end(), n) != region.end()) continue;
            region.push_back(n);
            collectRecursive(region, n, terrain);
        }
    }
}

// An object whose destruction queues another one.
class eChainObject : public eObject {
public:
    eChainObject(eGameBoard* board, int* destroyed) : eObject(board), mDestroyed(destroyed) {}
    ~eChainObject() override {
        (*mDestroyed)++;
        // Runs while the board is already freeing this object, so the queue grows during the
        // flush. The member is still valid here, because members are released after the
        // destructor's body; the queue must take its own hold on the object before that.
        if(next) next->deleteLater();
    }
    std::shared_ptr<eObject> next;

private:
    int* mDestroyed;
};
}

TEST(eGameBoardTest, NewBoardDefaults) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    EXPECT_EQ(board->date().day, 1);
    EXPECT_EQ(board->date().month, 0);
    EXPECT_EQ(board->date().year, -1500);
    EXPECT_EQ(board->rotation(), 0);
    EXPECT_TRUE(board->fogOfWar());
    EXPECT_DOUBLE_EQ(board->wageMultiplier(), 1.0);
    EXPECT_FALSE(board->editorMode());
    EXPECT_FALSE(board->episodeLost());
    EXPECT_TRUE(board->terrainChanged());
    EXPECT_TRUE(board->alive());
    EXPECT_EQ(board->currentDistrict(), -1);
    EXPECT_EQ(board->cityUpdateTime(), 10000);
    EXPECT_EQ(board->highestYear(), -100000);
    EXPECT_EQ(board->width(), 0);
    EXPECT_EQ(board->height(), 0);
    EXPECT_EQ(board->tileAtCell(0, 0), nullptr);
    // No worker threads run until the board is given a size and tasks.
    EXPECT_EQ(board->threadPool().workerCount(), 0);

    const auto& prices = board->prices();
    ASSERT_EQ(prices.size(), 20u);
    for(int bit = 0; bit < 20; bit++) {
        // Goods are single bits, so 20 goods are the values from 1 << 0 to 1 << 19, and each has
        // to have a price of its own.
        const eResourceType type(1 << bit);
        ASSERT_EQ(prices.count(type), 1u) << bit;
        EXPECT_EQ(prices.at(type), eResourceType::defaultPrice(type));
    }
    EXPECT_EQ(prices.at(eResourceType::urchin), 36);
    EXPECT_EQ(prices.at(eResourceType::sculpture), 640);
}

TEST(eGameBoardTest, MessageHandlerHasANoOpDefault) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    ASSERT_TRUE(static_cast<bool>(board->messageHandler()));
    eEventData data(0, -1, -1);
    eMessageType message;
    board->messageHandler()(data, message);

    int calls = 0;
    board->setMessageHandler([&](eEventData&, eMessageType&) { calls++; });
    board->messageHandler()(data, message);
    EXPECT_EQ(calls, 1);
    // Passing null brings back a handler that can be called and does nothing, so callers need no
    // check. The event handler and the tile test below do start out empty.
    board->setMessageHandler(nullptr);
    board->messageHandler()(data, message);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(static_cast<bool>(board->eventHandler()));
    EXPECT_FALSE(static_cast<bool>(board->tileVisible()));
}

TEST(eGameBoardTest, ResizeAndCellLookUps) {
    // Odd sizes and a single tile are included because rows are staggered and halving them rounds.
    const struct {
        int columns, rows;
    } sizes[] = {{10, 20}, {7, 9}, {1, 1}, {3, 2}};
    for(const auto& s : sizes) {
        auto board = makeTestBoard(s.columns, s.rows);
        EXPECT_EQ(board->width(), s.columns);
        EXPECT_EQ(board->height(), s.rows);
        eTile* const last = board->tileAtCell(s.columns - 1, s.rows - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->column(), s.columns - 1);
        EXPECT_EQ(last->row(), s.rows - 1);
        // Goes from the cell to the tile's x and y and back, which checks that the two coordinate
        // systems agree at the far corner.
        EXPECT_EQ(tileAtXY(board.get(), last->x(), last->y()), last);
        EXPECT_EQ(board->tileAtCell(s.columns, 0), nullptr);
        EXPECT_EQ(board->tileAtCell(0, s.rows), nullptr);
        EXPECT_EQ(board->tileAtCell(-1, 0), nullptr);
        EXPECT_EQ(board->tileAtCell(0, -1), nullptr);
        // The heat map and the thread pool keep sizes of their own and must follow each resize.
        EXPECT_EQ(board->heatMap().width(), s.columns);
        EXPECT_EQ(board->heatMap().height(), s.rows);
        EXPECT_EQ(board->threadPool().columns(), s.columns);
        EXPECT_EQ(board->threadPool().rows(), s.rows);
        EXPECT_TRUE(board->terrainChanged());
    }

    auto board = makeTestBoard(4, 6);
    // Lowered first, so that the flag seen after the resize can only have been raised by it.
    board->clearTerrainChanged();
    board->resize(0, 0);
    EXPECT_EQ(board->width(), 0);
    EXPECT_EQ(board->tileAtCell(0, 0), nullptr);
    EXPECT_TRUE(board->terrainChanged());
    // A negative side counts as 0, while the other side is kept: the board is then 5 high without
    // having any tiles.
    board->resize(-3, 5);
    EXPECT_EQ(board->width(), 0);
    EXPECT_EQ(board->height(), 5);
}

TEST(eGameBoardTest, ResizeEmptiesCitiesPlayersAndGoals) {
    auto board = makeTestBoard(6, 8);
    addTestCity(*board, 0);
    board->players().push_back(std::make_shared<eBoardPlayer>(0, board.get()));
    board->goals().push_back(std::make_shared<eEpisodeGoal>());
    board->earthquakes().push_back(std::make_shared<eGameBoard::eEarthquake>());
    board->lavaFlows().push_back(std::make_shared<eGameBoard::eLavaFlow>());
    // Looking up a missing key creates the entry, which gives the resize something to remove.
    board->yearlyRequesters()[0];
    // Resizing to the same size is not skipped; it still starts the board afresh.
    board->resize(6, 8);
    EXPECT_TRUE(board->cities().empty());
    EXPECT_TRUE(board->activeCities().empty());
    EXPECT_TRUE(board->players().empty());
    EXPECT_TRUE(board->goals().empty());
    EXPECT_TRUE(board->earthquakes().empty());
    EXPECT_TRUE(board->lavaFlows().empty());
    EXPECT_TRUE(board->yearlyRequesters().empty());
}

TEST(eGameBoardTest, TileAtView) {
    auto board = makeTestBoard(10, 20);
    const int w = 10;
    const int h = 20;
    const struct {
        int rotation, a, b, column, row;
    } cases[] = {{0, 3, 5, 3, 5},           {2, 0, 0, w - 1, h - 1}, {2, 2, 3, w - 3, h - 4},
                 {1, 0, 0, 0, h - 2},       {1, 2, 5, 2, h - 4 - 2 - 1},
                 {3, 0, 0, w - 1, 0},       {3, 4, 3, w - 2 - 1, 9}};
    for(const auto& c : cases) {
        board->setRotation(c.rotation);
        EXPECT_EQ(board->tileAtView(c.a, c.b), board->tileAtCell(c.column, c.row))
            << "rotation " << c.rotation << " cell " << c.a << "," << c.b;
    }
    board->setRotation(1);
    // b rem 2 keeps the sign of b: view row -1 in rotation 1 is row h - 2a - 1.
    EXPECT_EQ(board->tileAtView(1, -1), board->tileAtCell(0, h - 3));
}

TEST(eGameBoardTest, ForEachTileInViewVisitsEveryTileOnce) {
    const struct {
        int columns, rows;
    } sizes[] = {{10, 20}, {7, 9}, {1, 1}, {4, 5}};
    for(const auto& s : sizes) {
        auto board = makeTestBoard(s.columns, s.rows);
        for(int rotation = 0; rotation < 4; rotation++) {
            board->setRotation(rotation);
            std::vector<eTile*> visited;
            board->forEachTileInView([&](eTile* t) { visited.push_back(t); });
            EXPECT_EQ(static_cast<int>(visited.size()), s.columns * s.rows)
                << s.columns << "x" << s.rows << " rotation " << rotation;
            // The count alone could hide a tile visited twice in place of a missed one; together
            // with the set it proves one visit for each tile.
            std::set<eTile*> unique(visited.begin(), visited.end());
            EXPECT_EQ(unique.size(), visited.size());
        }
    }
    // Rotation 0 walks rows, then columns.
    auto board = makeTestBoard(3, 2);
    std::vector<std::pair<int, int>> order;
    board->forEachTileInView([&](eTile* t) { order.emplace_back(t->column(), t->row()); });
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0},
                                                       {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(order, expected);
    // Rotation 2 walks them backwards.
    board->setRotation(2);
    order.clear();
    board->forEachTileInView([&](eTile* t) { order.emplace_back(t->column(), t->row()); });
    // Turning the recorded order around lets it be compared with the list for rotation 0.
    std::reverse(order.begin(), order.end());
    EXPECT_EQ(order, expected);
}

TEST(eGameBoardTest, BuildingsRegisterWhileTheBoardLives) {
    auto board = makeTestBoard(6, 8);
    addTestCity(*board, 1);
    eTile* const t = board->tileAtCell(2, 2);
    // Must come before place(), which copies the tile's city into the building.
    t->setCityId(1);
    {
        auto house = place(*board, t, eBuildingType::commonHouse);
        // A road is listed among the buildings but not among those that are ticked, hence 2
        // entries against 1 below.
        auto road = makeSelfRef<eRoad>(board.get(), 1);
        EXPECT_EQ(board->buildings().size(), 2u);
        ASSERT_EQ(board->tickedBuildings().size(), 1u);
        EXPECT_EQ(board->tickedBuildings()[0], house.get());
        EXPECT_EQ(board->buildingAt(t->x(), t->y()), house.get());
        // Creating a building marks its city's heat map as out of date.
        EXPECT_EQ(board->heatMapsDirty().count(1), 1u);
        // Erasing takes the building off its tile at once, but the object itself waits in the
        // queue, so pointers to it remain usable until the queue is cleared.
        house->erase();
        EXPECT_EQ(t->building(), nullptr);
        EXPECT_EQ(board->pendingDeletes().size(), 1u);
        EXPECT_TRUE(house->deleted());
    }
    // The road lost its last owner at the end of the block and left the list. The house is still
    // held by the queue, so it is the one that remains.
    EXPECT_EQ(board->buildings().size(), 1u);
    board->clearPendingDeletes();
    EXPECT_TRUE(board->buildings().empty());
    EXPECT_TRUE(board->tickedBuildings().empty());
    EXPECT_EQ(board->buildingAt(-10, 0), nullptr);
}

TEST(eGameBoardTest, PendingDeletesFreeChainsInOneCall) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    int destroyed = 0;
    {
        auto first = makeSelfRef<eChainObject>(board.get(), &destroyed);
        auto second = makeSelfRef<eChainObject>(board.get(), &destroyed);
        first->next = second;
        first->deleteLater();
        // Queuing the same object twice leaves a single entry, so it is freed once.
        first->deleteLater();
        EXPECT_EQ(board->pendingDeletes().size(), 1u);
    }
    // The queue holds the first object, which in turn holds the second, so neither goes when the
    // local pointers do.
    EXPECT_EQ(destroyed, 0);
    // The second object is queued while the first is being destroyed, so the flush has to go on
    // until the queue is empty and not stop at the entries it began with.
    board->clearPendingDeletes();
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(board->pendingDeletes().empty());
}

TEST(eGameBoardTest, ClearReleasesCitiesAfterEmptyingTheList) {
    auto board = makeTestBoard(6, 8);
    eBoardCity* const city = addTestCity(*board, 0);
    addTestCity(*board, 1);
    board->activeCities().push_back(city);
    auto event = std::make_shared<eTestEvent>(0, board.get());
    int citiesSeen = -1;
    // Runs when the city lets go of the event and records how many cities the board lists at that
    // moment. The start value of -1 tells a callback that did not run from one that saw 0.
    event->onDestroy = [&]() { citiesSeen = static_cast<int>(board->cities().size()); };
    board->addCityEvent(event);
    // Leaves the city's side as the event's only owner, so the callback fires during clear() and
    // not at the end of the test.
    event.reset();

    auto hippodrome = std::make_shared<eHippodrome>(0, board.get());
    city->hippodromes().push_back(hippodrome);

    eTile* const t = board->tileAtCell(1, 1);
    // Held weakly, so the later check that it has expired proves that the board side released it.
    std::weak_ptr<eCharacter> walker = putCharacter(*board, t);
    EXPECT_EQ(t->characters().size(), 1u);
    EXPECT_EQ(board->characters().size(), 1u);

    board->clear();
    EXPECT_EQ(citiesSeen, 0);
    EXPECT_TRUE(board->cities().empty());
    EXPECT_TRUE(board->activeCities().empty());
    EXPECT_TRUE(walker.expired());
    EXPECT_TRUE(board->characters().empty());
    EXPECT_TRUE(board->pendingDeletes().empty());
    EXPECT_FALSE(hippodrome->isRacing());
    // The city's reference is gone and just the local one is left.
    EXPECT_EQ(hippodrome.use_count(), 1);
    EXPECT_EQ(board->width(), 0);
    EXPECT_EQ(board->tileAtCell(1, 1), nullptr);
}

// The board's end frees what stands on it before its cities go: a city
// event, released with its city, finds the board no longer alive, no city
// left and the walkers out of every list they join (the buildings, going
// with a board that is no longer alive, leave its lists to die with it);
// and nothing the board held outlives it.
TEST(eGameBoardTest, DestroyingAPopulatedBoard) {
    auto board = makeTestBoard(8, 10);
    // Gives each tile to city 0, so that the buildings placed below belong to it as well.
    board->assignAllTilesToCity(0);
    eBoardCity* const city = addTestCity(*board, 0);
    std::vector<std::weak_ptr<eStdSelfRef>> held;
    // Columns 0, 2, 4 and 6 each get one building, one walker and one soldier, which makes 4
    // buildings, 8 characters and 4 archer targets.
    for(int c = 0; c < 8; c += 2) {
        eTile* const t = board->tileAtCell(c, 3);
        held.push_back(place(*board, t, eBuildingType::granary));
        held.push_back(putCharacter(*board, t));
        // Of a kind the archers shoot at, and hostile to the city.
        const auto soldier = makeSelfRef<eTestCharacter>(board.get(), 44);
        soldier->changeTile(t);
        // This list holds plain pointers, so a character has to be taken out of it before it is
        // freed.
        city->hostileCharacters().push_back(soldier.get());
        held.push_back(soldier);
    }
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    banner->setCityId(0);
    city->registerBanner(banner);
    board->selectSoldierBanner(banner.get());
    held.push_back(banner);
    // The weak pointer in held is all the test keeps; the city's lists now carry the banner.
    banner.reset();
    ASSERT_EQ(board->buildings().size(), 4u);
    ASSERT_EQ(board->characters().size(), 8u);
    ASSERT_EQ(board->archerTargetKinds().size(), 4u);
    ASSERT_EQ(board->selectedBanners().size(), 1u);

    struct eSeen {
        // The defaults are the opposite of what is expected, so a field the callback failed to
        // fill would not pass by chance.
        bool alive = true;
        size_t cities = 1, characters = 1, archerTargets = 1, actions = 1;
    };
    std::optional<eSeen> seen;
    auto event = std::make_shared<eTestEvent>(0, board.get());
    // A plain pointer is used because a shared one inside the callback would keep the board alive
    // through its own city and event, and the reset below would then free nothing.
    eGameBoard* const raw = board.get();
    event->onDestroy = [&seen, raw]() {
        seen = eSeen{raw->alive(),
                     raw->cities().size(),
                     raw->characters().size(),
                     raw->archerTargetKinds().size(),
                     raw->characterActions().size()};
    };
    board->addCityEvent(event);
    event.reset();

    // Drops the last owner, so the whole teardown, including the event's callback, takes place
    // within this call.
    board.reset();
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->alive);
    EXPECT_EQ(seen->cities, 0u);
    EXPECT_EQ(seen->characters, 0u);
    EXPECT_EQ(seen->archerTargets, 0u);
    EXPECT_EQ(seen->actions, 0u);
    // The index tells which object survived: each column adds its building, walker and soldier in
    // turn, so 4 is the walker in column 2, and 12 is the banner.
    for(size_t i = 0; i < held.size(); i++) EXPECT_TRUE(held[i].expired()) << i;
}

TEST(eGameBoardTest, ClearingFreesEveryMissileWithTheListEmptiedAtOnce) {
    // Effects on every tile go with the tiles; one held elsewhere outlives
    // the clear and finds no list to leave when it goes.
    auto board = makeTestBoard(20, 40);
    std::vector<std::weak_ptr<eMissile>> waves;
    for(int c = 0; c < 20; c++) {
        for(int r = 0; r < 40; r++) {
            const eTile* const t = board->tileAtCell(c, r);
            const std::vector<eMissile::ePoint> points{
                    {double(t->x()), double(t->y()), 0.}, {double(t->x() + 1), double(t->y()), 0.}};
            const auto m = makeSelfRef<eWaveMissile>(board.get(), points);
            // Advancing by no time sets the wave up at the start of its path. The local pointer
            // ends with each pass, yet all 20 * 40 = 800 waves are still registered after the
            // loops, so it is the board side that holds them.
            m->incTime(0);
            waves.push_back(m);
        }
    }
    // Index 7 is the wave of column 0, row 7, as the rows run in the inner loop.
    const std::shared_ptr<eMissile> held = waves[7].lock();
    ASSERT_EQ(board->missiles().size(), 800u);
    board->clear();
    EXPECT_TRUE(board->missiles().empty());
    EXPECT_EQ(std::count_if(waves.begin(), waves.end(),
                            [](const std::weak_ptr<eMissile>& w) { return !w.expired(); }),
              1);
    // The tile has been freed, so the surviving wave must no longer point at it.
    EXPECT_EQ(held->tile(), nullptr);
}

TEST(eGameBoardTest, MineRegions) {
    auto board = makeTestBoard(10, 20);
    // Four mutually adjacent marble tiles surrounded by dry ground.
    for(const auto& [x, y] : {std::pair{6, 0}, {7, 0}, {6, 1}, {7, 1}}) {
        tileAtXY(board.get(), x, y)->setTerrain(eTerrain::marble);
    }
    // A lone black marble tile and a pair touching at a corner.
    tileAtXY(board.get(), 12, 2)->setTerrain(eTerrain::blackMarble);
    tileAtXY(board.get(), 3, -1)->setTerrain(eTerrain::blackMarble);
    // This tile and the one at 3,-1 share just a corner. Diagonal neighbours count as connected,
    // so they form one region of 2.
    tileAtXY(board.get(), 4, 0)->setTerrain(eTerrain::blackMarble);
    board->rebuildFirstMineRegions();
    board->rebuildSecondMineRegions();
    ASSERT_EQ(board->firstMineRegions().size(), 1u);
    EXPECT_EQ(board->firstMineRegions()[0].size(), 4u);
    ASSERT_EQ(board->secondMineRegions().size(), 2u);
    std::vector<size_t> sizes;
    for(const auto& r : board->secondMineRegions()) sizes.push_back(r.size());
    // The regions come in the order in which the view meets them, which is not what is tested
    // here, so the sizes are sorted before comparing.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2}));
    // Rebuilding replaces the old list.
    board->rebuildFirstMineRegions();
    EXPECT_EQ(board->firstMineRegions().size(), 1u);
}

TEST(eGameBoardTest, RegionOrderMatchesTheRecursiveWalk) {
    // A fixed seed gives the same map in each run, so a failure can be repeated.
    seedRandom(12345);
    auto board = makeTestBoard(12, 24);
    for(int c = 0; c < 12; c++) {
        for(int r = 0; r < 24; r++) {
            // Leaves about one tile in three as it was, which breaks the marble into regions with
            // winding outlines, where the order of the walk shows.
            if(randomInt() % 3 != 0) board->tileAtCell(c, r)->setTerrain(eTerrain::marble);
        }
    }
    board->rebuildFirstMineRegions();
    std::set<eTile*> seen;
    std::vector<eTileRegion> expected;
    board->forEachTileInView([&](eTile* t) {
        // Tiles already gathered into a region are skipped, so a region begins at the first of its
        // tiles that the view meets.
        if(t->terrain() != eTerrain::marble || seen.count(t)) return;
        eTileRegion region;
        collectRecursive(region, t, eTerrain::marble);
        seen.insert(region.begin(), region.end());
        expected.push_back(region);
    });
    // Compares the order of the regions and of the tiles inside them, not just which tiles belong
    // together.
    EXPECT_EQ(board->firstMineRegions(), expected);

    // collectRegion continues a region it is given.
    eTileRegion partial;
    eTile* const start = expected.front().front();
    partial.push_back(start);
    collectRegion(partial, start);
    // Both walks are given the start tile in advance, so it stands first in both. In the loop
    // above it may come later.
    eTileRegion reference{start};
    collectRecursive(reference, start, eTerrain::marble);
    EXPECT_EQ(partial, reference);
}

TEST(eGameBoardTest, RegionAsLargeAsTheMap) {
    // One region of 80000 tiles. A recursive walk could go that many calls deep and run out of
    // stack, and searching the whole region for each of nine neighbours would take far too long,
    // so the board's walk must do neither.
    auto board = makeTestBoard(200, 400);
    for(int c = 0; c < 200; c++) {
        for(int r = 0; r < 400; r++) board->tileAtCell(c, r)->setTerrain(eTerrain::marble);
    }
    board->rebuildFirstMineRegions();
    ASSERT_EQ(board->firstMineRegions().size(), 1u);
    EXPECT_EQ(board->firstMineRegions()[0].size(), 200u * 400u);
}

TEST(eGameBoardTest, RefillMineRegion) {
    auto board = makeTestBoard(10, 20);
    eTileRegion region;
    for(const auto& [x, y] : {std::pair{6, 0}, {7, 0}, {6, 1}, {7, 1}, {8, 1}}) {
        eTile* const t = tileAtXY(board.get(), x, y);
        t->setTerrain(eTerrain::marble);
        region.push_back(t);
    }
    // Resource left somewhere: nothing changes.
    for(eTile* const t : region) t->setResource(0);
    // A single tile with something left, 3 here, keeps the whole region from being refilled.
    region[4]->setResource(3);
    refillMineRegion(region);
    EXPECT_EQ(region[0]->resource(), 0);

    // Dug out to level 2: the deepest tiles get 100.
    region[4]->setResource(0);
    // Two tiles share the deepest level of 2 and both get 100, while the tiles at level 0 get
    // nothing.
    region[1]->setMinedLevel(2);
    region[2]->setMinedLevel(2);
    refillMineRegion(region);
    EXPECT_EQ(region[1]->resource(), 100);
    EXPECT_EQ(region[2]->resource(), 100);
    EXPECT_EQ(region[0]->resource(), 0);

    // Deepest level 1: only tiles whose neighbours are all marble and mined
    // as deep get 1.
    for(eTile* const t : region) {
        t->setResource(0);
        t->setMinedLevel(0);
    }
    // This tile is the deepest, at level 1, but it has neighbours that are not marble or not
    // mined, so it stays empty.
    region[0]->setMinedLevel(1);
    refillMineRegion(region);
    EXPECT_EQ(region[0]->resource(), 0);
    eTile* const centre = tileAtXY(board.get(), 12, 0);
    // The region lists the centre alone although its neighbours are made marble too. The check
    // looks at the tiles around it, whether or not they are in the list.
    eTileRegion inner{centre};
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) centre->tileRel(dx, dy)->setTerrain(eTerrain::marble);
    }
    centre->setResource(0);
    centre->setMinedLevel(1);
    // A shallower neighbour is the pit's wall.
    refillMineRegion(inner);
    EXPECT_EQ(centre->resource(), 0);
    for(int dx = -1; dx <= 1; dx++) {
        // The offsets include 0,0, so the centre is set along with its eight neighbours, and all
        // nine are now at level 1.
        for(int dy = -1; dy <= 1; dy++) centre->tileRel(dx, dy)->setMinedLevel(1);
    }
    // Lower ground around does not matter.
    centre->setAltitude(2);
    refillMineRegion(inner);
    EXPECT_EQ(centre->resource(), 1);
    // An empty region has no deepest tile and must be accepted without effect.
    refillMineRegion({});
}

TEST(eGameBoardTest, CityTilesAndBounds) {
    auto board = makeTestBoard(10, 20);
    eBoardCity* const a = addTestCity(*board, 0);
    eBoardCity* const b = addTestCity(*board, 1);
    for(int c = 2; c <= 4; c++) {
        // Writes to the tiles alone. The cities do not learn of it until updateCityTiles() gathers
        // their lists.
        for(int r = 5; r <= 6; r++) board->tileAtCell(c, r)->setCityId(0);
    }
    board->updateCityTiles();
    ASSERT_EQ(a->tiles().size(), 6u);
    EXPECT_EQ(a->bounds().x, 2);
    EXPECT_EQ(a->bounds().y, 5);
    // Bounds count cells inclusively: columns 2 to 4 give a width of 4 - 2 + 1 = 3 and rows 5 to 6
    // a height of 2.
    EXPECT_EQ(a->bounds().w, 3);
    EXPECT_EQ(a->bounds().h, 2);
    EXPECT_TRUE(b->tiles().empty());
    EXPECT_EQ(b->bounds().w, 0);
    EXPECT_EQ(a->tiles().front(), board->tileAtCell(2, 5));

    // This call refreshes the lists and bounds by itself, both for the city that gains tiles and
    // for the one that loses them.
    board->assignAllTilesToCity(1);
    EXPECT_TRUE(a->tiles().empty());
    EXPECT_EQ(a->bounds().w, 0);
    EXPECT_EQ(b->tiles().size(), 200u);
    EXPECT_EQ(b->bounds().w, 10);
    EXPECT_EQ(b->bounds().h, 20);
}

TEST(eGameBoardTest, CityTilesFollowTheViewInEveryRotation) {
    // Odd sizes, so that the edge cells of the turned views take part.
    auto board = makeTestBoard(7, 9);
    eBoardCity* const a = addTestCity(*board, 0);
    eBoardCity* const b = addTestCity(*board, 1);
    for(int c = 0; c < 7; c++) {
        for(int r = 0; r < 9; r++) {
            // Scatters the tiles over both cities and neutral ground: cell 1,1 gives 4 % 4 = 0 and
            // goes to city 0, cell 1,2 gives 5 % 4 = 1 and 3 % 3 = 0 and goes to city 1.
            board->tileAtCell(c, r)->setCityId((c * 3 + r) % 4 == 0 ? 0 : (c + r) % 3 == 0 ? 1 : -1);
        }
    }
    for(int rotation = 0; rotation < 4; rotation++) {
        board->setRotation(rotation);
        // The lists follow the order of the view, so they have to be gathered again after each
        // turn.
        board->updateCityTiles();
        for(eBoardCity* const city : {a, b}) {
            std::vector<eTile*> expected;
            board->forEachTileInView([&](eTile* t) {
                if(t->cityId() == city->id()) expected.push_back(t);
            });
            EXPECT_EQ(city->tiles(), expected) << "rotation " << rotation;
        }
    }
}

TEST(eGameBoardTest, ResizeKeepingTiles) {
    auto board = makeTestBoard(6, 8);
    addTestCity(*board, 0);
    board->assignAllTilesToCity(0);
    eTile* const kept = board->tileAtCell(2, 3);
    eTile* const doomed = board->tileAtCell(5, 7);
    std::weak_ptr<eCharacter> walker = putCharacter(*board, doomed);
    std::weak_ptr<eBuilding> house = place(*board, doomed, eBuildingType::commonHouse);

    // Narrows the board from 6 to 4 columns and lengthens it from 8 to 10 rows, so the same call
    // both drops tiles and adds them. Cell 5,7 falls outside.
    board->resizeKeepingTiles(4, 10);
    EXPECT_EQ(board->width(), 4);
    EXPECT_EQ(board->height(), 10);
    EXPECT_EQ(board->tileAtCell(2, 3), kept);
    EXPECT_EQ(board->tileAtCell(5, 7), nullptr);
    // What stood on a dropped tile is queued and not freed on the spot, so the queue is cleared
    // before the weak pointers are checked.
    board->clearPendingDeletes();
    EXPECT_TRUE(walker.expired());
    EXPECT_TRUE(house.expired());
    EXPECT_TRUE(board->characters().empty());
    // New tiles are linked like the old ones.
    for(int c = 0; c < 4; c++) {
        for(int r = 0; r < 10; r++) {
            eTile* const t = board->tileAtCell(c, r);
            ASSERT_NE(t, nullptr);
            // At the border both sides of the comparison are null, so this also checks that edge
            // tiles have no link to a dropped tile.
            EXPECT_EQ(t->bottomRight(), tileAtXY(board.get(), t->x() + 1, t->y()));
            EXPECT_EQ(t->bottomLeft(), tileAtXY(board.get(), t->x(), t->y() + 1));
        }
    }
    // Kept tiles keep their city; new ones are neutral.
    EXPECT_EQ(board->boardCity(0)->tiles().size(), 4u * 8u);
    EXPECT_EQ(board->tileAtCell(1, 9)->cityId(), -1);
    EXPECT_EQ(board->heatMap().width(), 4);
}

TEST(eGameBoardTest, HeatMapBookkeeping) {
    auto editor = makeTestBoard(4, 6);
    editor->setEditorMode(true);
    // In editor mode the request is ignored, so no heat map work piles up there.
    editor->markHeatMapsDirty(0);
    EXPECT_TRUE(editor->heatMapsDirty().empty());

    auto board = makeTestBoard(10, 20);
    eBoardCity* const city = addTestCity(*board, 0);
    for(int c = 2; c <= 4; c++) {
        for(int r = 5; r <= 6; r++) board->tileAtCell(c, r)->setCityId(0);
    }
    // The task takes its area from the city's bounds, so these must be up to date before it is
    // scheduled.
    board->updateCityTiles();
    board->markHeatMapsDirty(0);
    board->markHeatMapsDirty(7); // no such city
    // Moves the counter from 0 to 1, the stamp that the task is expected to carry.
    board->incStateCounter();
    // Keep the task in the queue so the test can look at it; the closing
    // waitForWorkers lifts the pause.
    board->threadPool().setPaused(true);
    // Empties the set of marked cities, but queues just one task, because id 7 has no city on the
    // board.
    board->scheduleHeatMapTasks();
    EXPECT_TRUE(board->heatMapsDirty().empty());
    ASSERT_EQ(board->threadPool().queuedTaskCount(), 1);
    // A plain pointer into the queue, which stays valid while the pool is paused and the task has
    // not been taken.
    auto* const task = dynamic_cast<eHeatMapTask*>(board->threadPool().queuedTasks()[0].get());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->cityId(), 0);
    EXPECT_EQ(task->changeMask(), 4);
    EXPECT_EQ(task->stamp(), 1);
    EXPECT_EQ(task->area().x, city->bounds().x);
    EXPECT_EQ(task->area().w, city->bounds().w);
    EXPECT_EQ(task->area().h, city->bounds().h);

    // Delivering the result copies the city's cells into the board's map.
    eHeatMap& map = task->map();
    // The test fills in the result by hand over the whole board, as if the task had run. Cell c,r
    // gets c * 100 + r, so 2,5 holds 205.
    map.reset(0, 0, 10, 20);
    for(int c = 0; c < 10; c++) {
        for(int r = 0; r < 20; r++) {
            auto& cell = map.cell(c, r);
            cell.heat = c * 100 + r;
            cell.set = true;
        }
    }
    // Cell 3,5 belongs to the city, but being marked as outside keeps it from being copied.
    map.cell(3, 5).outside = true;
    task->finish();
    EXPECT_DOUBLE_EQ(board->heatMap().heatAt(2, 5), 205.);
    EXPECT_TRUE(board->heatMap().cell(2, 5).set);
    EXPECT_FALSE(board->heatMap().cell(3, 5).set);
    EXPECT_DOUBLE_EQ(board->heatMap().heatAt(0, 0), 0.);
    // The result was set here too, but the tile is not the city's, so the board's cell stays
    // unset.
    EXPECT_FALSE(board->heatMap().cell(0, 0).set);

    // A task finished after its city is gone changes nothing.
    board->cities().clear();
    // A changed value makes a second delivery visible: had it been copied, the board would show 1
    // and not 205.
    map.cell(2, 5).heat = 1.;
    task->finish();
    EXPECT_DOUBLE_EQ(board->heatMap().heatAt(2, 5), 205.);
    board->waitForWorkers();
}

TEST(eGameBoardTest, SelectionsAndCharacters) {
    auto board = makeTestBoard(6, 8);
    eBoardCity* const city = addTestCity(*board, 2);
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    banner->setCityId(2);
    // The banner goes into the city's two lists by hand. The board has no list of its own to fill
    // for it: soldierBanners() finds it through the city.
    city->banners().push_back(banner);
    city->ownBanners().push_back(banner);
    EXPECT_EQ(board->soldierBanners().size(), 1u);
    board->selectSoldierBanner(banner.get());
    EXPECT_TRUE(banner->isSelected());
    EXPECT_EQ(board->selectedBanners().size(), 1u);
    board->clearSelectedSoldierBanners();
    EXPECT_FALSE(banner->isSelected());
    EXPECT_TRUE(board->selectedBanners().empty());

    board->selectSoldierBanner(banner.get());
    std::weak_ptr<eSoldierBanner> weak = banner;
    eSoldierBanner* const raw = banner.get();
    // From here the city's lists are the banner's only owners, while the selection refers to it
    // without keeping it alive.
    banner.reset();
    // Has to drop the selection as well as both city lists, since the banner is freed in the
    // process and a selected entry would be left pointing at nothing.
    board->removeSoldierBanner(raw);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(city->banners().empty());
    EXPECT_TRUE(city->ownBanners().empty());
    EXPECT_TRUE(board->selectedBanners().empty());
    EXPECT_TRUE(board->soldierBanners().empty());

    // Only commandable boats can be selected.
    auto walker = putCharacter(*board, board->tileAtCell(1, 1));
    auto boat = makeSelfRef<eTrireme>(board.get());
    board->selectCharacter(walker.get());
    // A newly made trireme is not taken into the selection either, and null is ignored.
    board->selectCharacter(boat.get());
    board->selectCharacter(nullptr);
    EXPECT_TRUE(board->selectedCharacters().empty());
    EXPECT_FALSE(walker->selected());

    // Unregistering takes the character out of every list; null was in
    // none of them.
    city->hostileCharacters().push_back(walker.get());
    // The result tells whether the character was registered, so a second call for the same one
    // returns false and changes nothing. The walker itself lives on through the local pointer.
    EXPECT_TRUE(board->unregisterCharacter(walker.get()));
    EXPECT_TRUE(city->hostileCharacters().empty());
    EXPECT_FALSE(board->unregisterCharacter(walker.get()));
    // The one that remains is the boat.
    EXPECT_EQ(board->characters().size(), 1u);
    EXPECT_FALSE(board->unregisterCharacter(nullptr));
    EXPECT_EQ(board->characters().size(), 1u);
}

TEST(eGameBoardTest, CityEventsAndDistricts) {
    auto board = makeTestBoard(4, 6);
    eBoardCity* const city = addTestCity(*board, 3);
    auto event = std::make_shared<eTestEvent>(3, board.get());
    board->addCityEvent(event);
    ASSERT_EQ(city->rootEvents().size(), 1u);
    EXPECT_EQ(city->rootEvents()[0], event);
    // The board's event list takes in the events held by its cities.
    EXPECT_EQ(board->events().size(), 1u);

    // There is no city 9 on this board, so the event is dropped, as is a null one.
    auto stray = std::make_shared<eTestEvent>(9, board.get());
    board->addCityEvent(stray);
    board->addCityEvent(nullptr);
    EXPECT_EQ(city->rootEvents().size(), 1u);

    // The board hands the district on to its cities as well as keeping it.
    board->setCurrentDistrict(4);
    EXPECT_EQ(board->currentDistrict(), 4);
    EXPECT_EQ(city->currentDistrict(), 4);
    EXPECT_EQ(board->boardCity(3), city);
    EXPECT_EQ(board->boardCity(4), nullptr);
}
