/*
 * Builds Dionysus directly on eGod, loads his sprites and draws them in a style of his own.
 */
#include "characters/gods/edionysus.h"

#include "textures/egametextures.h"

eDionysus::eDionysus(eGameBoard* board) : eGod(board, eGodType::dionysus) {
    eGameTextures::loadDionysus();
}

std::shared_ptr<eTexture> eDionysus::texture(int size) const {
    return godTexture(size, eGodType::dionysus, eSpriteStyle::dionysus);
}
