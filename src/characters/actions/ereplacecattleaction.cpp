#include "characters/actions/ereplacecattleaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eReplaceCattleAction::eReplaceCattleAction(eCharacter* butcher, eCharacter* calf)
    : eActionWithComeback(butcher, butcher ? butcher->tile() : nullptr,
                          eActionTypeId::replaceCattleAction),
      mCalf(calf) {
    setFinishOnComeback(true);
}

bool eReplaceCattleAction::decide() {
    // The search for a free cattle pen. // not yet available: wire in here
    return true;
}

void eReplaceCattleAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeCharacterRef(mCalf.get());
}

void eReplaceCattleAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mCalf = c;
    });
}
