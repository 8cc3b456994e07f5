/*
 * Builds on the water base, so the water monster rule picks its pictures.
 */
#include "characters/monsters/ekraken.h"

#include "textures/egametextures.h"

eKraken::eKraken(eGameBoard* board) : eWaterMonster(board, eCharacterSpriteSet::kraken, 104) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::kraken);
}
