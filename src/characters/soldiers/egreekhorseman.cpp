/*
 * Hands the Greek horseman's set and type to its base, then loads the sheet.
 */
#include "characters/soldiers/egreekhorseman.h"

#include "textures/egametextures.h"

eGreekHorseman::eGreekHorseman(eGameBoard* board)
    : eHorsemanBase(board, eCharacterSpriteSet::greekHorseman, 74) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::greekHorseman);
}
