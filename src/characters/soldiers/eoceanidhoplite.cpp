/*
 * Builds a soldier of type 60 on eHopliteBase and loads its sprite sheet.
 */
#include "characters/soldiers/eoceanidhoplite.h"

#include "textures/egametextures.h"

eOceanidHoplite::eOceanidHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::oceanidHoplite, 60) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::oceanidHoplite);
}
