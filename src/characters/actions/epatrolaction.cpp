#include "characters/actions/epatrolaction.h"

#include "buildings/services/epatrolbuildingbase.h"

ePatrolAction::ePatrolAction(eCharacter* walker, ePatrolBuildingBase* building,
                             const std::vector<eOrientation>& route,
                             const std::shared_ptr<eTileIntListMap>& exitMemory,
                             eActionTypeId type)
    : eActionWithComeback(walker, building ? building->centreTile() : nullptr, type),
      mRoute(route), mExitMemory(exitMemory), mBuilding(building) {
    setOnlyOrthogonal(true);
    setFinishOnComeback(true);
}

ePatrolAction::ePatrolAction(eCharacter* walker, eActionTypeId type)
    : eActionWithComeback(walker, nullptr, type) {}

bool ePatrolAction::decide() {
    // Patrolling and the walk home. // not yet available: wire in here
    return false;
}
