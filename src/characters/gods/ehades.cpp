/*
 * Builds Hades as a basic god and loads his textures.
 */
#include "characters/gods/ehades.h"

#include "textures/egametextures.h"

eHades::eHades(eGameBoard* board) : eBasicGod(board, eGodType::hades) {
    eGameTextures::loadHades();
}
