/*
 * Passes the Chimera's set and type to the base, then loads the sheet.
 */
#include "characters/monsters/echimera.h"

#include "textures/egametextures.h"

eChimera::eChimera(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::chimera, 97) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::chimera);
}
