/*
 * Translates between three ways of naming a tile: the storage cell (column, row), the board
 * coordinates (x, y) and the coordinates of a view turned by rotation 1 to 3. The turned-view
 * conversions pass through the cell form, so whether a row is odd or even decides much of their
 * arithmetic. Built beside these are walks over rings and circles of offsets, an outward search
 * for a road tile, and tests of the land and water around a tile that follow the links between
 * tiles. Results come back through reference parameters or return values; no call changes any
 * state kept here.
 */
#include "board/eboardgeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "board/egameboard.h"
#include "board/etile.h"

namespace {
// A coordinate pair computed wide: a pair outside the int range (from
// positions a damaged save gave) names no place on any board.
void geometryNarrow(int64_t a, int64_t b, int& outA, int& outB) {
    if(a < INT_MIN || a > INT_MAX || b < INT_MIN || b > INT_MAX) {
        outA = -1;
        outB = -1;
        return;
    }
    outA = static_cast<int>(a);
    outB = static_cast<int>(b);
}
}

// Both inputs are widened before the sums. Column 3, row 5 gives x = 3 + 3 = 6 and y = 2 - 3 = -1;
// boardToGrid takes (6, -1) back to row 5 and column 2 + 1 = 3.
void gridToBoard(int column, int row, int& x, int& y) {
    const int64_t c = column;
    const int64_t r = row;
    geometryNarrow(c + (r + 1) / 2, r / 2 - c, x, y);
}

void boardToGrid(int x, int y, int& column, int& row) {
    const int64_t r = static_cast<int64_t>(x) + y;
    geometryNarrow(r / 2 - y, r, column, row);
}

// A width or height below 1 counts as 1, so an empty rectangle still covers its corner tile. For
// {2, 0, 2, 2} the corners give columns 0 to 1 and rows 2 to 4; with the spare cell on each side
// the result is {-1, 1, 4, 5}.
SDL_Rect gridRectOf(const SDL_Rect& r) {
    // Row and column grow or shrink steadily with x and y: the corners hold
    // the extremes.
    const int64_t x1 = int64_t(r.x) + std::max(r.w, 1) - 1;
    const int64_t y1 = int64_t(r.y) + std::max(r.h, 1) - 1;
    int64_t c0 = INT64_MAX;
    int64_t c1 = INT64_MIN;
    int64_t r0 = INT64_MAX;
    int64_t r1 = INT64_MIN;
    for(const int64_t x : {int64_t(r.x), x1}) {
        for(const int64_t y : {int64_t(r.y), y1}) {
            const int64_t row = x + y;
            const int64_t column = row / 2 - y;
            c0 = std::min(c0, column);
            c1 = std::max(c1, column);
            r0 = std::min(r0, row);
            r1 = std::max(r1, row);
        }
    }
    const auto narrow = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2));
    };
    const int left = narrow(c0 - 1);
    const int top = narrow(r0 - 1);
    return {left, top, narrow(c1 + 1) - left + 1, narrow(r1 + 1) - top + 1};
}

bool tileInRect(const eTileBase* tile, const SDL_Rect& rect) {
    return tile && rectContains(rect, tile->x(), tile->y());
}

void cellToViewCell(int column, int row, int rotation, int w, int h, int& c, int& r) {
    switch(rotation) {
    case 1: {
        // tileAtView reads row h - 2c - (r mod 2) - 2 and column r / 2: the
        // parity of h - 2 - row decides the view row's, also for the last
        // grid row, which lies in view column -1.
        const int k = h - 2 - row;
        // A C++ remainder keeps the sign of k, so the last grid row (k = -1) would give -1; adding
        // 2 first makes p 0 or 1. With h = 10, cell (3, 5) has k = 3 and p = 1, which gives view
        // cell (1, 7).
        const int p = ((k % 2) + 2) % 2;
        c = (k - p) / 2;
        r = 2 * column + p;
        break;
    }
    case 2:
        // A half turn mirrors both axes and is its own inverse, which is why fromViewCoordinates
        // uses the same two formulas.
        c = w - column - 1;
        r = h - row - 1;
        break;
    case 3: {
        // tileAtView reads column w - (r + 1) / 2 - 1 and row 2c + r mod 2,
        // the remainder signed: the odd rows of the last grid column lie in
        // view row -1, one view column further right.
        r = 2 * (w - column) - 2 - (row % 2 != 0 ? 1 : 0);
        // Here r % 2 must keep its sign. With w = 8, cell (3, 5) gives r = 7 and c = (5 - 1) / 2 =
        // 2, while cell (7, 5) gives r = -1 and c = (5 + 1) / 2 = 3.
        c = (row - r % 2) / 2;
        break;
    }
    default:
        c = column;
        r = row;
        break;
    }
}

// Works in place: x and y go in as board coordinates and come out as view coordinates. With
// rotation 1 and h = 10, (6, -1) is cell (3, 5), view cell (1, 7), and so view position (5, 2).
void toViewCoordinates(int& x, int& y, int rotation, int w, int h) {
    if(rotation < 1 || rotation > 3) return;
    const int row = x + y;
    const int column = row / 2 - y;
    int c;
    int r;
    cellToViewCell(column, row, rotation, w, h, c, r);
    // The view's coordinates: r = x + y, c = (x + y) / 2 - y. Unlike the
    // grid formula this also holds for view row -1.
    const int64_t vy = static_cast<int64_t>(r) / 2 - c;
    geometryNarrow(r - vy, vy, x, y);
}

void fromViewCoordinates(int& x, int& y, int rotation, int w, int h) {
    const int row = x + y;
    const int column = row / 2 - y;
    int c;
    int r;
    switch(rotation) {
    case 1:
        c = row / 2;
        // This is h - 2c - (r mod 2) - 2 with the view column row / 2 - y put in for c; the
        // halving and the remainder join back into row. View (5, 2) with h = 10 gives 10 - 7 + 4 -
        // 2 = 5. Case 3 shortens 2c + r mod 2 to row - 2y in the same way.
        r = h - row + 2 * y - 2;
        break;
    case 2:
        c = w - column - 1;
        r = h - row - 1;
        break;
    case 3:
        c = w - (row + 1) / 2 - 1;
        r = row - 2 * y;
        break;
    default:
        return;
    }
    gridToBoard(c, r, x, y);
}

void viewToBoardTile(int i, int j, int& x, int& y, int direction, int w, int h) {
    x = i;
    y = j;
    fromViewCoordinates(x, y, direction, w, h);
}

// Converts only the corner that has the smallest x and y in the turned view, then takes the size
// from the original. A quarter turn swaps width and height; a rotation outside 1 to 3 returns the
// rectangle unchanged.
SDL_Rect rotateRect(const SDL_Rect& rect, int rotation, int w, int h) {
    SDL_Rect result = rect;
    int x;
    int y;
    switch(rotation) {
    case 1:
        x = rect.x;
        // View x grows as board y falls, so the corner with the largest y comes first. With h =
        // 10, {6, -2, 3, 2} starts from (6, -1) and becomes {5, 2, 2, 3}.
        y = rect.y + rect.h - 1;
        toViewCoordinates(x, y, rotation, w, h);
        result = {x, y, rect.h, rect.w};
        break;
    case 2:
        x = rect.x + rect.w - 1;
        y = rect.y + rect.h - 1;
        toViewCoordinates(x, y, rotation, w, h);
        result = {x, y, rect.w, rect.h};
        break;
    case 3:
        x = rect.x + rect.w - 1;
        y = rect.y;
        toViewCoordinates(x, y, rotation, w, h);
        result = {x, y, rect.h, rect.w};
        break;
    default:
        break;
    }
    return result;
}

// Radius 0 is a single call with (0, 0), and a negative radius counts by its size. The callback
// gets fresh copies of the offsets, so changing them does not disturb the walk.
bool iterateSquareRing(int radius, const std::function<bool(int& dx, int& dy)>& func,
                       int step) {
    if(radius == 0) {
        int dx = 0;
        int dy = 0;
        return func(dx, dy);
    }
    // A step below 1 would never advance.
    if(step < 1) step = 1;
    const int r = radius < 0 ? -radius : radius;
    for(int pass = 0; pass < 2; pass++) {
        const int fixedY = pass == 0 ? -r : r;
        for(int i = -r; i <= r; i += step) {
            int dx = i;
            int dy = fixedY;
            if(func(dx, dy)) return true;
        }
    }
    for(int pass = 0; pass < 2; pass++) {
        const int fixedX = pass == 0 ? -r : r;
        // Starts and ends one step inside, since the first two passes already visited the corners.
        // Radius 1 with step 1 makes 3 + 3 + 1 + 1 = 8 calls, none of them repeated.
        for(int i = -r + step; i <= r - step; i += step) {
            int dx = fixedX;
            int dy = i;
            if(func(dx, dy)) return true;
        }
    }
    return false;
}

// For each x it looks for one height v whose distance from the centre, cut to a whole number,
// equals the radius, then reports v and -v. A negative radius makes no calls.
void iterateCircle(int radius, const std::function<void(int& dx, int& dy)>& func) {
    const int r = radius;
    for(int x = -r; x <= r; x++) {
        const double d = std::sqrt(static_cast<double>(r * r - x * x));
        const auto onCircle = [&](int v) {
            return static_cast<int>(std::sqrt(static_cast<double>(x * x + v * v))) == r;
        };
        const auto call = [&](int v) {
            int dx = x;
            int dy = v;
            func(dx, dy);
            // On the axis v and -v are the same point, which must be reported once.
            if(v != 0) {
                dx = x;
                dy = -v;
                func(dx, dy);
            }
        };
        const int a = static_cast<int>(std::floor(d));
        if(onCircle(a)) {
            call(a);
            continue;
        }
        // Rounding down can fall inside the circle. For radius 2 and x = 1, d is about 1.73: v = 1
        // lies at distance 1.41, cut to 1, but v = 2 lies at 2.23, cut to 2, so (1, 2) and (1, -2)
        // are reported.
        const int b = static_cast<int>(std::ceil(d));
        if(onCircle(b)) call(b);
    }
}

// Ring 0 tests the start tile itself. Within a ring the order is that of iterateSquareRing, so of
// several matches at the same radius the top row wins over the sides.
eTile* findRoadTileNear(int x, int y, eGameBoard* board, int minNetwork) {
    if(!board) return nullptr;
    eTile* const start = tileAtXY(board, x, y);
    if(!start) return nullptr;
    const eCityId cityId = start->cityId();
    eTile* fallback = nullptr;
    eTile* result = nullptr;
    for(int r = 0; r < 1000; r++) {
        bool anyTile = false;
        iterateSquareRing(r, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!t) return false;
            // Set before the city test: tiles of another city keep the search going, so it can
            // cross them to reach a separate part of the start tile's city.
            anyTile = true;
            if(t->cityId() != cityId) return false;
            if(roadNetworkSize(t, minNetwork) >= minNetwork) {
                result = t;
                return true;
            }
            // Only remembered, not returned yet: a large enough network in a later ring still
            // takes precedence over a nearer walkable tile.
            if(!fallback && t->isWalkable()) fallback = t;
            return false;
        });
        if(result) return result;
        // The grid is connected, so once a ring misses it entirely every
        // larger ring misses it too.
        if(!anyTile) break;
    }
    return fallback;
}

bool cityHasWalkableTile(const eGameBoard* board, eCityId cityId) {
    if(!board) return false;
    const int width = board->width();
    const int height = board->height();
    // Column by column: the order the tiles were allocated in.
    for(int c = 0; c < width; c++) {
        for(int r = 0; r < height; r++) {
            const eTile* const t = board->tileAtCell(c, r);
            if(t->cityId() == cityId && t->isWalkable()) return true;
        }
    }
    return false;
}

namespace {
// The tile dx, dy away through the links only (x first), no detours.
eTile* linkRel(eTile* t, int dx, int dy) {
    while(t && dx > 0) { t = t->bottomRight(); dx--; }
    while(t && dx < 0) { t = t->topLeft(); dx++; }
    while(t && dy > 0) { t = t->bottomLeft(); dy--; }
    while(t && dy < 0) { t = t->topRight(); dy++; }
    return t;
}

struct eOffset {
    int dx;
    int dy;
};

bool isLand(const eTile* t) {
    return t->terrain() == eTerrain::dry || t->terrain() == eTerrain::fertile;
}

bool isOpenWater(const eTile* t) {
    return t->terrain() == eTerrain::water && !t->isTerrainBorder(eTerrain::water);
}

// The array sizes are part of the parameter types, so a pattern with another number of offsets
// does not compile. A missing tile fails the pattern, so a site whose pattern reaches past the
// links is refused.
bool shoreSite(eTile* tile, const eOffset (&land)[2], const eOffset (&water)[4],
               const eOffset (&open)[2]) {
    if(!tile) return false;
    for(const auto& o : land) {
        const eTile* const t = linkRel(tile, o.dx, o.dy);
        if(!t || !isLand(t)) return false;
    }
    for(const auto& o : water) {
        const eTile* const t = linkRel(tile, o.dx, o.dy);
        if(!t || t->terrain() != eTerrain::water) return false;
    }
    // These two lie beyond the water row and must not be border tiles; the four checked before may
    // be.
    for(const auto& o : open) {
        const eTile* const t = linkRel(tile, o.dx, o.dy);
        if(!t || !isOpenWater(t)) return false;
    }
    return true;
}
}

// The tile and its +x neighbour are land, the water row runs along y - 1 from x - 1 to x + 2, and
// open water lies at y - 2.
bool isShoreSiteA(eTile* tile) {
    static const eOffset land[2] = {{0, 0}, {1, 0}};
    static const eOffset water[4] = {{0, -1}, {-1, -1}, {1, -1}, {2, -1}};
    static const eOffset open[2] = {{0, -2}, {1, -2}};
    return shoreSite(tile, land, water, open);
}

// The tile and its -y neighbour are land, with the water row along x + 1 and open water at x + 2.
bool isShoreSiteB(eTile* tile) {
    static const eOffset land[2] = {{0, 0}, {0, -1}};
    static const eOffset water[4] = {{1, -1}, {1, -2}, {1, 0}, {1, 1}};
    static const eOffset open[2] = {{2, -1}, {2, 0}};
    return shoreSite(tile, land, water, open);
}

// Unlike the two patterns above, the tile itself is water here: the land lies at y - 1 and the
// open water at y + 1.
bool isShoreSiteC(eTile* tile) {
    static const eOffset land[2] = {{0, -1}, {1, -1}};
    static const eOffset water[4] = {{0, 0}, {-1, 0}, {1, 0}, {2, 0}};
    static const eOffset open[2] = {{0, 1}, {1, 1}};
    return shoreSite(tile, land, water, open);
}

// The tile is again water, with land at x + 1 and open water at x - 1.
bool isShoreSiteD(eTile* tile) {
    static const eOffset land[2] = {{1, -1}, {1, 0}};
    static const eOffset water[4] = {{0, 0}, {0, 1}, {0, -1}, {0, -2}};
    static const eOffset open[2] = {{-1, 0}, {-1, -1}};
    return shoreSite(tile, land, water, open);
}
