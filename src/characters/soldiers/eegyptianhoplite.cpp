/*
 * Joins the Egyptian sprite set to the hoplite base's values and loads it.
 */
#include "characters/soldiers/eegyptianhoplite.h"

#include "textures/egametextures.h"

eEgyptianHoplite::eEgyptianHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::egyptianHoplite, 62) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::egyptianHoplite);
}
