/*
 * Builds a donkey as a patroller of type 25 and loads its sheet.
 */
#include "characters/animals/edonkey.h"

#include "textures/egametextures.h"

eDonkey::eDonkey(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::donkey, 25) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::donkey);
}
