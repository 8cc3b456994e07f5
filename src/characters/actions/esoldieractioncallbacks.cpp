/*
 * Carries out what follows a fighter's wait and an enemy boat's landing, and saves and loads the
 * objects involved. The fighter and the boat sit in eStdPointers and are tested for null before
 * use. The invasion handler is a raw pointer that may outlive its object, so write(),
 * requeueSearch() and call() look it up on the board before they use it.
 */
#include "characters/actions/esoldieractioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "board/ewalkableobject.h"
#include "characters/actions/efightingaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"
#include "characters/soldiers/einvasionhandler.h"

eSA_waitAndGoHomeFinish::eSA_waitAndGoHomeFinish(eGameBoard& board, eFightingAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::SA_waitAndGoHomeFinish),
      mOwner(owner) {}

void eSA_waitAndGoHomeFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eSA_waitAndGoHomeFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eSA_waitAndGoHomeFinish::call() {
    if(eFightingAction* const a = mOwner.get()) a->goHome();
}

eEnemyBoatFinish::eEnemyBoatFinish(eGameBoard& board, eCharacter* boat,
                                   eInvasionHandler* handler)
    : eCharacterActionFunction(board, eActionCallbackId::EnemyBoatFinish),
      mBoat(boat), mHandler(handler) {}

void eEnemyBoatFinish::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mBoat);
    const std::weak_ptr<eCharacterActionFunction> self = weak_from_this();
    src.readInvasionHandlerRef(&board(), [this, self](eInvasionHandler* h) {
        // The handler may be resolved after this callback is gone, so the weak reference is tested
        // first.
        if(self.expired()) return;
        mHandler = h;
    });
}

void eEnemyBoatFinish::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mBoat.get());
    const bool live = isInvasionHandlerOnBoard(&board(), mHandler);
    // An ended handler must not be asked for its id; -1 is written in its place.
    dst.writeInt(live ? mHandler->ioId() : -1);
}

bool eEnemyBoatFinish::requeueSearch(eMoveToAction& move) {
    eCharacter* const b = mBoat.get();
    // Refuses a move that belongs to another character, or a boat already off the board.
    if(!b || b != move.character() || !b->tile()) return false;
    if(!isInvasionHandlerOnBoard(&board(), mHandler)) return false;
    eTile* const target = mHandler->disembarkTile();
    if(!target) return false;
    // As at launch: over deep water, and off the board when no way is left.
    move.setChangeMask(1);
    // Holds the boat weakly and not this callback, so the result can arrive after either is gone.
    const std::weak_ptr<eStdSelfRef> who = b->weakRef();
    move.setFindFailAction([who] {
        if(const auto boat = who.lock()) static_cast<eCharacter*>(boat.get())->changeTile(nullptr);
    });
    move.startToTile(target, createWalkableObject(10));
    return true;
}

void eEnemyBoatFinish::call() {
    // The boat goes whether or not its invasion still exists.
    if(eCharacter* const b = mBoat.get()) b->changeTile(nullptr);
    // A handler that has ended since the boat left is no longer in any
    // city's list: nothing lands.
    if(isInvasionHandlerOnBoard(&board(), mHandler)) mHandler->disembark();
}
