#include "events/eplayerraidevent.h"

#include "text/egametexts.h"

ePlayerRaidEvent::ePlayerRaidEvent(eCityId cityId, int branch, eGameBoard* board)
    : ePlayerConquestEventBase(cityId, sType, branch, board) {}

void ePlayerRaidEvent::trigger() {
    unregister();
    // The raid, its loot and the army's return. // not yet available: wire in here
}

std::string ePlayerRaidEvent::longName() const {
    return languageText("player_raid_event_long_name");
}
