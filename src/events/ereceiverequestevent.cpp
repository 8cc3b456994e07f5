#include "events/ereceiverequestevent.h"

#include "board/etexthelpers.h"
#include "campaign/eworldcity.h"
#include "events/eeventtrigger.h"
#include "text/egametexts.h"

eReceiveRequestEvent::eReceiveRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board),
      mEarlyTrigger(createEventTrigger(cityId, languageText("early"), board)),
      mComplyTrigger(createEventTrigger(cityId, languageText("comply"), board)),
      mTooLateTrigger(createEventTrigger(cityId, languageText("too_late"), board)),
      mRefuseTrigger(createEventTrigger(cityId, languageText("refuse"), board)) {
    addTrigger(mEarlyTrigger);
    addTrigger(mComplyTrigger);
    addTrigger(mTooLateTrigger);
    addTrigger(mRefuseTrigger);
}

void eReceiveRequestEvent::trigger() {
    // The request with its dispatch, postpone and refuse choices, or the
    // city's reaction. // not yet available: wire in here
}

std::string eReceiveRequestEvent::longName() const {
    std::string text = languageText("receive_request_long_name");
    replaceFirst(text, "%1", std::to_string(mMinCount) + "-" + std::to_string(mMaxCount));
    replaceFirst(text, "%2", eResourceType::name(mResource));
    return text;
}

void eReceiveRequestEvent::initialize(int stage, eResourceType resource, int count,
                                      const std::shared_ptr<eWorldCity>& city,
                                      bool dispatched) {
    mStage = stage;
    mResource = resource;
    mCount = count;
    mMinCount = count;
    mMaxCount = count;
    mCity = city;
    mRequesterId = city ? city->cityId() : -1;
    mDispatched = dispatched;
}
