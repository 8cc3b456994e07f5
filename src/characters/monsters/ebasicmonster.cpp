#include "characters/monsters/ebasicmonster.h"

eBasicMonster::eBasicMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eMonster(board, type), mSpriteSet(spriteSet) {
    setAttack(0.5);
}
