#include "characters/actions/epatrolaction.h"

#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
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

void ePatrolAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(static_cast<int32_t>(mRoute.size()));
    for(const eOrientation o : mRoute) dst.writeInt(static_cast<int32_t>(o));
    dst.writeBuildingRef(mBuilding);
    dst.writeBool(mGoBack);
    // A walker without the building's memory writes an empty one.
    dst.writeTileIntListMap(mExitMemory ? *mExitMemory : eTileIntListMap{});
}

void ePatrolAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    const int32_t n = src.readCount(4);
    mRoute.clear();
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t o = 0;
        src.readInt(o);
        // A direction outside 0-7 would index the direction tables.
        if(o < 0 || o > 7) {
            src.fail("patrol route direction " + std::to_string(o) + " outside 0-7");
            return;
        }
        mRoute.push_back(static_cast<eOrientation>(o));
    }
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mBuilding = dynamic_cast<ePatrolBuildingBase*>(b);
    });
    src.readBool(mGoBack);
    mExitMemory = src.readTileIntListMap(board());
}
