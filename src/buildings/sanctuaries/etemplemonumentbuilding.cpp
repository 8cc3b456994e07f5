#include "buildings/sanctuaries/etemplemonumentbuilding.h"

eTempleMonumentBuilding::eTempleMonumentBuilding(eGodType god, int orientation,
                                                 eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{0, 2, 0, 0, 0}, {0, 3, 0, 0, 0}}, board,
                     eBuildingType::templeMonument, 2, 2, cityId),
      mGod(god), mOrientation(orientation) {}
