/*
 * Builds Tesk as an extended god and loads the matching textures.
 */
#include "characters/gods/etesk.h"

#include "textures/egametextures.h"

eTesk::eTesk(eGameBoard* board) : eExtendedGod(board, eGodType::tesk) {
    eGameTextures::loadTesk();
}
