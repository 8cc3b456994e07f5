#include "board/epathfinderbase.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "board/egameboard.h"
#include "board/etilebase.h"

// Storage of one finder's searches.
struct ePathFinderBase::eBuffers {
    std::vector<int> cells;
    // First in, first out: the nodes from queueHead on are still open.
    std::vector<ePathNode> queue;
    // Known-end search: one stack of open nodes per distance to the end.
    std::vector<std::vector<ePathNode>> stacks;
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

// Expansion order: dx 0, 1, -1 (outer), dy 0, 1, -1 (inner), without (0, 0).
constexpr eOffset sExpandOffsets[8] = {
    {0, 1}, {0, -1},
    {1, 0}, {1, 1}, {1, -1},
    {-1, 0}, {-1, 1}, {-1, -1}
};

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
    auto& cells = mBuffers->cells;
    cells.assign(static_cast<size_t>(mGrid.width) * static_cast<size_t>(mGrid.height), INT_MAX);
    mGrid.cells = cells.data();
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
    const bool full = mFullSearch != 0;
    const auto isEnd = [&](eTileBase* t) {
        if(knownEnd) return t == endTile;
        return endTest && *endTest && (*endTest)(t);
    };
    const auto found = [&](eTileBase* t, int d) {
        mFound = true;
        mDistance = d;
        mEndX = t->x();
        mEndY = t->y();
    };

    if(!full && isEnd(start)) {
        found(start, 0);
        return true;
    }

    setUpGrid(bounds, start, maxDistance);
    const ePathNode first = pathNodeAt(mGrid, start, 0, 0);
    if(!first.tile) return false;
    *first.cell = 0;

    // The open set: a queue, or for a known end a stack per key (the
    // Manhattan distance to the end) taken from the smallest key.
    auto& queue = mBuffers->queue;
    auto& stacks = mBuffers->stacks;
    queue.clear();
    for(auto& s : stacks) s.clear();
    size_t queueHead = 0;
    size_t minKey = 0;
    size_t open = 0;
    const int endX = knownEnd ? endTile->x() : 0;
    const int endY = knownEnd ? endTile->y() : 0;
    const auto push = [&](const ePathNode& n) {
        if(!knownEnd) {
            queue.push_back(n);
            return;
        }
        const size_t key = static_cast<size_t>(std::abs(int64_t(endX) - n.tile->x()) +
                                               std::abs(int64_t(endY) - n.tile->y()));
        if(key >= stacks.size()) stacks.resize(key + 1);
        stacks[key].push_back(n);
        if(open == 0 || key < minKey) minKey = key;
        open++;
    };
    const auto empty = [&]() {
        return knownEnd ? open == 0 : queueHead >= queue.size();
    };
    const auto pop = [&]() {
        if(!knownEnd) return queue[queueHead++];
        while(stacks[minKey].empty()) minKey++;
        auto& s = stacks[minKey];
        const ePathNode n = s.back();
        s.pop_back();
        open--;
        return n;
    };

    push(first);
    while(!empty() && !(mFound && !full)) {
        const ePathNode node = pop();
        const int d = *node.cell;
        if(d > maxDistance) continue;
        const eCityId cityId = node.tile->cityId();
        for(const auto& o : sExpandOffsets) {
            const bool diagonal = o.dx != 0 && o.dy != 0;
            if(diagonal && onlyOrthogonal) continue;
            const ePathNode n = pathNodeAt(mGrid, node.tile, o.dx, o.dy);
            if(!n.tile) continue;
            if(n.tile->cityId() != cityId) continue;
            const int nd = addCost(d, cost ? cost(n.tile) : 1);
            // The cell as it was before an end test marks it: with a full
            // search an end is queued like any other tile.
            const int old = *n.cell;
            if(isEnd(n.tile)) {
                // A full search meets an end again from farther tiles; its
                // cell keeps the cheapest cost, or the walk back could no
                // longer lead through it and the distance would be too high.
                if(nd < old) *n.cell = nd;
                found(n.tile, *n.cell);
                if(!full) continue;
            }
            if(nd >= old) continue;
            if(!passes(n.tile)) continue;
            if(diagonal && !diagonalPassable(mGrid, o.dx, o.dy, node)) continue;
            *n.cell = nd;
            push(n);
        }
    }
    return mFound;
}

template <typename Report>
bool ePathFinderBase::walkBack(Report&& report) {
    if(!mFound) return false;
    if(mDistance == 0) return true;
    if(!mStart || mGrid.empty()) return false;
    const int sx = mStart->x();
    const int sy = mStart->y();
    ePathNode cur = pathNodeAt(mGrid, mStart, mEndX - sx, mEndY - sy);
    if(!cur.tile) return false;
    const eTileBase* const endTile = cur.tile;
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
                if(!isEnd && !diagonalPassable(mGrid, s.dx, s.dy, cur)) continue;
            }
            const ePathNode n = pathNodeAt(mGrid, cur.tile, s.dx, s.dy);
            if(!n.tile) continue;
            if(!passes(n.tile)) continue;
            if(*n.cell >= *cur.cell) continue;
            if(best != -1 && *n.cell >= *bestNode.cell) continue;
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
