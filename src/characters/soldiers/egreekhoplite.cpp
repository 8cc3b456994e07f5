/*
 * Joins the Greek sprite set to the hoplite base and loads it.
 */
#include "characters/soldiers/egreekhoplite.h"

#include "textures/egametextures.h"

eGreekHoplite::eGreekHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::greekHoplite, 73) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::greekHoplite);
}
