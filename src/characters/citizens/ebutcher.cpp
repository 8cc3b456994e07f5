/*
 * Builds a street walker with the butcher set and loads its sheet.
 */
#include "characters/citizens/ebutcher.h"

#include "textures/egametextures.h"

eButcher::eButcher(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::butcher, 28) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::butcher);
}
