/*
 * Loads the hoplite set, which chariots also pass to their soldier part.
 */
#include "characters/soldiers/ehoplite.h"

#include "textures/egametextures.h"

eHoplite::eHoplite(eGameBoard* board) : eHopliteBase(board, eCharacterSpriteSet::hoplite, 45) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hoplite);
}
