#include "characters/actions/egodaction.h"

#include "audio/esounds.h"
#include "board/egameboard.h"
#include "characters/echaracter.h"

namespace {
eGodType godTypeOf(const eCharacter* c) {
    if(!c) return eGodType::aphrodite;
    const int t = c->type();
    if(t < 82 || t > 94) return eGodType::aphrodite;
    return static_cast<eGodType>(t - 81);
}
}

eGodAction::eGodAction(eCharacter* character, eActionTypeId type)
    : eGodMonsterAction(character, type), mGodType(godTypeOf(character)) {}

void eGodAction::hermesRunFinished() {
    // Hermes's vanishing sound (his set 9), when he is in view.
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !c->tile()) return;
    const auto& visible = b->tileVisible();
    if(!visible || !visible(c->tile())) return;
    eSounds::playGodSound(static_cast<int>(eGodType::hermes), 9);
}
