#include "characters/actions/eheroaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eHeroAction::eHeroAction(eCharacter* hero)
    : eActionWithComeback(hero, hero ? hero->tile() : nullptr, eActionTypeId::heroAction) {
    setFinishOnComeback(true);
}

bool eHeroAction::decide() {
    // Patrolling, hunting and going home. // not yet available: wire in here
    return true;
}

void eHeroAction::afterHunt() {
    // Probes a path to each monster this hero can slay. // not yet available: wire in here
}

void eHeroAction::goToHall() {
    // The walk into the hall of this hero's type. // not yet available: wire in here
}

void eHeroAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mState);
    dst.writeInt(mLookTime);
    dst.writeInt(mDefendTime);
    dst.writeBool(mLeaveAfterFight);
}

void eHeroAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mState);
    src.readInt(mLookTime);
    src.readInt(mDefendTime);
    src.readBool(mLeaveAfterFight);
}
