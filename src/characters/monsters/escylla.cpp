/*
 * Uses the water monster base, which chooses her pictures by its own rule.
 */
#include "characters/monsters/escylla.h"

#include "textures/egametextures.h"

eScylla::eScylla(eGameBoard* board) : eWaterMonster(board, eCharacterSpriteSet::scylla, 108) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::scylla);
}
