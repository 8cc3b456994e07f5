#include "events/egifttoevent.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"

eGiftToEvent::eGiftToEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eGiftToEvent::initialize(const std::shared_ptr<eWorldCity>& city, eResourceType resource,
                              int count) {
    mCity = city;
    mResource = resource;
    mCount = count;
}

void eGiftToEvent::trigger() {
    eGameBoard* const b = board();
    if(!b || !mCity) return;
    b->giftReceivedBy(mCity, mResource, mCount, playerOfCity(b, cityId()));
}
