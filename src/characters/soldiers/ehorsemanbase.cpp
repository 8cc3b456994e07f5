/*
 * Builds the common soldier first, then sets the three horseman values from eNumbers over it.
 */
#include "characters/soldiers/ehorsemanbase.h"

#include "app/enumbers.h"

eHorsemanBase::eHorsemanBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eSoldier(board, spriteSet, type) {
    setHp(eNumbers::horseman_hp_i);
    setAttack(eNumbers::horseman_attack_d);
    setSpeed(eNumbers::horseman_speed_d);
}
