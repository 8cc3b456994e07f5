/*
 * Picks an animal's picture from its own sprite set by the rule for its current action type.
 */
#include "characters/animals/eanimal.h"
#include "characters/echaractersprites.h"

eAnimal::eAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}

std::shared_ptr<eTexture> eAnimal::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, animalRule(actionType()));
}
