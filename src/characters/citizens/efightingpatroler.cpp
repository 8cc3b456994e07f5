#include "characters/citizens/efightingpatroler.h"

eFightingPatroler::eFightingPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}
