#include "characters/actions/ereplacecattleaction.h"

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
