/*
 * Draws a boat from the set given at construction; boatRule picks the animation from the action
 * type.
 */
#include "characters/boats/eboatbase.h"
#include "characters/echaractersprites.h"

eBoatBase::eBoatBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}

std::shared_ptr<eTexture> eBoatBase::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, boatRule(actionType()));
}
