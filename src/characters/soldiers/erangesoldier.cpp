/*
 * Hands board, sprite set and type on to eSoldier, adding nothing.
 */
#include "characters/soldiers/erangesoldier.h"

eRangeSoldier::eRangeSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eSoldier(board, spriteSet, type) {}
