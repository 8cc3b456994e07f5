/*
 * Builds Hector on the monster base and loads his sheet during construction.
 */
#include "characters/heroes/ehector.h"

#include "textures/egametextures.h"

eHector::eHector(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::hector, 102) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hector);
}
