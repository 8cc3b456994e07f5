/*
 * Callbacks that a move runs when it fails or ends, each pointing at the action that started the
 * move. The comeback pair either searches for the way home again or finishes the owner; the patrol
 * pair passes failure or success on to the owner. Owner references are saved and restored with the
 * callback, so a move loaded in mid-walk still reports to its action.
 */
#include "characters/actions/eactionwithcomebackcallbacks.h"

#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/eactionwithcomeback.h"
#include "characters/actions/echaractercallbacks.h"

eAWC_goBackFail::eAWC_goBackFail(eGameBoard& board, eActionWithComeback* owner,
                                 const std::shared_ptr<eWalkableObject>& walkable)
    : eCharacterActionFunction(board, eActionCallbackId::AWC_goBackFail),
      mOwner(owner), mWalkable(walkable) {}

void eAWC_goBackFail::read(eReadStream& src) {
    // The owner comes first and the walkable second, as in write.
    readCallbackActionRef(src, *this, mOwner);
    mWalkable = src.readWalkable();
}

void eAWC_goBackFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeWalkable(mWalkable.get());
}

void eAWC_goBackFail::call() {
    // Does nothing once the owner is gone. The retries end because buildWayBack returns early when
    // mWayBackLost is set.
    if(eActionWithComeback* const a = mOwner.get()) a->buildWayBack(mWalkable);
}

bool eAWC_goBackFail::requeueSearch(eMoveToAction& move) {
    eActionWithComeback* const a = mOwner.get();
    // Reuses the given move instead of making a new one; false when the owner is gone or the owner
    // itself refuses.
    return a && a->requeueWayBack(move, mWalkable);
}

eAWC_goBackFinish::eAWC_goBackFinish(eGameBoard& board, eActionWithComeback* owner)
    : eCharacterActionFunction(board, eActionCallbackId::AWC_goBackFinish),
      mOwner(owner) {}

void eAWC_goBackFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eAWC_goBackFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eAWC_goBackFinish::call() {
    // The owner is passed on unchecked here, so it may be null.
    finishActionOnce(mOwner.get());
}

eAA_patrolFail::eAA_patrolFail(eGameBoard& board, eCharacterAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::AA_patrolFail),
      mOwner(owner) {}

void eAA_patrolFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eAA_patrolFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eAA_patrolFail::call() {
    failActionOnce(mOwner.get());
}

eAA_patrolFinish::eAA_patrolFinish(eGameBoard& board, eCharacterAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::AA_patrolFinish),
      mOwner(owner) {}

void eAA_patrolFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eAA_patrolFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eAA_patrolFinish::call() {
    finishActionOnce(mOwner.get());
}
