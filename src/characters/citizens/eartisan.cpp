/*
 * Derives straight from the plain character, so it picks its own texture, with artisanRule turning
 * the action type into an animation.
 */
#include "characters/citizens/eartisan.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eArtisan::eArtisan(eGameBoard* board) : eCharacter(board, 26) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::artisan);
}

std::shared_ptr<eTexture> eArtisan::texture(int size) const {
    return pickTexture(*this, size, eCharacterSpriteSet::artisan, artisanRule(actionType()));
}
