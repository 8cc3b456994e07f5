/*
 * Sets up the satyr's sprites and offers a factory that returns it already holding its self
 * reference.
 */
#include "characters/monsters/esatyr.h"

#include "textures/egametextures.h"

eSatyr::eSatyr(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::satyr, 111) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::satyr);
}

std::shared_ptr<eSatyr> createSatyr(eGameBoard* board) { return makeSelfRef<eSatyr>(board); }
