#include "events/eplayerconquestevent.h"

#include "text/egametexts.h"

ePlayerConquestEvent::ePlayerConquestEvent(eCityId cityId, int branch, eGameBoard* board)
    : ePlayerConquestEventBase(cityId, sType, branch, board) {}

void ePlayerConquestEvent::setForcesAndCity(const eDate& date, const eEnlistedForces& forces,
                                            const std::shared_ptr<eWorldCity>& city) {
    eArmyEventBase::setForcesAndCity(date, forces, city);
    // Against a city of this board an invasion event carries the army
    // there. // not yet available: wire in here
}

void ePlayerConquestEvent::trigger() {
    unregister();
    // The battle on the world map, its messages and the army's return.
    // not yet available: wire in here
}

std::string ePlayerConquestEvent::longName() const {
    return languageText("player_conquest_event_long_name");
}
