/*
 * Builds a street walker with its provide values set to 4 and 10000.
 */
#include "characters/citizens/eastronomer.h"

#include "textures/egametextures.h"

eAstronomer::eAstronomer(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::astronomer, 34) {
    setProvide(4, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::astronomer);
}
