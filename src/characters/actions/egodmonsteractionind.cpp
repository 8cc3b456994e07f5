/*
 * Wraps a single god or monster operation in an action that ends itself as soon as it is asked to
 * decide what comes next.
 */
#include "characters/actions/egodmonsteractionind.h"

eGodMonsterActionInd::eGodMonsterActionInd(eCharacter* character)
    : eGodMonsterAction(character, eActionTypeId::godMonsterActionInd) {}

eGodMonsterActionInd::eGodMonsterActionInd(eCharacter* character, eActionTypeId type)
    : eGodMonsterAction(character, type) {}

bool eGodMonsterActionInd::decide() {
    // Keeps a second call from setting the finished state, and running the finish callback, again.
    if(state() == eCharacterActionState::finished) return false;
    setState(eCharacterActionState::finished);
    return false;
}

std::shared_ptr<eGodMonsterActionInd> makeGodMonsterActionInd(eCharacter* character) {
    return makeSelfRef<eGodMonsterActionInd>(character);
}
