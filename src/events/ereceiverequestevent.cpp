#include "events/ereceiverequestevent.h"

#include "campaign/eworldcity.h"

eReceiveRequestEvent::eReceiveRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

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
