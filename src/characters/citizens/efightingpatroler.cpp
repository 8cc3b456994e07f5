/*
 * Draws a fighter by turning its current action type into a rule and applying that to the stored
 * sprite set, so a set changed later shows at the next draw.
 */
#include "characters/citizens/efightingpatroler.h"

#include "characters/echaractersprites.h"

eFightingPatroler::eFightingPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}

std::shared_ptr<eTexture> eFightingPatroler::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, soldierRule(actionType()));
}
