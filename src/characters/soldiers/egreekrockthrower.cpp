/*
 * Hands the rock thrower's set and type to its base and loads the sheet.
 */
#include "characters/soldiers/egreekrockthrower.h"

#include "textures/egametextures.h"

eGreekRockThrower::eGreekRockThrower(eGameBoard* board)
    : eRockThrowerBase(board, eCharacterSpriteSet::greekRockThrower, 72) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::greekRockThrower);
}
