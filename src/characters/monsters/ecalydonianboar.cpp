/*
 * Ties the boar to its sprite set and loads that sheet during construction.
 */
#include "characters/monsters/ecalydonianboar.h"

#include "textures/egametextures.h"

eCalydonianBoar::eCalydonianBoar(eGameBoard* board)
    : eBasicMonster(board, eCharacterSpriteSet::calydonianBoar, 95) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::calydonianBoar);
}
