/*
 * Joins Medusa's type number to her sprite set and loads the sheet.
 */
#include "characters/monsters/emedusa.h"

#include "textures/egametextures.h"

eMedusa::eMedusa(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::medusa, 106) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::medusa);
}
