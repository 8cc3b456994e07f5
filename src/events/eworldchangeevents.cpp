#include "events/eworldchangeevents.h"

#include "text/egametexts.h"

eCityBecomesEvent::eCityBecomesEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {
    // The predicate that accepts the cities the change can apply to.
    // not yet available: wire in here
}

void eCityBecomesEvent::trigger() {
    // The city's change and its message. // not yet available: wire in here
}

std::string eCityBecomesEvent::longName() const {
    // The text of the change's type. // not yet available: wire in here
    return {};
}

eEconomicMilitaryChangeEventBase::eEconomicMilitaryChangeEventBase(eCityId cityId, int type,
                                                                   int branch,
                                                                   eGameBoard* board)
    : eGameEvent(cityId, type, branch, board), eCountEventValue(8, 16, 16),
      eCityEventValue(board) {}

eMilitaryChangeEvent::eMilitaryChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eEconomicMilitaryChangeEventBase(cityId, sType, branch, board) {}

void eMilitaryChangeEvent::trigger() {
    // The city's military level moves. // not yet available: wire in here
}

std::string eMilitaryChangeEvent::longName() const {
    return languageText("military_change_long_name");
}

eEconomicChangeEvent::eEconomicChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eEconomicMilitaryChangeEventBase(cityId, sType, branch, board) {}

void eEconomicChangeEvent::trigger() {
    // The city's economic level moves. // not yet available: wire in here
}

std::string eEconomicChangeEvent::longName() const {
    return languageText("economic_change_long_name");
}

eRivalArmyAwayEvent::eRivalArmyAwayEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {}

void eRivalArmyAwayEvent::trigger() {
    // The rival's military level drops. // not yet available: wire in here
}

std::string eRivalArmyAwayEvent::longName() const {
    return languageText("rival_army_away_long_name");
}

eTradeShutDownEvent::eTradeShutDownEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {}

void eTradeShutDownEvent::trigger() {
    // Trade with the city stops. // not yet available: wire in here
}

std::string eTradeShutDownEvent::longName() const { return gameText(35, 2); }

eTradeOpenUpEvent::eTradeOpenUpEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {}

void eTradeOpenUpEvent::trigger() {
    // Trade with the city resumes. // not yet available: wire in here
}

std::string eTradeOpenUpEvent::longName() const { return gameText(35, 3); }
