/*
 * Sets up a basic patroller that provides kind 5 with an amount of 10000, the same pair as the
 * gymnast.
 */
#include "characters/citizens/escholar.h"

#include "textures/egametextures.h"

eScholar::eScholar(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::scholar, 33) {
    setProvide(5, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::scholar);
}
