/*
 * Builds a resource collector of type 78, loads its sprite sheet at construction and picks each
 * drawn image by passing the current action type through urchinGathererRule.
 */
#include "characters/citizens/eurchingatherer.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eUrchinGatherer::eUrchinGatherer(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::urchinGatherer, 78) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::urchinGatherer);
}

std::shared_ptr<eTexture> eUrchinGatherer::texture(int size) const {
    return pickTexture(*this, size, eCharacterSpriteSet::urchinGatherer,
                       urchinGathererRule(actionType()));
}
