#pragma once

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/epathfinderbase.h"
#include "board/etilebase.h"

// The search loop of ePathFinder and eKnownEndPathFinder with the walkable
// and end tests and the step cost as template parameters, so that a caller
// that knows its tests' types has them called inline
// (ePathFinderBase::searchWith, eInlinePathFinder). Only path-search code
// includes this.

// An open tile of a search: the tile and its cell.
struct eOpenNode {
    eTileBase* tile;
    uint32_t cell;
};

// Storage of one finder's searches. The per-cell arrays are kept clean
// (INT_MAX, 0) outside the cells the last search wrote, so a search over a
// large grid resets only what the previous one used.
struct ePathFinderBase::eBuffers {
    std::vector<int> cells;
    // What is known of each cell's tile.
    std::vector<uint8_t> flags;
    // The cells whose flags the last search set (each at most once, so the
    // list is as long as cells), and how many.
    std::vector<uint32_t> touched;
    size_t touchedCount = 0;
    // Cells of the arrays the last search's grid spans.
    size_t used = 0;
    // First in, first out: a ring of a power-of-two size; a breadth-first
    // search keeps only its front line open, so it stays small.
    std::vector<eOpenNode> ring;
    // Known-end search: one stack of open nodes per distance to the end.
    std::vector<std::vector<eOpenNode>> stacks;
};

namespace pathsearch {
inline int addCost(int d, int cost) {
    // A negative cost could make cells improve forever; a sum past INT_MAX
    // must not wrap.
    const int64_t n = int64_t(d) + std::max(cost, 0);
    return static_cast<int>(std::min<int64_t>(n, INT_MAX));
}

struct eOffset {
    int dx;
    int dy;
};

// What a search knows of a cell's tile (ePathFinderBase::eBuffers::flags).
constexpr uint8_t sCellMet = 0x1; // the cell's tile was reached
constexpr uint8_t sCellWalkKnown = 0x2;
constexpr uint8_t sCellWalkable = 0x4;
constexpr uint8_t sCellEndKnown = 0x8;
constexpr uint8_t sCellEnd = 0x10;
// Known not to be an end, and a step onto it costs 1.
constexpr uint8_t sCellPlain = 0x20;
// Never entered: a border cell around the grid, a tile of another city,
// or a tile known to be neither an end nor walkable.
constexpr uint8_t sCellDead = 0x40;

// The tile (dx, dy) from t for one step (dx and dy in -1..1) through the
// links, as eTileBase::tileRelBase finds it: x first, else y first.
inline eTileBase* linkedNeighbour(const eTileBase* t, int dx, int dy) {
    if(dx == 0) {
        if(dy == 0) return const_cast<eTileBase*>(t);
        return dy > 0 ? t->bottomLeftLink() : t->topRightLink();
    }
    eTileBase* const xSide = dx > 0 ? t->bottomRightLink() : t->topLeftLink();
    if(dy == 0) return xSide;
    if(xSide) return dy > 0 ? xSide->bottomLeftLink() : xSide->topRightLink();
    eTileBase* const ySide = dy > 0 ? t->bottomLeftLink() : t->topRightLink();
    if(!ySide) return nullptr;
    return dx > 0 ? ySide->bottomRightLink() : ySide->topLeftLink();
}

// Expansion order: dx 0, 1, -1 (outer), dy 0, 1, -1 (inner), without (0, 0).
constexpr eOffset sExpandOffsets[8] = {
    {0, 1}, {0, -1},
    {1, 0}, {1, 1}, {1, -1},
    {-1, 0}, {-1, 1}, {-1, -1}
};
// The offsets of the expansion order that are edge steps, and where the
// edge neighbours of a corner step are in it.
using eAllSteps = std::integer_sequence<int, 0, 1, 2, 3, 4, 5, 6, 7>;
using eEdgeSteps = std::integer_sequence<int, 0, 1, 2, 5>;
constexpr int edgeStepIndex(int dx, int dy) {
    return dx > 0 ? 2 : dx < 0 ? 5 : dy > 0 ? 0 : 1;
}

// Doubles a full ring, keeping its nodes in order from head on.
void growRing(std::vector<eOpenNode>& ring, size_t head, size_t tail);

// The cost of a search without a cost function: 1 per step, never asked.
struct eUnitCost {};

// A test that may be empty (a std::function) or is always there.
template <typename F>
bool present(const F& f) {
    if constexpr(std::is_constructible_v<bool, const F&>) {
        return static_cast<bool>(f);
    } else {
        (void)f;
        return true;
    }
}

// One search's loop over the open tiles. The loop itself only reads the
// cells and flags of a node's neighbours; a neighbour that may need work
// goes to visit, out of line, so that the loop keeps its values in
// registers across the predicates' calls.
template <bool KnownEnd, bool Orthogonal, typename Walkable, typename EndTest, typename Cost>
class ePathExplorer {
public:
    // A step cost is asked of each tile (none for eUnitCost).
    static constexpr bool sCosted = !std::is_same_v<Cost, eUnitCost>;

    ePathExplorer(ePathFinderBase::eBuffers& buffers, const ePathGrid& grid,
                  eTileBase* start, const Walkable& walkable, const Cost& cost,
                  const EndTest* endTest, const eTileBase* endTile, bool full)
        : mBuffers(buffers), mGrid(grid), mCells(buffers.cells.data()),
          mFlags(buffers.flags.data()), mTouched(buffers.touched.data()),
          mTouchedCount(buffers.touchedCount), mStartCity(start->cityId()),
          mRing(buffers.ring.data()), mRingMask(buffers.ring.size() - 1),
          mWalkable(walkable), mHasWalkable(present(walkable)), mCost(cost),
          mEndTest(endTest), mHasEndTest(endTest && present(*endTest)), mFull(full),
          mTopParity(static_cast<size_t>(grid.top) & 1) {
        // Index steps from a cell to its neighbour (dx, dy) of
        // sExpandOffsets, for cells of even and of odd rows: the row
        // changes by dx + dy, the column by the difference of the halved
        // rows less dy.
        for(int parity = 0; parity < 2; parity++) {
            for(int k = 0; k < 8; k++) {
                const auto& o = sExpandOffsets[k];
                const int dr = o.dx + o.dy;
                const int dc = (parity + 2 + dr) / 2 - (parity + 2) / 2 - o.dy;
                mStep[parity][k] = static_cast<ptrdiff_t>(dc) *
                                   static_cast<ptrdiff_t>(grid.stride) + dr;
            }
        }
        if constexpr(KnownEnd) {
            // The known end's cell (none outside the grid): cells hold one
            // tile each.
            if(const int* const c = grid.cell(endTile->column(), endTile->row())) {
                mEndCell = static_cast<size_t>(c - mCells);
            }
            mEndX = endTile->x();
            mEndY = endTile->y();
        }
    }

    ~ePathExplorer() { mBuffers.touchedCount = mTouchedCount; }
    ePathExplorer(const ePathExplorer&) = delete;
    ePathExplorer& operator=(const ePathExplorer&) = delete;

    void run(eTileBase* start, size_t firstCell, int maxDistance);

    bool found() const { return mFound; }
    int foundDistance() const { return mFoundDistance; }
    eTileBase* foundTile() const { return mFoundTile; }

private:
    // The steps of the cells of a row's parity (the stride is even: a
    // cell's index and the grid's top row give it).
    const ptrdiff_t* steps(size_t cell) const { return mStep[(cell + mTopParity) & 1]; }
    template <int K>
    [[gnu::noinline]] void visit(eTileBase* tile, size_t nodeCell, size_t i, uint8_t f, int d);
    // Whether a cell's tile passes walkable, asked once per search.
    bool walkableCell(size_t i, uint8_t f, eTileBase* t) {
        if(!(f & sCellWalkKnown)) {
            const bool walkable = mHasWalkable && mWalkable(t);
            f |= sCellWalkKnown | (walkable ? sCellWalkable : 0);
            if(!walkable && (f & (sCellEndKnown | sCellEnd)) == sCellEndKnown) f |= sCellDead;
            mFlags[i] = f;
        }
        return (f & sCellWalkable) != 0;
    }
    void push(eTileBase* t, size_t cell);
    void setFound(eTileBase* t, int distance) {
        mFound = true;
        mFoundDistance = distance;
        mFoundTile = t;
    }

    ePathFinderBase::eBuffers& mBuffers;
    const ePathGrid mGrid;
    int* const mCells;
    uint8_t* const mFlags;
    uint32_t* const mTouched;
    size_t mTouchedCount;
    const eCityId mStartCity;
    // The breadth-first ring (buffers.ring) and its size less one.
    eOpenNode* mRing;
    size_t mRingMask;
    const Walkable& mWalkable;
    const bool mHasWalkable;
    const Cost& mCost;
    const EndTest* const mEndTest;
    const bool mHasEndTest;
    const bool mFull;
    const size_t mTopParity;
    ptrdiff_t mStep[2][8];
    size_t mEndCell = SIZE_MAX;
    int mEndX = 0;
    int mEndY = 0;
    // The open set: a ring of a power-of-two size from head to tail, or for
    // a known end a stack per key (the Manhattan distance to the end) taken
    // from the smallest key.
    size_t mHead = 0;
    size_t mTail = 0;
    size_t mMinKey = 0;
    size_t mOpen = 0;
    bool mFound = false;
    int mFoundDistance = -1;
    eTileBase* mFoundTile = nullptr;
};

template <bool KnownEnd, bool Orthogonal, typename Walkable, typename EndTest, typename Cost>
void ePathExplorer<KnownEnd, Orthogonal, Walkable, EndTest, Cost>::push(eTileBase* t, size_t cell) {
    if constexpr(KnownEnd) {
        auto& stacks = mBuffers.stacks;
        const size_t key = static_cast<size_t>(std::abs(int64_t(mEndX) - t->x()) +
                                               std::abs(int64_t(mEndY) - t->y()));
        if(key >= stacks.size()) stacks.resize(key + 1);
        stacks[key].push_back({t, static_cast<uint32_t>(cell)});
        if(mOpen == 0 || key < mMinKey) mMinKey = key;
        mOpen++;
    } else {
        if(mTail - mHead > mRingMask) {
            auto& ring = mBuffers.ring;
            growRing(ring, mHead, mTail);
            mRing = ring.data();
            mRingMask = ring.size() - 1;
        }
        mRing[mTail & mRingMask] = {t, static_cast<uint32_t>(cell)};
        mTail++;
    }
}

template <bool KnownEnd, bool Orthogonal, typename Walkable, typename EndTest, typename Cost>
void ePathExplorer<KnownEnd, Orthogonal, Walkable, EndTest, Cost>::run(
        eTileBase* const start, const size_t firstCell, const int maxDistance) {
    int* const cells = mCells;
    const uint8_t* const flags = mFlags;
    if constexpr(KnownEnd) {
        for(auto& s : mBuffers.stacks) s.clear();
        mFlags[firstCell] = sCellMet | sCellEndKnown | (firstCell == mEndCell ? sCellEnd : 0);
    } else {
        mFlags[firstCell] = sCellMet;
    }
    push(start, firstCell);
    while(!mFound || mFull) {
        eOpenNode node;
        if constexpr(KnownEnd) {
            if(mOpen == 0) break;
            auto& stacks = mBuffers.stacks;
            while(stacks[mMinKey].empty()) mMinKey++;
            auto& s = stacks[mMinKey];
            node = s.back();
            s.pop_back();
            mOpen--;
        } else {
            if(mHead == mTail) break;
            node = mRing[mHead & mRingMask];
            mHead++;
        }
        const int d = cells[node.cell];
        if(d > maxDistance) continue;
        // Most neighbours were met before: one that is never entered, or a
        // plain tile whose step improves nothing, is passed over.
        const ptrdiff_t* const nodeSteps = steps(node.cell);
        const auto visitStep = [&](auto kc) __attribute__((always_inline)) {
            constexpr int k = decltype(kc)::value;
            const size_t i = node.cell + nodeSteps[k];
            const uint8_t f = flags[i];
            if(f & sCellDead) return;
            if((f & sCellPlain) && d >= cells[i] - 1) return;
            visit<k>(node.tile, node.cell, i, f, d);
        };
        const auto visitAll = [&]<int... K>(std::integer_sequence<int, K...>) {
            (visitStep(std::integral_constant<int, K>{}), ...);
        };
        if constexpr(Orthogonal) {
            visitAll(eEdgeSteps{});
        } else {
            visitAll(eAllSteps{});
        }
    }
}

template <bool KnownEnd, bool Orthogonal, typename Walkable, typename EndTest, typename Cost>
template <int K>
void ePathExplorer<KnownEnd, Orthogonal, Walkable, EndTest, Cost>::visit(
        eTileBase* const tile, const size_t nodeCell, const size_t i, uint8_t f, const int d) {
    constexpr int dx = sExpandOffsets[K].dx;
    constexpr int dy = sExpandOffsets[K].dy;
    // Every open tile has the start's city (a step never leaves it). A
    // corner step the links cannot make (both edge neighbours missing)
    // does not exist.
    eTileBase* const nt = linkedNeighbour(tile, dx, dy);
    if(!nt) return;
    int stepCost = 1;
    int nd;
    if(!(f & sCellMet)) {
        // Not met yet (the board's links and grid agree: the tile's own
        // column and row name the cell). Its cell is INT_MAX.
        assert(mGrid.cell(nt->column(), nt->row()) == mCells + i);
        mTouched[mTouchedCount++] = static_cast<uint32_t>(i);
        if(nt->cityId() != mStartCity) {
            mFlags[i] = sCellMet | sCellDead;
            return;
        }
        if constexpr(sCosted) {
            stepCost = mCost(nt);
            nd = addCost(d, stepCost);
        } else {
            // Cells of steps of 1 stay below the grid's size.
            nd = d + 1;
        }
        bool end;
        if constexpr(KnownEnd) {
            end = i == mEndCell;
        } else {
            end = mHasEndTest && (*mEndTest)(nt);
        }
        if(end) {
            mCells[i] = nd;
            setFound(nt, nd);
            if(!mFull || nd == INT_MAX) {
                mFlags[i] = sCellMet | sCellEndKnown | sCellEnd;
                return;
            }
            const bool walkable = mHasWalkable && mWalkable(nt);
            mFlags[i] = sCellMet | sCellEndKnown | sCellEnd | sCellWalkKnown |
                        (walkable ? sCellWalkable : 0);
            if(!walkable) return;
        } else {
            const uint8_t plain = stepCost == 1 ? sCellPlain : 0;
            if(nd == INT_MAX) {
                mFlags[i] = sCellMet | sCellEndKnown | plain;
                return;
            }
            const bool walkable = mHasWalkable && mWalkable(nt);
            mFlags[i] = sCellMet | sCellEndKnown | sCellWalkKnown | plain |
                        (walkable ? sCellWalkable : sCellDead);
            if(!walkable) return;
        }
    } else {
        // The cell as it was before an end test marks it: with a full
        // search an end is queued like any other tile.
        const int old = mCells[i];
        if constexpr(sCosted) {
            if(!(f & sCellPlain)) stepCost = mCost(nt);
        }
        nd = addCost(d, stepCost);
        if(!(f & sCellEndKnown)) {
            f |= sCellEndKnown | (mHasEndTest && (*mEndTest)(nt) ? sCellEnd : 0);
            mFlags[i] = f;
        }
        if(f & sCellEnd) {
            // A full search meets an end again from farther tiles; its cell
            // keeps the cheapest cost, or the walk back could no longer
            // lead through it and the distance would be too high.
            if(nd < old) mCells[i] = nd;
            setFound(nt, mCells[i]);
            if(!mFull) return;
        } else if(stepCost == 1 && !(f & sCellPlain)) {
            f |= sCellPlain;
            mFlags[i] = f;
        }
        if(nd >= old) return;
        if(!walkableCell(i, f, nt)) return;
    }
    if constexpr(dx != 0 && dy != 0) {
        // Both edge neighbours touching the target exist, lie in the grid
        // and pass walkable: they were met just before, as the edge steps
        // come first.
        const auto sidePasses = [&](size_t j, int sx, int sy) {
            const uint8_t g = mFlags[j];
            if(!(g & sCellMet)) return false;
            if(g & sCellWalkKnown) return (g & sCellWalkable) != 0;
            eTileBase* const side = linkedNeighbour(tile, sx, sy);
            return side && walkableCell(j, g, side);
        };
        const ptrdiff_t* const s = steps(nodeCell);
        if(!sidePasses(nodeCell + s[edgeStepIndex(dx, 0)], dx, 0)) return;
        if(!sidePasses(nodeCell + s[edgeStepIndex(0, dy)], 0, dy)) return;
    }
    mCells[i] = nd;
    push(nt, i);
}

// Runs one search from the start's cell and hands the result to done(found,
// distance, end tile).
template <bool KnownEnd, bool Orthogonal, typename Walkable, typename EndTest, typename Cost,
          typename Done>
void explore(ePathFinderBase::eBuffers& buffers, const ePathGrid& grid, eTileBase* start,
             size_t firstCell, int maxDistance, const Walkable& walkable, const Cost& cost,
             const EndTest* endTest, const eTileBase* endTile, bool full, const Done& done) {
    ePathExplorer<KnownEnd, Orthogonal, Walkable, EndTest, Cost> run(
            buffers, grid, start, walkable, cost, endTest, endTile, full);
    run.run(start, firstCell, maxDistance);
    done(run.found(), run.foundDistance(), run.foundTile());
}
}

template <typename Walkable, typename EndTest>
bool ePathFinderBase::searchWith(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                                 bool onlyOrthogonal, const eTileCost& cost,
                                 const Walkable& walkable, const EndTest* endTest,
                                 const eTileBase* endTile) {
    bool startIsEnd = false;
    if(start && mFullSearch == 0) {
        if(endTile) startIsEnd = start == endTile;
        else startIsEnd = endTest && pathsearch::present(*endTest) && (*endTest)(start);
    }
    const size_t first = beginSearch(bounds, start, maxDistance, onlyOrthogonal, startIsEnd);
    if(first == SIZE_MAX) return mFound;
    const auto done = [this](bool found, int distance, eTileBase* tile) {
        if(found) endSearch(distance, tile);
    };
    const bool full = mFullSearch != 0;
    // One loop per kind of open set, set of steps and cost.
    const auto withCost = [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if(endTile) {
            // The end test is not asked: one loop serves every test type.
            using eNone = ePathFinderBase::eTileTest;
            if(onlyOrthogonal) {
                pathsearch::explore<true, true, Walkable, eNone, C>(
                        *mBuffers, mGrid, start, first, maxDistance, walkable, c, nullptr,
                        endTile, full, done);
            } else {
                pathsearch::explore<true, false, Walkable, eNone, C>(
                        *mBuffers, mGrid, start, first, maxDistance, walkable, c, nullptr,
                        endTile, full, done);
            }
        } else if(onlyOrthogonal) {
            pathsearch::explore<false, true, Walkable, EndTest, C>(
                    *mBuffers, mGrid, start, first, maxDistance, walkable, c, endTest, nullptr,
                    full, done);
        } else {
            pathsearch::explore<false, false, Walkable, EndTest, C>(
                    *mBuffers, mGrid, start, first, maxDistance, walkable, c, endTest, nullptr,
                    full, done);
        }
    };
    using eCostFunction = int (*)(eTileBase*);
    if(!cost) {
        withCost(pathsearch::eUnitCost{});
    } else if(const eCostFunction* const f = cost.template target<eCostFunction>()) {
        // A plain function (the avenue and building-crossing costs).
        withCost(*f);
    } else {
        withCost(cost);
    }
    return mFound;
}

// A breadth-first search like ePathFinder whose walkable and end tests are
// callables of their own types, called inline in the search loop. The
// walk back asks the walkable test through a function object made from the
// same callable.
template <typename Walkable, typename EndTest>
class eInlinePathFinder : public ePathFinderBase {
public:
    eInlinePathFinder(const Walkable& walkable, const EndTest& endTest)
        : ePathFinderBase(eTileTest(walkable)), mWalkableTest(walkable), mEndTest(endTest) {}

    bool findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                  bool onlyOrthogonal, int width, int height,
                  const eTileCost& cost = {}) override {
        (void)width;
        (void)height;
        return searchWith(bounds, start, maxDistance, onlyOrthogonal, cost, mWalkableTest,
                          &mEndTest, nullptr);
    }

private:
    Walkable mWalkableTest;
    EndTest mEndTest;
};

// A search toward a known end tile like eKnownEndPathFinder whose walkable
// test is a callable of its own type.
template <typename Walkable>
class eInlineKnownEndPathFinder : public ePathFinderBase {
public:
    eInlineKnownEndPathFinder(const Walkable& walkable, eTileBase* end)
        : ePathFinderBase(eTileTest(walkable)), mWalkableTest(walkable), mEnd(end) {}

    bool findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                  bool onlyOrthogonal, int width, int height,
                  const eTileCost& cost = {}) override {
        (void)width;
        (void)height;
        // Without an end there is nothing to find (and nothing to explore).
        if(!mEnd) start = nullptr;
        return searchWith(bounds, start, maxDistance, onlyOrthogonal, cost, mWalkableTest,
                          static_cast<const eTileTest*>(nullptr), mEnd);
    }

    eTileBase* end() const { return mEnd; }

private:
    Walkable mWalkableTest;
    eTileBase* mEnd;
};
