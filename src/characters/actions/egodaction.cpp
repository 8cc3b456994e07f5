#include "characters/actions/egodaction.h"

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
