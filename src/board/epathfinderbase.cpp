#include "board/epathfinderbase.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "board/egameboard.h"
#include "board/etilebase.h"

// An open tile of a search: the tile, its cell and its coordinates.
struct eOpenNode {
    eTileBase* tile;
    uint32_t cell;
    int x;
    int y;
    int row;
};

// Storage of one finder's searches. The per-cell arrays are kept clean
// (INT_MAX, null, 0) outside the cells listed in touched, so a search over a
// large grid resets only what the previous search used.
struct ePathFinderBase::eBuffers {
    std::vector<int> cells;
    // The tile of each cell met so far, and what is known of it.
    std::vector<eTileBase*> tiles;
    std::vector<uint8_t> flags;
    std::vector<uint32_t> touched;
    // First in, first out: the nodes from queueHead on are still open.
    std::vector<eOpenNode> queue;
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
constexpr uint8_t sCellMet = 0x1;       // the cell's tile is in tiles
constexpr uint8_t sCellSameCity = 0x2;  // it has the start tile's city
constexpr uint8_t sCellWalkKnown = 0x4;
constexpr uint8_t sCellWalkable = 0x8;
constexpr uint8_t sCellEndKnown = 0x10;
constexpr uint8_t sCellEnd = 0x20;
constexpr uint8_t sCellOutside = 0x40;  // a border cell around the grid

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
    // A border of one column on each side and two rows above and below:
    // every neighbour of a grid cell has a cell of the array.
    mGrid.stride = static_cast<size_t>(mGrid.height) + 4;
    auto& b = *mBuffers;
    const size_t size = (static_cast<size_t>(mGrid.width) + 2) * mGrid.stride;
    if(b.cells.size() < size) {
        b.cells.resize(size, INT_MAX);
        b.tiles.resize(size, nullptr);
        b.flags.resize(size, 0);
    }
    mGrid.cells = b.cells.data();
    const auto border = [&b](size_t i) {
        b.flags[i] = sCellOutside;
        b.touched.push_back(static_cast<uint32_t>(i));
    };
    const size_t columns = static_cast<size_t>(mGrid.width) + 2;
    for(size_t r = 0; r < mGrid.stride; r++) {
        border(r);
        border((columns - 1) * mGrid.stride + r);
    }
    for(size_t c = 1; c + 1 < columns; c++) {
        for(const size_t r : {size_t(0), size_t(1), mGrid.stride - 2, mGrid.stride - 1}) {
            border(c * mGrid.stride + r);
        }
    }
}

void ePathFinderBase::cleanBuffers() {
    auto& b = *mBuffers;
    for(const uint32_t i : b.touched) {
        b.cells[i] = INT_MAX;
        b.tiles[i] = nullptr;
        b.flags[i] = 0;
    }
    b.touched.clear();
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
    auto& buffers = *mBuffers;
    int* const cells = buffers.cells.data();
    eTileBase** const tiles = buffers.tiles.data();
    uint8_t* const flags = buffers.flags.data();
    auto& touched = buffers.touched;
    const eCityId startCity = start->cityId();
    const ePathGrid grid = mGrid;

    // Index steps from a cell to its neighbour (dx, dy) of sExpandOffsets,
    // for cells of even and of odd rows: the row changes by dx + dy, the
    // column by the difference of the halved rows less dy.
    ptrdiff_t step[2][8];
    for(int parity = 0; parity < 2; parity++) {
        for(int k = 0; k < 8; k++) {
            const auto& o = sExpandOffsets[k];
            const int dr = o.dx + o.dy;
            const int dc = (parity + 2 + dr) / 2 - (parity + 2) / 2 - o.dy;
            step[parity][k] = static_cast<ptrdiff_t>(dc) * static_cast<ptrdiff_t>(grid.stride) + dr;
        }
    }
    // Records a cell's tile the first time the search meets it.
    const auto meet = [&](size_t i, eTileBase* t) {
        tiles[i] = t;
        flags[i] = sCellMet | (t->cityId() == startCity ? sCellSameCity : 0);
        touched.push_back(static_cast<uint32_t>(i));
    };
    const auto walkableCell = [&](size_t i) {
        uint8_t f = flags[i];
        if(!(f & sCellWalkKnown)) {
            f |= sCellWalkKnown | (passes(tiles[i]) ? sCellWalkable : 0);
            flags[i] = f;
        }
        return (f & sCellWalkable) != 0;
    };
    // The known end's cell (none outside the grid): cells hold one tile each.
    size_t endCell = SIZE_MAX;
    if(knownEnd) {
        if(const int* const c = grid.cell(endTile->column(), endTile->row())) {
            endCell = static_cast<size_t>(c - cells);
        }
    }
    const size_t firstCell = static_cast<size_t>(first.cell - cells);
    meet(firstCell, first.tile);
    *first.cell = 0;

    // The open set: a queue, or for a known end a stack per key (the
    // Manhattan distance to the end) taken from the smallest key.
    auto& queue = buffers.queue;
    auto& stacks = buffers.stacks;
    queue.clear();
    for(auto& s : stacks) s.clear();
    size_t queueHead = 0;
    size_t minKey = 0;
    size_t open = 0;
    const int endX = knownEnd ? endTile->x() : 0;
    const int endY = knownEnd ? endTile->y() : 0;
    const auto push = [&](const eOpenNode& n) {
        if(!knownEnd) {
            queue.push_back(n);
            return;
        }
        const size_t key = static_cast<size_t>(std::abs(int64_t(endX) - n.x) +
                                               std::abs(int64_t(endY) - n.y));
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
        const eOpenNode n = s.back();
        s.pop_back();
        open--;
        return n;
    };

    push({first.tile, static_cast<uint32_t>(firstCell), start->x(), start->y(), start->row()});
    while(!empty() && !(mFound && !full)) {
        const eOpenNode node = pop();
        const int d = cells[node.cell];
        if(d > maxDistance) continue;
        // Every queued tile has the start's city (a step never leaves it).
        // A neighbour's cell follows from the node's; a cell met before
        // holds the tile there, which on a board's full grid of tiles is
        // the one the links lead to.
        const ptrdiff_t* const steps = step[node.row & 1];
        const eTileBase* const tile = node.tile;
        for(int k = 0; k < 8; k++) {
            const auto& o = sExpandOffsets[k];
            const bool diagonal = o.dx != 0 && o.dy != 0;
            if(diagonal && onlyOrthogonal) continue;
            size_t i = node.cell + steps[k];
            const uint8_t known = flags[i];
            if(!(known & (sCellMet | sCellOutside))) {
                // Not met yet: the links lead to its tile, whose own column
                // and row name its cell.
                eTileBase* const nt = linkedNeighbour(tile, o.dx, o.dy);
                if(!nt) continue;
                int* const c = grid.cell(nt->column(), nt->row());
                if(!c) continue;
                i = static_cast<size_t>(c - cells);
                if(!(flags[i] & sCellMet)) meet(i, nt);
            } else if(diagonal && (known & sCellMet) &&
                      !(flags[node.cell + steps[o.dx > 0 ? 2 : 5]] & sCellMet) &&
                      !(flags[node.cell + steps[o.dy > 0 ? 0 : 1]] & sCellMet) &&
                      !(o.dx > 0 ? tile->bottomRightLink() : tile->topLeftLink()) &&
                      !(o.dy > 0 ? tile->bottomLeftLink() : tile->topRightLink())) {
                // The links reach a corner neighbour through one of the two
                // edge neighbours beside it (met just before when they lie
                // in the grid); without both there is no step.
                continue;
            }
            uint8_t f = flags[i];
            if((f & (sCellMet | sCellSameCity | sCellOutside)) != (sCellMet | sCellSameCity)) {
                continue;
            }
            // The cell as it was before an end test marks it: with a full
            // search an end is queued like any other tile.
            const int old = cells[i];
            // Most neighbours were met before: a tile known not to be an end
            // that is known not to be walkable, or whose step of cost 1
            // improves nothing, is passed over.
            if(knownEnd ? i != endCell : (f & (sCellEndKnown | sCellEnd)) == sCellEndKnown) {
                if((f & (sCellWalkKnown | sCellWalkable)) == sCellWalkKnown) continue;
                if(!cost && int64_t(d) + 1 >= old) continue;
            }
            eTileBase* const nt = tiles[i];
            const int nd = addCost(d, cost ? cost(nt) : 1);
            bool end;
            if(knownEnd) {
                end = i == endCell;
            } else {
                if(!(f & sCellEndKnown)) {
                    f |= sCellEndKnown | (endTest && *endTest && (*endTest)(nt) ? sCellEnd : 0);
                    flags[i] = f;
                }
                end = f & sCellEnd;
            }
            if(end) {
                // A full search meets an end again from farther tiles; its
                // cell keeps the cheapest cost, or the walk back could no
                // longer lead through it and the distance would be too high.
                if(nd < old) cells[i] = nd;
                found(nt, cells[i]);
                if(!full) continue;
            }
            if(nd >= old) continue;
            if(!walkableCell(i)) continue;
            if(diagonal) {
                // Both edge neighbours touching the target exist, lie in the
                // grid and pass walkable: they were met just before, as the
                // orthogonal steps come first.
                const size_t xSide = node.cell + steps[o.dx > 0 ? 2 : 5];
                const size_t ySide = node.cell + steps[o.dy > 0 ? 0 : 1];
                const auto sidePasses = [&](size_t j) {
                    return (flags[j] & (sCellMet | sCellOutside)) == sCellMet && walkableCell(j);
                };
                if(!sidePasses(xSide) || !sidePasses(ySide)) continue;
            }
            cells[i] = nd;
            push({nt, static_cast<uint32_t>(i), node.x + o.dx, node.y + o.dy,
                  node.row + o.dx + o.dy});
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
