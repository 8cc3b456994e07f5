#include "characters/animals/eanimal.h"

eAnimal::eAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}
