#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "board/egameboard.h"
#include "board/eknownendpathfinder.h"
#include "board/epathfinder.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "testtilegrid.h"

namespace {

using T = eBuildingType;
using O = eOrientation;
using Dirs = std::vector<eOrientation>;

ePathFinderBase::eTileTest walkableOf(const std::shared_ptr<eWalkableObject>& w) {
    return [w](eTileBase* t) { return w->test(t); };
}

ePathFinderBase::eTileTest isTile(const eTileBase* target) {
    return [target](eTileBase* t) { return t == target; };
}

// The tiles entered when the directions are taken from the back, as movers
// do; null once a step leaves the board.
std::vector<eTileBase*> walk(eTileBase* start, const Dirs& dirs) {
    std::vector<eTileBase*> out;
    eTileBase* t = start;
    for(auto it = dirs.rbegin(); it != dirs.rend(); ++it) {
        t = t ? t->neighbourBase(*it) : nullptr;
        out.push_back(t);
    }
    return out;
}

class PathFinderTest : public ::testing::Test {
protected:
    eTestTileGrid grid{20, 40};
    // Every tile within +-8 of the start exists.
    eTestTile* start = grid.at(20, 0);
    std::shared_ptr<eWalkableObject> kind0 = std::make_shared<eWalkableObject>(0);

    eTestTile* rel(int dx, int dy) const { return grid.at(20 + dx, dy); }
    int cellOf(const ePathFinderBase& f, int dx, int dy) const {
        const eTestTile* const t = rel(dx, dy);
        const int* const c = f.grid().cell(t->column(), t->row());
        return c ? *c : -1;
    }
    bool search(ePathFinderBase& f, eTileBase* from, int maxDistance = 100,
                bool onlyOrthogonal = false, const ePathFinderBase::eTileCost& cost = {}) {
        return f.findPath(grid.bounds(), from, maxDistance, onlyOrthogonal,
                          grid.columns(), grid.rows(), cost);
    }
    // The walk ends on end; every tile before it passes the predicate, and
    // so do both side tiles of every diagonal step but the one into the end.
    void expectValidPath(eTileBase* from, const Dirs& dirs, const eTileBase* end,
                         const eWalkableObject& w) {
        const auto tiles = walk(from, dirs);
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(tiles.back(), end);
        eTileBase* at = from;
        for(size_t i = 0; i < tiles.size(); i++) {
            ASSERT_NE(tiles[i], nullptr);
            const eOrientation d = dirs[dirs.size() - 1 - i];
            const bool last = i + 1 == tiles.size();
            if(!last) {
                EXPECT_TRUE(w.test(tiles[i])) << "step " << i;
            }
            if(!last && static_cast<int>(d) % 2 == 1) {
                int dx = 0;
                int dy = 0;
                orientationOffset(d, dx, dy);
                EXPECT_TRUE(w.test(at->tileRelBase(dx, 0))) << "step " << i;
                EXPECT_TRUE(w.test(at->tileRelBase(0, dy))) << "step " << i;
            }
            at = tiles[i];
        }
    }
};

TEST_F(PathFinderTest, StartThatIsAnEndGivesEmptyPath) {
    ePathFinder f(walkableOf(kind0), isTile(start));
    ASSERT_TRUE(search(f, start));
    EXPECT_EQ(f.distance(), 0);
    EXPECT_EQ(f.endX(), 20);
    EXPECT_EQ(f.endY(), 0);
    Dirs dirs{O::top, O::top};
    EXPECT_TRUE(f.extractDirections(dirs));
    EXPECT_TRUE(dirs.empty());
    std::vector<eTile*> tiles(3, nullptr);
    EXPECT_TRUE(f.extractTiles(tiles, nullptr));
    EXPECT_TRUE(tiles.empty());
}

struct ePathCase {
    int endDX;
    int endDY;
    bool onlyOrthogonal;
    int distance;
    Dirs dirs; // last step first
};

TEST_F(PathFinderTest, OpenGroundPathsTakeTheDocumentedSteps) {
    const std::vector<ePathCase> cases = {
        {3, 0, false, 3, {O::bottomRight, O::bottomRight, O::bottomRight}},
        {1, 1, false, 1, {O::bottom}},
        // Two orthogonal steps; of the equal cells, the y-1 candidate is
        // taken first in the walk back.
        {1, 1, true, 2, {O::bottomLeft, O::bottomRight}},
        {-2, -2, false, 2, {O::top, O::top}},
        {2, -1, false, 2, {O::bottomRight, O::right}},
        {0, -3, true, 3, {O::topRight, O::topRight, O::topRight}},
    };
    for(const auto& c : cases) {
        eTestTile* const end = rel(c.endDX, c.endDY);
        ePathFinder f(walkableOf(kind0), isTile(end));
        ASSERT_TRUE(search(f, start, 100, c.onlyOrthogonal)) << c.endDX << "," << c.endDY;
        EXPECT_EQ(f.distance(), c.distance);
        EXPECT_EQ(f.endX(), end->x());
        EXPECT_EQ(f.endY(), end->y());
        Dirs dirs;
        ASSERT_TRUE(f.extractDirections(dirs));
        EXPECT_EQ(dirs, c.dirs) << c.endDX << "," << c.endDY << " orthogonal " << c.onlyOrthogonal;
        expectValidPath(start, dirs, end, *kind0);
    }
}

TEST_F(PathFinderTest, OrthogonalSearchNeverStepsDiagonally) {
    eTestTile* const end = rel(4, 3);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start, 100, true));
    EXPECT_EQ(f.distance(), 7);
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    ASSERT_EQ(dirs.size(), 7u);
    for(const auto d : dirs) EXPECT_EQ(static_cast<int>(d) % 2, 0);
    expectValidPath(start, dirs, end, *kind0);
}

TEST_F(PathFinderTest, TileListRunsFromBeforeTheEndToTheStart) {
    eTestTile* const end = rel(3, 0);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start));
    // Without a board the entries are null, one per step.
    std::vector<eTile*> tiles;
    ASSERT_TRUE(f.extractTiles(tiles, nullptr));
    EXPECT_EQ(tiles, std::vector<eTile*>(3, nullptr));
}

TEST_F(PathFinderTest, DiagonalNeedsBothSideTilesWalkableAndInGrid) {
    ePathFinder f(walkableOf(kind0), [](eTileBase*) { return false; });
    // A grid of radius 1 around the start.
    ASSERT_FALSE(search(f, start, 1));
    const ePathNode node = pathNodeAt(f.grid(), start, 0, 0);
    ASSERT_EQ(node.tile, start);

    struct eSide {
        int dx, dy;  // the diagonal
        int sx, sy;  // its x side
        int tx, ty;  // its y side
    };
    const eSide sides[] = {
        {-1, -1, -1, 0, 0, -1},
        {-1, 1, -1, 0, 0, 1},
        {1, 1, 1, 0, 0, 1},
        {1, -1, 1, 0, 0, -1},
    };
    for(const auto& s : sides) {
        EXPECT_TRUE(f.diagonalPassable(f.grid(), s.dx, s.dy, node));
        rel(s.sx, s.sy)->setBuildingType(T::commonHouse);
        EXPECT_FALSE(f.diagonalPassable(f.grid(), s.dx, s.dy, node));
        rel(s.sx, s.sy)->setBuildingType(T::noBuilding);
        rel(s.tx, s.ty)->setBuildingType(T::commonHouse);
        EXPECT_FALSE(f.diagonalPassable(f.grid(), s.dx, s.dy, node));
        rel(s.tx, s.ty)->setBuildingType(T::noBuilding);
    }
    // Straight steps are always allowed.
    grid.forRect(19, -1, 21, 1, [](eTestTile* t) { t->setBuildingType(T::commonHouse); });
    EXPECT_TRUE(f.diagonalPassable(f.grid(), 1, 0, node));
    EXPECT_TRUE(f.diagonalPassable(f.grid(), 0, -1, node));
    grid.forRect(19, -1, 21, 1, [](eTestTile* t) { t->setBuildingType(T::noBuilding); });

    // A side tile outside the grid refuses: a grid of radius 1 around
    // (21, 0) holds the start but not the start's x-1 neighbour (19, 0).
    ePathFinder g(walkableOf(kind0), [](eTileBase*) { return false; });
    ASSERT_FALSE(search(g, rel(1, 0), 1));
    ASSERT_FALSE(g.grid().contains(rel(-1, 0)->column(), rel(-1, 0)->row()));
    EXPECT_FALSE(g.diagonalPassable(g.grid(), -1, -1, pathNodeAt(g.grid(), start, 0, 0)));
}

TEST_F(PathFinderTest, BlockedCornerIsWalkedAroundButTheEndMayBeEnteredDiagonally) {
    // House at (21, 0) and wall at (20, 1): the end test comes before the
    // diagonal rule, and the walk back does not check the step into the
    // end, so an end at (21, 1) is entered diagonally.
    rel(1, 0)->setBuildingType(T::commonHouse);
    rel(0, 1)->setBuildingType(T::wall);
    eTestTile* const end = rel(1, 1);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start));
    EXPECT_EQ(f.distance(), 1);
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    EXPECT_EQ(dirs, Dirs{O::bottom});

    // On the way to a farther end that diagonal is never taken: the path
    // goes round.
    eTestTile* const far = rel(2, 2);
    ePathFinder g(walkableOf(kind0), isTile(far));
    ASSERT_TRUE(search(g, start));
    EXPECT_GT(g.distance(), 2);
    ASSERT_TRUE(g.extractDirections(dirs));
    EXPECT_EQ(static_cast<int>(dirs.size()), g.distance());
    expectValidPath(start, dirs, far, *kind0);
    for(eTileBase* t : walk(start, dirs)) EXPECT_NE(t, rel(1, 1));
}

TEST_F(PathFinderTest, EndThatFailsWalkableIsFoundButNotExploredFrom) {
    // A corridor start - (21,0) - E - X in tall rock.
    grid.forRect(12, -8, 28, 8, [](eTestTile* t) { t->setTerrain(eTerrain::tallStones); });
    for(int dx = 0; dx <= 3; dx++) rel(dx, 0)->setTerrain(eTerrain::dry);
    eTestTile* const e = rel(2, 0);
    eTestTile* const x = rel(3, 0);
    e->setBuildingType(T::commonHouse);
    const auto endTest = [e, x](eTileBase* t) { return t == e || t == x; };
    for(const int full : {0, 1}) {
        ePathFinder f(walkableOf(kind0), endTest);
        f.setFullSearch(full);
        ASSERT_TRUE(search(f, start)) << full;
        EXPECT_EQ(f.endX(), e->x()) << full;
        EXPECT_EQ(f.distance(), 2) << full;
        EXPECT_EQ(cellOf(f, 3, 0), INT_MAX) << full;
        Dirs dirs;
        ASSERT_TRUE(f.extractDirections(dirs));
        EXPECT_EQ(dirs, (Dirs{O::bottomRight, O::bottomRight}));
    }
    // A walkable end is queued by a full search, which then reaches X...
    e->setBuildingType(T::noBuilding);
    ePathFinder f(walkableOf(kind0), isTile(e));
    f.setFullSearch(1);
    ASSERT_TRUE(search(f, start));
    EXPECT_EQ(f.endX(), e->x());
    EXPECT_EQ(cellOf(f, 3, 0), 3);
    // ... and a first-end search does not.
    ePathFinder g(walkableOf(kind0), isTile(e));
    ASSERT_TRUE(search(g, start));
    EXPECT_EQ(g.endX(), e->x());
    EXPECT_EQ(g.distance(), 2);
    EXPECT_EQ(cellOf(g, 3, 0), INT_MAX);
}

TEST_F(PathFinderTest, NodesBeyondMaxDistanceAreNotExpanded) {
    // Cost 2 per step and maxDistance 10: the node 5 steps out (cell 10) is
    // expanded and gives its neighbours 12; those are not expanded.
    const auto cost = [](eTileBase*) { return 2; };
    ePathFinder f(walkableOf(kind0), [](eTileBase*) { return false; });
    EXPECT_FALSE(search(f, start, 10, false, cost));
    EXPECT_EQ(cellOf(f, 5, 0), 10);
    EXPECT_EQ(cellOf(f, 6, 0), 12);
    EXPECT_EQ(cellOf(f, 7, 0), INT_MAX);

    ePathFinder reach(walkableOf(kind0), isTile(rel(6, 0)));
    EXPECT_TRUE(search(reach, start, 10, false, cost));
    EXPECT_EQ(reach.distance(), 12);
    ePathFinder tooFar(walkableOf(kind0), isTile(rel(7, 0)));
    EXPECT_FALSE(search(tooFar, start, 10, false, cost));

    // Odd cells: the first step costs 1, the others 2. The node with cell 9
    // is expanded (its neighbour gets 11); the one with cell 11 is not.
    const eTileBase* const cheap = rel(1, 0);
    const auto oddCost = [cheap](eTileBase* t) { return t == cheap ? 1 : 2; };
    ePathFinder odd(walkableOf(kind0), [](eTileBase*) { return false; });
    EXPECT_FALSE(search(odd, start, 10, true, oddCost));
    EXPECT_EQ(cellOf(odd, 5, 0), 9);
    EXPECT_EQ(cellOf(odd, 6, 0), 11);
    EXPECT_EQ(cellOf(odd, 7, 0), INT_MAX);
}

TEST_F(PathFinderTest, GridCoversMaxDistanceWithinBounds) {
    ePathFinder f(walkableOf(kind0), [](eTileBase*) { return false; });
    search(f, start, 3);
    EXPECT_EQ(f.grid().left, start->column() - 3);
    EXPECT_EQ(f.grid().top, start->row() - 3);
    EXPECT_EQ(f.grid().width, 7);
    EXPECT_EQ(f.grid().height, 7);
    const SDL_Rect bounds{start->column() - 1, 0, 100, start->row() + 2};
    f.findPath(bounds, start, 3, false, grid.columns(), grid.rows());
    EXPECT_EQ(f.grid().left, start->column() - 1);
    EXPECT_EQ(f.grid().top, start->row() - 3);
    EXPECT_EQ(f.grid().width, 5);
    EXPECT_EQ(f.grid().height, 5);
}

TEST_F(PathFinderTest, LaterOffsetOfTheFirstNodeWinsAmongEnds) {
    struct eEnds {
        int ax, ay, bx, by;  // two ends next to the start
        int wx, wy;          // the one recorded
    };
    // Visiting order: dx 0, 1, -1, then dy 0, 1, -1 within.
    const eEnds cases[] = {
        {0, 1, 1, 0, 1, 0},
        {1, 0, 0, 1, 1, 0},
        {1, -1, -1, 0, -1, 0},
        {-1, 1, 0, -1, -1, 1},
        {1, 1, 1, -1, 1, -1},
        {-1, -1, -1, 1, -1, -1},
        // A farther end is never reached: the loop ends with the start node.
        {0, 1, 3, 0, 0, 1},
    };
    for(const auto& c : cases) {
        const eTileBase* const a = rel(c.ax, c.ay);
        const eTileBase* const b = rel(c.bx, c.by);
        ePathFinder f(walkableOf(kind0), [a, b](eTileBase* t) { return t == a || t == b; });
        ASSERT_TRUE(search(f, start));
        EXPECT_EQ(f.endX(), 20 + c.wx) << c.ax << c.ay << c.bx << c.by;
        EXPECT_EQ(f.endY(), c.wy) << c.ax << c.ay << c.bx << c.by;
        EXPECT_EQ(f.distance(), 1);
    }
}

TEST_F(PathFinderTest, FullSearchKeepsTheLastEndMet) {
    const eTileBase* const nearEnd = rel(1, 0);
    const eTileBase* const farEnd = rel(4, 0);
    const auto endTest = [&](eTileBase* t) { return t == nearEnd || t == farEnd; };
    ePathFinder f(walkableOf(kind0), endTest);
    f.setFullSearch(1);
    ASSERT_TRUE(search(f, start, 6));
    EXPECT_EQ(f.endX(), farEnd->x());
    EXPECT_EQ(f.endY(), farEnd->y());
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    expectValidPath(start, dirs, farEnd, *kind0);

    ePathFinder first(walkableOf(kind0), endTest);
    ASSERT_TRUE(search(first, start, 6));
    EXPECT_EQ(first.endX(), nearEnd->x());
}

TEST_F(PathFinderTest, FullSearchMeetingAnEndAgainKeepsItsCheapestCell) {
    // A corridor start - A - B - C - D in tall rock, A and C ends. A full
    // search meets A again from B and C again from D; their cells must keep
    // the costs 1 and 3, or the walk back from C cannot pass A.
    grid.forRect(12, -8, 28, 8, [](eTestTile* t) { t->setTerrain(eTerrain::tallStones); });
    for(int dx = 0; dx <= 4; dx++) rel(dx, 0)->setTerrain(eTerrain::dry);
    const eTileBase* const a = rel(1, 0);
    const eTileBase* const c = rel(3, 0);
    ePathFinder f(walkableOf(kind0), [a, c](eTileBase* t) { return t == a || t == c; });
    f.setFullSearch(1);
    ASSERT_TRUE(search(f, start));
    EXPECT_EQ(cellOf(f, 1, 0), 1);
    EXPECT_EQ(cellOf(f, 3, 0), 3);
    EXPECT_EQ(f.endX(), c->x());
    EXPECT_EQ(f.distance(), 3);
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    EXPECT_EQ(dirs, (Dirs{O::bottomRight, O::bottomRight, O::bottomRight}));

    // A start that passes the end test keeps cell 0 and distance 0 when a
    // full search meets it again from its neighbours.
    ePathFinder g(walkableOf(kind0), isTile(start));
    g.setFullSearch(1);
    ASSERT_TRUE(search(g, start));
    EXPECT_EQ(cellOf(g, 0, 0), 0);
    EXPECT_EQ(g.distance(), 0);
    EXPECT_TRUE(g.extractDirections(dirs));
    EXPECT_TRUE(dirs.empty());
}

TEST_F(PathFinderTest, TilesOfAnotherCityAreNeverEntered) {
    grid.forRect(12, -8, 28, 8, [](eTestTile* t) { t->setCityId(1); });
    // A wall of city 2 across x = 22 with a gap at y = 4.
    for(int y = -8; y <= 8; y++) {
        if(y != 4) rel(2, y)->setCityId(2);
    }
    eTestTile* const end = rel(4, 0);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start));
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    for(eTileBase* t : walk(start, dirs)) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cityId(), 1);
    }
    ASSERT_FALSE(walk(start, dirs).empty());
    EXPECT_EQ(walk(start, dirs).back(), end);
    EXPECT_GT(f.distance(), 4);

    // An end of the other city is not found, even next to the start.
    ePathFinder g(walkableOf(kind0), isTile(rel(2, 0)));
    EXPECT_FALSE(search(g, rel(1, 0)));
}

TEST_F(PathFinderTest, StartOutsideBoundsOrMissingFindsNothing) {
    ePathFinder f(walkableOf(kind0), isTile(rel(-3, 0)));
    EXPECT_FALSE(search(f, nullptr));
    EXPECT_FALSE(f.found());
    const SDL_Rect elsewhere{0, 0, 3, 3};
    EXPECT_FALSE(f.findPath(elsewhere, rel(1, 0), 100, false, grid.columns(), grid.rows()));
    // Far enough that no column remains.
    EXPECT_FALSE(f.findPath(elsewhere, start, 2, false, grid.columns(), grid.rows()));
    Dirs dirs{O::top};
    EXPECT_FALSE(f.extractDirections(dirs));
    EXPECT_TRUE(dirs.empty());
}

TEST_F(PathFinderTest, EndOutsideBoundsIsNotFound) {
    eTestTile* const end = rel(3, 0);
    ePathFinder f(walkableOf(kind0), isTile(end));
    const SDL_Rect bounds{0, 0, grid.columns(), end->row()};
    EXPECT_FALSE(f.findPath(bounds, start, 100, false, grid.columns(), grid.rows()));
}

TEST_F(PathFinderTest, StartThatFailsWalkableNeedsTheBuildingRectangle) {
    start->setBuildingType(T::commonHouse);
    eTestTile* const end = rel(3, 0);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start));
    Dirs dirs{O::top};
    EXPECT_FALSE(f.extractDirections(dirs));
    EXPECT_TRUE(dirs.empty());

    const auto widened = makeRectWalkable({20, 0, 1, 1}, kind0);
    ePathFinder g(walkableOf(widened), isTile(end));
    ASSERT_TRUE(search(g, start));
    ASSERT_TRUE(g.extractDirections(dirs));
    EXPECT_EQ(dirs.size(), 3u);
    expectValidPath(start, dirs, end, *widened);
}

TEST_F(PathFinderTest, CostsShapeCellsButNotTheOrderOfSearch) {
    // Entering (21, 0) costs 10. Tiles are taken first in, first out, so a
    // first-end search meets the end through it...
    const eTileBase* const dear = rel(1, 0);
    const auto cost = [dear](eTileBase* t) { return t == dear ? 10 : 1; };
    eTestTile* const end = rel(2, 0);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start, 100, true, cost));
    EXPECT_EQ(f.distance(), 11);
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    EXPECT_EQ(dirs, (Dirs{O::bottomRight, O::bottomRight}));

    // ... while a full search lowers every cell to its cheapest cost, and
    // the walk back goes round.
    ePathFinder g(walkableOf(kind0), isTile(end));
    g.setFullSearch(1);
    ASSERT_TRUE(search(g, start, 20, true, cost));
    EXPECT_EQ(cellOf(g, 1, 0), 10);
    EXPECT_EQ(cellOf(g, 2, 1), 3);
    ASSERT_TRUE(g.extractDirections(dirs));
    EXPECT_EQ(dirs.size(), 4u);
    for(eTileBase* t : walk(start, dirs)) EXPECT_NE(t, dear);
    expectValidPath(start, dirs, end, *kind0);
}

TEST_F(PathFinderTest, ExtremeLimitsAndCostsStayBounded) {
    eTestTile* const end = rel(5, 0);
    ePathFinder f(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(f, start, INT_MAX));
    EXPECT_EQ(f.distance(), 5);
    // Costs that would wrap stop at INT_MAX (an end is still met there,
    // nothing else improves), and negative ones do not run backwards.
    ePathFinder huge(walkableOf(kind0), isTile(rel(2, 0)));
    ASSERT_TRUE(search(huge, start, INT_MAX, false, [](eTileBase*) { return 1 << 30; }));
    EXPECT_EQ(huge.distance(), INT_MAX);
    Dirs dirs;
    ASSERT_TRUE(huge.extractDirections(dirs));
    EXPECT_EQ(dirs.size(), 2u);
    ePathFinder negative(walkableOf(kind0), [](eTileBase*) { return false; });
    EXPECT_FALSE(search(negative, start, 8, false, [](eTileBase*) { return -5; }));
}

TEST_F(PathFinderTest, SearchesInARowGiveTheSameResults) {
    const auto run = [&](ePathFinder& f, eTileBase* from, int maxDistance) {
        search(f, from, maxDistance);
        Dirs dirs;
        f.extractDirections(dirs);
        const auto& g = f.grid();
        std::vector<int> cells;
        for(int c = g.left; c < g.left + g.width; c++) {
            for(int r = g.top; r < g.top + g.height; r++) cells.push_back(*g.cell(c, r));
        }
        return std::make_pair(dirs, cells);
    };
    // Obstacles so that the paths are not trivial.
    for(int y = -6; y <= 5; y++) rel(2, y)->setBuildingType(T::commonHouse);
    eTestTile* const end = rel(5, 1);
    ePathFinder reused(walkableOf(kind0), isTile(end));
    const auto big = run(reused, start, 30);
    const auto small = run(reused, rel(4, 1), 2);
    const auto bigAgain = run(reused, start, 30);
    EXPECT_EQ(big, bigAgain);
    ASSERT_FALSE(big.first.empty());
    ePathFinder fresh(walkableOf(kind0), isTile(end));
    EXPECT_EQ(run(fresh, rel(4, 1), 2), small);
    // A failing search after a successful one reports nothing found.
    ePathFinder blocked(walkableOf(kind0), isTile(end));
    EXPECT_TRUE(search(blocked, start, 30));
    EXPECT_FALSE(search(blocked, start, 2));
    EXPECT_FALSE(blocked.found());
    Dirs dirs;
    EXPECT_FALSE(blocked.extractDirections(dirs));
}

TEST_F(PathFinderTest, FindersOnManyThreadsAgree) {
    for(int y = -6; y <= 5; y++) rel(2, y)->setBuildingType(T::commonHouse);
    eTestTile* const end = rel(5, 1);
    const auto once = [&]() {
        ePathFinder f(walkableOf(kind0), isTile(end));
        search(f, start, 30);
        Dirs dirs;
        f.extractDirections(dirs);
        return dirs;
    };
    const Dirs expected = once();
    ASSERT_FALSE(expected.empty());
    std::vector<Dirs> results(4);
    std::vector<std::thread> threads;
    for(auto& r : results) {
        threads.emplace_back([&r, &once]() {
            for(int i = 0; i < 20; i++) r = once();
        });
    }
    for(auto& t : threads) t.join();
    for(const auto& r : results) EXPECT_EQ(r, expected);
}

// Known end ---------------------------------------------------------------

TEST_F(PathFinderTest, KnownEndCrossesOpenGroundStraight) {
    for(const auto& [dx, dy] : {std::pair{4, 2}, {-3, 3}, {0, -5}, {6, 0}}) {
        eTestTile* const end = rel(dx, dy);
        eKnownEndPathFinder f(walkableOf(kind0), end);
        ASSERT_TRUE(search(f, start));
        EXPECT_EQ(f.distance(), std::max(std::abs(dx), std::abs(dy)));
        Dirs dirs;
        ASSERT_TRUE(f.extractDirections(dirs));
        expectValidPath(start, dirs, end, *kind0);
    }
}

TEST_F(PathFinderTest, KnownEndTakesTheLastNodeOfTheNearestKey) {
    // Orthogonal, end at (+1, +1): (20, 1) and (21, 0) both get key 1; the
    // one appended last, (21, 0), is expanded and meets the end, so (20, 1)
    // is never expanded and (20, 2) stays unreached.
    eTestTile* const end = rel(1, 1);
    eKnownEndPathFinder f(walkableOf(kind0), end);
    ASSERT_TRUE(search(f, start, 100, true));
    EXPECT_EQ(f.distance(), 2);
    EXPECT_EQ(cellOf(f, 0, 1), 1);
    EXPECT_EQ(cellOf(f, 0, 2), INT_MAX);
    EXPECT_EQ(cellOf(f, 2, 0), 2);
    EXPECT_EQ(cellOf(f, 1, -1), 2);
    // Breadth-first expands (20, 1) first.
    ePathFinder g(walkableOf(kind0), isTile(end));
    ASSERT_TRUE(search(g, start, 100, true));
    EXPECT_EQ(cellOf(g, 0, 2), 2);
    EXPECT_EQ(cellOf(g, 2, 0), INT_MAX);
}

TEST_F(PathFinderTest, KnownEndGoesAroundWalls) {
    // A wall across x = 22 with a gap at y = -5.
    for(int y = -8; y <= 8; y++) {
        if(y != -5) rel(2, y)->setBuildingType(T::wall);
    }
    eTestTile* const end = rel(4, 2);
    eKnownEndPathFinder f(walkableOf(kind0), end);
    ASSERT_TRUE(search(f, start));
    Dirs dirs;
    ASSERT_TRUE(f.extractDirections(dirs));
    expectValidPath(start, dirs, end, *kind0);
    EXPECT_GE(f.distance(), 7);

    // Closed wall: nothing found.
    rel(2, -5)->setBuildingType(T::wall);
    eKnownEndPathFinder closed(walkableOf(kind0), end);
    EXPECT_FALSE(search(closed, start, 8));
}

TEST_F(PathFinderTest, KnownEndEdgeCases) {
    eKnownEndPathFinder same(walkableOf(kind0), start);
    ASSERT_TRUE(search(same, start));
    EXPECT_EQ(same.distance(), 0);

    eKnownEndPathFinder none(walkableOf(kind0), nullptr);
    EXPECT_FALSE(search(none, start));

    rel(1, 0)->setCityId(3);
    eKnownEndPathFinder otherCity(walkableOf(kind0), rel(1, 0));
    EXPECT_FALSE(search(otherCity, start));

    // A house end (not walkable) is still reached.
    rel(-2, 0)->setBuildingType(T::commonHouse);
    eKnownEndPathFinder house(walkableOf(kind0), rel(-2, 0));
    ASSERT_TRUE(search(house, start));
    EXPECT_EQ(house.distance(), 2);

    eKnownEndPathFinder tooFar(walkableOf(kind0), rel(6, 0));
    EXPECT_FALSE(search(tooFar, start, 4));
}

// Board tiles ------------------------------------------------------------

TEST(PathFinderBoardTest, BoardTilesAndOtherTilesGiveTheSamePaths) {
    eGameBoard board(nullptr);
    board.resize(20, 40);
    eTestTileGrid grid(20, 40);
    // The same rock wall across x = 22 with a gap at y = 3 on both.
    for(int y = -6; y <= 6; y++) {
        if(y == 3) continue;
        tileAtXY(&board, 22, y)->setTerrain(eTerrain::tallStones);
        grid.at(22, y)->setTerrain(eTerrain::tallStones);
    }
    const auto kind5 = std::make_shared<eWalkableObject>(5);
    const SDL_Rect bounds{0, 0, 20, 40};
    eTile* const start = tileAtXY(&board, 20, 0);
    eTile* const end = tileAtXY(&board, 24, 1);
    const auto endTest = [](eTileBase* t) { return t->x() == 24 && t->y() == 1; };

    ePathFinder onBoard(walkableOf(kind5), endTest);
    ASSERT_TRUE(onBoard.findPath(bounds, start, 100, false, 20, 40));
    ePathFinder onGrid(walkableOf(kind5), endTest);
    ASSERT_TRUE(onGrid.findPath(bounds, grid.at(20, 0), 100, false, 20, 40));
    EXPECT_EQ(onBoard.distance(), onGrid.distance());
    Dirs dirs;
    Dirs gridDirs;
    ASSERT_TRUE(onBoard.extractDirections(dirs));
    ASSERT_TRUE(onGrid.extractDirections(gridDirs));
    EXPECT_EQ(dirs, gridDirs);
    const auto entered = walk(start, dirs);
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back(), end);

    // The tile list runs from the tile before the end down to the start,
    // as board tiles, also when the search ran on other tiles.
    for(ePathFinderBase* f : {static_cast<ePathFinderBase*>(&onBoard),
                              static_cast<ePathFinderBase*>(&onGrid)}) {
        std::vector<eTile*> tiles;
        ASSERT_TRUE(f->extractTiles(tiles, &board));
        ASSERT_EQ(tiles.size(), dirs.size());
        const size_t n = tiles.size();
        for(size_t i = 0; i + 1 < n; i++) EXPECT_EQ(tiles[i], entered[n - 2 - i]) << i;
        EXPECT_EQ(tiles.back(), start);
    }

    eKnownEndPathFinder known(walkableOf(kind5), end);
    ASSERT_TRUE(known.findPath(bounds, start, 100, false, 20, 40));
    ASSERT_TRUE(known.extractDirections(dirs));
    ASSERT_FALSE(walk(start, dirs).empty());
    EXPECT_EQ(walk(start, dirs).back(), end);
}

}
