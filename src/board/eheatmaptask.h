#pragma once

#include <functional>

#include <SDL_rect.h>

#include "board/eheatmap.h"
#include "board/etask.h"
#include "buildings/ebuildingtype.h"

// Rates one city's area on a worker: every building radiates the heat its
// type is given by the heat getter.
class eHeatMapTask : public eTask {
public:
    using eHeatGetter = std::function<eHeat(eBuildingType)>;
    using eOnDone = std::function<void(eHeatMap&)>;

    eHeatMapTask(eCityId cityId, const SDL_Rect& area,
                 const eHeatGetter& getter, const eOnDone& onDone);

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
