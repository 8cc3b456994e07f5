#include "events/etroopsrequestfulfilledevent.h"

#include "text/egametexts.h"

eTroopsRequestFulfilledEvent::eTroopsRequestFulfilledEvent(eCityId cityId, int branch,
                                                           eGameBoard* board)
    : ePlayerConquestEventBase(cityId, sType, branch, board) {}

void eTroopsRequestFulfilledEvent::trigger() {
    unregister();
    // The battle, the request's outcome and the army's return.
    // not yet available: wire in here
}

std::string eTroopsRequestFulfilledEvent::longName() const { return gameText(290, 6); }
