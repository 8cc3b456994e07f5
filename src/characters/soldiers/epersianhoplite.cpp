/*
 * Builds a soldier of type 57 on eHopliteBase and loads its sprite sheet.
 */
#include "characters/soldiers/epersianhoplite.h"

#include "textures/egametextures.h"

ePersianHoplite::ePersianHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::persianHoplite, 57) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::persianHoplite);
}
