/*
 * Builds Athena as an extended god and loads her sprite set.
 */
#include "characters/gods/eathena.h"

#include "textures/egametextures.h"

eAthena::eAthena(eGameBoard* board) : eExtendedGod(board, eGodType::athena) {
    eGameTextures::loadAthena();
}
