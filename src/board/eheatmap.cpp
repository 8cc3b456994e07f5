/*
 * Accumulates heat from building footprints in a grid of cells and picks the hottest cell of each
 * window. Footprints arrive in board coordinates and are converted tile by tile, while the cells
 * are stored by column and row relative to the map's origin. A reset must give the map its size
 * before heat can land in it.
 */
#include "board/eheatmap.h"

#include <algorithm>
#include <cmath>
#include <limits>


void eHeatMap::reset(int column, int row, int width, int height) {
    mColumn = column;
    mRow = row;
    // A negative size becomes 0; passed on to the vectors it would turn into a huge unsigned
    // count.
    mWidth = width > 0 ? width : 0;
    mHeight = height > 0 ? height : 0;
    mCells.assign(mWidth, std::vector<eCell>(mHeight));
}

bool eHeatMap::contains(int column, int row) const {
    // Compares differences, so that mColumn + mWidth, which could exceed the int range, is never
    // formed.
    return column >= mColumn && column - mColumn < mWidth &&
           row >= mRow && row - mRow < mHeight;
}

eHeatMap::eCell& eHeatMap::cell(int column, int row) {
    // No range check here: a position outside the rectangle would index past the vectors, so
    // callers test contains first when unsure.
    return mCells[column - mColumn][row - mRow];
}

const eHeatMap::eCell& eHeatMap::cell(int column, int row) const {
    return mCells[column - mColumn][row - mRow];
}

void eHeatMap::addHeat(const eHeat& heat, int x, int y, int width, int height) {
    const int range = heat.range;
    if(range <= 0) return;
    if(mWidth == 0 || mHeight == 0) return;
    const double h = heat.heat;
    const double r = range;
    const double halfW = width / 2.;
    const double halfH = height / 2.;
    const double cx = x + halfW;
    const double cy = y + halfH;
    // In 64 bits: the footprint may come from saved data.
    const long long i0 = static_cast<long long>(x) - range;
    const long long i1 = static_cast<long long>(x) + width + range;
    const long long j0 = static_cast<long long>(y) - range;
    const long long j1 = static_cast<long long>(y) + height + range;
    for(long long i = i0; i <= i1; i++) {
        // Distance along one axis from the footprint's edge, 0 within it. For x = 10 and width = 2
        // the centre is 11 and the half width 1, so i = 8 gives 3 - 1 = 2.
        const double dx = std::max(0., std::abs(i - cx) - halfW);
        if(dx > r) continue;
        for(long long j = j0; j <= j1; j++) {
            const double dy = std::max(0., std::abs(j - cy) - halfH);
            const double d = std::sqrt(dx * dx + dy * dy);
            if(d > r) continue;
            // The grid cell of (i, j), as boardToGrid computes it.
            const long long row = i + j;
            // For example, i = 5 and j = 2 give row 7 and column 3 - 2 = 1.
            const long long column = row / 2 - j;
            if(column < mColumn || column - mColumn >= mWidth) continue;
            if(row < mRow || row - mRow >= mHeight) continue;
            eCell& c = mCells[column - mColumn][row - mRow];
            c.set = true;
            // With range 4, heat 10 and d = 2 this adds 2/4 x 10 x 0.5 = 2.5. At d equal to the
            // range it adds 0, yet the cell is still marked set.
            c.heat += (r - d) / r * h * 0.5;
        }
    }
}

std::vector<eHeatMap::eHotSpot> eHeatMap::hotSpots() const {
    std::vector<eHotSpot> result;
    constexpr int sWindow = 10;
    for(int c0 = 0; c0 < mWidth; c0 += sWindow) {
        // A width of 25 gives windows of 10, 10 and 5 columns.
        const int w = std::min(sWindow, mWidth - c0);
        for(int r0 = 0; r0 < mHeight; r0 += sWindow) {
            const int hgt = std::min(sWindow, mHeight - r0);
            bool found = false;
            // A later cell must be strictly hotter to take the place.
            double best = std::numeric_limits<double>::lowest();
            int bestC = 0;
            int bestR = 0;
            for(int c = c0; c < c0 + w; c++) {
                for(int r = r0; r < r0 + hgt; r++) {
                    const eCell& cl = mCells[c][r];
                    if(!cl.set || cl.outside) continue;
                    if(!(cl.heat > best)) continue;
                    found = true;
                    best = cl.heat;
                    bestC = c;
                    bestR = r;
                }
            }
            if(!found) continue;
            // The loops use indices from 0, so the map's origin is added to return grid
            // coordinates.
            result.push_back({mColumn + c0, mRow + r0, w, hgt, best,
                              mColumn + bestC, mRow + bestR});
        }
    }
    return result;
}
