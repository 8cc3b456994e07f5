/*
 * Sets up a basic patroller that, like the competitor, provides kind 6 with an amount of 10000,
 * but under its own type and sheet.
 */
#include "characters/citizens/ecurator.h"

#include "textures/egametextures.h"

eCurator::eCurator(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::curator, 36) {
    setProvide(6, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::curator);
}
