#include "buildings/sanctuaries/etemplestatuebuilding.h"

eTempleStatueBuilding::eTempleStatueBuilding(eGodType god, int orientation, eGameBoard* board,
                                             eCityId cityId)
    : eSanctBuilding({{0, 0, 1, 0, 0}}, board, eBuildingType::templeStatue, 1, 1, cityId),
      mGod(god), mOrientation(orientation) {}
