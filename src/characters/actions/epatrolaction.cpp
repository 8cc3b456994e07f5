/*
 * Runs a patrol in two phases, a walk out and a walk home, with mGoBack as the switch between
 * them. decide starts one phase and returns; patrol gives its walk two callbacks that set the flag
 * when it finishes or fails, so a later decision turns home. A free walk works on the exit memory
 * shared with the building, so what one walker has used guides the next. After a load that sharing
 * is rebuilt through the building reference.
 */
#include "characters/actions/epatrolaction.h"

#include <string>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/epatrolactioncallbacks.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/echaracter.h"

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

void ePatrolAction::setBuilding(ePatrolBuildingBase* b) { mBuilding = b; }

// The order matters: a lost walker is dealt with first, and the flag is tested before patrol,
// which would otherwise start another round.
bool ePatrolAction::decide() {
    if(teleportWhenLost()) return true;
    if(mGoBack) {
        goBackFromBuilding(mBuilding.get(), std::make_shared<eWalkableObject>(3));
        return true;
    }
    patrol();
    return true;
}

void ePatrolAction::patrol() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(eCharacterActionType::walk);
    const auto fail = std::make_shared<ePA_patrolFail>(*b, this);
    const auto finish = std::make_shared<ePA_patrolFinish>(*b, this);
    std::shared_ptr<eCharacterAction> walk;
    // An empty route means a free patrol, which needs a step limit; a guided one ends with its
    // list of directions.
    if(mRoute.empty()) {
        const auto move = makeSelfRef<ePatrolMoveAction>(
                c, true, std::make_shared<eWalkableObject>(4), mExitMemory);
        ePatrolBuildingBase* const home = mBuilding.get();
        move->setMaxSteps(home ? home->maxDistance()
                                    : eNumbers::patroler_max_distance_i);
        walk = move;
    } else {
        std::shared_ptr<eWalkableObject> walkable = std::make_shared<eWalkableObject>(3);
        if(ePatrolBuildingBase* const home = mBuilding.get()) {
            walkable = makeRectWalkable(home->tileRect(), walkable);
        }
        walk = makeSelfRef<eMovePathAction>(c, mRoute, walkable);
    }
    // Both callbacks are attached before the walk becomes the current action, so either ending
    // sets mGoBack; without them decide would start the patrol again.
    walk->setFailAction(fail);
    walk->setFinishAction(finish);
    setCurrentAction(walk);
}

// read takes the fields in this same order, so a change here needs the matching change there.
void ePatrolAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(static_cast<int32_t>(mRoute.size()));
    for(const eOrientation o : mRoute) dst.writeInt(static_cast<int32_t>(o));
    dst.writeBuildingRef(mBuilding.get());
    dst.writeBool(mGoBack);
    // A walker without the building's memory writes an empty one. Both
    // sides are references: the building's memory is written in place, not
    // copied first.
    static const eTileIntListMap sNoMemory;
    dst.writeTileIntListMap(mExitMemory ? *mExitMemory : sNoMemory);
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
    // The lookup may answer after this action is gone, hence the weak self reference. A building
    // of another class leaves mBuilding null, and the exit memory is then not replaced.
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mBuilding = dynamic_cast<ePatrolBuildingBase*>(b);
        // The walker shares its building's exit memory again.
        if(ePatrolBuildingBase* const home = mBuilding.get()) mExitMemory = home->exitMemory();
    });
    src.readBool(mGoBack);
    // This map serves until the building reference is resolved, and stays in use when there is no
    // patrol building to share with.
    mExitMemory = src.readTileIntListMap(board());
}
