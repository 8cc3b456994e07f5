#include "buildings/sanctuaries/etemplealtarbuilding.h"

eTempleAltarBuilding::eTempleAltarBuilding(eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{0, 4, 0, 0, 0}}, board, eBuildingType::templeAltar, 2, 2, cityId) {}
