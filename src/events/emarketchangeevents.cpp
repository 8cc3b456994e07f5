#include "events/emarketchangeevents.h"

#include "text/egametexts.h"

eSupplyDemandChangeEvent::eSupplyDemandChangeEvent(eCityId cityId, int type, int branch,
                                                   eGameBoard* board)
    : eGameEvent(cityId, type, branch, board), eCountEventValue(8, 16, 16),
      eCityEventValue(board) {}

namespace {
// The text of key with "%1" replaced by the resource choices and "%2" by
// the world city's name.
std::string supplyDemandName(const eSupplyDemandChangeEvent& e, const char* key) {
    std::string text = languageText(key);
    e.replaceResourcesPlaceholder("%1", text);
    e.replaceCityPlaceholder("%2", text);
    return text;
}
}

eSupplyChangeEvent::eSupplyChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eSupplyDemandChangeEvent(cityId, sType, branch, board) {}

void eSupplyChangeEvent::trigger() {
    // The city's yearly supply changes. // not yet available: wire in here
}

std::string eSupplyChangeEvent::longName() const {
    return supplyDemandName(*this, "supply_change_long_name");
}

eDemandChangeEvent::eDemandChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eSupplyDemandChangeEvent(cityId, sType, branch, board) {}

void eDemandChangeEvent::trigger() {
    // The city's yearly demand changes. // not yet available: wire in here
}

std::string eDemandChangeEvent::longName() const {
    return supplyDemandName(*this, "demand_change_long_name");
}

ePriceChangeEvent::ePriceChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16) {}

void ePriceChangeEvent::trigger() {
    // The good's price changes. // not yet available: wire in here
}

std::string ePriceChangeEvent::longName() const {
    std::string text = languageText("price_change_long_name");
    replaceResourcesPlaceholder("%1", text);
    return text;
}

eWageChangeEvent::eWageChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16) {}

void eWageChangeEvent::trigger() {
    // The wage multiplier changes. // not yet available: wire in here
}

std::string eWageChangeEvent::longName() const { return languageText("wage_change"); }
