#include "characters/soldiers/earcher.h"

#include "app/enumbers.h"

eArcher::eArcher(eGameBoard* board) : eCharacter(board, 43) {
    setAttack(eNumbers::wall_archer_attack_d);
}
