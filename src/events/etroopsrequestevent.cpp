#include "events/etroopsrequestevent.h"

#include "text/egametexts.h"

eTroopsRequestEvent::eTroopsRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {
    mEarlyTrigger = addNamedTrigger("early");
    mComplyTrigger = addNamedTrigger("comply");
    mTooLateTrigger = addNamedTrigger("too_late");
    mRefuseTrigger = addNamedTrigger("refuse");
    mLostBattleTrigger = addNamedTrigger("lost_battle");
    // The requesting-city filter by the request's kind. // not yet available: wire in here
}

void eTroopsRequestEvent::trigger() {
    // The request with its send, postpone and refuse choices, or its
    // outcome. // not yet available: wire in here
}

std::string eTroopsRequestEvent::longName() const { return gameText(290, 6); }
