/*
 * Builds Atlas as an extended god and loads his sprite set.
 */
#include "characters/gods/eatlas.h"

#include "textures/egametextures.h"

eAtlas::eAtlas(eGameBoard* board) : eExtendedGod(board, eGodType::atlas) {
    eGameTextures::loadAtlas();
}
