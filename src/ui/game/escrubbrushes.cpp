/*
 * Raises, lowers and smooths the scrub value of single tiles, and adds scrub to a selected area by
 * depth, so that inner tiles gain more than edge tiles. For the area, the selection becomes a grid
 * of inside flags, from which one pass computes the distance to the nearest outside cell. A tile's
 * depth query starts at the radius that distance gives and tries precomputed circles outwards
 * until one leaves the selection. The grid is built once and shared by the copies of the returned
 * function.
 */
#include "ui/game/escrubbrushes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eorientation.h"
#include "board/etile.h"

void addScrub(eTile* tile) {
    if(tile) tile->setScrub(tile->scrubValue() + 0.1);
}

void removeScrub(eTile* tile) {
    if(tile) tile->setScrub(tile->scrubValue() - 0.1);
}

void softenScrub(eTile* tile) {
    if(!tile) return;
    double sum = tile->scrubValue();
    int n = 1;
    for(int d = 0; d < 8; d++) {
        const eTile* const neighbour = tile->neighbour(static_cast<eOrientation>(d));
        if(!neighbour) continue;
        sum += neighbour->scrubValue();
        n++;
    }
    tile->setScrub(sum / n);
}

namespace {

// The offsets of the circles of radius 1-99 (index 0 unused).
const std::vector<std::vector<std::pair<int, int>>>& scrubCircles() {
    // Built at the first call and kept for the program's run, since the offsets do not depend on
    // the selection.
    static const std::vector<std::vector<std::pair<int, int>>> circles = [] {
        std::vector<std::vector<std::pair<int, int>>> c(100);
        for(int k = 1; k < 100; k++) {
            iterateCircle(k, [&](int& dx, int& dy) { c[static_cast<size_t>(k)].emplace_back(dx, dy); });
        }
        return c;
    }();
    return circles;
}

// The selection on a grid of board coordinates: its bounding box with a
// border of one outside cell, and for every cell the squared distance to
// the nearest cell outside the selection.
class eSelectionGrid {
public:
    explicit eSelectionGrid(const std::vector<eTile*>& selection) {
        bool any = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for(const eTile* const t : selection) {
            if(!t) continue;
            if(!any) {
                x0 = x1 = t->x();
                y0 = y1 = t->y();
                any = true;
            }
            x0 = std::min(x0, t->x());
            x1 = std::max(x1, t->x());
            y0 = std::min(y0, t->y());
            y1 = std::max(y1, t->y());
        }
        // With no tile the sizes stay 0, so inside() is false everywhere and distancePass(), which
        // needs a border, is not run.
        if(!any) return;
        // One extra cell on each side: a lone tile at (5, 7) gives origin (4, 6) and a 3 by 3
        // grid, with the tile in cell 4.
        mX0 = x0 - 1;
        mY0 = y0 - 1;
        mW = x1 - x0 + 3;
        mH = y1 - y0 + 3;
        mInside.assign(static_cast<size_t>(mW) * static_cast<size_t>(mH), 0);
        for(const eTile* const t : selection) {
            if(t) mInside[cell(t->x(), t->y())] = 1;
        }
        distancePass();
    }

    // The tile's depth: the first circle that reaches outside.
    int depth(int x, int y) const {
        int from = 1;
        if(inside(x, y)) {
            // For a squared distance of 8 the search starts at radius 2, as 4 <= 8 < 9. The two
            // loops correct a root that rounding put one off. From 10000 on the start is at least
            // 100, the circle loop is skipped and the result is 100.
            const int d2 = mDistance2[cell(x, y)];
            // A circle of radius k holds offsets shorter than k + 1: none
            // below the nearest outside cell's distance can reach it.
            int k = static_cast<int>(std::sqrt(static_cast<double>(d2)));
            while(k * k > d2) k--;
            while((k + 1) * (k + 1) <= d2) k++;
            from = std::max(1, k);
        }
        const auto& circles = scrubCircles();
        for(int k = from; k < 100; k++) {
            for(const auto& [dx, dy] : circles[static_cast<size_t>(k)]) {
                if(!inside(x + dx, y + dy)) return k;
            }
        }
        return 100;
    }

private:
    size_t cell(int x, int y) const {
        return static_cast<size_t>(y - mY0) * static_cast<size_t>(mW) + static_cast<size_t>(x - mX0);
    }
    // The bounds test comes first because circle offsets can lie far beyond the grid; such cells
    // count as outside.
    bool inside(int x, int y) const {
        const int cx = x - mX0;
        const int cy = y - mY0;
        if(cx < 0 || cy < 0 || cx >= mW || cy >= mH) return false;
        return mInside[cell(x, y)] != 0;
    }

    // Exact squared distances, column by column and then row by row (the
    // lower envelope of parabolas); the border makes every column and row
    // hold an outside cell.
    void distancePass() {
        const int w = mW;
        const int h = mH;
        std::vector<int> column(static_cast<size_t>(w) * static_cast<size_t>(h));
        // The downward sweep stores the distance to the last outside cell above, the upward one
        // takes the smaller of both sides and squares it. The border rows set last before it is
        // used.
        for(int x = 0; x < w; x++) {
            int last = -1;
            for(int y = 0; y < h; y++) {
                const size_t c = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                if(!mInside[c]) last = y;
                column[c] = y - last;
            }
            last = -1;
            for(int y = h - 1; y >= 0; y--) {
                const size_t c = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                if(!mInside[c]) last = y;
                const int d = std::min(column[c], last - y);
                column[c] = d * d;
            }
        }
        mDistance2.assign(column.size(), 0);
        std::vector<int> v(static_cast<size_t>(w));
        // One more than the parabolas, because the end of the last one's range is stored too.
        std::vector<double> z(static_cast<size_t>(w) + 1);
        for(int y = 0; y < h; y++) {
            const int* const f = column.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            const auto cross = [f](int q, int p) {
                return (static_cast<double>(f[q]) + q * q - f[p] - p * p) / (2.0 * (q - p));
            };
            int k = 0;
            v[0] = 0;
            z[0] = -1e300;
            z[1] = 1e300;
            // A new parabola that overtakes the last one before that one's range begins makes it
            // useless, so it is dropped. The start value -1e300 ends the dropping at the first
            // parabola.
            for(int q = 1; q < w; q++) {
                double s = cross(q, v[static_cast<size_t>(k)]);
                while(s <= z[static_cast<size_t>(k)]) {
                    k--;
                    s = cross(q, v[static_cast<size_t>(k)]);
                }
                k++;
                v[static_cast<size_t>(k)] = q;
                z[static_cast<size_t>(k)] = s;
                z[static_cast<size_t>(k) + 1] = 1e300;
            }
            k = 0;
            int* const out = mDistance2.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            // For f = 0, 1, 4, 1, 0 the cell q = 2 falls to p = 1 and gets 1 + 1 = 2, less than
            // its own column's 4.
            for(int q = 0; q < w; q++) {
                while(z[static_cast<size_t>(k) + 1] < q) k++;
                const int p = v[static_cast<size_t>(k)];
                out[q] = (q - p) * (q - p) + f[p];
            }
        }
    }

    int mX0 = 0;
    int mY0 = 0;
    int mW = 0;
    int mH = 0;
    std::vector<uint8_t> mInside;
    std::vector<int> mDistance2;
};

} // namespace

std::function<int(const eTile*)> makeScrubAreaDepth(const std::vector<eTile*>& selection) {
    // The grid copies coordinates, so the selection may change or go away afterwards.
    const auto grid = std::make_shared<const eSelectionGrid>(selection);
    return [grid](const eTile* tile) { return tile ? grid->depth(tile->x(), tile->y()) : 0; };
}

std::function<void(eTile*)> makeScrubAreaTool(const std::vector<eTile*>* selection) {
    // The selection's grid, made at the first call: the selection stays
    // the same while one release applies the action.
    auto depth = std::make_shared<std::function<int(const eTile*)>>();
    // The selection pointer must stay valid until the first call with a tile. The depth function
    // sits behind a shared pointer so that copies of this action reuse one grid. A depth of 3 adds
    // 0.15.
    return [selection, depth](eTile* tile) {
        if(!tile) return;
        if(!*depth) *depth = makeScrubAreaDepth(selection ? *selection : std::vector<eTile*>());
        tile->setScrub(tile->scrubValue() + 0.05 * (*depth)(tile));
    };
}
