/*
 * Sends a grower back and forth between its lodge and the grove. Each call of decide looks at
 * where he stands and what he carries and starts the next thing: work, a search, a wait or the way
 * home. The work itself takes effect in eGRA_workOnDecisionFinish, which changes the plant and
 * hands over the fruit; since carried fruit sends him home, he picks one unit before turning back.
 * mSearchFailed carries a search's result over to the next decision.
 */
#include "characters/actions/egroweraction.h"

#include <random>
#include <string>

#include "app/enumbers.h"
#include "board/eboardgeometry.h"
#include "board/ereadchecks.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/eresourcebuilding.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/egroweractioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/citizens/egrower.h"

namespace {
// Olive trees (21) and vines (22) for kind 0, orange trees (23) for kind 1.
bool growerPlantOfKind(int buildingType, int kind) {
    if(kind == 1) return buildingType == 23;
    return buildingType == 21 || buildingType == 22;
}
}

eGrowerAction::eGrowerAction(eGrowersLodge* lodge, eCharacter* grower)
    : eActionWithComeback(grower, grower ? grower->tile() : nullptr,
                          eActionTypeId::growerAction),
      mGrower(grower), mLodge(lodge) {}

void eGrowerAction::setLodge(eGrowersLodge* l) { mLodge = l; }

bool eGrowerAction::atHome() const {
    const eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    const auto* const lodge = mLodge.get();
    return lodge && tileInRect(t, lodge->tileRect());
}

// The busy mark and the tended mark are separate: the first lasts while a grower works, the second
// is left on the plant afterwards.
bool eGrowerAction::canWorkOn(const eTile* tile) const {
    if(!tile || tile->busy()) return false;
    const auto* const plant = dynamic_cast<const eResourceBuilding*>(tile->building().get());
    return plant && !plant->tended() && growerPlantOfKind(static_cast<int>(plant->type()), mKind);
}

bool eGrowerAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    eGrowersLodge* const lodge = mLodge.get();
    if(!lodge) {
        // A grower without its lodge (a damaged save) has nowhere to bring
        // its fruit.
        setState(eCharacterActionState::failed);
        return true;
    }
    if(teleportWhenLost()) return true;
    eTile* const tile = c->tile();
    if(!tile) return false;
    auto* const g = dynamic_cast<eGrower*>(c);
    // For a character that is not an eGrower, g is null and carries is false, so the delivery
    // below can use g unchecked.
    const bool carries = g && (g->grapes() > 0 || g->olives() > 0 || g->oranges() > 0);
    const bool home = atHome();
    if(!carries) {
        if(canWorkOn(tile)) {
            workOn(tile);
        } else if(home) {
            const eResourceType fruit = mKind == 1 ? eResourceType::oranges
                                                   : eResourceType::grapes;
            const bool room = (mKind == 0 || mKind == 1) && lodge->spaceLeft(fruit) > 0;
            // A failed search at home costs one wait: the flag blocks this search, the branch
            // below clears it and waits, and the next call searches again. While the lodge has no
            // room or is not working, the flag stays.
            if(room && lodge->working() && !mSearchFailed) {
                search();
            } else {
                if(room && lodge->working()) mSearchFailed = false;
                wait(eNumbers::grower_spawn_wait_time_i);
            }
        } else if(mSearchFailed) {
            // Cleared before the way home, so it does not hold back the first search after he
            // arrives.
            mSearchFailed = false;
            goHome();
        } else if(mGroomCount <= eNumbers::grower_max_groom_i) {
            // The count is tested before the search, not after the work, and the limit itself
            // still passes: with a limit of 10, a count of 10 sends him out once more and 11 sends
            // him home.
            search();
        } else {
            mGroomCount = 0;
            goHome();
        }
        return true;
    }
    if(!home) {
        goHome();
        return true;
    }
    // What the lodge cannot store is lost.
    lodge->addProduced(eResourceType::grapes, g->grapes());
    lodge->addProduced(eResourceType::olives, g->olives());
    lodge->addProduced(eResourceType::oranges, g->oranges());
    // Cleared whether or not the lodge took it all, or he would count as carrying and deliver
    // again at the next call.
    g->setGrapes(0);
    g->setOlives(0);
    g->setOranges(0);
    if(mFinishAfterDelivery) {
        finishActionOnce(this);
    } else {
        wait(eNumbers::grower_spawn_wait_time_i);
    }
    return true;
}

void eGrowerAction::workOn(eTile* tile) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    auto* const plant = dynamic_cast<eResourceBuilding*>(tile->building().get());
    if(!c || !b || !plant) return;
    const int type = static_cast<int>(plant->type());
    if(!growerPlantOfKind(type, mKind)) return;
    // Marked before the wait begins, so that canWorkOn and the search's test keep other growers
    // off. eGRA_workOnDecisionFinish takes the mark away, whether the wait finishes or fails.
    tile->setBusy(true);
    // Vine, olive tree, orange tree: tending 8-10, picking 11-13.
    const int plantIndex = type == 22 ? 0 : (type == 21 ? 1 : 2);
    // A ripe olive tree gives 11 + 1 = 12, a vine without fruit 8 + 0 = 8.
    const int pose = (plant->fruit() > 0 ? 11 : 8) + plantIndex;
    c->setActionType(static_cast<eCharacterActionType>(pose));
    const auto work = makeSelfRef<eWaitAction>(c);
    work->setTime(eNumbers::grower_work_time_i);
    // The type is handed over now, so the fruit given is that of the plant he began on.
    const auto done = std::make_shared<eGRA_workOnDecisionFinish>(*b, this, tile, type);
    work->setFinishAction(done);
    work->setFailAction(done);
    work->setDeleteAction(std::make_shared<eGRA_workOnDecisionDeleteFail>(*b, tile));
    setCurrentAction(work);
}

void eGrowerAction::search() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(37);
    move->setMaxFindDistance(eNumbers::grower_max_distance_i);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        if(eCharacter* const walker = character()) walker->setActionType(eCharacterActionType::walk);
        if(eGrowersLodge* const l = mLodge.get()) l->setNoPlants(false);
    });
    move->setFindFailAction([this, self]() {
        if(self.expired()) return;
        // Only noted here; the next decide turns it into a wait at home or a walk back when away.
        mSearchFailed = true;
        if(eGrowersLodge* const l = mLodge.get()) l->setNoPlants(true);
    });
    // The test runs on a worker: the switched-off goods are read here, and
    // its coin tosses come from a generator of its own, seeded here from
    // the shared one, so that a seeded game draws the same numbers however
    // the workers interleave.
    const eCityId city = c->boardCityId();
    const bool grapesOff = b->isProductionStopped(city, eResourceType::grapes);
    const bool olivesOff = b->isProductionStopped(city, eResourceType::olives);
    const auto coin = std::make_shared<std::mt19937>(randomBits32());
    const int kind = mKind;
    // An odd number refuses the tile before its plant is even looked at, so about half the
    // suitable plants are passed over at random and two growers need not choose the same one.
    // Copies of the test share one generator through the pointer.
    move->start([coin, kind, grapesOff, olivesOff](eThreadTile* t) {
        if((*coin)() % 2 != 0) return false;
        const int type = static_cast<int>(t->buildingType());
        bool wanted = false;
        if(kind == 1) wanted = type == 23;
        else wanted = (type == 22 && !grapesOff) || (type == 21 && !olivesOff);
        return wanted && !t->building().flagB() && !t->busy();
    }, std::make_shared<eWalkableObject>(0));
    setCurrentAction(move);
}

void eGrowerAction::goHome() {
    if(eCharacter* const c = character()) c->setActionType(eCharacterActionType::carry);
    goBackFromBuilding(mLodge.get(), std::make_shared<eWalkableObject>(0));
}

void eGrowerAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mKind);
    dst.writeCharacterRef(mGrower.get());
    dst.writeBuildingRef(mLodge.get());
    dst.writeBool(mFinishAfterDelivery);
    dst.writeInt(mGroomCount);
    dst.writeBool(mSearchFailed);
}

void eGrowerAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mKind);
    if(!src.failed() && (mKind < 0 || mKind > 1)) {
        src.fail("grower kind " + std::to_string(mKind) + " outside 0-1");
        // Besides failing the load, the kind is set back to 0, so the object is not left with a
        // value outside its range.
        mKind = 0;
    }
    src.readCharacterRef(board(), checkedRef<eCharacter, eCharacter>(
            src, weakRef(), mGrower, "grower action grower"));
    src.readBuildingRef(board(), checkedRef<eGrowersLodge, eBuilding>(
            src, weakRef(), mLodge, "grower action lodge"));
    src.readBool(mFinishAfterDelivery);
    src.readInt(mGroomCount);
    if(!src.failed() && (mGroomCount < 0 || mGroomCount > sMaxGroomCount)) {
        src.fail("grower groom count " + std::to_string(mGroomCount) + " outside 0-" +
                 std::to_string(sMaxGroomCount));
        mGroomCount = 0;
    }
    src.readBool(mSearchFailed);
}
