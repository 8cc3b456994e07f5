/*
 * Carries a walk's end back to the object that ordered it, in a form that survives saving. Each
 * callback holds its target weakly and gives its fixed type id to the base class; call() then
 * forwards to the target, or does nothing once the target is gone. The read and write of a class
 * must handle the same fields in the same order, since the stream has no field names.
 */
#include "characters/actions/ecarttransporteractioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/echaracter.h"

eCTA_findTargetFinish::eCTA_findTargetFinish(eGameBoard& board,
                                             eCartTransporterAction* owner, int x, int y)
    : eCharacterActionFunction(board, eActionCallbackId::CTA_findTargetFinish),
      mOwner(owner), mX(x), mY(y) {}

void eCTA_findTargetFinish::read(eReadStream& src) {
    // The callback passes itself along because the reference is filled in after the whole load,
    // when it may already be gone; until then mOwner must not be relied on.
    readCallbackActionRef(src, *this, mOwner);
    src.readInt(mX);
    src.readInt(mY);
}

void eCTA_findTargetFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeInt(mX);
    dst.writeInt(mY);
}

void eCTA_findTargetFinish::call() {
    if(eCartTransporterAction* const a = mOwner.get()) a->targetFound(mX, mY);
}

eCTA_waitOutsideFinish::eCTA_waitOutsideFinish(eGameBoard& board,
                                               eCartTransporterAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::CTA_waitOutsideFinish),
      mOwner(owner) {}

void eCTA_waitOutsideFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eCTA_waitOutsideFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eCTA_waitOutsideFinish::call() {
    if(eCartTransporterAction* const a = mOwner.get()) a->afterWaitOutside(false);
}

eCTA_spreadFinish::eCTA_spreadFinish(eGameBoard& board, eCharacter* character)
    : eCTA_spreadFinish(board, eActionCallbackId::CTA_spreadFinish, character) {}

// Lets a subclass hand in its own id, so that a load makes the subclass again.
eCTA_spreadFinish::eCTA_spreadFinish(eGameBoard& board, eActionCallbackId type,
                                     eCharacter* character)
    : eCharacterActionFunction(board, type), mCharacter(character) {}

void eCTA_spreadFinish::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mCharacter);
}

void eCTA_spreadFinish::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mCharacter.get());
}

void eCTA_spreadFinish::call() {
    if(eCharacter* const c = mCharacter.get()) c->setActionType(eCharacterActionType::stand);
}
