#include "characters/actions/esettleraction.h"

#include "characters/echaracter.h"

eSettlerAction::eSettlerAction(eCharacter* character)
    : eActionWithComeback(character, character ? character->tile() : nullptr,
                          eActionTypeId::settlerAction) {}

bool eSettlerAction::decide() {
    // The search for a house, the way back and leaving the city. // not yet available: wire in here
    return true;
}

void eSettlerAction::findHouse() {
    // The path search for a house with vacancies. // not yet available: wire in here
}

bool eSettlerAction::moveIn() {
    // Filling the first neighbouring house with room. // not yet available: wire in here
    return false;
}

void eSettlerAction::setPeople(int n) {
    // The city's counts of people under way follow the change. // not yet available: wire in here
    mPeople = n;
}
