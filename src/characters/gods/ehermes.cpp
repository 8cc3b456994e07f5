#include "characters/gods/ehermes.h"

#include "textures/egametextures.h"

eHermes::eHermes(eGameBoard* board) : eGod(board, eGodType::hermes) {
    eGameTextures::loadHermes();
}
