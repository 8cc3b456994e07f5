/*
 * Runs the finders and a deliberately plain version of the same search on identical input and
 * demands identical results. eRefSearch::run produces the expected eRefResult, refFinderResult
 * reads the same fields out of a finder after findPath, and refExpectSameResult compares the two.
 * Because every grid cell and the exact step list are compared, a finder that returns an equally
 * short path by another route, or visits tiles in another order, fails too. One test does this on
 * many small random boards, the other on a single large board where the open set grows big.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/eknownendpathfinder.h"
#include "board/epathfinder.h"
#include "testtilegrid.h"

// The searches compared with the plain algorithm as the path-finding rules
// state it: a column list of INT_MAX cells per search, neighbours through
// the links, a first-in first-out queue or an ordered map of stacks, and the
// walk back over the candidates in their fixed order.

namespace {

using eRefTest = std::function<bool(eTileBase*)>;
using eRefCost = std::function<int(eTileBase*)>;

// The defaults are part of the comparison: a search that finds nothing must leave the finder
// reporting distance -1 and end -1, -1 as well. maxOpen is filled by the plain algorithm alone and
// is not compared.
struct eRefResult {
    bool found = false;
    int distance = -1;
    int endX = -1;
    int endY = -1;
    bool extracted = false;
    // Last step first, because walkBack starts at the end and appends as it goes.
    std::vector<eOrientation> directions;
    // Every cell of the grid, column by column.
    std::vector<int> cells;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The most tiles the plain algorithm's open set held at once.
    size_t maxOpen = 0;
};

// Holds the state of one search. When the clipped grid is empty, run leaves mLeft and mTop as they
// were, which is 0 in a new object, so the tests create a new one for each expected result.
class eRefSearch {
public:
    // A non-null endTile switches to the known-end search: endTest is then ignored and tiles are
    // taken by nearness to endTile instead of first in, first out.
    eRefSearch(const eRefTest& walkable, const eRefTest& endTest, eTileBase* endTile,
               bool full)
        : mWalkable(walkable), mEndTest(endTest), mEndTile(endTile), mFull(full) {}

    eRefResult run(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                   bool onlyOrthogonal, const eRefCost& cost) {
        eRefResult r;
        mOnlyOrthogonal = onlyOrthogonal;
        if(!start) return r;
        // This returns before any grid exists, so cells, left and top stay at their defaults. A
        // full search skips the shortcut and can meet the start as an end only when coming back
        // from a neighbour.
        if(!mFull && isEnd(start)) {
            r.found = true;
            r.distance = 0;
            r.endX = start->x();
            r.endY = start->y();
            r.extracted = true;
            return r;
        }
        const long c = start->column();
        const long rw = start->row();
        // The grid is the square of maxDistance around the start, clipped to the bounds, with both
        // limits inclusive. With start column 5, maxDistance 3, bounds.x 4 and bounds.w 10, c0 is
        // max(4, 2) = 4 and c1 is min(8, 13) = 8, giving five columns.
        const long c0 = std::max<long>(bounds.x, c - maxDistance);
        const long c1 = std::min<long>(c + maxDistance, long(bounds.x) + bounds.w - 1);
        const long r0 = std::max<long>(bounds.y, rw - maxDistance);
        const long r1 = std::min<long>(rw + maxDistance, long(bounds.y) + bounds.h - 1);
        if(c1 >= c0 && r1 >= r0) {
            mLeft = int(c0);
            mTop = int(r0);
            mColumns.assign(size_t(c1 - c0 + 1), std::vector<int>(size_t(r1 - r0 + 1), INT_MAX));
        } else {
            mColumns.clear();
        }
        r.left = mLeft;
        r.top = mTop;
        r.width = int(mColumns.size());
        r.height = mColumns.empty() ? 0 : int(mColumns[0].size());
        int* const first = cell(start);
        // A grid can exist without holding the start: start column 1, maxDistance 3 and bounds.x 3
        // leave at most columns 3 and 4. The untouched INT_MAX cells are still reported, since the
        // finder's grid is compared here too.
        if(!first) {
            for(const auto& col : mColumns) r.cells.insert(r.cells.end(), col.begin(), col.end());
            return r;
        }
        *first = 0;

        std::deque<eTileBase*> queue;
        std::map<int, std::vector<eTileBase*>> stacks;
        // Counted separately because stacks.size() would give the number of distinct keys, not of
        // waiting tiles.
        size_t open = 0;
        const auto push = [&](eTileBase* t) {
            if(!mEndTile) {
                queue.push_back(t);
            } else {
                // Steps along x plus steps along y to the end, whatever the tile costs or
                // diagonals: from (2, 5) to (4, 1) the key is 2 + 4 = 6.
                const int key = std::abs(mEndTile->x() - t->x()) + std::abs(mEndTile->y() - t->y());
                stacks[key].push_back(t);
            }
            r.maxOpen = std::max(r.maxOpen, ++open);
        };
        const auto empty = [&] { return mEndTile ? stacks.empty() : queue.empty(); };
        const auto pop = [&] {
            open--;
            if(!mEndTile) {
                eTileBase* const t = queue.front();
                queue.pop_front();
                return t;
            }
            // The lowest key is the nearest to the end, and within it the tile added last goes
            // first. Emptied stacks must be erased, or begin() would lead to an empty vector and
            // empty() would never turn true.
            auto it = stacks.begin();
            eTileBase* const t = it->second.back();
            it->second.pop_back();
            if(it->second.empty()) stacks.erase(it);
            return t;
        };
        push(start);
        while(!empty() && !(r.found && !mFull)) {
            eTileBase* const t = pop();
            // The cost is read when the tile is taken, not when it was queued. A tile whose cell
            // was lowered while waiting is in the set twice, and both times it is expanded with
            // the lower cost.
            const int d = *cell(t);
            // A tile at exactly maxDistance is still expanded, so cells can end up above the
            // limit: with maxDistance 20 and cost 3, a tile at 18 gives its neighbour 21, which is
            // then dropped here when its turn comes.
            if(d > maxDistance) continue;
            // The order 0, 1, -1 is part of the expected result: it decides the order in the open
            // set and which of several ends is recorded last.
            for(const int dx : {0, 1, -1}) {
                for(const int dy : {0, 1, -1}) {
                    if(dx == 0 && dy == 0) continue;
                    const bool diagonal = dx != 0 && dy != 0;
                    if(diagonal && onlyOrthogonal) continue;
                    eTileBase* const n = t->tileRelBase(dx, dy);
                    if(!n) continue;
                    int* const nc = cell(n);
                    if(!nc) continue;
                    // Compared with the tile being left, so the search stays in the start's city
                    // throughout. Cells of other cities keep INT_MAX, which is why walkBack needs
                    // no city check of its own.
                    if(n->cityId() != t->cityId()) continue;
                    const int nd = d + (cost ? cost(n) : 1);
                    // A full search queues an end like any other tile: the
                    // comparison below is with the cell before the end
                    // marks it.
                    const int old = *nc;
                    // Tested before walkability and the diagonal rule, so an end may be a house or
                    // be entered past a blocked corner.
                    if(isEnd(n)) {
                        // The cheaper cost stays, as the searches keep it.
                        if(nd < *nc) *nc = nd;
                        r.found = true;
                        // Taken from the cell rather than from nd: an end with cell 3 met again at
                        // cost 5 still reports 3.
                        r.distance = *nc;
                        r.endX = n->x();
                        r.endY = n->y();
                        // A first-end search never queues the end, but it does finish the
                        // remaining neighbours of this tile. With ends at offsets (0, 1) and (1,
                        // 0), the second one overwrites the first.
                        if(!mFull) continue;
                    }
                    if(mWalkable(n) && (!diagonal || diagonalPassable(t, dx, dy)) && nd < old) {
                        *nc = nd;
                        push(n);
                    }
                }
            }
        }
        for(const auto& col : mColumns) r.cells.insert(r.cells.end(), col.begin(), col.end());
        if(r.found) r.extracted = walkBack(start, r);
        return r;
    }

private:
    bool isEnd(eTileBase* t) const {
        if(mEndTile) return t == mEndTile;
        return mEndTest(t);
    }

    // Takes board columns and rows and returns null outside the grid, also when the grid is empty.
    // Callers rely on this to keep to the bounds.
    int* cell(const eTileBase* t) {
        const int c = t->column() - mLeft;
        const int r = t->row() - mTop;
        if(c < 0 || r < 0 || c >= int(mColumns.size())) return nullptr;
        if(r >= int(mColumns[size_t(c)].size())) return nullptr;
        return &mColumns[size_t(c)][size_t(r)];
    }

    // Both tiles beside the diagonal must exist, lie in the grid and be walkable. For dx -1, dy 1
    // these are the x-1 tile (top left) and the y+1 tile (bottom left).
    bool diagonalPassable(const eTileBase* t, int dx, int dy) {
        eTileBase* const xSide = dx < 0 ? t->topLeftLink() : t->bottomRightLink();
        eTileBase* const ySide = dy < 0 ? t->topRightLink() : t->bottomLeftLink();
        for(eTileBase* const side : {xSide, ySide}) {
            if(!side || !cell(side) || !mWalkable(side)) return false;
        }
        return true;
    }

    // Rebuilds the path from the cells alone, going from the end to the cheapest neighbour that is
    // strictly cheaper until the start is reached. The start must be walkable itself, as it is
    // picked like any other neighbour; otherwise a found path gives false and no directions.
    bool walkBack(eTileBase* start, eRefResult& r) {
        if(r.distance == 0) return true;
        eTileBase* cur = start->tileRelBase(r.endX - start->x(), r.endY - start->y());
        if(!cur || !cell(cur)) return false;
        const eTileBase* const end = cur;
        struct eCandidate {
            eOrientation o;
            int dx;
            int dy;
        };
        // Offsets point back towards the start while the orientation is the mover's forward step,
        // so they are opposites: coming from the y-1 tile means walking bottomLeft. Orthogonal
        // candidates stand first and therefore win ties against diagonals.
        const eCandidate candidates[8] = {
            {eOrientation::bottomLeft, 0, -1}, {eOrientation::topLeft, 1, 0},
            {eOrientation::topRight, 0, 1},    {eOrientation::bottomRight, -1, 0},
            {eOrientation::left, 1, -1},       {eOrientation::top, 1, 1},
            {eOrientation::right, -1, 1},      {eOrientation::bottom, -1, -1}};
        while(cur->x() != start->x() || cur->y() != start->y()) {
            eTileBase* best = nullptr;
            eOrientation bestO = eOrientation::top;
            for(const auto& k : candidates) {
                const bool diagonal = k.dx != 0 && k.dy != 0;
                // Only the step into the end is exempt from the corner rule, matching the search,
                // which marks an end before testing the diagonal. The side tiles are the same two
                // seen from either end of the step.
                if(diagonal && (mOnlyOrthogonal ||
                                (cur != end && !diagonalPassable(cur, k.dx, k.dy)))) {
                    continue;
                }
                eTileBase* const n = cur->tileRelBase(k.dx, k.dy);
                if(!n || !cell(n) || !mWalkable(n)) continue;
                // Strictly lower cells make the loop finish, and they also rule out unreached
                // tiles, which hold INT_MAX.
                if(*cell(n) >= *cell(cur)) continue;
                // On equal cells the earlier candidate stays, which fixes one path among several
                // of the same cost.
                if(best && *cell(n) >= *cell(best)) continue;
                best = n;
                bestO = k.o;
            }
            if(!best) {
                r.directions.clear();
                return false;
            }
            r.directions.push_back(bestO);
            cur = best;
        }
        return true;
    }

    eRefTest mWalkable;
    eRefTest mEndTest;
    eTileBase* mEndTile;
    bool mFull;
    bool mOnlyOrthogonal = false;
    int mLeft = 0;
    int mTop = 0;
    // Indexed by column minus mLeft, then row minus mTop. INT_MAX means not reached.
    std::vector<std::vector<int>> mColumns;
};

// Every result of the finder's search equals the plain algorithm's.
void refExpectSameResult(const eRefResult& got, const eRefResult& want) {
    // A failing ASSERT leaves only this helper, so callers have to check HasFatalFailure
    // themselves.
    ASSERT_EQ(got.found, want.found);
    ASSERT_EQ(got.distance, want.distance);
    ASSERT_EQ(got.endX, want.endX);
    ASSERT_EQ(got.endY, want.endY);
    ASSERT_EQ(got.extracted, want.extracted);
    ASSERT_EQ(got.directions, want.directions);
    ASSERT_EQ(got.left, want.left);
    ASSERT_EQ(got.top, want.top);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    ASSERT_EQ(got.cells, want.cells);
}

// Distance and end are copied even after a failed search, so that values left over from an earlier
// one would show up as a difference. Directions are asked for only when something was found, as
// run does with walkBack.
eRefResult refFinderResult(ePathFinderBase& f, bool searched) {
    eRefResult r;
    r.found = searched && f.found();
    r.distance = f.distance();
    r.endX = f.endX();
    r.endY = f.endY();
    if(r.found) r.extracted = f.extractDirections(r.directions);
    const ePathGrid& g = f.grid();
    r.left = g.left;
    r.top = g.top;
    r.width = g.width;
    r.height = g.height;
    if(!g.empty()) {
        for(int c = g.left; c < g.left + g.width; c++) {
            for(int rw = g.top; rw < g.top + g.height; rw++) r.cells.push_back(*g.cell(c, rw));
        }
    }
    return r;
}
}

TEST(PathFinderReference, SearchesGiveThePlainAlgorithmsPathsOnRandomBoards) {
    std::mt19937 rng(20261213);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    int searches = 0;
    int foundPaths = 0;
    for(int round = 0; round < 3000; round++) {
        // Boards one row or one column wide included: a corner neighbour
        // there has no edge neighbour beside it.
        const int columns = pick(0, 9) == 0 ? 1 : pick(2, 10);
        const int rows = pick(0, 9) == 0 ? pick(1, 2) : pick(3, 22);
        eTestTileGrid grid(columns, rows);
        // Percent of houses; the next 20 percent are roads. With 30, rolls 0 to 29 give a house,
        // 30 to 49 a road and the rest empty ground.
        const int wallShare = pick(0, 45);
        const bool cities = pick(0, 4) == 0;
        std::vector<eTestTile*> all;
        for(int c = 0; c < columns; c++) {
            for(int r = 0; r < rows; r++) {
                eTestTile* const t = grid.cell(c, r);
                const int roll = pick(0, 99);
                t->setBuildingType(roll < wallShare ? eBuildingType::commonHouse
                                   : roll < wallShare + 20 ? eBuildingType::road
                                                           : eBuildingType::noBuilding);
                if(cities) t->setCityId(pick(0, 5) == 0 ? 1 : 0);
                all.push_back(t);
            }
        }
        const auto anyTile = [&]() { return all[size_t(pick(0, int(all.size()) - 1))]; };
        // May be a house, which covers the case where an end is found but no path can be
        // extracted.
        eTestTile* const start = anyTile();
        std::set<eTileBase*> ends;
        const int endCount = pick(1, 4);
        for(int i = 0; i < endCount; i++) ends.insert(anyTile());
        const eRefTest walkable = [](eTileBase* t) {
            return t->buildingType() != eBuildingType::commonHouse;
        };
        const eRefTest endTest = [ends](eTileBase* t) { return ends.count(t) > 0; };
        eRefCost cost;
        if(pick(0, 3) == 0) {
            cost = [](eTileBase* t) {
                // Roads cost 1 and other tiles 1 to 4 depending on position: (2, 1) gives 17 & 3 =
                // 1, so 2. Without a cost function each step counts 1.
                return t->buildingType() == eBuildingType::road ? 1 : 1 + ((t->x() * 7 + t->y() * 3) & 3);
            };
        }
        SDL_Rect bounds = grid.bounds();
        if(pick(0, 3) == 0) {
            // The rectangle may begin off the board, reach past it, miss the start or have no
            // width or height at all, so clipping and empty grids are exercised.
            bounds = {pick(-2, columns / 2), pick(-2, rows / 2), pick(0, columns + 2),
                      pick(0, rows + 2)};
        }
        // One search in five gets a short limit, down to 0, where the grid is at most the start's
        // own cell.
        const int maxDistance = pick(0, 4) == 0 ? pick(0, 6) : pick(7, 60);
        const bool orthogonal = pick(0, 2) == 0;
        const bool full = pick(0, 3) == 0;
        const bool knownEnd = pick(0, 2) == 0;
        eTileBase* const endTile = knownEnd ? *ends.begin() : nullptr;

        SCOPED_TRACE("round " + std::to_string(round));
        eRefSearch ref(walkable, endTest, endTile, full);
        const eRefResult want = ref.run(bounds, start, maxDistance, orthogonal, cost);
        std::unique_ptr<ePathFinderBase> finder;
        if(knownEnd) {
            finder = std::make_unique<eKnownEndPathFinder>(walkable, endTile);
        } else {
            finder = std::make_unique<ePathFinder>(walkable, endTest);
        }
        if(full) finder->setFullSearch(1);
        // Twice in a row: the second search reuses the first one's storage.
        for(int again = 0; again < 2; again++) {
            const bool searched = finder->findPath(bounds, start, maxDistance, orthogonal,
                                                   columns, rows, cost);
            EXPECT_EQ(searched, want.found);
            const eRefResult got = refFinderResult(*finder, searched);
            SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " bounds " +
                         std::to_string(bounds.x) + "," + std::to_string(bounds.y) + "," +
                         std::to_string(bounds.w) + "," + std::to_string(bounds.h) + " start " +
                         std::to_string(start->column()) + "," + std::to_string(start->row()) +
                         " max " + std::to_string(maxDistance) + " orthogonal " +
                         std::to_string(orthogonal) + " full " + std::to_string(full) +
                         " known " + std::to_string(knownEnd) + " cost " +
                         std::to_string(bool(cost)) + " again " + std::to_string(again));
            refExpectSameResult(got, want);
            // Stops at the first differing round, while the traces still describe it.
            if(HasFatalFailure()) return;
        }
        searches++;
        // Searches that begin on their end have no steps and are not counted as paths.
        if(want.found && !want.directions.empty()) foundPaths++;
    }
    // The boards are varied enough to find many paths and miss many.
    EXPECT_GT(foundPaths, searches / 5);
    EXPECT_LT(foundPaths, searches);
}

TEST(PathFinderReference, LargeOpenSetsGiveThePlainAlgorithmsPaths) {
    // A board large enough for hundreds of tiles to be open at once, with
    // scattered walls; searches of every kind from its middle to a far end,
    // one finder after the other on the same thread (so each reuses the
    // storage the previous one left, grown or larger than it needs).
    eTestTileGrid grid(60, 120);
    std::mt19937 rng(7);
    for(int c = 0; c < grid.columns(); c++) {
        for(int r = 0; r < grid.rows(); r++) {
            const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
            grid.cell(c, r)->setBuildingType(roll < 8    ? eBuildingType::commonHouse
                                             : roll < 40 ? eBuildingType::road
                                                         : eBuildingType::noBuilding);
        }
    }
    eTestTile* const start = grid.cell(30, 60);
    eTestTile* const end = grid.cell(57, 3);
    // The random fill may have put a house here, and then no walk back could reach the start.
    start->setBuildingType(eBuildingType::road);
    const eRefTest walkable = [](eTileBase* t) {
        return t->buildingType() != eBuildingType::commonHouse;
    };
    const eRefTest endTest = [end](eTileBase* t) { return t == end; };
    const eRefCost roadsCheap = [](eTileBase* t) {
        return t->buildingType() == eBuildingType::road ? 1 : 3;
    };
    struct eCase {
        bool orthogonal;
        bool full;
        bool knownEnd;
        bool cost;
        int maxDistance;
    };
    // The case with limit 20 is the one that must fail: its grid spans columns 10 to 50 and the
    // end is in column 57.
    const eCase cases[] = {
        {false, false, false, false, 500}, {true, false, false, false, 500},
        {false, true, false, false, 500},  {true, true, false, true, 500},
        {false, false, false, true, 500},  {false, false, false, false, 20},
        {false, false, true, false, 500},  {true, false, true, true, 500},
    };
    size_t largestOpen = 0;
    for(const auto& k : cases) {
        SCOPED_TRACE("orthogonal " + std::to_string(k.orthogonal) + " full " +
                     std::to_string(k.full) + " known " + std::to_string(k.knownEnd) +
                     " cost " + std::to_string(k.cost) + " max " +
                     std::to_string(k.maxDistance));
        const eRefCost cost = k.cost ? roadsCheap : eRefCost{};
        eRefSearch ref(walkable, endTest, k.knownEnd ? end : nullptr, k.full);
        const eRefResult want = ref.run(grid.bounds(), start, k.maxDistance, k.orthogonal, cost);
        std::unique_ptr<ePathFinderBase> finder;
        if(k.knownEnd) {
            finder = std::make_unique<eKnownEndPathFinder>(walkable, end);
        } else {
            finder = std::make_unique<ePathFinder>(walkable, endTest);
        }
        if(k.full) finder->setFullSearch(1);
        const bool searched = finder->findPath(grid.bounds(), start, k.maxDistance, k.orthogonal,
                                               grid.columns(), grid.rows(), cost);
        EXPECT_EQ(searched, want.found);
        refExpectSameResult(refFinderResult(*finder, searched), want);
        if(HasFatalFailure()) return;
        largestOpen = std::max(largestOpen, want.maxOpen);
    }
    // Guards the purpose of the test: if the board or the walls change so that few tiles are open
    // at once, this fails instead of the comparison quietly covering small sets only.
    EXPECT_GT(largestOpen, 300u);
}
