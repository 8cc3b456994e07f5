#include "characters/boats/eboatbase.h"

eBoatBase::eBoatBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}
