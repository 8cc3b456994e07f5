/*
 * Sets up Echidna from her sprite set; the base does the drawing.
 */
#include "characters/monsters/eechidna.h"

#include "textures/egametextures.h"

eEchidna::eEchidna(eGameBoard* board)
    : eBasicMonster(board, eCharacterSpriteSet::echidna, 100) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::echidna);
}
