/*
 * Builds Demeter as a basic god and loads her sprite set.
 */
#include "characters/gods/edemeter.h"

#include "textures/egametextures.h"

eDemeter::eDemeter(eGameBoard* board) : eBasicGod(board, eGodType::demeter) {
    eGameTextures::loadDemeter();
}
