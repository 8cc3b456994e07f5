#include "buildings/services/epatroltarget.h"

ePatrolTarget::ePatrolTarget(eGameBoard* board, const eCharacterGenerator& charGen,
                             const eActionGenerator& actGen, eBuildingType type,
                             int width, int height, int maxEmployees, eCityId cityId)
    : ePatrolBuilding(board, charGen, actGen, type, width, height, maxEmployees, cityId) {}

void ePatrolTarget::startVisit() {
    mVisitTimeLeft = mVisitDuration;
    setSpawnEnabled(true);
}
