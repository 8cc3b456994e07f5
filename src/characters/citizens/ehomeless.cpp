/*
 * Sets up a basic patroller without choosing anything to provide, so the base class's defaults
 * stand.
 */
#include "characters/citizens/ehomeless.h"

#include "textures/egametextures.h"

eHomeless::eHomeless(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::homeless, 2) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::homeless);
}
