/*
 * Loads the Atlantean archer's sheet; its fighting values come from the archer base.
 */
#include "characters/soldiers/eatlanteanarcher.h"

#include "textures/egametextures.h"

eAtlanteanArcher::eAtlanteanArcher(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::atlanteanArcher, 66) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::atlanteanArcher);
}
