#include "buildings/houses/eelitehousing.h"

namespace {
const std::vector<int> gEliteHousingCapacities{6, 6, 10, 16, 20};
}

eEliteHousing::eEliteHousing(eGameBoard* board, eCityId cityId)
    : eHouseBase(board, eBuildingType::eliteHousing, 4, 4, gEliteHousingCapacities, cityId) {}

void eEliteHousing::updateLevel() {
    const int c = cultureKinds();
    const double a = appeal();
    if(food() <= 0 || fleece() <= 0 || oil() <= 0 || c <= 2 || a <= 5.) {
        setLevel(0);
    } else if(mArms <= 0 || a <= 7.) {
        setLevel(1);
    } else if(mWine <= 0 || a <= 9.) {
        setLevel(2);
    } else if(mHorses <= 0 || c <= 3 || a <= 10.) {
        setLevel(3);
    } else {
        setLevel(4);
    }
}
