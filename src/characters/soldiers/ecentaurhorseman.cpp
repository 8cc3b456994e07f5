/*
 * Supplies the centaur's sprite set to the horseman base and loads its sheet.
 */
#include "characters/soldiers/ecentaurhorseman.h"

#include "textures/egametextures.h"

eCentaurHorseman::eCentaurHorseman(eGameBoard* board)
    : eHorsemanBase(board, eCharacterSpriteSet::centaurHorseman, 55) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::centaurHorseman);
}
