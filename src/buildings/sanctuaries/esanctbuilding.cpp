#include "buildings/sanctuaries/esanctbuilding.h"

#include <algorithm>

#include "buildings/emonument.h"

eSanctBuilding::eSanctBuilding(const std::vector<eSanctCost>& stages, eGameBoard* board,
                               eBuildingType type, int width, int height, eCityId cityId)
    : eBuilding(board, type, width, height, cityId),
      mStageCount(static_cast<int>(stages.size())), mStages(stages) {
    for(const auto& s : mStages) mTotals += s;
    if(!mStages.empty()) mCurrent = mStages.front();
    // setActivityTest([]() { return true; }); // not yet available: wire in here
}

void eSanctBuilding::erase() {
    if(eMonument* const m = monument()) m->erase();
    else eBuilding::erase();
}

void eSanctBuilding::setMonument(eMonument* monument) { mMonument = monument; }

bool eSanctBuilding::canBeWorkedOn() const {
    if(mStagesDone >= mStageCount) return false;
    if(mBlocked) return false;
    const eMonument* const m = monument();
    if(!m) return false;
    return m->stored().covers(mCurrent);
}

void eSanctBuilding::setStagesDone(int n) {
    mStagesDone = std::clamp(n, 0, mStageCount);
    mCurrent = mStagesDone < mStageCount ? mStages[mStagesDone] : eSanctCost{};
}
