#include "events/epaytributeevent.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"

ePayTributeEvent::ePayTributeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void ePayTributeEvent::trigger() {
    eGameBoard* const b = board();
    if(!b || !mCity) return;
    b->receiveTribute(playerOfCity(b, cityId()), mCity, false);
}

std::string ePayTributeEvent::longName() const {
    std::string text = languageText("receive_tribute_from");
    replaceFirst(text, "%1", mCity ? mCity->name() : languageText("none"));
    return text;
}
