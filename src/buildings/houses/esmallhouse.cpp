#include "buildings/houses/esmallhouse.h"

#include "board/erandom.h"
#include "characters/echaracter.h"

namespace {
const std::vector<int> gSmallHouseCapacities{8, 16, 24, 32, 40, 48, 60};
}

eSmallHouse::eSmallHouse(eGameBoard* board, eCityId cityId)
    : eHouseBase(board, eBuildingType::commonHouse, 2, 2, gSmallHouseCapacities, cityId) {}

void eSmallHouse::setPlague(bool p) {
    mPlague = p;
    mSickTimer = randomInt() % 10000;
}
