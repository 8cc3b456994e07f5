/*
 * Hands the Minotaur's set to the base for drawing and loads its sheet.
 */
#include "characters/monsters/eminotaur.h"

#include "textures/egametextures.h"

eMinotaur::eMinotaur(eGameBoard* board)
    : eBasicMonster(board, eCharacterSpriteSet::minotaur, 107) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::minotaur);
}
