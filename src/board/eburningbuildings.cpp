/*
 * Answers whether a building on fire stands within a rectangle of tiles. The search visits only
 * the parts where a listed span meets the rectangle, and still tests the tiles there, since a span
 * may also cover tiles its building never had. Once a foreign building is noted, the list no
 * longer suffices and the whole rectangle is walked.
 */
#include "board/eburningbuildings.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"

namespace {
bool burnsWithin(const eGameBoard* board, int x0, int y0, int x1, int y1) {
    for(int x = x0; x <= x1; x++) {
        for(int y = y0; y <= y1; y++) {
            if(eBurningBuildings::tileBurns(tileAtXY(board, x, y))) return true;
        }
    }
    return false;
}
}

bool eBurningBuildings::tileBurns(const eTile* tile) {
    if(!tile) return false;
    const auto& b = tile->building();
    return b && b->isOnFire();
}

void eBurningBuildings::add(const eBuilding* building, const eSpan& span) {
    mEntries.push_back({building, span});
}

void eBurningBuildings::remove(const eBuilding* building) {
    const auto it = std::find_if(mEntries.begin(), mEntries.end(),
                                 [building](const eEntry& e) { return e.building == building; });
    if(it == mEntries.end()) return;
    *it = mEntries.back();
    // The last entry has filled the gap, so the order of the entries carries no meaning.
    mEntries.pop_back();
}

void eBurningBuildings::spanGrew(const eBuilding* building, const eSpan& span) {
    for(eEntry& e : mEntries) {
        if(e.building == building) e.span = span;
    }
}

bool eBurningBuildings::anyTileBurns(const eGameBoard* board, int x0, int y0, int x1,
                                     int y1) const {
    if(mForeign) return burnsWithin(board, x0, y0, x1, y1);
    // A burning tile's building is listed and its span holds the tile: only
    // where a span meets the rectangle can one lie.
    for(const eEntry& e : mEntries) {
        const int ax = std::max(x0, e.span.x0);
        const int bx = std::min(x1, e.span.x1);
        // No overlap in x: a search over 2-4 and a span over 6-9 give ax 6 and bx 4. An empty
        // span, INT_MAX to INT_MIN, ends here too.
        if(ax > bx) continue;
        const int ay = std::max(y0, e.span.y0);
        const int by = std::min(y1, e.span.y1);
        if(ay > by) continue;
        if(burnsWithin(board, ax, ay, bx, by)) return true;
    }
    return false;
}
