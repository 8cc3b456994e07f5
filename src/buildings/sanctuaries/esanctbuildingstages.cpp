/*
 * Saves and replaces a piece's stage list, keeping count, totals and next cost in step with it.
 */
#include "board/ewritestream.h"
#include "buildings/sanctuaries/esanctbuilding.h"

void eSanctBuilding::writeStages(eWriteStream& dst) const {
    dst.writeInt(static_cast<int32_t>(mStages.size()));
    for(const eSanctCost& s : mStages) s.write(dst);
}

void eSanctBuilding::setStages(const std::vector<eSanctCost>& stages) {
    mStages = stages;
    mStageCount = static_cast<int>(mStages.size());
    mTotals = {};
    for(const auto& s : mStages) mTotals += s;
    // Six stages done become four when the new list has four.
    setStagesDone(mStagesDone);
}
