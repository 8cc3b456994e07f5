/*
 * Builds a harpy on the harpie set, loading that sheet at construction.
 */
#include "characters/monsters/eharpies.h"

#include "textures/egametextures.h"

eHarpies::eHarpies(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::harpie, 101) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::harpie);
}
