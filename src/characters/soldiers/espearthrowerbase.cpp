/*
 * Replaces the general eSoldier values with the spear thrower's tuning numbers, so derived kinds
 * supply just sprites and type.
 */
#include "characters/soldiers/espearthrowerbase.h"

#include "app/enumbers.h"

eSpearthrowerBase::eSpearthrowerBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eSoldier(board, spriteSet, type) {
    setHp(eNumbers::spearthrower_hp_i);
    setAttack(eNumbers::spearthrower_attack_d);
    setRange(eNumbers::spearthrower_range_i);
}
