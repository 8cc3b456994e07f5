#include "events/epaytributeevent.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"

ePayTributeEvent::ePayTributeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void ePayTributeEvent::trigger() {
    eGameBoard* const b = board();
    if(!b || !mCity) return;
    b->receiveTribute(playerOfCity(b, cityId()), mCity, false);
}
