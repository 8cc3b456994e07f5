#include "characters/actions/efirefighteraction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"

eFireFighterAction::eFireFighterAction(eCharacter* walker, ePatrolBuildingBase* building,
                                       const std::vector<eOrientation>& route,
                                       const std::shared_ptr<eTileIntListMap>& exitMemory)
    : ePatrolAction(walker, building, route, exitMemory, eActionTypeId::fireFighterAction) {}

eFireFighterAction::eFireFighterAction(eCharacter* walker)
    : ePatrolAction(walker, eActionTypeId::fireFighterAction) {}

void eFireFighterAction::write(eWriteStream& dst) const {
    ePatrolAction::write(dst);
    dst.writeBool(mFireMode);
    dst.writeInt(mScanTime);
    dst.writeInt(mFiresFought);
}

void eFireFighterAction::read(eReadStream& src) {
    ePatrolAction::read(src);
    if(src.failed()) return;
    src.readBool(mFireMode);
    src.readInt(mScanTime);
    src.readInt(mFiresFought);
}
