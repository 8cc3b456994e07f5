/*
 * Builds Apollo as an extended god and loads his sprite set.
 */
#include "characters/gods/eapollo.h"

#include "textures/egametextures.h"

eApollo::eApollo(eGameBoard* board) : eExtendedGod(board, eGodType::apollo) {
    eGameTextures::loadApollo();
}
