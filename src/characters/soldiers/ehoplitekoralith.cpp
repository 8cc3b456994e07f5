/*
 * Passes the hoplite base its own sprite set and type 47, then loads that same set's sheet.
 */
#include "characters/soldiers/ehoplitekoralith.h"

#include "textures/egametextures.h"

eHopliteKoralith::eHopliteKoralith(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::hopliteKoralith, 47) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hopliteKoralith);
}
