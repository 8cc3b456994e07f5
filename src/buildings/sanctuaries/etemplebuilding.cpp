#include "buildings/sanctuaries/etemplebuilding.h"

eTempleBuilding::eTempleBuilding(eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{2, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}}, board,
                     eBuildingType::temple, 4, 4, cityId) {}
