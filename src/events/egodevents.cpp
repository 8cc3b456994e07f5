#include "events/egodevents.h"

#include "text/egametexts.h"

eGodAttackEvent::eGodAttackEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eGodAttackEvent::trigger() {
    // The attacking god (added to the board city's attackingGods), its
    // messages and the cut trade. // not yet available: wire in here
}

std::string eGodAttackEvent::longName() const { return gameText(156, 27); }

void eGodAttackEvent::setGods(const std::vector<int>& list) {
    gods = list;
    if(nextGodIndex >= static_cast<int>(gods.size())) nextGodIndex = 0;
}

eGodDisasterEvent::eGodDisasterEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eGodEventValue(13), eCityEventValue(board) {}

void eGodDisasterEvent::trigger() {
    // Trade with the chosen world city stops, and starts again with the
    // follow-up. // not yet available: wire in here
}

std::string eGodDisasterEvent::longName() const { return gameText(35, 13); }

eGodTradeResumesEvent::eGodTradeResumesEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eGodTradeResumesEvent::trigger() {
    // The trade flags the god's attack set are cleared. // not yet available: wire in here
}

std::string eGodTradeResumesEvent::longName() const {
    return languageText("god_trade_resumes_long_name");
}
