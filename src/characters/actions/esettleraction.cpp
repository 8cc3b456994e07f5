#include "characters/actions/esettleraction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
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

void eSettlerAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mPeople);
    dst.writeBool(mHouseSearchFailed);
}

void eSettlerAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    int32_t people = 0;
    src.readInt(people);
    src.readBool(mHouseSearchFailed);
    if(src.failed()) return;
    setPeople(people);
}
