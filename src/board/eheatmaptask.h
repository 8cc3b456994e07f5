#pragma once

#include <functional>

#include <SDL_rect.h>

#include "board/eheatmap.h"
#include "board/etask.h"
#include "buildings/ebuildingtype.h"

// Rates one city's area on a worker: every building radiates the heat its
// type is given by the heat getter. Change mask 4 (buildings).
class eHeatMapTask : public eTask {
public:
    using eHeatGetter = std::function<eHeat(eBuildingType)>;
    using eOnDone = std::function<void(eHeatMap&)>;

    // area: grid rectangle (usually the city's bounds); onDone may be
    // empty.
    eHeatMapTask(eCityId cityId, const SDL_Rect& area,
                 const eHeatGetter& getter, const eOnDone& onDone);

    // Resets the map to the area, marks the cells of other cities'
    // tiles outside and adds the heat of every building once, from the
    // tile at its rectangle's origin; sanctuaries and pyramids radiate only
    // when complete (from the copy's completed-sanctuary list).
    void run(eThreadBoard& board) override;
    // Hands the map to onDone when it is set.
    void finish() override;

    const SDL_Rect& area() const { return mArea; }
    eHeatMap& map() { return mMap; }

private:
    eHeatGetter mGetter;
    eOnDone mOnDone;
    SDL_Rect mArea;
    eHeatMap mMap;
};
