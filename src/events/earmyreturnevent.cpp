#include "events/earmyreturnevent.h"

#include "text/egametexts.h"

eArmyReturnEvent::eArmyReturnEvent(eCityId cityId, int branch, eGameBoard* board)
    : eArmyEventBase(cityId, sType, branch, board) {}

void eArmyReturnEvent::trigger() {
    unregister();
    // The god, the heroes and the banners come back through the entry
    // point and message 237 is sent. // not yet available: wire in here
}

std::string eArmyReturnEvent::longName() const {
    return languageText("army_returns_event_long_name");
}
