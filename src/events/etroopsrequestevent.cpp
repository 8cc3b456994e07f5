#include "events/etroopsrequestevent.h"

#include "events/eeventtrigger.h"
#include "text/egametexts.h"

eTroopsRequestEvent::eTroopsRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board),
      mEarlyTrigger(createEventTrigger(cityId, languageText("early"), board)),
      mComplyTrigger(createEventTrigger(cityId, languageText("comply"), board)),
      mTooLateTrigger(createEventTrigger(cityId, languageText("too_late"), board)),
      mRefuseTrigger(createEventTrigger(cityId, languageText("refuse"), board)),
      mLostBattleTrigger(createEventTrigger(cityId, languageText("lost_battle"), board)) {
    addTrigger(mEarlyTrigger);
    addTrigger(mComplyTrigger);
    addTrigger(mTooLateTrigger);
    addTrigger(mRefuseTrigger);
    addTrigger(mLostBattleTrigger);
    // The requesting-city filter by the request's kind. // not yet available: wire in here
}

void eTroopsRequestEvent::trigger() {
    // The request with its send, postpone and refuse choices, or its
    // outcome. // not yet available: wire in here
}

std::string eTroopsRequestEvent::longName() const { return gameText(290, 6); }
