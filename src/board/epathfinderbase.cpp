#include "board/epathfinderbase.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "board/egameboard.h"
#include "board/etilebase.h"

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

namespace {
// Buffers of finders that were destroyed on this thread, for the next
// finders to reuse. Worker threads build one finder per task.
struct eBufferPool {
    std::vector<std::unique_ptr<ePathFinderBase::eBuffers>> free;
    ~eBufferPool();
};

constexpr size_t sMaxPooledBuffers = 4;

// Set once the thread's pool is gone (finders destroyed during thread
// exit then simply free their buffers). Trivially destructible, so it can
// be read at any time.
thread_local bool tPoolGone = false;
thread_local eBufferPool tPool;

eBufferPool::~eBufferPool() { tPoolGone = true; }

int addCost(int d, int cost) {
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

// Walk back: the direction from the candidate into the current tile and
// the candidate's offset from it; edge neighbours first.
struct eBackStep {
    eOrientation direction;
    int dx;
    int dy;
};
constexpr eBackStep sBackSteps[8] = {
    {eOrientation::bottomLeft, 0, -1},
    {eOrientation::topLeft, 1, 0},
    {eOrientation::topRight, 0, 1},
    {eOrientation::bottomRight, -1, 0},
    {eOrientation::left, 1, -1},
    {eOrientation::top, 1, 1},
    {eOrientation::right, -1, 1},
    {eOrientation::bottom, -1, -1}
};

// Doubles a full ring, keeping its nodes in order from head on.
[[gnu::noinline]] void growRing(std::vector<eOpenNode>& ring, size_t head, size_t tail) {
    const size_t size = ring.size();
    std::vector<eOpenNode> bigger(size * 2);
    for(size_t k = head; k != tail; k++) {
        bigger[k & (bigger.size() - 1)] = ring[k & (size - 1)];
    }
    ring.swap(bigger);
}
}

ePathNode pathNodeAt(const ePathGrid& grid, eTileBase* tile, int dx, int dy) {
    if(!tile) return {};
    eTileBase* const t = (dx == 0 && dy == 0) ? tile : tile->tileRelBase(dx, dy);
    if(!t) return {};
    int* const cell = grid.cell(t->column(), t->row());
    if(!cell) return {};
    return {t, cell};
}

ePathFinderBase::ePathFinderBase(const eTileTest& walkable) : mWalkable(walkable) {}

ePathFinderBase::~ePathFinderBase() {
    if(!mBuffers || tPoolGone) return;
    if(tPool.free.size() >= sMaxPooledBuffers) return;
    tPool.free.push_back(std::move(mBuffers));
}

void ePathFinderBase::setUpGrid(const SDL_Rect& bounds, const eTileBase* start,
                                int maxDistance) {
    if(!mBuffers) {
        if(!tPoolGone && !tPool.free.empty()) {
            mBuffers = std::move(tPool.free.back());
            tPool.free.pop_back();
        } else {
            mBuffers = std::make_unique<eBuffers>();
        }
    }
    cleanBuffers();
    // In 64 bits: maxDistance may be INT_MAX.
    const int64_t c = start->column();
    const int64_t r = start->row();
    const int64_t d = maxDistance;
    const int64_t c0 = std::max<int64_t>(bounds.x, c - d);
    const int64_t c1 = std::min<int64_t>(c + d, int64_t(bounds.x) + bounds.w - 1);
    const int64_t r0 = std::max<int64_t>(bounds.y, r - d);
    const int64_t r1 = std::min<int64_t>(r + d, int64_t(bounds.y) + bounds.h - 1);
    mGrid = ePathGrid{};
    if(c1 < c0 || r1 < r0) return;
    mGrid.left = static_cast<int>(c0);
    mGrid.top = static_cast<int>(r0);
    mGrid.width = static_cast<int>(c1 - c0 + 1);
    mGrid.height = static_cast<int>(r1 - r0 + 1);
    // A border of one column on each side and two rows above and at least
    // two below: every neighbour of a grid cell has a cell of the array.
    // An even stride makes a cell's index tell its row's parity.
    mGrid.stride = (static_cast<size_t>(mGrid.height) + 5) & ~size_t(1);
    auto& b = *mBuffers;
    const size_t columns = static_cast<size_t>(mGrid.width) + 2;
    const size_t size = columns * mGrid.stride;
    if(b.cells.size() < size) {
        b.cells.resize(size, INT_MAX);
        b.flags.resize(size, 0);
        b.touched.resize(size);
    }
    b.used = size;
    mGrid.cells = b.cells.data();
    const auto border = [&b](size_t i) {
        b.flags[i] = sCellDead;
        b.touched[b.touchedCount++] = static_cast<uint32_t>(i);
    };
    const size_t below = static_cast<size_t>(mGrid.height) + 2;
    for(size_t r = 0; r < mGrid.stride; r++) {
        border(r);
        border((columns - 1) * mGrid.stride + r);
    }
    for(size_t c = 1; c + 1 < columns; c++) {
        border(c * mGrid.stride);
        border(c * mGrid.stride + 1);
        for(size_t r = below; r < mGrid.stride; r++) border(c * mGrid.stride + r);
    }
}

void ePathFinderBase::cleanBuffers() {
    auto& b = *mBuffers;
    if(b.touchedCount * 8 > b.used) {
        // Most of the span was used: clearing all of it is quicker.
        std::fill_n(b.cells.begin(), b.used, INT_MAX);
        std::fill_n(b.flags.begin(), b.used, uint8_t(0));
    } else {
        for(size_t k = 0; k < b.touchedCount; k++) {
            const uint32_t i = b.touched[k];
            b.cells[i] = INT_MAX;
            b.flags[i] = 0;
        }
    }
    b.touchedCount = 0;
    b.used = 0;
}

bool ePathFinderBase::diagonalPassable(const ePathGrid& grid, int dx, int dy,
                                       const ePathNode& node) const {
    if(dx == 0 || dy == 0) return true;
    const eTileBase* const t = node.tile;
    if(!t) return false;
    eTileBase* const xSide = dx < 0 ? t->topLeftLink() : t->bottomRightLink();
    eTileBase* const ySide = dy < 0 ? t->topRightLink() : t->bottomLeftLink();
    for(eTileBase* const side : {xSide, ySide}) {
        if(!side) return false;
        if(!grid.contains(side->column(), side->row())) return false;
        if(!passes(side)) return false;
    }
    return true;
}

bool ePathFinderBase::search(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                             bool onlyOrthogonal, const eTileCost& cost,
                             const eTileTest* endTest, const eTileBase* endTile) {
    mFound = false;
    mDistance = -1;
    mEndX = -1;
    mEndY = -1;
    mGrid = ePathGrid{};
    if(!start) return false;
    mOnlyOrthogonal = onlyOrthogonal;
    mStart = start;

    const bool knownEnd = endTile != nullptr;
    const auto isEnd = [&]() {
        if(knownEnd) return start == endTile;
        return endTest && *endTest && (*endTest)(start);
    };
    if(mFullSearch == 0 && isEnd()) {
        mFound = true;
        mDistance = 0;
        mEndX = start->x();
        mEndY = start->y();
        return true;
    }

    setUpGrid(bounds, start, maxDistance);
    int* const first = mGrid.cell(start->column(), start->row());
    if(!first) return false;
    const size_t firstCell = static_cast<size_t>(first - mGrid.cells);
    auto& b = *mBuffers;
    b.touched[b.touchedCount++] = static_cast<uint32_t>(firstCell);
    *first = 0;
    if(knownEnd) {
        if(onlyOrthogonal) {
            explore<true, true>(firstCell, maxDistance, cost, endTest, endTile);
        } else {
            explore<true, false>(firstCell, maxDistance, cost, endTest, endTile);
        }
    } else {
        if(onlyOrthogonal) {
            explore<false, true>(firstCell, maxDistance, cost, endTest, endTile);
        } else {
            explore<false, false>(firstCell, maxDistance, cost, endTest, endTile);
        }
    }
    return mFound;
}

namespace {
// One search's loop over the open tiles. The loop itself only reads the
// cells and flags of a node's neighbours; a neighbour that may need work
// goes to visit, out of line, so that the loop keeps its values in
// registers across the predicates' calls.
template <bool KnownEnd, bool Orthogonal>
class ePathExplorer {
public:
    using eTileTest = ePathFinderBase::eTileTest;
    using eTileCost = ePathFinderBase::eTileCost;

    ePathExplorer(ePathFinderBase::eBuffers& buffers, const ePathGrid& grid,
                  eTileBase* start, const eTileTest& walkable, const eTileCost& cost,
                  const eTileTest* endTest, const eTileBase* endTile, bool full)
        : mBuffers(buffers), mGrid(grid), mCells(buffers.cells.data()),
          mFlags(buffers.flags.data()), mTouched(buffers.touched.data()),
          mTouchedCount(buffers.touchedCount), mStartCity(start->cityId()),
          mRing(buffers.ring.data()), mRingMask(buffers.ring.size() - 1),
          mWalkable(walkable), mHasWalkable(static_cast<bool>(walkable)), mCost(cost),
          mHasCost(static_cast<bool>(cost)), mEndTest(endTest),
          mHasEndTest(endTest && *endTest), mFull(full),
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
    const eTileTest& mWalkable;
    const bool mHasWalkable;
    const eTileCost& mCost;
    const bool mHasCost;
    const eTileTest* const mEndTest;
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

template <bool KnownEnd, bool Orthogonal>
void ePathExplorer<KnownEnd, Orthogonal>::push(eTileBase* t, size_t cell) {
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

template <bool KnownEnd, bool Orthogonal>
void ePathExplorer<KnownEnd, Orthogonal>::run(eTileBase* const start, const size_t firstCell,
                                              const int maxDistance) {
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

template <bool KnownEnd, bool Orthogonal>
template <int K>
void ePathExplorer<KnownEnd, Orthogonal>::visit(eTileBase* const tile, const size_t nodeCell,
                                                const size_t i, uint8_t f, const int d) {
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
        if(mHasCost) {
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
        if(mHasCost && !(f & sCellPlain)) stepCost = mCost(nt);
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
}

template <bool KnownEnd, bool Orthogonal>
void ePathFinderBase::explore(const size_t firstCell, const int maxDistance,
                              const eTileCost& cost, const eTileTest* const endTest,
                              const eTileBase* const endTile) {
    if(mBuffers->ring.size() < 256) mBuffers->ring.resize(256);
    ePathExplorer<KnownEnd, Orthogonal> run(*mBuffers, mGrid, mStart, mWalkable, cost,
                                            endTest, endTile, mFullSearch != 0);
    run.run(mStart, firstCell, maxDistance);
    if(run.found()) {
        mFound = true;
        mDistance = run.foundDistance();
        mEndX = run.foundTile()->x();
        mEndY = run.foundTile()->y();
    }
}

template <typename Report>
bool ePathFinderBase::walkBack(Report&& report) {
    if(!mFound) return false;
    if(mDistance == 0) return true;
    if(!mStart || mGrid.empty() || !mBuffers) return false;
    const int sx = mStart->x();
    const int sy = mStart->y();
    ePathNode cur = pathNodeAt(mGrid, mStart, mEndX - sx, mEndY - sy);
    if(!cur.tile) return false;
    const eTileBase* const endTile = cur.tile;
    // The search's answers of walkable, where it asked.
    const uint8_t* const flags = mBuffers->flags.data();
    const auto walkable = [&](eTileBase* t, const int* cell) {
        const uint8_t f = flags[cell - mGrid.cells];
        if(f & sCellWalkKnown) return (f & sCellWalkable) != 0;
        return passes(t);
    };
    // One step from a tile through the links, with its cell when it lies
    // in the grid.
    const auto nodeAt = [&](const eTileBase* t, int dx, int dy) {
        eTileBase* const n = linkedNeighbour(t, dx, dy);
        if(!n) return ePathNode{};
        int* const cell = mGrid.cell(n->column(), n->row());
        if(!cell) return ePathNode{};
        return ePathNode{n, cell};
    };
    const auto sidePasses = [&](const eTileBase* t, int dx, int dy) {
        const ePathNode side = nodeAt(t, dx, dy);
        return side.tile && walkable(side.tile, side.cell);
    };
    // Cells fall strictly along the walk, so it ends within the grid's
    // size.
    while(cur.tile->x() != sx || cur.tile->y() != sy) {
        const bool isEnd = cur.tile == endTile;
        int best = -1;
        ePathNode bestNode;
        for(int i = 0; i < 8; i++) {
            const auto& s = sBackSteps[i];
            if(s.dx != 0 && s.dy != 0) {
                if(mOnlyOrthogonal) continue;
                if(!isEnd && (!sidePasses(cur.tile, s.dx, 0) ||
                              !sidePasses(cur.tile, 0, s.dy))) {
                    continue;
                }
            }
            const ePathNode n = nodeAt(cur.tile, s.dx, s.dy);
            if(!n.tile) continue;
            if(*n.cell >= *cur.cell) continue;
            if(best != -1 && *n.cell >= *bestNode.cell) continue;
            if(!walkable(n.tile, n.cell)) continue;
            best = i;
            bestNode = n;
        }
        if(best == -1) return false;
        report(sBackSteps[best].direction, bestNode);
        cur = bestNode;
    }
    return true;
}

namespace {
// The walk back reports at most one entry per cell of the grid.
size_t pathReserve(int distance, const ePathGrid& grid) {
    const size_t cells = grid.empty() ? 0 : size_t(grid.width) * size_t(grid.height);
    return std::min(static_cast<size_t>(std::max(distance, 0)), cells);
}
}

bool ePathFinderBase::extractDirections(std::vector<eOrientation>& path) {
    path.clear();
    if(!mFound) return false;
    path.reserve(pathReserve(mDistance, mGrid));
    const bool ok = walkBack([&](eOrientation o, const ePathNode&) {
        path.push_back(o);
    });
    if(!ok) path.clear();
    return ok;
}

bool ePathFinderBase::extractTiles(std::vector<eTile*>& path, eGameBoard* board) {
    path.clear();
    if(!mFound) return false;
    path.reserve(pathReserve(mDistance, mGrid));
    const bool ok = walkBack([&](eOrientation, const ePathNode& n) {
        path.push_back(board ? tileAtXY(board, n.tile->x(), n.tile->y()) : nullptr);
    });
    if(!ok) path.clear();
    return ok;
}
