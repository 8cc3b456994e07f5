#include "characters/monsters/ewatermonster.h"

eWaterMonster::eWaterMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eMonster(board, type), mSpriteSet(spriteSet) {
    setAttack(0.5);
}
