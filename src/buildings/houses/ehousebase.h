#pragma once

#include <vector>

#include "buildings/ebuilding.h"

// Base of the dwellings (common and elite housing): its inhabitants, kept in
// step with its city's population and vacancy counters.
class eHouseBase : public eBuilding {
public:
    // capacities: the people the house holds at each level; the city's
    // vacancies grow by the capacity of level 0.
    eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
               const std::vector<int>& capacities, eCityId cityId);
    // Takes its people off the city's population and its room off the
    // vacancies.
    ~eHouseBase() override;

    int people() const { return mPeople; }
    // Changes the inhabitants and the city's population and vacancies by
    // the difference; an emptied house stops burning.
    void setPeople(int n);

private:
    int mLevel = 0;
    int mPeople = 0;
    std::vector<int> mCapacities;
};
