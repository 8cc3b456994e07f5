#include "characters/gods/egod.h"

eGod::eGod(eGameBoard* board, eGodType god)
    : eCharacter(board, 81 + static_cast<int>(god)), mGodType(god) {
    setAttack(0.5);
}
