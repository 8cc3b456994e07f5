#include "characters/gods/edionysus.h"

#include "textures/egametextures.h"

eDionysus::eDionysus(eGameBoard* board) : eGod(board, eGodType::dionysus) {
    eGameTextures::loadDionysus();
}
