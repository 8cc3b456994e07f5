/*
 * Builds an ox as a patroller of type 19; makeOx() also sets its self reference.
 */
#include "characters/animals/eox.h"

#include "textures/egametextures.h"

eOx::eOx(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::ox, 19) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::ox);
}

std::shared_ptr<eOx> makeOx(eGameBoard* board) { return makeSelfRef<eOx>(board); }
