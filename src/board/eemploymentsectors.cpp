/*
 * Shares a limited number of workers among the employment sectors and holds the fixed tables
 * linking building types to sectors and goods. The worker count, jobs and priorities have to be
 * set before distribute() runs, since it reads them to fill the allocation map. It also clears the
 * dirty flag, which changing those inputs does not raise. The table functions keep no state.
 */
#include "board/eemploymentsectors.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Creates every sector's key up front, because distribute() visits just the sectors present in
// mSectorJobs.
eEmploymentSectors::eEmploymentSectors(eWorkforce* workforce) : mWorkforce(workforce) {
    for(int s = 0; s < sCount; s++) {
        mAllocated[s] = 0;
        mSectorJobs[s] = 0;
        mPriority[s] = 3;
    }
}

// Weights grow faster than priorities: a job at 5 counts 12, at 3 only 5. Values outside 1 to 5
// weigh nothing.
int sectorPriorityWeight(int priority) {
    switch(priority) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 5;
    case 4: return 8;
    case 5: return 12;
    default: return 0;
    }
}

void eEmploymentSectors::distribute() {
    mDirty = false;
    int jobs = 0;
    for(const auto& [s, j] : mSectorJobs) jobs += j;
    if(mWorkers >= jobs) {
        for(const auto& [s, j] : mSectorJobs) mAllocated[s] = j;
        return;
    }
    int total = 0;
    for(const auto& [s, j] : mSectorJobs) total += sectorPriorityWeight(mPriority[s]) * j;
    std::vector<std::pair<double, int>> remainders;
    int given = 0;
    for(const auto& [s, j] : mSectorJobs) {
        if(total == 0) {
            remainders.emplace_back(0., s);
            continue;
        }
        // With 10 workers and two sectors of 10 jobs at priorities 3 and 5, total is 170 and the
        // shares are 2.94 and 7.06. Starting from a double keeps the product from overflowing int.
        const double l = static_cast<double>(j) * mWorkers *
                         sectorPriorityWeight(mPriority[s]) / total;
        // A heavily weighted share can exceed the sector's jobs, so it is capped; the surplus goes
        // out in the passes below.
        const int m = std::min(j, static_cast<int>(std::floor(l)));
        // The rest is measured per job, so small sectors are favoured: above, 0.094 beats 0.006
        // and the result is 3 and 7.
        remainders.emplace_back(j > 0 ? (l - m) / j : 0., s);
        mAllocated[s] = m;
        given += m;
    }
    // Stable, so ties stay in ascending sector order and results are repeatable.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    while(given < mWorkers) {
        bool added = false;
        for(const auto& [r, s] : remainders) {
            if(given >= mWorkers) break;
            if(mAllocated[s] < mSectorJobs[s]) {
                mAllocated[s]++;
                given++;
                added = true;
            }
        }
        // A pass that finds no vacancy must end the loop, or it would never finish.
        if(!added) break;
    }
}

// Relies on the enum's numeric values, so renumbering eBuildingType shifts sectors silently. On
// false, sector is left untouched, as for 41, which lies between two ranges.
bool employmentSectorOfType(eBuildingType type, int& sector) {
    const int t = static_cast<int>(type);
    if(t >= 24 && t <= 34) sector = 0;
    else if((t >= 49 && t <= 55) || t == 125 || t == 126) sector = 1;
    else if((t >= 35 && t <= 40) || (t >= 42 && t <= 48)) sector = 2;
    else if(t == 16 || t == 17 || t == 65 || t == 67) sector = 3;
    else if(t == 66) sector = 4;
    else if(t >= 4 && t <= 15) sector = 5;
    else if(t == 56 || (t >= 96 && t <= 109)) sector = 6;
    else if(t == 58 || t == 60 || t == 61 || t == 63 || t == 64) sector = 7;
    else return false;
    return true;
}

// Also keyed by enum number; keep it in step with producerBuildings(), the lookup in the other
// direction.
std::vector<eResourceType> producedResources(eBuildingType type) {
    using eRT = eResourceType;
    switch(static_cast<int>(type)) {
    case 24: return {eRT::wheat};
    case 25: return {eRT::carrots};
    case 26: return {eRT::onions};
    case 27:
    case 34: return {eRT::meat};
    case 28: return {eRT::fish};
    case 29: return {eRT::urchin};
    case 30: return {eRT::fleece};
    case 31: return {eRT::cheese};
    case 32: return {eRT::olives, eRT::grapes};
    case 33: return {eRT::oranges};
    case 49: return {eRT::wood};
    case 50: return {eRT::marble};
    case 52: return {eRT::bronze};
    case 53: return {eRT::oliveOil};
    case 54: return {eRT::wine};
    case 55: return {eRT::sculpture};
    case 61: return {eRT::horse};
    case 63: return {eRT::chariot};
    case 64: return {eRT::armor};
    case 125: return {eRT::orichalc};
    case 126: return {eRT::blackMarble};
    default: return {};
    }
}

// Meat lists two building types, while olives and grapes share one.
std::vector<eBuildingType> producerBuildings(eResourceType good) {
    using eBT = eBuildingType;
    switch(good.value()) {
    case eResourceType::wheat: return {eBT::wheatFarm};
    case eResourceType::carrots: return {eBT::carrotFarm};
    case eResourceType::onions: return {eBT::onionFarm};
    case eResourceType::meat: return {eBT::huntingLodge, eBT::corral};
    case eResourceType::fish: return {eBT::fishery};
    case eResourceType::urchin: return {eBT::urchinQuay};
    case eResourceType::fleece: return {eBT::cardingShed};
    case eResourceType::cheese: return {eBT::dairy};
    case eResourceType::olives:
    case eResourceType::grapes: return {eBT::growersLodge};
    case eResourceType::oranges: return {eBT::orangeTendersLodge};
    case eResourceType::wood: return {eBT::timberMill};
    case eResourceType::marble: return {eBT::masonryShop};
    case eResourceType::bronze: return {eBT::foundry};
    case eResourceType::oliveOil: return {eBT::olivePress};
    case eResourceType::wine: return {eBT::winery};
    case eResourceType::sculpture: return {eBT::sculptureStudio};
    case eResourceType::horse: return {eBT::horseRanch};
    case eResourceType::chariot: return {eBT::chariotFactory};
    case eResourceType::armor: return {eBT::armory};
    case eResourceType::orichalc: return {eBT::refinery};
    case eResourceType::blackMarble: return {eBT::blackMarbleWorkshop};
    default: return {};
    }
}
