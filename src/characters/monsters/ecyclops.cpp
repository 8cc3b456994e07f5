/*
 * Loads the Cyclops sheet once the base has stored the same set.
 */
#include "characters/monsters/ecyclops.h"

#include "textures/egametextures.h"

eCyclops::eCyclops(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::cyclops, 98) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::cyclops);
}
