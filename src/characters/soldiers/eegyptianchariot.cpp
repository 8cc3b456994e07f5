/*
 * Loads the Egyptian chariot's sheet, which the base's texture method then draws from.
 */
#include "characters/soldiers/eegyptianchariot.h"

#include "textures/egametextures.h"

eEgyptianChariot::eEgyptianChariot(eGameBoard* board)
    : eChariotBase(board, eCharacterSpriteSet::egyptianChariot, 64) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::egyptianChariot);
}
