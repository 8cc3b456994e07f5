#include "buildings/houses/ehousebase.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"

namespace {
eBoardCity* houseCity(const eBuilding& house) {
    eGameBoard* const board = house.getBoard();
    return board ? board->boardCity(house.cityId()) : nullptr;
}
}

eHouseBase::eHouseBase(eGameBoard* board, eBuildingType type, int width, int height,
                       const std::vector<int>& capacities, eCityId cityId)
    : eBuilding(board, type, width, height, cityId), mCapacities(capacities) {
    if(eBoardCity* const city = houseCity(*this)) {
        city->changeVacancies(mCapacities.empty() ? 0 : mCapacities[0]);
    }
}

eHouseBase::~eHouseBase() {
    eBoardCity* const city = houseCity(*this);
    if(!city) return;
    city->changePopulation(-mPeople);
    city->setPopulationChanged(true);
    const int capacity = mCapacities.empty() ? 0 : mCapacities[static_cast<size_t>(mLevel)];
    city->changeVacancies(-(capacity - mPeople));
}

void eHouseBase::setPeople(int n) {
    if(n == 0) setOnFire(false);
    if(n == mPeople) return;
    if(eBoardCity* const city = houseCity(*this)) {
        city->changePopulation(n - mPeople);
        city->setPopulationChanged(true);
        // (capacity - n) - (capacity - people)
        city->changeVacancies(mPeople - n);
    }
    mPeople = n;
}
