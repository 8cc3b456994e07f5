#include "buildings/houses/ehousebase.h"

eHouseBase::eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
                       const std::vector<int>& capacities, eCityId cityId)
    : eBuilding(board, type, width, height, cityId), mCapacities(capacities) {}

void eHouseBase::setPeople(int n) {
    if(n == 0) setOnFire(false);
    // The city's population and vacancy counters: not yet available: wire in here
    mPeople = n;
}
