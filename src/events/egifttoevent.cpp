/*
 * Delivers a gift of goods to a world city by passing it to the board when the event fires. The
 * city, good and amount come from initialize or from read.
 */
#include "events/egifttoevent.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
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
    // Without a city the gift has no effect, but handleNewDate still uses up the repeat.
    if(!b || !mCity) return;
    b->giftReceivedBy(mCity, mResource, mCount, playerOfCity(b, cityId()));
}

std::string eGiftToEvent::longName() const {
    std::string text = languageText("gift_of_to");
    replaceFirst(text, "%1", std::to_string(mCount) + " " + eResourceType::name(mResource));
    replaceFirst(text, "%2", mCity ? mCity->name() : languageText("none"));
    return text;
}

void eGiftToEvent::write(eWriteStream& dst) const {
    // The base part goes first, in the same order as in read; the stream carries no field names to
    // sort out a mismatch.
    eGameEvent::write(dst);
    dst.writeInt(mCount);
    dst.writeInt(static_cast<int32_t>(mResource));
    dst.writeWorldCityRef(mCity.get());
}

void eGiftToEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    readEventInt(src, mCount, 0, sMaxEventCount, "gift count");
    int32_t r = 0;
    src.readInt(r);
    if(src.failed()) return;
    // A gift made by the factory has no resource yet.
    if(r != 0) checkEventResource(src, r, false, "gift resource");
    if(src.failed()) return;
    mResource = static_cast<eResourceType>(r);
    // The city is set by a callback once the references are resolved, so mCity may still be empty
    // when read returns.
    src.readWorldCityRef(worldBoard(), [this](const std::shared_ptr<eWorldCity>& c) {
        mCity = c;
    });
}
