#include "characters/actions/etriremeaction.h"

#include "buildings/military/etriremewharf.h"

eTriremeAction::eTriremeAction(eTriremeWharf* home, eCharacter* trireme)
    : eFightingAction(trireme, eActionTypeId::triremeAction), mHome(home) {}

bool eTriremeAction::decide() { return true; }

void eTriremeAction::goHome() {
    // Sails back to the wharf's berth over deep water. // not yet
    // available: wire in here
}

void eTriremeAction::goAbroad() {
    // Leaves the selection, frees its wharf and sails off the board by the
    // river exit. // not yet available: wire in here
}
