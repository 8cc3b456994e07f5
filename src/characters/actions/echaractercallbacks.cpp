/*
 * Ends actions without repeating a state, and implements the callbacks that decide what becomes of
 * a character when its fight, death or last walk is over. Each callback holds one character
 * reference, which may be empty, and call() then does nothing. write() and read() handle the same
 * fields in the same order, and the reference itself is filled in only after the whole input is
 * read.
 */
#include "characters/actions/echaractercallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/edieaction.h"
#include "characters/echaracter.h"

void finishActionOnce(eCharacterAction* action) {
    if(!action) return;
    // Only the same end state is filtered out: an action that has already failed is still set to
    // finished here, and failActionOnce mirrors this.
    if(action->state() == eCharacterActionState::finished) return;
    action->setState(eCharacterActionState::finished);
}

void failActionOnce(eCharacterAction* action) {
    if(!action) return;
    if(action->state() == eCharacterActionState::failed) return;
    action->setState(eCharacterActionState::failed);
}

eChar_fightFinish::eChar_fightFinish(eGameBoard& board, eCharacter* character)
    : eCharacterActionFunction(board, eActionCallbackId::Char_fightFinish),
      mCharacter(character) {}

void eChar_fightFinish::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mCharacter);
}

void eChar_fightFinish::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mCharacter.get());
}

void eChar_fightFinish::call() {
    eCharacter* const c = mCharacter.get();
    if(!c) return;
    // The action type is tested as well as dead(), since a character can be in the middle of
    // dying; endFight() would put it back to its interrupted action.
    if(c->dead() || c->actionType() == eCharacterActionType::die) {
        c->setAction(makeSelfRef<eDieAction>(c));
        return;
    }
    c->endFight();
}

eChar_killWithCorpseFinish::eChar_killWithCorpseFinish(eGameBoard& board,
                                                       eCharacter* character,
                                                       bool withCorpse)
    : eCharacterActionFunction(board, eActionCallbackId::Char_killWithCorpseFinish),
      mWithCorpse(withCorpse), mCharacter(character) {}

void eChar_killWithCorpseFinish::read(eReadStream& src) {
    // The flag comes before the reference, as in write(); changing one side alone breaks loading.
    src.readBool(mWithCorpse);
    readCallbackCharacterRef(src, *this, mCharacter);
}

void eChar_killWithCorpseFinish::write(eWriteStream& dst) const {
    dst.writeBool(mWithCorpse);
    dst.writeCharacterRef(mCharacter.get());
}

void eChar_killWithCorpseFinish::call() {
    eCharacter* const c = mCharacter.get();
    if(!c) return;
    // The second and third tests stop a character that is dead or dying from starting its death
    // again; it leaves the board instead.
    if(!mWithCorpse || c->dead() || c->actionType() == eCharacterActionType::die) {
        c->changeTile(nullptr);
    } else {
        c->killWithCorpse();
    }
}

eKillCharacterFinishFail::eKillCharacterFinishFail(eGameBoard& board, eCharacter* character)
    : eKillCharacterFinishFail(board, eActionCallbackId::KillCharacterFinishFail, character) {}

eKillCharacterFinishFail::eKillCharacterFinishFail(eGameBoard& board, eActionCallbackId type,
                                                   eCharacter* character)
    : eCharacterActionFunction(board, type), mCharacter(character) {}

void eKillCharacterFinishFail::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mCharacter);
}

void eKillCharacterFinishFail::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mCharacter.get());
}

void eKillCharacterFinishFail::call() {
    if(eCharacter* const c = mCharacter.get()) c->changeTile(nullptr);
}

std::shared_ptr<eKillCharacterFinishFail> makeKillCharacterFinishFail(
        eGameBoard& board, eCharacter* character) {
    return std::make_shared<eKillCharacterFinishFail>(board, character);
}
