/*
 * Builds Hermes directly on eGod, because his texture method draws from his own set.
 */
#include "characters/gods/ehermes.h"

#include "textures/egametextures.h"

eHermes::eHermes(eGameBoard* board) : eGod(board, eGodType::hermes) {
    eGameTextures::loadHermes();
}

std::shared_ptr<eTexture> eHermes::texture(int size) const {
    return godTexture(size, eGodType::hermes, eSpriteStyle::hermes);
}
