/*
 * Sets up a basic patroller that provides kind 3 with an amount of 10000, the same pair as the
 * philosopher.
 */
#include "characters/citizens/einventor.h"

#include "textures/egametextures.h"

eInventor::eInventor(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::inventor, 35) {
    setProvide(3, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::inventor);
}
