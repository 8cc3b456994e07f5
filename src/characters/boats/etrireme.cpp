#include "characters/boats/etrireme.h"

eTrireme::eTrireme(eGameBoard* board) : eCharacter(board, 121) {}

bool eTrireme::isCommandable() const {
    // Decided by the boat's wharf action, which comes with the boats.
    return false;
}
