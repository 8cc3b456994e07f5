/*
 * Builds a soldier of type 70 on eHopliteBase and loads its sheet.
 */
#include "characters/soldiers/emayanhoplite.h"

#include "textures/egametextures.h"

eMayanHoplite::eMayanHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::mayanHoplite, 70) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::mayanHoplite);
}
