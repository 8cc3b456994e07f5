/*
 * Sets up a walker outside the basic patroller hierarchy that picks its frames by a rule of its
 * own and shares the patrol walkers' death handling.
 */
#include "characters/citizens/efirefighter.h"

#include "characters/citizens/ebasicpatroler.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eFireFighter::eFireFighter(eGameBoard* board) : eCharacter(board, 40) {
    // The amount is the largest 32-bit signed int, so adding to it would overflow.
    setProvide(1, 2147483647);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::fireFighter);
}

std::shared_ptr<eTexture> eFireFighter::texture(int size) const {
    return pickTexture(*this, size, mSpriteSet, fireFighterRule(actionType()));
}

void eFireFighter::onDeath() { patrolWalkerDeath(*this); }
