#include "buildings/services/epatrolbuilding.h"

ePatrolBuilding::ePatrolBuilding(eGameBoard* board, const eCharacterGenerator& charGen,
                                 const eActionGenerator& actGen, eBuildingType type,
                                 int width, int height, int maxEmployees, eCityId cityId)
    : ePatrolBuildingBase(board, charGen, actGen, type, width, height, maxEmployees,
                          cityId) {}
