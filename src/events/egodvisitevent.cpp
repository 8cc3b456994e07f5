#include "events/egodvisitevent.h"

#include "text/egametexts.h"

eGodVisitEvent::eGodVisitEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eGodVisitEvent::trigger() {
    // A god of the list that has no complete sanctuary in the city comes
    // and walks about it. // not yet available: wire in here
}

std::string eGodVisitEvent::longName() const { return languageText("god_visit"); }

void eGodVisitEvent::loadResources() {
    eGameEvent::loadResources();
    // The sprites of each listed god. // not yet available: wire in here
}
