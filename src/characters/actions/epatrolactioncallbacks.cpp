/*
 * Carries the end of a walk back to whoever waits for it: the patrol action that started it, or
 * the venue a visitor has reached. The receiver is saved as a reference and can be null, before a
 * load resolves it or once it is gone, so each call tests it first and does nothing without it.
 */
#include "characters/actions/epatrolactioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/services/epatroltarget.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/epatrolaction.h"

ePA_patrolFail::ePA_patrolFail(eGameBoard& board, ePatrolAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::PA_patrolFail), mOwner(owner) {}

void ePA_patrolFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void ePA_patrolFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void ePA_patrolFail::call() {
    ePatrolAction* const a = mOwner.get();
    if(!a) return;
    // Set before the failure is passed on, so that any further decision of the action walks home
    // instead of patrolling again.
    a->setGoBackFlag(true);
    failActionOnce(a);
}

ePA_patrolFinish::ePA_patrolFinish(eGameBoard& board, ePatrolAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::PA_patrolFinish), mOwner(owner) {}

void ePA_patrolFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void ePA_patrolFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void ePA_patrolFinish::call() {
    // Only the flag changes here; the walk home starts when the action's decide next runs.
    if(ePatrolAction* const a = mOwner.get()) a->setGoBackFlag(true);
}

ePT_spawnGetActorFinish::ePT_spawnGetActorFinish(eGameBoard& board, ePatrolTarget* venue)
    : eCharacterActionFunction(board, eActionCallbackId::PT_spawnGetActorFinish),
      mVenue(venue) {}

void ePT_spawnGetActorFinish::read(eReadStream& src) {
    readCallbackBuildingRefOf(src, *this, mVenue, "visitor's venue");
}

void ePT_spawnGetActorFinish::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mVenue.get());
}

void ePT_spawnGetActorFinish::call() {
    if(ePatrolTarget* const v = mVenue.get()) v->startVisit();
}
