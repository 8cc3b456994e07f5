/*
 * Mirrors the land monster base, but picks pictures by the water rule, so sea monsters need sheets
 * laid out for it.
 */
#include "characters/monsters/ewatermonster.h"
#include "characters/echaractersprites.h"

eWaterMonster::eWaterMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eMonster(board, type), mSpriteSet(spriteSet) {
    setAttack(0.5);
}

std::shared_ptr<eTexture> eWaterMonster::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, waterMonsterRule(actionType()));
}
