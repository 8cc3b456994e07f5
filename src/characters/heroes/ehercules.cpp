/*
 * Builds Hercules from the set named heracles and loads that sheet.
 */
#include "characters/heroes/ehercules.h"

#include "textures/egametextures.h"

eHercules::eHercules(eGameBoard* board)
    : eBasicHero(board, eCharacterSpriteSet::heracles, 115) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::heracles);
}
