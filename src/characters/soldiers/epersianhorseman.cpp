/*
 * Builds a soldier of type 59 on eHorsemanBase and loads its sprite sheet.
 */
#include "characters/soldiers/epersianhorseman.h"

#include "textures/egametextures.h"

ePersianHorseman::ePersianHorseman(eGameBoard* board)
    : eHorsemanBase(board, eCharacterSpriteSet::persianHorseman, 59) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::persianHorseman);
}
