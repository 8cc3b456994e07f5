#include "events/egifttoevent.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"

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

std::string eGiftToEvent::longName() const {
    std::string text = languageText("gift_of_to");
    replaceFirst(text, "%1", std::to_string(mCount) + " " + eResourceType::name(mResource));
    replaceFirst(text, "%2", mCity ? mCity->name() : languageText("none"));
    return text;
}
