/*
 * Sets the shared archer values; derived constructors run afterwards and can override them.
 */
#include "characters/soldiers/earcherbase.h"

#include "app/enumbers.h"

eArcherBase::eArcherBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eSoldier(board, spriteSet, type) {
    setHp(eNumbers::archer_hp_i);
    setAttack(eNumbers::archer_attack_d);
    setRange(eNumbers::archer_range_i);
}
