/*
 * Builds a Trojan spear thrower on the shared spear thrower base and requests its sheet.
 */
#include "characters/soldiers/etrojanspearthrower.h"

#include "textures/egametextures.h"

eTrojanSpearthrower::eTrojanSpearthrower(eGameBoard* board)
    : eSpearthrowerBase(board, eCharacterSpriteSet::trojanSpearthrower, 53) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trojanSpearthrower);
}
