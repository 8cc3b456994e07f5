#include "events/erequeststrikeevent.h"

#include "text/egametexts.h"

eRequestStrikeEvent::eRequestStrikeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eRequestStrikeEvent::trigger() {
    // The strike on the world map or as an invasion of a board city.
    // not yet available: wire in here
}

std::string eRequestStrikeEvent::longName() const {
    return languageText("request_strike_long_name");
}
