/*
 * Draws one character type in two guises, with the kind deciding both the sprite set and the
 * animation rule.
 */
#include "characters/citizens/egrower.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eGrower::eGrower(eGameBoard* board) : eCharacter(board, 16) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::grower);
}

std::shared_ptr<eTexture> eGrower::texture(int size) const {
    // The kind is read at each draw, so a change shows at once; a kind such as 2 gives null, which
    // the caller must accept.
    switch(mGrowerKind) {
    case 0: return pickTexture(*this, size, eCharacterSpriteSet::grower, growerRule(actionType()));
    case 1:
        return pickTexture(*this, size, eCharacterSpriteSet::orangeTender,
                           orangeTenderRule(actionType()));
    default: return nullptr;
    }
}
