/*
 * Fills a heat map for one area from the worker's board copy, then passes it to the callback in
 * the finish step. Ordinary buildings are found by scanning the tiles, monuments come from a
 * separate list.
 */
#include "board/eheatmaptask.h"

#include "board/ethreadboard.h"

namespace {
// Sanctuaries and pyramids: they radiate through the completed-sanctuary
// list only.
bool isMonumentType(int t) { return (t >= 96 && t <= 109) || (t >= 127 && t <= 180); }
}

eHeatMapTask::eHeatMapTask(eCityId cityId, const SDL_Rect& area,
                           const eHeatGetter& getter, const eOnDone& onDone)
    : eTask(cityId, 4), mGetter(getter), mOnDone(onDone), mArea(area) {}

void eHeatMapTask::run(eThreadBoard& board) {
    mMap.reset(mArea.x, mArea.y, mArea.w, mArea.h);
    // The map is already reset, so without a getter the callback still gets a cleared map of the
    // right size.
    if(!mGetter) return;
    const eCityId cityId = this->cityId();
    for(int c = mArea.x; c < mArea.x + mArea.w; c++) {
        for(int r = mArea.y; r < mArea.y + mArea.h; r++) {
            // Parts of the area beyond the copy's grid have no tiles.
            const eThreadTile* const t = board.dtile(c, r);
            if(!t) continue;
            // Only marks the cell: it still collects heat, and a building on it still radiates.
            if(t->cityId() != cityId) mMap.cell(c, r).outside = true;
            const eThreadBuilding& b = t->building();
            const int type = static_cast<int>(b.type());
            if(type == -1 || isMonumentType(type)) continue;
            const SDL_Rect& rect = b.rect();
            // A 2 x 2 building covers four tiles, but only the one at its origin adds heat, so it
            // counts once.
            if(t->x() != rect.x || t->y() != rect.y) continue;
            mMap.addHeat(mGetter(b.type()), rect.x, rect.y, rect.w, rect.h);
        }
    }
    for(const eThreadBuilding& s : board.sanctuaries()) {
        const SDL_Rect& rect = s.rect();
        mMap.addHeat(mGetter(s.type()), rect.x, rect.y, rect.w, rect.h);
    }
}

void eHeatMapTask::finish() {
    if(mOnDone) mOnDone(mMap);
}
