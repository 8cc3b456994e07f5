// The board's own heat map: what changed since the last rating and the
// worker tasks that rate it again, the whole of a city or only the cells a
// change of buildings reaches.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eheatmaptask.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eheatgetters.h"

namespace {
// Rating of a building type for the board's own heat map: the buildings'
// appeal.
eHeat boardHeatGetter(eBuildingType type) {
    return appealHeatGetter(type);
}

// The farthest any building type's heat reaches on the board's map.
int boardHeatRange() {
    static const int range = [] {
        int r = 0;
        for(int t = 0; t < 256; t++) {
            r = std::max(r, boardHeatGetter(static_cast<eBuildingType>(t)).range);
        }
        return r;
    }();
    return range;
}

// More separate changed areas than this before the next rating: the whole
// map is rated instead.
constexpr size_t sMaxHeatAreas = 8;
// A changed rectangle beyond this (a damaged footprint) rates the whole map.
constexpr int sFarHeatArea = 1 << 20;

bool heatAreasMeet(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    return a.x - gap <= b.x + b.w && b.x <= a.x + a.w + gap &&
           a.y - gap <= b.y + b.h && b.y <= a.y + a.h + gap;
}

SDL_Rect heatAreasUnited(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The grid cells (columns and rows, both ends included) of some board
// positions.
struct eGridBox {
    int c0 = INT_MAX;
    int r0 = INT_MAX;
    int c1 = INT_MIN;
    int r1 = INT_MIN;

    void add(int x, int y) {
        int c;
        int r;
        boardToGrid(x, y, c, r);
        c0 = std::min(c0, c);
        r0 = std::min(r0, r);
        c1 = std::max(c1, c);
        r1 = std::max(r1, r);
    }
    // A board rectangle's extreme cells lie at its corners; one cell more
    // on every side covers the rounding of the column.
    void addRect(const SDL_Rect& a) {
        add(a.x, a.y);
        add(a.x + a.w - 1, a.y);
        add(a.x, a.y + a.h - 1);
        add(a.x + a.w - 1, a.y + a.h - 1);
    }
    // The box, one cell wider on every side, within the bounds.
    SDL_Rect within(const SDL_Rect& bounds) const {
        if(c0 > c1) return {0, 0, 0, 0};
        const int x0 = std::max(c0 - 1, bounds.x);
        const int y0 = std::max(r0 - 1, bounds.y);
        const int x1 = std::min(c1 + 1, bounds.x + bounds.w - 1);
        const int y1 = std::min(r1 + 1, bounds.y + bounds.h - 1);
        if(x0 > x1 || y0 > y1) return {0, 0, 0, 0};
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
};

// The board's map takes the cell at the tile of the result of a task
// stamped `stamp`: the heat, and a set flag for a cell that was reached and
// lies inside the city. Tasks may finish out of order: a cell that a newer
// task's result wrote keeps it.
void copyHeatCell(const eHeatMap& from, eHeatMap& to, const eTile& t, int stamp) {
    const int col = t.column();
    const int row = t.row();
    if(!from.contains(col, row) || !to.contains(col, row)) return;
    const eHeatMap::eCell& cell = from.cell(col, row);
    eHeatMap::eCell& dst = to.cell(col, row);
    if(dst.stamp > stamp) return;
    dst.stamp = stamp;
    dst.heat = cell.heat;
    dst.set = cell.set && !cell.outside;
}

// Queues the rating of a city's whole map.
void queueWholeHeatMap(eGameBoard& board, const eBoardCity& city) {
    const eCityId id = city.id();
    // The stamp the pool gives the task as it queues it.
    const int stamp = board.stateCounter();
    const auto onDone = [&board, id, stamp](eHeatMap& map) {
        // The city may have gone since the task was queued.
        const eBoardCity* const c = board.boardCity(id);
        if(!c) return;
        eHeatMap& dst = board.heatMap();
        for(const eTile* const t : c->tiles()) copyHeatCell(map, dst, *t, stamp);
    };
    board.threadPool().queueTask(new eHeatMapTask(id, city.bounds(), boardHeatGetter, onDone));
}

// The rating of the cells the heat of a changed board rectangle reaches
// (reach, board coordinates), with the same sums the whole map gives them:
// the task's area (grid) takes every building whose heat reaches those
// cells, and the task rates them in the whole map's order (column by
// column, row by row, then the sanctuaries).
struct eHeatMapPart {
    SDL_Rect area{0, 0, 0, 0};
    SDL_Rect reach{0, 0, 0, 0};
};

eHeatMapPart heatMapPart(const eGameBoard& board, const eBoardCity& city, const SDL_Rect& changed) {
    const int range = boardHeatRange();
    eHeatMapPart part;
    // The cells a footprint's heat reaches run from range before it to
    // range after its end, both included.
    part.reach = {changed.x - range, changed.y - range, changed.w + 2 * range + 1,
                  changed.h + 2 * range + 1};
    const SDL_Rect& reach = part.reach;
    eGridBox box;
    box.addRect(reach);
    // A building whose heat reaches those cells has tiles at most range + 1
    // tiles away from them (a few more for footprints partly held by other
    // buildings); its rectangle's origin, where the task rates it, joins
    // the area.
    const int margin = range + 4;
    for(int x = reach.x - margin; x < reach.x + reach.w + margin; x++) {
        for(int y = reach.y - margin; y < reach.y + reach.h + margin; y++) {
            const eTile* const t = tileAtXY(&board, x, y);
            const eBuilding* const b = t ? t->building().get() : nullptr;
            if(!b) continue;
            const int r = boardHeatGetter(b->type()).range;
            if(r <= 0) continue;
            const SDL_Rect& f = b->tileRect();
            const SDL_Rect heated{f.x - r, f.y - r, f.w + 2 * r + 1, f.h + 2 * r + 1};
            if(!SDL_HasIntersection(&heated, &reach)) continue;
            box.add(f.x, f.y);
        }
    }
    part.area = box.within(city.bounds());
    return part;
}

void queueHeatMapPart(eGameBoard& board, const eBoardCity& city, const eHeatMapPart& part) {
    const eCityId id = city.id();
    const SDL_Rect reach = part.reach;
    const int stamp = board.stateCounter();
    const auto onDone = [&board, id, reach, stamp](eHeatMap& map) {
        if(!board.boardCity(id)) return;
        eHeatMap& dst = board.heatMap();
        for(int x = reach.x; x < reach.x + reach.w; x++) {
            for(int y = reach.y; y < reach.y + reach.h; y++) {
                const eTile* const t = tileAtXY(&board, x, y);
                if(t && t->cityId() == id) copyHeatCell(map, dst, *t, stamp);
            }
        }
    };
    board.threadPool().queueTask(new eHeatMapTask(id, part.area, boardHeatGetter, onDone));
}
}

void eGameBoard::markHeatMapsDirty(eCityId cityId) {
    if(mEditorMode) return;
    mHeatMapsDirty[cityId] = true;
    eHeatMapDirt& dirt = mHeatMapDirt[cityId];
    dirt.whole = true;
    dirt.areas.clear();
}

void eGameBoard::markHeatMapsDirty(eCityId cityId, const SDL_Rect& area) {
    if(mEditorMode) return;
    mHeatMapsDirty[cityId] = true;
    if(area.w <= 0 || area.h <= 0) return;
    eHeatMapDirt& dirt = mHeatMapDirt[cityId];
    if(dirt.whole) return;
    const auto far = [](int v) { return v < -sFarHeatArea || v > sFarHeatArea; };
    if(far(area.x) || far(area.y) || far(area.w) || far(area.h)) {
        markHeatMapsDirty(cityId);
        return;
    }
    // Areas whose reaches meet are rated by one task.
    const int gap = 2 * boardHeatRange() + 2;
    SDL_Rect merged = area;
    for(bool again = true; again;) {
        again = false;
        for(auto it = dirt.areas.begin(); it != dirt.areas.end(); ++it) {
            if(!heatAreasMeet(*it, merged, gap)) continue;
            merged = heatAreasUnited(merged, *it);
            dirt.areas.erase(it);
            again = true;
            break;
        }
    }
    dirt.areas.push_back(merged);
    if(dirt.areas.size() > sMaxHeatAreas) markHeatMapsDirty(cityId);
}

void eGameBoard::heatMapTileChanged(const eTile* tile) {
    if(mEditorMode || !mAlive || !tile) return;
    // A tile's heat reaches range tiles: about range columns and twice as
    // many rows of the grid.
    const int reach = boardHeatRange() + 1;
    const int c = tile->column();
    const int r = tile->row();
    for(const auto& city : mCities) {
        const SDL_Rect& b = city->bounds();
        if(c < b.x - reach || c >= b.x + b.w + reach) continue;
        if(r < b.y - 2 * reach || r >= b.y + b.h + 2 * reach) continue;
        markHeatMapsDirty(city->id(), SDL_Rect{tile->x(), tile->y(), 1, 1});
    }
}

void eGameBoard::scheduleHeatMapTasks() {
    std::vector<eCityId> dirty;
    for(const auto& [id, set] : mHeatMapsDirty) {
        if(set) dirty.push_back(id);
    }
    for(const eCityId id : dirty) {
        mHeatMapsDirty.erase(id);
        eHeatMapDirt dirt;
        if(const auto it = mHeatMapDirt.find(id); it != mHeatMapDirt.end()) {
            dirt = std::move(it->second);
            mHeatMapDirt.erase(it);
        }
        eBoardCity* const city = boardCity(id);
        if(!city) continue;
        // The cells outside the changed areas keep what the last rating
        // gave them, unless the city's tiles or its completed monuments
        // changed since: those change every cell.
        const SDL_Rect& bounds = city->bounds();
        const eHeatMapSeen now{bounds, city->tiles().size(), city->monumentChanges()};
        const auto seen = mHeatMapsSeen.find(id);
        const bool same = seen != mHeatMapsSeen.end() && seen->second.tiles == now.tiles &&
                          seen->second.monumentChanges == now.monumentChanges &&
                          SDL_RectEquals(&seen->second.bounds, &now.bounds);
        mHeatMapsSeen[id] = now;
        bool whole = dirt.whole || !same;
        std::vector<eHeatMapPart> parts;
        int64_t cells = 0;
        for(size_t i = 0; i < dirt.areas.size() && !whole; i++) {
            const eHeatMapPart part = heatMapPart(*this, *city, dirt.areas[i]);
            if(part.area.w <= 0 || part.area.h <= 0) continue;
            cells += int64_t{part.area.w} * part.area.h;
            parts.push_back(part);
        }
        // Parts that cover half the city cost as much as the whole.
        if(2 * cells > int64_t{bounds.w} * bounds.h) whole = true;
        if(whole) {
            queueWholeHeatMap(*this, *city);
            continue;
        }
        for(const eHeatMapPart& part : parts) queueHeatMapPart(*this, *city, part);
    }
}
