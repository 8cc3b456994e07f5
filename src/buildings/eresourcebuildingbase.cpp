#include "buildings/eresourcebuildingbase.h"

eResourceBuildingBase::eResourceBuildingBase(eGameBoard* board, eBuildingType type,
                                             int width, int height, int maxEmployees,
                                             eResourceType resourceType, eCityId cityId)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId),
      mResourceType(resourceType) {}
