/*
 * Builds Artemis as an extended god and loads her sprite set.
 */
#include "characters/gods/eartemis.h"

#include "textures/egametextures.h"

eArtemis::eArtemis(eGameBoard* board) : eExtendedGod(board, eGodType::artemis) {
    eGameTextures::loadArtemis();
}
