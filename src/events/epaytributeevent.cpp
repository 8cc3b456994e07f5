/*
 * Hands the tribute of a world city to the player who owns the event's city, and saves that world
 * city as a reference.
 */
#include "events/epaytributeevent.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"

ePayTributeEvent::ePayTributeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void ePayTributeEvent::trigger() {
    eGameBoard* const b = board();
    // Without a world city there is no payer, so the event passes without effect.
    if(!b || !mCity) return;
    b->receiveTribute(playerOfCity(b, cityId()), mCity, false);
}

std::string ePayTributeEvent::longName() const {
    std::string text = languageText("receive_tribute_from");
    replaceFirst(text, "%1", mCity ? mCity->name() : languageText("none"));
    return text;
}

void ePayTributeEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    dst.writeWorldCityRef(mCity.get());
}

void ePayTributeEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    // The callback captures this, so the event must still exist whenever the reader calls it.
    src.readWorldCityRef(worldBoard(), [this](const std::shared_ptr<eWorldCity>& c) {
        mCity = c;
    });
}
