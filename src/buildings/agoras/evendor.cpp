#include "buildings/agoras/evendor.h"

eVendor::eVendor(eGameBoard* board, eBuildingType type, eResourceType resource,
                 int provideKind, eCityId cityId)
    : eEmployingBuilding(board, type, 2, 2, 4, cityId), mResource(resource),
      mProvideKind(provideKind) {}
