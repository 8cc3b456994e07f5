/*
 * Changes trade and wages when an event triggers: what a world city sells or buys, the price of a
 * good, or the wage multiplier. Each trigger first settles its open values, then alters the city
 * or board in place and sends a message whose code follows the sign of the change. Supply and
 * demand share one routine and one save format and differ only in the list they touch, their codes
 * and their texts. Reading takes the values in the order in which they were written.
 */
#include "events/emarketchangeevents.h"

#include <algorithm>
#include <string>

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"

eSupplyDemandChangeEvent::eSupplyDemandChangeEvent(eCityId cityId, int type, int branch,
                                                   eGameBoard* board)
    : eGameEvent(cityId, type, branch, board), eCountEventValue(8, 16, 16),
      eCityEventValue(board) {}

// The two numbers are message codes, cast to eEvent at the end. The city is chosen first because
// the list belongs to it: without one the method returns before the good and the change are
// chosen.
void eSupplyDemandChangeEvent::changeLimit(bool sells, int increase, int decrease) {
    eCityEventValue::choose();
    const auto& c = city();
    if(!c) return;
    eResourceEventValue::choose();
    eCountEventValue::choose();
    const eResourceType r = resource();
    const int n = count();
    // Both this list and the records in the loop are references, so the new limit lands in the
    // world city itself; a copy would lose it.
    auto& list = sells ? c->sells() : c->buys();
    for(auto& goods : list) {
        if(goods.type != r) continue;
        // A yearly limit stays within 0 and the largest int, as the world
        // city's reader takes it.
        goods.max = std::max(0, clampedAdd(goods.max, n));
        break;
    }
    eGameBoard* const b = board();
    if(!b) return;
    eEventData ed(0, -1);
    ed.worldCity = c;
    ed.resourceType = r;
    // A change of exactly 0 takes the decrease code.
    sendEventMessage(b, static_cast<eEvent>(n > 0 ? increase : decrease), ed);
}

void eSupplyDemandChangeEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eResourceEventValue::write(dst);
    eCountEventValue::write(dst);
    eCityEventValue::write(dst);
}

void eSupplyDemandChangeEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eResourceEventValue::read(src);
    eCountEventValue::read(src);
    // The check needs the count values already read. Its range runs both ways since a negative
    // change is a valid fall.
    checkEventCountsWithin(src, *this, "supply or demand change", -sMaxEventCount,
                           sMaxEventCount);
    eCityEventValue::read(src, board());
}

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
    // True selects the sells list; the demand event passes false for the buys list, with its own
    // pair of codes.
    changeLimit(true, 326, 327);
}

std::string eSupplyChangeEvent::longName() const {
    return supplyDemandName(*this, "supply_change_long_name");
}

eDemandChangeEvent::eDemandChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eSupplyDemandChangeEvent(cityId, sType, branch, board) {}

void eDemandChangeEvent::trigger() {
    changeLimit(false, 328, 329);
}

std::string eDemandChangeEvent::longName() const {
    return supplyDemandName(*this, "demand_change_long_name");
}

ePriceChangeEvent::ePriceChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16) {}

void ePriceChangeEvent::trigger() {
    // The board is checked before the choices, so an event without one leaves its values unchosen.
    eGameBoard* const b = board();
    if(!b) return;
    eResourceEventValue::choose();
    eCountEventValue::choose();
    const eResourceType r = resource();
    const int n = count();
    // A price stays within 0 and the largest int, as the board's reader
    // takes it.
    int& price = b->prices()[r];
    // The reference makes this assignment change the board's own entry. A price of 10 with a
    // change of -16 ends at 0, not -6.
    price = std::max(0, clampedAdd(price, n));
    eEventData ed(0, -1);
    ed.resourceType = r;
    sendEventMessage(b, n > 0 ? eEvent::priceIncrease : eEvent::priceDecrease, ed);
}

void ePriceChangeEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eResourceEventValue::write(dst);
    eCountEventValue::write(dst);
}

void ePriceChangeEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eResourceEventValue::read(src);
    eCountEventValue::read(src);
    checkEventCountsWithin(src, *this, "price change", -sMaxEventCount, sMaxEventCount);
}

std::string ePriceChangeEvent::longName() const {
    std::string text = languageText("price_change_long_name");
    replaceResourcesPlaceholder("%1", text);
    return text;
}

eWageChangeEvent::eWageChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16) {}

void eWageChangeEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eCountEventValue::choose();
    // The change is a percentage of the current multiplier and so compounds: two changes of 8 take
    // 1.0 to 1.08 and then to 1.1664. The divisor must stay a double, as 8 / 100 in integers is 0
    // and would leave wages as they were.
    const int n = count();
    // However many rises follow, the multiplier stays within what the
    // board's reader takes.
    b->setWageMultiplier(
            std::min(b->wageMultiplier() * (1. + n / 100.), eGameBoard::sMaxWageMultiplier));
    eEventData ed(0, -1);
    sendEventMessage(b, n > 0 ? eEvent::wageIncrease : eEvent::wageDecrease, ed);
}

void eWageChangeEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eCountEventValue::write(dst);
}

void eWageChangeEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eCountEventValue::read(src);
    // At -100 the factor 1 + n / 100 is exactly 0; at -101 it would be -0.01.
    checkEventCountsWithin(src, *this, "wage change percent", -100, sMaxEventCount);
}

std::string eWageChangeEvent::longName() const { return languageText("wage_change"); }
