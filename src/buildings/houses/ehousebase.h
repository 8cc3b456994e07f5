#pragma once

#include <vector>

#include "buildings/ebuilding.h"

// Common base of the dwellings: the residents and the capacity of each
// level.
class eHouseBase : public eBuilding {
public:
    eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
               const std::vector<int>& capacities, eCityId cityId);

    int people() const { return mPeople; }
    // An empty house stops burning.
    void setPeople(int n);

private:
    int mPeople = 0;
    std::vector<int> mCapacities;
};
