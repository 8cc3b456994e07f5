/*
 * Builds Hera as a basic god and loads her textures.
 */
#include "characters/gods/ehera.h"

#include "textures/egametextures.h"

eHera::eHera(eGameBoard* board) : eBasicGod(board, eGodType::hera) {
    eGameTextures::loadHera();
}
