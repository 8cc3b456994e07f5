#pragma once

#include <map>
#include <vector>

#include "board/eresourcetype.h"
#include "buildings/ebuildingtype.h"

class eWorkforce;

// The eight employment sectors of a city with the workers given to each,
// their jobs and the priorities the player set.
class eEmploymentSectors {
public:
    static constexpr int sCount = 8;

    explicit eEmploymentSectors(eWorkforce* workforce);

    // Shares workers() out to the sectors by priority.
    void distribute();

    bool dirty() const { return mDirty; }
    void setDirty(bool d) { mDirty = d; }
    int workers() const { return mWorkers; }
    void setWorkers(int w) { mWorkers = w; }
    eWorkforce* workforce() const { return mWorkforce; }
    std::map<int, int>& allocated() { return mAllocated; }
    std::map<int, int>& sectorJobs() { return mSectorJobs; }
    std::map<int, int>& priority() { return mPriority; }
    const std::map<int, int>& priority() const { return mPriority; }

private:
    bool mDirty = true;
    int mWorkers = 0;
    eWorkforce* const mWorkforce;
    std::map<int, int> mAllocated;
    std::map<int, int> mSectorJobs;
    std::map<int, int> mPriority;
};

// Weight of a priority 0-5 in the sharing.
int sectorPriorityWeight(int priority);

// The employment sector of a building type; false for types without one.
bool employmentSectorOfType(eBuildingType type, int& sector);
// The goods a building type produces, in their fixed order.
std::vector<eResourceType> producedResources(eBuildingType type);
// The building types that produce a good.
std::vector<eBuildingType> producerBuildings(eResourceType good);
