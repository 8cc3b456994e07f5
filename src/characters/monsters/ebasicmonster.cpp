/*
 * Gives land monsters a fixed sprite set and attack 0.5; each draw turns the current action into a
 * sprite choice.
 */
#include "characters/monsters/ebasicmonster.h"
#include "characters/echaractersprites.h"

eBasicMonster::eBasicMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eMonster(board, type), mSpriteSet(spriteSet) {
    setAttack(0.5);
}

std::shared_ptr<eTexture> eBasicMonster::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, basicMonsterRule(actionType()));
}
