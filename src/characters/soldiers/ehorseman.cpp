/*
 * Passes the horseman base its sprite set and type 46, then loads that set's sheet.
 */
#include "characters/soldiers/ehorseman.h"

#include "textures/egametextures.h"

eHorseman::eHorseman(eGameBoard* board)
    : eHorsemanBase(board, eCharacterSpriteSet::horseman, 46) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::horseman);
}
