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

int eEliteHousing::upgradeObstacle() const {
    const int c = cultureKinds();
    const double a = appeal();
    if(food() <= 0) return 1;
    if(fleece() <= 0) return 2;
    if(oil() <= 0) return 3;
    if(c <= 2) return 4;
    if(a <= 5.) return 5;
    if(mArms <= 0) return 7;
    if(a <= 7.) return 5;
    if(mWine <= 0) return 6;
    if(a <= 9.) return 5;
    if(mHorses <= 0) return 8;
    if(c <= 3) return 4;
    if(a <= 10.) return 5;
    return 9;
}
