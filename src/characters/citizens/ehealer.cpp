/*
 * Sets up a basic patroller that provides kind 15 with an amount of 100000, and loads its sheet.
 */
#include "characters/citizens/ehealer.h"

#include "textures/egametextures.h"

eHealer::eHealer(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::healer, 75) {
    setProvide(15, 100000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::healer);
}
