/*
 * Lets a patrolling walker notice fires, go to them and put them out. While on patrol, increment
 * checks the surroundings about once a second and, if something burns, starts a probing search
 * beside the patrol. If the probe finds a way, a second search becomes the current action, and its
 * success switches on fire mode. From then on decide takes over from the patrol: it fights a fire
 * next to the walker, searches for another, or sends the walker back to its building.
 */
#include "characters/actions/efirefighteraction.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "board/eburningbuildings.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "characters/actions/efirefighteractioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"

std::shared_ptr<eCharacterAction> makeFireFighterAction(
        eCharacter* walker, ePatrolBuildingBase* building,
        const std::vector<eOrientation>& route,
        const std::shared_ptr<eTileIntListMap>& exitMemory) {
    return makeSelfRef<eFireFighterAction>(walker, building, route, exitMemory);
}

// Tries the eight directions in order and returns the first burning neighbour, so the lowest
// direction wins when several burn. The direction is left unchanged when null is returned.
eTile* burningNeighbour(eTile* tile, eOrientation& direction) {
    if(!tile) return nullptr;
    for(int o = 0; o < 8; o++) {
        const auto d = static_cast<eOrientation>(o);
        eTile* const n = tile->neighbour(d);
        if(eBurningBuildings::tileBurns(n)) {
            direction = d;
            return n;
        }
    }
    return nullptr;
}

eFireFighterAction::eFireFighterAction(eCharacter* walker, ePatrolBuildingBase* building,
                                       const std::vector<eOrientation>& route,
                                       const std::shared_ptr<eTileIntListMap>& exitMemory)
    : ePatrolAction(walker, building, route, exitMemory, eActionTypeId::fireFighterAction) {}

eFireFighterAction::eFireFighterAction(eCharacter* walker)
    : ePatrolAction(walker, eActionTypeId::fireFighterAction) {}

void eFireFighterAction::increment(int ms) {
    // Held: a search's handlers may replace this action's sub-actions.
    const auto self = ref<eFireFighterAction>();
    if(!mFireMode) {
        // The scan time may come from a damaged file.
        mScanTime = clampedAdd(mScanTime, ms);
        // The remainder is kept: 990 plus 20 ms gives 1010, one scan runs and 10 is left.
        if(mScanTime > 1000) {
            mScanTime -= 1000;
            eCharacter* const c = character();
            eGameBoard* const b = board();
            // While nothing burns anywhere on the board there is no tile to
            // look at. The board's list of burning buildings tells whether
            // a tile ten or fewer steps off in x and in y burns.
            eTile* const t = c && b && b->burningBuildings() > 0 ? c->tile() : nullptr;
            // A cheap check over a square of 21 by 21 tiles, made before the costlier path search.
            if(t && b->burning().anyTileBurns(b, t->x() - 10, t->y() - 10, t->x() + 10,
                                              t->y() + 10)) {
                lookForFire(false);
            }
        }
    }
    // The patrol goes on in the same increment, even when a probe has just been started.
    ePatrolAction::increment(ms);
}

bool eFireFighterAction::decide() {
    if(!mFireMode) return ePatrolAction::decide();
    eCharacter* const c = character();
    if(!c) return false;
    eOrientation dir = eOrientation::topRight;
    // An adjacent fire is fought whatever the count, so the limit of five applies only to setting
    // out for another one. A walker with five fires behind it and none beside it goes back.
    if(eTile* const fire = burningNeighbour(c->tile(), dir)) {
        c->setOrientation(static_cast<int>(dir));
        putOutFire(fire);
        // Stops at the largest int, since the count is loaded unchecked and could otherwise
        // overflow.
        if(mFiresFought < INT_MAX) mFiresFought++;
    } else if(mFiresFought < 5) {
        c->setActionType(eCharacterActionType::stand);
        lookForFire(true);
    } else {
        c->setActionType(eCharacterActionType::walk);
        goBackFromBuilding(building(), std::make_shared<eWalkableObject>(0));
    }
    return true;
}

// Works in two stages. With direct false the move is only a probe and the patrol keeps walking;
// when it finds a path it calls this method again with direct true. That second move becomes the
// current action and turns on fire mode once its own path is found.
void eFireFighterAction::lookForFire(bool direct) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto fail = std::make_shared<eFFA_lookForFireFail>(*b, this);
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setFailAction(fail);
    // The walker has to stop beside the goal tile, because decide looks for fire only on
    // neighbouring tiles.
    move->setRemoveLastStep(true);
    move->setWait(mFireMode || direct);
    move->setMaxFindDistance(50);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const std::weak_ptr<eStdSelfRef> moveSelf = move->weakRef();
    move->setFoundAction([this, self, moveSelf, direct]() {
        // Both are checked, since either the action or this particular move may be gone by the
        // time the search reports.
        if(self.expired() || moveSelf.expired()) return;
        if(!direct) {
            lookForFire(true);
            return;
        }
        mFireMode = true;
        if(eCharacter* const ch = character()) ch->setActionType(eCharacterActionType::carry);
    });
    move->start([](eThreadTile* t) { return t->buildingFlag(); },
                std::make_shared<eWalkableObject>(0));
    move->setMaxFindDistance(40);
    if(direct) {
        setCurrentAction(move);
        // The search that led here is done; the find keeps it alive while
        // its handler runs.
        mProbe.reset();
    } else {
        // The probe is not the current action, so this member is what keeps it alive until its
        // search reports.
        mProbe = move;
    }
}

void eFireFighterAction::putOutFire(eTile* tile) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(eCharacterActionType::fight);
    const auto w = makeSelfRef<eWaitAction>(c);
    // A tile with a building takes twice as long as one without; a null tile counts as one
    // without.
    w->setTime(tile && tile->building() ? 1600 : 800);
    w->setFinishAction(std::make_shared<eFFA_putOutFireFinish>(*b, c, tile));
    setCurrentAction(w);
}

// The probe is not saved. A walker loaded in the middle of one is still on patrol, and a later
// scan starts a new search.
void eFireFighterAction::write(eWriteStream& dst) const {
    ePatrolAction::write(dst);
    dst.writeBool(mFireMode);
    dst.writeInt(mScanTime);
    dst.writeInt(mFiresFought);
}

void eFireFighterAction::read(eReadStream& src) {
    ePatrolAction::read(src);
    // After a failed base read the fire fields keep the values they had.
    if(src.failed()) return;
    src.readBool(mFireMode);
    src.readInt(mScanTime);
    src.readInt(mFiresFought);
}
