#include "board/eheatmaptask.h"

eHeatMapTask::eHeatMapTask(eCityId cityId, const SDL_Rect& area,
                           const eHeatGetter& getter, const eOnDone& onDone)
    : eTask(cityId, 4), mGetter(getter), mOnDone(onDone), mArea(area) {}

void eHeatMapTask::run(eThreadBoard&) {
    // Rating the area on the worker's board copy comes with the workers.
    mMap.reset(mArea.x, mArea.y, mArea.w, mArea.h);
}

void eHeatMapTask::finish() {
    if(mOnDone) mOnDone(mMap);
}
