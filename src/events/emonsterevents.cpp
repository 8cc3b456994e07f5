#include "events/emonsterevents.h"

#include <memory>

#include "events/emonsterinvasionwarning.h"
#include "text/egametexts.h"

eMonsterUnleashedEvent::eMonsterUnleashedEvent(eCityId cityId, int branch, eGameBoard* board)
    : eMonsterInvasionEventBase(cityId, sType, branch, board) {}

void eMonsterUnleashedEvent::trigger() {
    // The release, the unleashing god's message and the slayer's hall.
    // not yet available: wire in here
}

std::string eMonsterUnleashedEvent::longName() const { return gameText(182, 1); }

eMonsterInvasionEvent::eMonsterInvasionEvent(eCityId cityId, int branch, eGameBoard* board)
    : eMonsterInvasionEventBase(cityId, sType, branch, board) {}

void eMonsterInvasionEvent::postCreate() {
    eMonsterInvasionEventBase::postCreate();
    const int months[5] = {36, 24, 12, 6, 1};
    for(int kind = 0; kind < 5; kind++) {
        const auto w = std::make_shared<eMonsterInvasionWarning>(this, cityId(), board(),
                                                                 kind, months[kind]);
        if(kind == 0) mFirstWarning = w.get();
        addWarning(w);
    }
}

void eMonsterInvasionEvent::trigger() {
    // The release, message 30 and the slayer's hall. // not yet available: wire in here
}

std::string eMonsterInvasionEvent::longName() const { return gameText(182, 2); }

void eMonsterInvasionEvent::setWarningMonths(int months) {
    eMonsterInvasionEventBase::setWarningMonths(months);
    if(mFirstWarning) mFirstWarning->setMonths(months);
}

eMonsterInCityEvent::eMonsterInCityEvent(eCityId cityId, int branch, eGameBoard* board)
    : eMonsterInvasionEventBase(cityId, sType, branch, board) {}

void eMonsterInCityEvent::trigger() {
    // The release, message 32 and the slayer's hall. // not yet available: wire in here
}

std::string eMonsterInCityEvent::longName() const { return gameText(182, 0); }
