/*
 * Builds Ares as a basic god and loads his sprite set.
 */
#include "characters/gods/eares.h"

#include "textures/egametextures.h"

eAres::eAres(eGameBoard* board) : eBasicGod(board, eGodType::ares) {
    eGameTextures::loadAres();
}
