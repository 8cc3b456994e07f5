#include "buildings/agoras/evendor.h"

#include "buildings/agoras/eagorabase.h"
#include "characters/citizens/ecarttransporter.h"

eVendor::eVendor(eGameBoard* board, eBuildingType type, eResourceType resource,
                 int provideKind, int unitsPerGood, int maxUnits, eCityId cityId)
    : eEmployingBuilding(board, type, 2, 2, 4, cityId), mUnitsPerGood(unitsPerGood),
      mMaxUnits(maxUnits), mResource(resource), mProvideKind(provideKind) {}

eFoodVendor::eFoodVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::foodVendor, eResourceType::food, 9, 100, 1000, cityId) {}

eFleeceVendor::eFleeceVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::fleeceVendor, eResourceType::fleece, 10, 100, 1000,
              cityId) {}

eOilVendor::eOilVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::oilVendor, eResourceType::oliveOil, 11, 100, 1000,
              cityId) {}

eWineVendor::eWineVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::wineVendor, eResourceType::wine, 12, 100, 1000, cityId) {}

eArmsVendor::eArmsVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::armsVendor, eResourceType::armor, 13, 1, 8, cityId) {}

eHorseVendor::eHorseVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::horseVendor, eResourceType::horse, 14, 1, 4, cityId) {}

eChariotVendor::eChariotVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::chariotVendor, eResourceType::chariot, 14, 1, 4,
              cityId) {}
