/*
 * Builds Koralith as a basic god and loads his sprite set.
 */
#include "characters/ekoralith.h"

#include "textures/egametextures.h"

eKoralith::eKoralith(eGameBoard* board) : eBasicGod(board, eGodType::koralith) {
    eGameTextures::loadKoralith();
}
