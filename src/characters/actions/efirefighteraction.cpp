#include "characters/actions/efirefighteraction.h"

eFireFighterAction::eFireFighterAction(eCharacter* walker, ePatrolBuildingBase* building,
                                       const std::vector<eOrientation>& route,
                                       const std::shared_ptr<eTileIntListMap>& exitMemory)
    : ePatrolAction(walker, building, route, exitMemory, eActionTypeId::fireFighterAction) {}

eFireFighterAction::eFireFighterAction(eCharacter* walker)
    : ePatrolAction(walker, eActionTypeId::fireFighterAction) {}
