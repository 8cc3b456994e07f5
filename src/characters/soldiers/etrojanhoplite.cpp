/*
 * Builds a Trojan hoplite on the shared hoplite base and requests its sprite sheet.
 */
#include "characters/soldiers/etrojanhoplite.h"

#include "textures/egametextures.h"

eTrojanHoplite::eTrojanHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::trojanHoplite, 52) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trojanHoplite);
}
