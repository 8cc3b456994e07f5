/*
 * Loads the Sphinx sheet that the inherited texture method will draw from.
 */
#include "characters/monsters/esphinx.h"

#include "textures/egametextures.h"

eSphinx::eSphinx(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::sphinx, 109) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::sphinx);
}
