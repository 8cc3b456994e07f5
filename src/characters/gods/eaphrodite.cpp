/*
 * Builds Aphrodite as a basic god and loads her sprite set.
 */
#include "characters/gods/eaphrodite.h"

#include "textures/egametextures.h"

eAphrodite::eAphrodite(eGameBoard* board) : eBasicGod(board, eGodType::aphrodite) {
    eGameTextures::loadAphrodite();
}
