#include "characters/actions/egodworshippedaction.h"

eGodWorshippedAction::eGodWorshippedAction(eCharacter* character)
    : eGodAction(character, eActionTypeId::godWorshippedAction) {}

bool eGodWorshippedAction::decide() {
    // The worshipped god's walk, blessings and hunts. // not yet available: wire in here
    return false;
}

void eGodWorshippedAction::huntMonsters() {
    // Probes a path to each monster of the city. // not yet available: wire in here
}
