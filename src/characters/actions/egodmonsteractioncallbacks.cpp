/*
 * Runs the steps that follow when a god's or monster's walk, cast or attack ends or fails. Each
 * object carries what its step needs, so call() takes no arguments and mostly hands the stored
 * values back to an eGodMonsterAction. Casting is a loop between the two: spawnMultipleMissiles
 * starts a cast, the end of the cast launches the missile, and the finish callback stored with it
 * asks the owner for the next cast with a smaller count. The objects can be saved between steps,
 * so read() must take the fields in exactly the order in which write() puts them.
 */
#include "characters/actions/egodmonsteractioncallbacks.h"

#include "audio/esounds.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/gods/egodact.h"
#include "characters/missiles/egodmissile.h"

eGMA_patrolFail::eGMA_patrolFail(eGameBoard& board, eGodMonsterAction* owner,
                                 const std::shared_ptr<eCharacterActionFunction>& callback,
                                 int ms)
    : eCharacterActionFunction(board, eActionCallbackId::GMA_patrolFail),
      mOwner(owner), mCallback(callback), mMs(ms) {}

// Can fill an object that was built from the board alone, since the other constructor arguments
// have defaults.
void eGMA_patrolFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    mCallback = src.readActionCallback(&board());
    src.readInt(mMs);
}

void eGMA_patrolFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeActionCallback(mCallback.get());
    dst.writeInt(mMs);
}

void eGMA_patrolFail::call() {
    eGodMonsterAction* const a = mOwner.get();
    // Without an owner nothing is left to patrol, and the stored callback is not run either.
    if(!a) return;
    // The callback and the time are passed on unchanged, so the detour to the road does not lose
    // them.
    a->returnAndPatrol(mCallback, mMs);
}

eGMA_patrolFailFail::eGMA_patrolFailFail(
        eGameBoard& board, eGodMonsterAction* owner,
        const std::shared_ptr<eCharacterActionFunction>& callback)
    : eCharacterActionFunction(board, eActionCallbackId::GMA_patrolFailFail),
      mOwner(owner), mCallback(callback) {}

// No time is read here, unlike in the two other patrol callbacks, because call() uses a fixed one.
void eGMA_patrolFailFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    mCallback = src.readActionCallback(&board());
}

void eGMA_patrolFailFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeActionCallback(mCallback.get());
}

void eGMA_patrolFailFail::call() {
    eGodMonsterAction* const a = mOwner.get();
    if(!a) return;
    // This step does not ask for another patrol: the stored callback goes along with the wandering
    // instead.
    a->moveAround(mCallback, 15000, std::make_shared<eWalkableObject>(0));
}

eGMA_patrolFailFinish::eGMA_patrolFailFinish(
        eGameBoard& board, eGodMonsterAction* owner,
        const std::shared_ptr<eCharacterActionFunction>& callback, int ms)
    : eCharacterActionFunction(board, eActionCallbackId::GMA_patrolFailFinish),
      mOwner(owner), mCallback(callback), mMs(ms) {}

void eGMA_patrolFailFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    mCallback = src.readActionCallback(&board());
    src.readInt(mMs);
}

void eGMA_patrolFailFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeActionCallback(mCallback.get());
    dst.writeInt(mMs);
}

void eGMA_patrolFailFinish::call() {
    eGodMonsterAction* const a = mOwner.get();
    if(!a) return;
    // The new patrol gets only the stored values, so they must be right from construction or
    // loading on.
    a->patrol(mCallback, mMs);
}

// The count includes the cast that is under way: spawnMultipleMissiles passes its own count
// unreduced, and call() takes the one off.
eGMA_spawnMultipleMissilesFinish::eGMA_spawnMultipleMissilesFinish(
        eGameBoard& board, eGodMonsterAction* owner, eCharacterActionType actionType,
        int characterType,
        int time, eTile* tile, eCharacter* target,
        const std::shared_ptr<eCharacterActionFunction>& playSound,
        const std::shared_ptr<eGodAct>& act,
        const std::shared_ptr<eCharacterActionFunction>& finish, int count)
    : eCharacterActionFunction(board, eActionCallbackId::GMA_spawnMultipleMissilesFinish),
      mOwner(owner), mActionType(actionType), mCharacterType(characterType),
      mTime(time), mTile(tile), mTarget(target), mPlaySound(playSound),
      mAct(act), mFinish(finish), mCount(count) {}

// Action type, character type and time follow each other as integers, so swapping two of them
// would still compile but mix up the values of a saved chain.
void eGMA_spawnMultipleMissilesFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    src.readInt(mActionType);
    src.readInt(mCharacterType);
    src.readInt(mTime);
    mTile = src.readTile(&board());
    // Tile and character are both restored, because the aim falls back to the tile once the
    // character is gone.
    readCallbackCharacterRef(src, *this, mTarget);
    mPlaySound = src.readActionCallback(&board());
    mAct = src.readGodAct(&board());
    mFinish = src.readActionCallback(&board());
    src.readInt(mCount);
}

void eGMA_spawnMultipleMissilesFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeInt(mActionType);
    dst.writeInt(mCharacterType);
    dst.writeInt(mTime);
    dst.writeTile(mTile);
    dst.writeCharacterRef(mTarget.get());
    dst.writeActionCallback(mPlaySound.get());
    dst.writeGodAct(mAct.get());
    dst.writeActionCallback(mFinish.get());
    dst.writeInt(mCount);
}

void eGMA_spawnMultipleMissilesFinish::call() {
    eGodMonsterAction* const a = mOwner.get();
    // With no owner the chain stops here, and mFinish is not called.
    if(!a) return;
    // The target: its character's tile while it lives, else the tile.
    eGodActTarget target;
    // Both parts are passed on, so the next cast looks up its aim anew and can follow a character
    // that has moved since the last one.
    target.tile = mTile;
    target.character = mTarget;
    // A count read from a damaged save may be anything: below one there is
    // nothing left to cast (and no subtraction to overflow).
    const int left = mCount > 0 ? mCount - 1 : 0;
    // With mCount 3, left is 2 and a cast with another follow-up starts. With 2, left is 1 and the
    // last cast carries mFinish itself. With 1, left is 0 and spawnMultipleMissiles just runs
    // mFinish.
    a->spawnMultipleMissiles(mActionType, mCharacterType, mTime, target, mPlaySound, mAct,
                             mFinish, left);
}

eGMA_spawnMissileFinish::eGMA_spawnMissileFinish(
        eGameBoard& board, eCharacter* character, eCharacterActionType actionType,
        int characterType,
        eTile* target, const std::shared_ptr<eGodAct>& act,
        const std::shared_ptr<eCharacterActionFunction>& finish)
    : eCharacterActionFunction(board, eActionCallbackId::GMA_spawnMissileFinish),
      mCharacter(character), mActionType(actionType), mCharacterType(characterType),
      mTarget(target), mAct(act), mFinish(finish) {}

// The caster is kept as a character, not as an action, so this step works without an
// eGodMonsterAction.
void eGMA_spawnMissileFinish::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mCharacter);
    src.readInt(mActionType);
    src.readInt(mCharacterType);
    mTarget = src.readTile(&board());
    mAct = src.readGodAct(&board());
    mFinish = src.readActionCallback(&board());
}

void eGMA_spawnMissileFinish::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mCharacter.get());
    dst.writeInt(mActionType);
    dst.writeInt(mCharacterType);
    dst.writeTile(mTarget);
    dst.writeGodAct(mAct.get());
    dst.writeActionCallback(mFinish.get());
}

void eGMA_spawnMissileFinish::call() {
    eCharacter* const c = mCharacter.get();
    // Without a caster there is neither missile nor act, and the finish callback is skipped too,
    // so a chain does not go on.
    if(!c) return;
    // Copies: the finish callback may drop this callback with the cast.
    const auto finish = mFinish;
    const auto act = mAct;
    eTile* const from = c->tile();
    // mTarget is tested first because two null tiles would also compare equal.
    if(mTarget && from == mTarget) {
        // On the target tile no missile flies: the finish first, then the act.
        if(finish) finish->call();
        if(act) act->act();
        return;
    }
    // The same height serves both ends of the flight, so only the altitudes of the tiles can tilt
    // the path.
    const double h = godMissileHeight(mActionType, mCharacterType);
    // If either tile is missing, no missile is made and the act is dropped, but the finish
    // callback below still runs.
    if(from && mTarget) {
        const auto m = createGodMissile(&board(), from->x(), from->y(), h, mTarget->x(),
                                        mTarget->y(), h, 0.);
        if(m) {
            m->setCharacterType(mCharacterType);
            m->setActionType(mActionType);
            // The act is handed to the missile and not run here, so its effect waits for the
            // arrival.
            m->setArrivalAct(act);
        }
    }
    // Runs right after the launch without waiting for the missile, so the next cast of a chain can
    // begin while this one is still in flight.
    if(finish) finish->call();
}

eGMA_goToTargetFail::eGMA_goToTargetFail(eGameBoard& board, eTile* tile,
                                         const std::shared_ptr<eFindFailFunc>& findFail)
    : eCharacterActionFunction(board, eActionCallbackId::GMA_goToTargetFail),
      mTile(tile), mFindFail(findFail) {}

void eGMA_goToTargetFail::read(eReadStream& src) {
    mTile = src.readTile(&board());
    mFindFail = readFindFailFunc(src, &board());
}

void eGMA_goToTargetFail::write(eWriteStream& dst) const {
    dst.writeTile(mTile);
    writeFindFailFunc(dst, mFindFail.get());
}

void eGMA_goToTargetFail::call() {
    // Without a find-fail function the failed walk has no consequence here.
    if(mFindFail) mFindFail->handle(mTile);
}

eMA_destroyBuildingFinish::eMA_destroyBuildingFinish(eGameBoard& board,
                                                     eGodMonsterAction* owner,
                                                     eBuilding* building)
    : eMA_destroyBuildingFinish(board, eActionCallbackId::MA_destroyBuildingFinish,
                                owner, building) {}

// Takes the callback id from outside, so a derived class can reuse the fields, read(), write() and
// call() under its own id.
eMA_destroyBuildingFinish::eMA_destroyBuildingFinish(eGameBoard& board,
                                                     eActionCallbackId type,
                                                     eGodMonsterAction* owner,
                                                     eBuilding* building)
    : eCharacterActionFunction(board, type), mOwner(owner), mBuilding(building) {}

void eMA_destroyBuildingFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    readCallbackBuildingRef(src, *this, mBuilding);
}

void eMA_destroyBuildingFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeBuildingRef(mBuilding.get());
}

void eMA_destroyBuildingFinish::call() {
    // Attacker and building are checked apart: the building still collapses when the attacker is
    // gone, and the attacker still resumes when the building is gone.
    if(eGodMonsterAction* const a = mOwner.get()) a->resumeSaved();
    // Looked up only after the resume, so this sees whether the building still exists at that
    // point.
    if(eBuilding* const b = mBuilding.get()) {
        b->collapse();
        eSounds::playFamily(eSoundFamily::collapse);
    }
}

eMA_lookForRangeActionFinishAttack::eMA_lookForRangeActionFinishAttack(
        eGameBoard& board, eGodMonsterAction* owner)
    : eMA_lookForRangeActionFinishAttack(
              board, eActionCallbackId::MA_lookForRangeActionFinishAttack, owner) {}

eMA_lookForRangeActionFinishAttack::eMA_lookForRangeActionFinishAttack(
        eGameBoard& board, eActionCallbackId type, eGodMonsterAction* owner)
    : eCharacterActionFunction(board, type), mOwner(owner) {}

void eMA_lookForRangeActionFinishAttack::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eMA_lookForRangeActionFinishAttack::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eMA_lookForRangeActionFinishAttack::call() {
    eGodMonsterAction* const a = mOwner.get();
    if(!a) return;
    // Goes back to what was saved before the attack, so saveCurrent() has to come before the
    // attack that ends in this callback.
    a->resumeSaved();
}
