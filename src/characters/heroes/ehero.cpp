/*
 * Hands the board and character type on to eCharacter, adding no state.
 */
#include "characters/heroes/ehero.h"

eHero::eHero(eGameBoard* board, int type) : eCharacter(board, type) {}
