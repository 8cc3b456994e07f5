#include "events/erequestaidevent.h"

#include "text/egametexts.h"

eRequestAidEvent::eRequestAidEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eRequestAidEvent::trigger() {
    // The aid's arrival at the entry point and, 150 days later, the check
    // whether it leaves. // not yet available: wire in here
}

std::string eRequestAidEvent::longName() const { return languageText("request_aid_long_name"); }
