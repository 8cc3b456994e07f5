#include "events/ereinforcementsevent.h"

eReinforcementsEvent::eReinforcementsEvent(eCityId cityId, int branch, eGameBoard* board)
    : eArmyEventBase(cityId, sType, branch, board) {}

void eReinforcementsEvent::trigger() {
    unregister();
    // The banners arrive at the entry point or turn back.
    // not yet available: wire in here
}

std::string eReinforcementsEvent::longName() const { return "Reinforcements"; }
