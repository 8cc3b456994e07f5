/*
 * Builds Koralith as a basic god and loads the matching textures.
 */
#include "characters/gods/ekoralith.h"

#include "textures/egametextures.h"

eKoralith::eKoralith(eGameBoard* board) : eBasicGod(board, eGodType::koralith) {
    eGameTextures::loadKoralith();
}
