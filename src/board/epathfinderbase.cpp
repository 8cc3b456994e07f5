/*
 * Prepares the distance grid for a tile search, records its result and turns the filled cells into
 * a path. beginSearch clears the old result and sets up the cells, the search loop writes
 * distances outward from the start, and endSearch notes the end. The extract methods then descend
 * those distances from the end to the start through walkBack. They read the last search's grid,
 * flags and start tile, so they must run before the next search and while its tiles still exist.
 * Cell storage passes between finders through a pool per thread, which needs no lock.
 */
#include "board/epathfinderbase.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "board/egameboard.h"
#include "board/epathsearch.h"
#include "board/etilebase.h"

using namespace pathsearch;

namespace {
// Buffers of finders that were destroyed on this thread, for the next
// finders to reuse. Worker threads build one finder per task.
struct eBufferPool {
    std::vector<std::unique_ptr<ePathFinderBase::eBuffers>> free;
    ~eBufferPool();
};

// Buffers beyond this count are freed with their finder, which limits the memory an idle thread
// holds.
constexpr size_t sMaxPooledBuffers = 4;

// Set once the thread's pool is gone (finders destroyed during thread
// exit then simply free their buffers). Trivially destructible, so it can
// be read at any time.
thread_local bool tPoolGone = false;
thread_local eBufferPool tPool;

eBufferPool::~eBufferPool() { tPoolGone = true; }

// Walk back: the direction from the candidate into the current tile and
// the candidate's offset from it; edge neighbours first.
struct eBackStep {
    eOrientation direction;
    int dx;
    int dy;
};
// The direction is the opposite of the offset: the candidate at (0, -1) lies topRight of the
// current tile, so the step from it into that tile is bottomLeft.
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
}

// head and tail are running counters that are masked only on access, so they stay valid after
// growth. With size 4, head 3 and tail 7, the nodes in slots 3, 0, 1, 2 move to slots 3, 4, 5, 6.
// Masking needs a power-of-two size, which doubling preserves.
void pathsearch::growRing(std::vector<eOpenNode>& ring, size_t head, size_t tail) {
    const size_t size = ring.size();
    std::vector<eOpenNode> bigger(size * 2);
    for(size_t k = head; k != tail; k++) {
        bigger[k & (bigger.size() - 1)] = ring[k & (size - 1)];
    }
    ring.swap(bigger);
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
    // tPoolGone must be tested before tPool is touched, since the pool may already be destroyed
    // during thread exit.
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
    // This must come before the new grid is laid out: it relies on the previous search's touched
    // list and span, which are overwritten below.
    cleanBuffers();
    // In 64 bits: maxDistance may be INT_MAX.
    const int64_t c = start->column();
    const int64_t r = start->row();
    const int64_t d = maxDistance;
    // The grid is the overlap of bounds and the square around the start. With start column 10,
    // maxDistance 3 and bounds covering columns 0 to 11, it spans columns 7 to 11, so width is 5.
    const int64_t c0 = std::max<int64_t>(bounds.x, c - d);
    const int64_t c1 = std::min<int64_t>(c + d, int64_t(bounds.x) + bounds.w - 1);
    const int64_t r0 = std::max<int64_t>(bounds.y, r - d);
    const int64_t r1 = std::min<int64_t>(r + d, int64_t(bounds.y) + bounds.h - 1);
    mGrid = ePathGrid{};
    // The grid stays empty here, so the start gets no cell and beginSearch reports nothing to
    // explore.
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
    // The arrays only grow, and added cells arrive in the clean state (INT_MAX, 0). touched needs
    // no more room than cells, because a search lists each cell at most once.
    if(b.cells.size() < size) {
        b.cells.resize(size, INT_MAX);
        b.flags.resize(size, 0);
        b.touched.resize(size);
    }
    b.used = size;
    mGrid.cells = b.cells.data();
    // Dead cells stop the search loop from stepping out of the rectangle without a bounds check.
    // They are listed as touched so that the next clean-up removes them, as another grid may place
    // ordinary cells there.
    const auto border = [&b](size_t i) {
        b.flags[i] = sCellDead;
        b.touched[b.touchedCount++] = static_cast<uint32_t>(i);
    };
    // First array row after the rectangle. Height 5 gives stride 10 and border rows 7 to 9; height
    // 4 gives stride 8 and border rows 6 and 7.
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
    // The switch comes at an eighth of the span: of 800 cells, 100 touched ones are reset singly,
    // while 101 trigger the full fill.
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

size_t ePathFinderBase::beginSearch(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                                    bool onlyOrthogonal, bool startIsEnd) {
    // The result is cleared before any early return, so a search that cannot begin does not leave
    // the previous path behind.
    mFound = false;
    mDistance = -1;
    mEndX = -1;
    mEndY = -1;
    mGrid = ePathGrid{};
    if(!start) return SIZE_MAX;
    mOnlyOrthogonal = onlyOrthogonal;
    mStart = start;
    // The grid stays empty in this case; walkBack returns at distance 0 before it would need one.
    if(mFullSearch == 0 && startIsEnd) {
        endSearch(0, start);
        return SIZE_MAX;
    }
    setUpGrid(bounds, start, maxDistance);
    int* const first = mGrid.cell(start->column(), start->row());
    if(!first) return SIZE_MAX;
    const size_t firstCell = static_cast<size_t>(first - mGrid.cells);
    auto& b = *mBuffers;
    // The start is listed here because the loop marks it as met from the outset and so never lists
    // it itself.
    b.touched[b.touchedCount++] = static_cast<uint32_t>(firstCell);
    *first = 0;
    // The initial size must be a power of two, as ring positions are found by masking.
    if(b.ring.size() < 256) b.ring.resize(256);
    return firstCell;
}

void ePathFinderBase::endSearch(int distance, const eTileBase* end) {
    mFound = true;
    mDistance = distance;
    mEndX = end->x();
    mEndY = end->y();
}

bool ePathFinderBase::search(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                             bool onlyOrthogonal, const eTileCost& cost,
                             const eTileTest* endTest, const eTileBase* endTile) {
    return searchWith(bounds, start, maxDistance, onlyOrthogonal, cost, mWalkable, endTest,
                      endTile);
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
        // The corner rule is waived for the step into the end, because the search records an end
        // before it checks the two side tiles. Applying the rule here could reject a path that was
        // found.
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
            // Requiring a strictly smaller distance rules out cycles and also skips unreached
            // cells, which hold INT_MAX.
            if(*n.cell >= *cur.cell) continue;
            // On equal distances the earlier table entry stays, so an edge step wins over a corner
            // step.
            if(best != -1 && *n.cell >= *bestNode.cell) continue;
            // A distance alone does not make a tile passable: a full search also writes one for
            // ends that fail walkable.
            if(!walkable(n.tile, n.cell)) continue;
            best = i;
            bestNode = n;
        }
        if(best == -1) return false;
        // The direction leads into the current tile, while the node is the tile before it, so a
        // tile path leaves out the end and includes the start.
        report(sBackSteps[best].direction, bestNode);
        cur = bestNode;
    }
    return true;
}

namespace {
// The walk back reports at most one entry per cell of the grid.
size_t pathReserve(int distance, const ePathGrid& grid) {
    // With step costs the distance can far exceed the number of steps: three avenue tiles at 10
    // each give 30, which a 5 by 5 grid caps at 25.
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
    // walkBack may have reported some steps before failing, so the partial path is dropped.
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
