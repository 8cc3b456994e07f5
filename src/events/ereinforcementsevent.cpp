#include "events/ereinforcementsevent.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eeventactions.h"

eReinforcementsEvent::eReinforcementsEvent(eCityId cityId, int branch, eGameBoard* board)
    : eArmyEventBase(cityId, sType, branch, board) {}

void eReinforcementsEvent::trigger() {
    unregister();
    eGameBoard* const b = board();
    if(!b || !worldCity()) return;
    const eCityId destination = cityId();
    // The soldiers come from the cities that own them (the world city is
    // where they go): each owner's share is stationed under its own id, so
    // that it goes back there.
    const auto shares = forces().splitByOwner();
    const int host = playerOfCity(b, destination);
    const bool changedHands = std::any_of(shares.begin(), shares.end(), [b, host](const auto& s) {
        return playerOfCity(b, s.first) != host;
    });
    eBoardCity* const city = b->boardCity(destination);
    // The destination changed hands on the way: the soldiers turn back.
    if(!city || changedHands) {
        planReturn(eNumbers::reinforcements_travel_time_i);
        return;
    }
    eTile* const entry = b->entryPointTile(destination);
    if(!entry) return;

    eEventData ed(1, destination);
    ed.worldCity = worldCity();
    ed.tile = entry;
    sendEventMessage(b, eEvent::supportTroopsArrive, ed);

    std::vector<std::shared_ptr<eSoldierBanner>> placed;
    for(const auto& banner : forces().banners) {
        if(!banner) continue;
        banner->killAllSoldiers();
        banner->setCurrentCityId(destination);
        banner->setReinforcing(true);
        banner->callOut();
        const int n = std::min(banner->count(), eNumbers::soldiers_per_banner_i);
        for(int i = 0; i < n; i++) {
            if(!banner->createSoldier(entry)) break;
        }
        placed.push_back(banner);
    }
    placeBanners(placed, entry->x(), entry->y(), b, 0);
    for(const auto& [owner, share] : shares) city->forcesAbroad().emplace_back(share, owner);
}

std::string eReinforcementsEvent::longName() const { return "Reinforcements"; }
