/*
 * Loads the Maenads' sheet at construction, ahead of any call to texture.
 */
#include "characters/monsters/emaenads.h"

#include "textures/egametextures.h"

eMaenads::eMaenads(eGameBoard* board)
    : eBasicMonster(board, eCharacterSpriteSet::maenads, 105) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::maenads);
}
