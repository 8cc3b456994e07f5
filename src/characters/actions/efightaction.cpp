/*
 * Wears down one opponent, taking damage in proportion to elapsed time and finishing when either
 * side is out of the fight.
 */
#include "characters/actions/efightaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eFightAction::eFightAction(eCharacter* character, eCharacter* opponent, bool setPose)
    : eCharacterAction(character, eActionTypeId::fightAction), mOpponent(opponent) {
    if(setPose && character) character->setActionType(eCharacterActionType::fight);
}

void eFightAction::increment(int ms) {
    eCharacter* const c = character();
    // Starts true so that an opponent that no longer exists counts as beaten.
    bool opponentDead = true;
    if(eCharacter* const o = mOpponent.get()) {
        opponentDead = o->takeDamage(ms * (c ? c->attack() : 0.));
    }
    const bool alive = c && c->alive();
    if(!opponentDead && alive) return;
    // Without this check a later increment would set the finished state a second time.
    if(state() == eCharacterActionState::finished) return;
    setState(eCharacterActionState::finished);
}

void eFightAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    dst.writeCharacterRef(mOpponent.get());
    dst.writeInt(mSpare);
}

void eFightAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    // The opponent is handed over through a callback, so the weak reference guards against this
    // action having gone by then.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mOpponent = c;
    });
    src.readInt(mSpare);
}
