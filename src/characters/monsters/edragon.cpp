/*
 * The set loaded here must match the one given to the base.
 */
#include "characters/monsters/edragon.h"

#include "textures/egametextures.h"

eDragon::eDragon(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::dragon, 99) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::dragon);
}
