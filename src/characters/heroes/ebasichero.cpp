#include "characters/heroes/ebasichero.h"

eBasicHero::eBasicHero(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eHero(board, type), mSpriteSet(spriteSet) {
    setAttack(0.5);
}
