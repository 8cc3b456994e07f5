#include "characters/actions/egodmonsteractionind.h"

eGodMonsterActionInd::eGodMonsterActionInd(eCharacter* character)
    : eGodMonsterAction(character, eActionTypeId::godMonsterActionInd) {}

bool eGodMonsterActionInd::decide() {
    if(state() == eCharacterActionState::finished) return false;
    setState(eCharacterActionState::finished);
    return false;
}

std::shared_ptr<eGodMonsterActionInd> makeGodMonsterActionInd(eCharacter* character) {
    return makeSelfRef<eGodMonsterActionInd>(character);
}
