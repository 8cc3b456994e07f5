/*
 * Builds Hephaestus as a basic god and loads his textures.
 */
#include "characters/gods/ehephaestus.h"

#include "textures/egametextures.h"

eHephaestus::eHephaestus(eGameBoard* board) : eBasicGod(board, eGodType::hephaestus) {
    eGameTextures::loadHephaestus();
}
