/*
 * Builds a resource collector that replaces only the frame choice: it uses the rule shared with
 * the shepherd, where the base class would use the general collector rule.
 */
#include "characters/citizens/egoatherd.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eGoatherd::eGoatherd(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::goatherd, 7) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::goatherd);
}

std::shared_ptr<eTexture> eGoatherd::texture(int size) const {
    return pickTexture(*this, size, spriteSet(), shepherdRule(actionType()));
}
