#include "buildings/services/epatrolbuildingbase.h"

#include "app/enumbers.h"
#include "characters/echaracter.h"

ePatrolBuildingBase::ePatrolBuildingBase(eGameBoard* board, const eCharacterGenerator& charGen,
                                         const eActionGenerator& actGen, eBuildingType type,
                                         int width, int height, int maxEmployees,
                                         eCityId cityId)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId),
      mCharGenerator(charGen), mActGenerator(actGen),
      mMaxDistance(eNumbers::patroler_max_distance_i),
      mWaitTime(eNumbers::patroler_wait_time_i) {}
