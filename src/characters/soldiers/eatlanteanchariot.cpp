/*
 * Gives the chariot base its own drawing set and loads the matching sheet.
 */
#include "characters/soldiers/eatlanteanchariot.h"

#include "textures/egametextures.h"

eAtlanteanChariot::eAtlanteanChariot(eGameBoard* board)
    : eChariotBase(board, eCharacterSpriteSet::atlanteanChariot, 67) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::atlanteanChariot);
}
