#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/eorientation.h"

class eTileBase;
class eTile;
class eGameBoard;

// The distance cells of a search: a rectangle of the board's grid (columns
// and rows) with one int cell per tile, INT_MAX until reached. Cells are
// stored column by column in one flat array; each column is stride cells
// long (an even count, at least height + 4) and the rectangle sits at
// column 1, row 2 of it, so that the search finds every neighbour's cell
// without leaving the array. A view over storage the finder owns.
struct ePathGrid {
    int left = 0;   // first column
    int top = 0;    // first row
    int width = 0;  // columns
    int height = 0; // rows
    size_t stride = 0;
    int* cells = nullptr;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int column, int row) const {
        return column >= left && column - left < width &&
               row >= top && row - top < height;
    }
    // Index in cells of a grid position inside the rectangle.
    size_t index(int column, int row) const {
        return static_cast<size_t>(column - left + 1) * stride +
               static_cast<size_t>(row - top + 2);
    }
    // The cell of a grid position, null outside the grid.
    int* cell(int column, int row) const {
        if(!contains(column, row)) return nullptr;
        return cells + index(column, row);
    }
};

// A tile of the search and its distance cell.
struct ePathNode {
    eTileBase* tile = nullptr;
    int* cell = nullptr;
};

// The tile (dx, dy) from tile, reached through the links, and its cell;
// both null when that tile does not exist or lies outside the grid.
ePathNode pathNodeAt(const ePathGrid& grid, eTileBase* tile, int dx, int dy);

// Common part of the path searches: the grid of distances, the result of
// the last search and the walk back from its end to its start. Searches use
// only eTileBase operations and links, so they run on board tiles as well
// as on the worker threads' copies.
class ePathFinderBase {
public:
    // Whether a tile may be passed (walkable) or ends the search.
    using eTileTest = std::function<bool(eTileBase*)>;
    // Cost of entering a tile; an empty function counts 1 per step.
    using eTileCost = std::function<int(eTileBase*)>;

    explicit ePathFinderBase(const eTileTest& walkable);
    virtual ~ePathFinderBase();

    ePathFinderBase(const ePathFinderBase&) = delete;
    ePathFinderBase& operator=(const ePathFinderBase&) = delete;

    // Searches from start within bounds (grid rectangle: x column, y row,
    // w columns, h rows) and within maxDistance of the start; true when an
    // end was found. width and height are the board's column and row
    // counts (passed along, unused).
    virtual bool findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                          bool onlyOrthogonal, int width, int height,
                          const eTileCost& cost = {}) = 0;

    // The path of the last search, stored last step first: the first entry
    // is the step into the end tile, the last the first step from the
    // start. False when nothing was found or the walk back fails (a start
    // that fails walkable makes it fail). Empty for a start that is the end.
    bool extractDirections(std::vector<eOrientation>& path);
    // The board's tiles of the path in the same order, from the tile
    // before the end down to the start, looked up on board by coordinates
    // (null where board has no such tile).
    bool extractTiles(std::vector<eTile*>& path, eGameBoard* board);

    // A diagonal step from node's tile by (dx, dy) is allowed only when
    // both edge neighbours touching the target exist, lie in the grid and
    // pass walkable. Any other step is allowed.
    bool diagonalPassable(const ePathGrid& grid, int dx, int dy, const ePathNode& node) const;

    // 0: stop at the first end found; otherwise explore everything
    // reachable and keep the last end met.
    int fullSearch() const { return mFullSearch; }
    void setFullSearch(int full) { mFullSearch = full; }

    const ePathGrid& grid() const { return mGrid; }
    eTileBase* start() const { return mStart; }
    bool onlyOrthogonal() const { return mOnlyOrthogonal; }
    bool found() const { return mFound; }
    int distance() const { return mDistance; }
    int endX() const { return mEndX; }
    int endY() const { return mEndY; }

    // Storage reused between searches (opaque).
    struct eBuffers;

protected:
    // The search both finders share. With endTile set the end is that tile
    // and the open tiles are taken nearest to it first (a stack per
    // Manhattan distance); otherwise endTest decides and the open tiles
    // are taken first in, first out. walkable and endTest are asked at
    // most once per tile of a search, and cost no more once it gave 1 for a
    // tile: they must answer the same for a tile throughout it (they read
    // tiles that nothing changes while it runs).
    bool search(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                bool onlyOrthogonal, const eTileCost& cost,
                const eTileTest* endTest, const eTileBase* endTile);
    // The same search with the walkable and end tests of any callable type
    // (board/epathsearch.h); walkable must answer as the finder's own
    // walkable test does, which the walk back asks.
    template <typename Walkable, typename EndTest>
    bool searchWith(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                    bool onlyOrthogonal, const eTileCost& cost, const Walkable& walkable,
                    const EndTest* endTest, const eTileBase* endTile);

private:
    // Before the loop: clears the last result and records the start; a
    // start that is the end (startIsEnd, taken without a full search) is
    // the result. Otherwise sets up the grid and gives the start's cell;
    // SIZE_MAX when there is nothing to explore.
    size_t beginSearch(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                       bool onlyOrthogonal, bool startIsEnd);
    // Records an end found at the distance.
    void endSearch(int distance, const eTileBase* end);
    bool passes(eTileBase* tile) const { return mWalkable && mWalkable(tile); }
    void setUpGrid(const SDL_Rect& bounds, const eTileBase* start, int maxDistance);
    // Resets the cells the previous search used.
    void cleanBuffers();
    template <typename Report>
    bool walkBack(Report&& report);

    eTileTest mWalkable;
    int mFullSearch = 0;
    ePathGrid mGrid;
    eTileBase* mStart = nullptr;
    bool mOnlyOrthogonal = false;
    bool mFound = false;
    int mDistance = -1;
    int mEndX = -1;
    int mEndY = -1;
    // Cells, queue and stacks, taken from the thread's pool at the first
    // search and given back when the finder is destroyed, so that searches
    // in a row do not allocate their grid again.
    std::unique_ptr<eBuffers> mBuffers;
};
