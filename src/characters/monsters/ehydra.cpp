/*
 * Makes the Hydra a land monster and loads the sheet it draws from.
 */
#include "characters/monsters/ehydra.h"

#include "textures/egametextures.h"

eHydra::eHydra(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::hydra, 103) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hydra);
}
