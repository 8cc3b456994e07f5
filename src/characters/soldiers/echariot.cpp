/*
 * Loads and draws the plain chariot, a simple character with no soldier values.
 */
#include "characters/soldiers/echariot.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eChariot::eChariot(eGameBoard* board) : eCharacter(board, 15) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::chariot);
}

// Use this where shared ownership is needed, as it sets the self reference a bare constructor call
// leaves out.
std::shared_ptr<eChariot> makeChariot(eGameBoard* board) { return makeSelfRef<eChariot>(board); }

std::shared_ptr<eTexture> eChariot::texture(int size) const {
    return groupTexture(*this, characterSpriteGroup(size, eCharacterSpriteSet::chariot, 0),
                        eSpritePlay::loop);
}
