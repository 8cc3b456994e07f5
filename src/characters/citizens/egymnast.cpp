/*
 * Sets up a basic patroller that provides kind 5 with an amount of 10000, and loads its sheet.
 */
#include "characters/citizens/egymnast.h"

#include "textures/egametextures.h"

eGymnast::eGymnast(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::gymnast, 29) {
    setProvide(5, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::gymnast);
}
