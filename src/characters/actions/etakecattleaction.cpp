/*
 * Sends a butcher to grown cattle and leads what it finds back to the corral. decide() starts the
 * search in stage 1; increment() watches the butcher's tile during the walk and, on meeting grown
 * cattle, makes them follow and sets stage 2; decide() then walks home and reports to the corral.
 * The search result arrives through callbacks, which also keep the corral's no-cattle flag up to
 * date.
 */
#include "characters/actions/etakecattleaction.h"

#include <string>
#include <vector>

#include "board/eboardgeometry.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/ecorral.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/emovetoaction.h"

namespace {
// Only grown cattle (12) are fetched.
constexpr int sTakenCattleType = 12;

// Covers cattle of any age: 10 to 13 pass, 9 and 14 do not.
bool isTakeCattleType(int type) { return type >= 10 && type <= 13; }
}

eTakeCattleAction::eTakeCattleAction(eCorral* corral, eCharacter* butcher)
    : eActionWithComeback(butcher, butcher ? butcher->tile() : nullptr,
                          eActionTypeId::takeCattleAction),
      mCorral(corral) {}

void eTakeCattleAction::setCorral(eCorral* c) { mCorral = c; }

bool eTakeCattleAction::atHome() const {
    const eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    if(!t) return false;
    if(t == homeTile()) return true;
    const eCorral* const corral = mCorral.get();
    // Any tile of the corral counts as home too, so the trip can end without reaching the exact
    // tile where it began.
    return corral && tileInRect(t, corral->tileRect());
}

void eTakeCattleAction::increment(int ms) {
    eCharacter* const c = character();
    eTile* const t = c ? c->tile() : nullptr;
    if(mStage == 1 && t) {
        // Copied: a follower's new action does not change the tile's list,
        // but the list must not be walked while anything might.
        const std::vector<std::shared_ptr<eCharacter>> here = t->characters();
        bool taken = false;
        for(const auto& o : here) {
            // With living cattle of types 10, 12 and 12 on the tile, the two 12s follow and the 10
            // stays.
            if(!o || o->type() != sTakenCattleType || !o->alive()) continue;
            o->setAction(makeSelfRef<eFollowAction>(c, o.get()));
            taken = true;
        }
        if(taken) {
            // The stage changes before the walk home is set, so the next tick does not gather
            // cattle again. The return leaves that new walk to start advancing on the next tick.
            mStage = 2;
            goHome();
            return;
        }
    }
    eActionWithComeback::increment(ms);
}

bool eTakeCattleAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    if(teleportWhenLost()) return true;
    if(!c->tile()) return false;
    // Stage 1 is included because the cattle may have moved away before the butcher arrived: the
    // walk then ends with nothing taken and a new search starts.
    if(mStage < 2) {
        mStage = 1;
        search();
        return true;
    }
    if(!atHome()) {
        goHome();
        return true;
    }
    // A corral gone meanwhile changes nothing.
    if(eCorral* const corral = mCorral.get(); corral && !mSearchFailed) corral->cattleArrived();
    finishActionOnce(this);
    return true;
}

void eTakeCattleAction::search() {
    eCharacter* const c = character();
    if(!c) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(69);
    move->setMaxFindDistance(40);
    // Set by the worker's end test when it meets cattle of any age, read
    // when the result comes back.
    const auto seen = std::make_shared<bool>(false);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        mSearchFailed = false;
        if(eCorral* const corral = mCorral.get()) corral->setNoCattle(false);
        if(eCharacter* const walker = character()) walker->setActionType(eCharacterActionType::walk);
    });
    move->setFindFailAction([this, self, seen]() {
        if(self.expired()) return;
        mSearchFailed = true;
        // No grown cattle is not the same as no cattle. If the search met just a type 10 animal,
        // seen is true and the corral is told that cattle exist, though the butcher still goes
        // home without any.
        if(eCorral* const corral = mCorral.get()) corral->setNoCattle(!*seen);
        goHome();
    });
    move->start([seen](eThreadTile* t) {
        bool grown = false;
        for(const auto& o : t->characters()) {
            if(!isTakeCattleType(o.type())) continue;
            *seen = true;
            // The loop goes on after a match, but one grown animal is enough to make the tile a
            // goal.
            if(o.type() == sTakenCattleType) grown = true;
        }
        return grown;
    }, std::make_shared<eWalkableObject>(0));
    setCurrentAction(move);
}

void eTakeCattleAction::goHome() {
    if(eCharacter* const c = character()) c->setActionType(eCharacterActionType::walk);
    goBackFromBuilding(mCorral.get(), std::make_shared<eWalkableObject>(0));
}

void eTakeCattleAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mStage);
    dst.writeBuildingRef(mCorral.get());
    dst.writeBool(mSearchFailed);
}

void eTakeCattleAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mStage);
    // The failed() test comes first so that a broken read is not reported as a bad stage.
    if(!src.failed() && (mStage < 0 || mStage > 2)) {
        src.fail("take cattle stage " + std::to_string(mStage) + " outside 0-2");
        mStage = 0;
    }
    src.readBuildingRef(board(), checkedRef<eCorral, eBuilding>(
            src, weakRef(), mCorral, "take cattle corral"));
    src.readBool(mSearchFailed);
}
