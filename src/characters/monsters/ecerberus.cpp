/*
 * Constructing a Cerberus loads its sheet, so later draws find the set.
 */
#include "characters/monsters/ecerberus.h"

#include "textures/egametextures.h"

eCerberus::eCerberus(eGameBoard* board)
    : eBasicMonster(board, eCharacterSpriteSet::cerberus, 96) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::cerberus);
}
