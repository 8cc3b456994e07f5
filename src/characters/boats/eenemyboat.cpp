/*
 * Hands its sprite set to the boat base and loads that set's sheet.
 */
#include "characters/boats/eenemyboat.h"

#include "textures/egametextures.h"

eEnemyBoat::eEnemyBoat(eGameBoard* board)
    : eBoatBase(board, eCharacterSpriteSet::enemyBoat, 122) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::enemyBoat);
}
