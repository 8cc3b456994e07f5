/*
 * Draws a collector by mapping its action type to a rule for its current sprite set; derived
 * classes may swap the set or override the rule.
 */
#include "characters/citizens/eresourcecollector.h"
#include "characters/echaractersprites.h"

eResourceCollector::eResourceCollector(eGameBoard* board, eCharacterSpriteSet spriteSet,
                                       int type)
    : eCharacter(board, type), mSpriteSet(spriteSet) {}

std::shared_ptr<eTexture> eResourceCollector::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, collectorRule(actionType()));
}
