// The saved record of an invasion handler. The ally groups, the boat
// capacity and the regroup timer are not saved: allied contingents still at
// sea are lost with a save.

#include <memory>
#include <string>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"
#include "events/einvasionevent.h"

namespace {
// The living character's reference, or none for a dead or gone one.
const eCharacter* invasionSavedCharacter(const eStdPointer<eCharacter>& p) {
    // The entry is written as an empty reference instead of being left out, because the count
    // before the list is the full size. On loading, empty references are dropped, so the list may
    // come back shorter.
    const eCharacter* const c = p.get();
    if(!c || c->dead() || !c->tile()) return nullptr;
    return c;
}

// Reads a number of soldiers; a negative one fails the load.
void invasionReadSoldiers(eReadStream& src, int& v, const char* what) {
    src.readInt(v);
    // A stream that has already failed is not failed again, so the first error is the one
    // reported. The caller sees the failure through src.failed().
    if(!src.failed() && v < 0) src.fail(std::string("invasion: negative ") + what);
}
}

// The fields carry no names, so read must take them in exactly this order. Each list is preceded
// by its length.
void eInvasionHandler::write(eWriteStream& dst) const {
    dst.writeInt(mIoId);
    dst.writeWorldCityRef(mInvader.get());
    dst.writeTile(mLandingTile);
    dst.writeTile(mGatheringTile);
    dst.writeInt(mStage);
    dst.writeInt(static_cast<int32_t>(mBanners.size()));
    for(const auto& b : mBanners) {
        // The type goes ahead of the banner's own record because read needs it to construct the
        // banner before that can read the rest.
        dst.writeInt(b->type());
        b->write(dst);
    }
    dst.writeInt(mStepTimer);
    dst.writeGameEventRef(mInvasionEvent.get());
    dst.writeGameEventRef(mArmyEvent.get());
    dst.writeInt(static_cast<int32_t>(mAttackers.size()));
    for(const auto& a : mAttackers) dst.writeCharacterRef(invasionSavedCharacter(a));
    dst.writeInt(mInfantry);
    dst.writeInt(mCavalry);
    dst.writeInt(mRanged);
    dst.writeInt(static_cast<int32_t>(mForcesGroups.size()));
    // These are the counts still at sea, lowered by each landing, so soldiers already ashore are
    // saved only with their banners.
    for(const eForcesGroup& g : mForcesGroups) {
        dst.writeInt(g.kind);
        dst.writeInt(g.count);
    }
    dst.writeBool(mWithAres);
    dst.writeInt(static_cast<int32_t>(mHeroTypes.size()));
    for(const eHeroType h : mHeroTypes) dst.writeInt(static_cast<int32_t>(h));
    dst.writeTile(mSeaPoint);
    dst.writeTile(mDisembarkTile);
    dst.writeInt(mBoatsLeft);
    dst.writeInt(static_cast<int32_t>(mBoats.size()));
    for(const auto& b : mBoats) dst.writeCharacterRef(invasionSavedCharacter(b));
}

void eInvasionHandler::read(eReadStream& src) {
    eGameBoard* const board = mBoard;
    // The fix-ups run after the whole board is read; a handler destroyed
    // before that (a failed load) is not touched.
    const std::weak_ptr<bool> alive = mAlive;
    src.readInt(mIoId);
    // World city, events and characters are only noted here and filled in by callbacks later.
    // Until those have run, mInvader, both events and the lists of attackers and boats are not
    // complete.
    src.readWorldCityRef(board ? board->worldBoard() : nullptr,
                         [this, alive](const std::shared_ptr<eWorldCity>& c) {
                             if(!alive.expired()) mInvader = c;
                         });
    mLandingTile = src.readTile(board);
    mGatheringTile = src.readTile(board);
    src.readInt(mStage);
    // Stages run from 0 to 5. Any other number would pass through step as if it were the end and
    // delete the army.
    if(!src.failed() && (mStage < 0 || mStage > 5)) {
        src.fail("invasion: stage " + std::to_string(mStage));
        return;
    }
    mBanners.clear();
    // A banner is at least its type and a few dozen bytes of body.
    const int32_t banners = src.readCount(8);
    for(int32_t i = 0; i < banners && !src.failed(); i++) {
        int32_t type = -1;
        src.readInt(type);
        if(src.failed()) return;
        // The number is checked before it is cast to the banner type, as the cast itself accepts
        // any value.
        if(type < 0 || type > 6) {
            src.fail("invasion: banner type " + std::to_string(type));
            return;
        }
        const auto b =
                makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board);
        b->read(src);
        mBanners.push_back(b);
    }
    src.readInt(mStepTimer);
    src.readGameEventRef(board, [this, alive](eGameEvent* e) {
        if(alive.expired()) return;
        auto* const event = dynamic_cast<eInvasionEvent*>(e);
        mInvasionEvent = event;
        // The same registration as in the constructor, so that the loaded event knows its handler
        // and the destructor has an entry to remove.
        if(event) event->addHandler(this);
    });
    src.readGameEventRef(board, [this, alive](eGameEvent* e) {
        // An event of another kind leaves the pointer empty; casualtyFraction then gives 0 and
        // succeed applies no losses.
        if(!alive.expired()) mArmyEvent = dynamic_cast<eArmyEventBase*>(e);
    });
    // Cleared now and filled by the callbacks, which append one by one, so the length read here is
    // only an upper limit for the list.
    mAttackers.clear();
    const int32_t attackers = src.readCount(4);
    for(int32_t i = 0; i < attackers && !src.failed(); i++) {
        src.readCharacterRef(board, [this, alive](eCharacter* c) {
            // One that is not found counts as dead.
            if(!alive.expired() && c) mAttackers.emplace_back(c);
        });
    }
    invasionReadSoldiers(src, mInfantry, "infantry");
    invasionReadSoldiers(src, mCavalry, "cavalry");
    invasionReadSoldiers(src, mRanged, "ranged soldiers");
    mForcesGroups.clear();
    // The count is checked against 8 for the two numbers of a group; the lists with a single
    // number or reference per entry use 4.
    const int32_t groups = src.readCount(8);
    for(int32_t i = 0; i < groups && !src.failed(); i++) {
        eForcesGroup g;
        src.readInt(g.kind);
        invasionReadSoldiers(src, g.count, "forces group");
        if(src.failed()) return;
        // The eight kinds listed at eForcesGroup; anything else fails the load before it can reach
        // spawnForces.
        if(g.kind < 0 || g.kind > 7) {
            src.fail("invasion: forces group kind " + std::to_string(g.kind));
            return;
        }
        mForcesGroups.push_back(g);
    }
    src.readBool(mWithAres);
    mHeroTypes.clear();
    const int32_t heroes = src.readCount(4);
    for(int32_t i = 0; i < heroes && !src.failed(); i++) {
        int32_t h = -1;
        src.readInt(h);
        if(src.failed()) return;
        // Checked before the cast below, which would turn any number into a hero type.
        if(h < 0 || h > 7) {
            src.fail("invasion: hero type " + std::to_string(h));
            return;
        }
        mHeroTypes.push_back(static_cast<eHeroType>(h));
    }
    mSeaPoint = src.readTile(board);
    mDisembarkTile = src.readTile(board);
    // A negative number would look to incTime like no boats left, so it fails the load instead.
    invasionReadSoldiers(src, mBoatsLeft, "boat count");
    mBoats.clear();
    const int32_t boats = src.readCount(4);
    for(int32_t i = 0; i < boats && !src.failed(); i++) {
        src.readCharacterRef(board, [this, alive](eCharacter* c) {
            // A boat saved after it had left the board comes back as none and is left out, so
            // incTime does not wait for it.
            if(!alive.expired() && c) mBoats.emplace_back(c);
        });
    }
    // The values missing from the record go back to their starting state, so nothing from before
    // the load remains. The first regrouping comes a full second after loading, if there is a
    // gathering tile.
    mAllyGroups.clear();
    mBoatCapacity = 32;
    mRegroupTimer = 0;
}
