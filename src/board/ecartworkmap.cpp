/*
 * Counts changes by region so that a cart can tell from one number whether work may have come up
 * within its reach. A change raises counters in the regions its rectangle touches and in the
 * whole-board total; signal() adds up those that match the cart's goods. The number has no meaning
 * by itself, only compared with an earlier one. Until resize() has laid out regions, signal()
 * answers from the total.
 */
#include "board/ecartworkmap.h"

#include <algorithm>
#include <bit>

namespace {
int64_t sumEachGood(const std::array<uint32_t, 32>& counters, uint32_t bits) {
    int64_t sum = 0;
    // Each pass takes the lowest set bit and clears it: bits 0b1010 read counters 1 and 3.
    while(bits) {
        sum += counters[static_cast<size_t>(std::countr_zero(bits))];
        bits &= bits - 1;
    }
    return sum;
}

void bumpEachGood(std::array<uint32_t, 32>& counters, uint32_t bits) {
    while(bits) {
        counters[static_cast<size_t>(std::countr_zero(bits))]++;
        bits &= bits - 1;
    }
}

// Rounds up: 33 cells need 3 regions, the last holding a single column or row.
int regionsOver(int cells) { return (cells + eCartWorkMap::sRegion - 1) / eCartWorkMap::sRegion; }
}

void eCartWorkMap::resize(int columns, int rows) {
    mColumns = std::max(columns, 0);
    mRows = std::max(rows, 0);
    mRegionColumns = regionsOver(mColumns);
    mRegionRows = regionsOver(mRows);
    mRegions.assign(static_cast<size_t>(mRegionColumns) * static_cast<size_t>(mRegionRows),
                    eRegion{});
    mTotal = eRegion{};
    mEpoch++;
}

bool eCartWorkMap::regionSpan(const SDL_Rect& rect, int& x0, int& y0, int& x1,
                              int& y1) const {
    if(mRegions.empty()) return false;
    // In 64 bits: a rectangle may reach the int range's end.
    const auto region = [](int64_t cell, int count) {
        // Cells past either edge land in the border region, so a rectangle wholly outside still
        // touches one.
        const int64_t r = cell < 0 ? 0 : cell / sRegion;
        return static_cast<int>(std::min<int64_t>(r, count - 1));
    };
    // A width below 1 counts as one cell; x 10 with w 7 ends at cell 16, in region 1.
    const int64_t right = int64_t(rect.x) + std::max(rect.w, 1) - 1;
    const int64_t bottom = int64_t(rect.y) + std::max(rect.h, 1) - 1;
    x0 = region(rect.x, mRegionColumns);
    y0 = region(rect.y, mRegionRows);
    x1 = region(right, mRegionColumns);
    y1 = region(bottom, mRegionRows);
    return true;
}

template <typename Change>
void eCartWorkMap::change(const SDL_Rect& where, const Change& apply) {
    apply(mTotal);
    int x0, y0, x1, y1;
    if(!regionSpan(where, x0, y0, x1, y1)) return;
    for(int ry = y0; ry <= y1; ry++) {
        for(int rx = x0; rx <= x1; rx++) {
            apply(mRegions[static_cast<size_t>(ry) * mRegionColumns + rx]);
        }
    }
}

void eCartWorkMap::goodsChanged(const SDL_Rect& where, uint32_t more, uint32_t room,
                                bool anyRoom) {
    if(!more && !room && !anyRoom) return;
    change(where, [&](eRegion& r) {
        bumpEachGood(r.more, more);
        bumpEachGood(r.room, room);
        if(anyRoom) r.anyRoom++;
    });
}

void eCartWorkMap::buildingChanged(const SDL_Rect& where) {
    change(where, [](eRegion& r) { r.buildings++; });
}

int64_t eCartWorkMap::regionSignal(const eRegion& r, uint32_t fetched, uint32_t delivered) {
    int64_t s = r.buildings + sumEachGood(r.more, fetched);
    // anyRoom is added once, however many goods are delivered.
    if(delivered) s += r.anyRoom + sumEachGood(r.room, delivered);
    return s;
}

int64_t eCartWorkMap::signal(const SDL_Rect& reach, uint32_t fetched,
                             uint32_t delivered) const {
    int x0, y0, x1, y1;
    if(!regionSpan(reach, x0, y0, x1, y1) ||
       (x0 == 0 && y0 == 0 && x1 == mRegionColumns - 1 && y1 == mRegionRows - 1)) {
        // The total counts a change once, the loop below once for each region touched: only
        // signals of the same reach compare.
        return mEpoch + regionSignal(mTotal, fetched, delivered);
    }
    int64_t s = mEpoch;
    for(int ry = y0; ry <= y1; ry++) {
        for(int rx = x0; rx <= x1; rx++) {
            s += regionSignal(mRegions[static_cast<size_t>(ry) * mRegionColumns + rx], fetched,
                              delivered);
        }
    }
    return s;
}
