/*
 * Draws a hero from the set given at construction, with heroRule turning the current action into
 * the choice of animation.
 */
#include "characters/heroes/ebasichero.h"
#include "characters/echaractersprites.h"

eBasicHero::eBasicHero(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eHero(board, type), mSpriteSet(spriteSet) {
    setAttack(0.5);
}

std::shared_ptr<eTexture> eBasicHero::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, heroRule(actionType()));
}
