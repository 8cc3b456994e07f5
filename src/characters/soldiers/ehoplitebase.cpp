/*
 * Sets hoplite hit points and attack when made, leaving range and speed untouched.
 */
#include "characters/soldiers/ehoplitebase.h"

#include "app/enumbers.h"

eHopliteBase::eHopliteBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eSoldier(board, spriteSet, type) {
    setHp(eNumbers::hoplite_hp_i);
    setAttack(eNumbers::hoplite_attack_d);
}
