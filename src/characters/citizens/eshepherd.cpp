/*
 * Builds a resource collector that overrides only the frame choice, using the same rule as the
 * goatherd on whatever set the base class currently holds.
 */
#include "characters/citizens/eshepherd.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eShepherd::eShepherd(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::shepherd, 6) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::shepherd);
}

std::shared_ptr<eTexture> eShepherd::texture(int size) const {
    return pickTexture(*this, size, spriteSet(), shepherdRule(actionType()));
}
