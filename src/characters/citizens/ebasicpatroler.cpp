#include "characters/citizens/ebasicpatroler.h"

eBasicPatroler::eBasicPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}
