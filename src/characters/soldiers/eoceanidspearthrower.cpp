/*
 * Builds a soldier of type 61 on eSpearthrowerBase and loads the sprite sheet it names.
 */
#include "characters/soldiers/eoceanidspearthrower.h"

#include "textures/egametextures.h"

eOceanidSpearthrower::eOceanidSpearthrower(eGameBoard* board)
    : eSpearthrowerBase(board, eCharacterSpriteSet::oceanidSpearthrower, 61) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::oceanidSpearthrower);
}
