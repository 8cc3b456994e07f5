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
    const eCityId source = worldCity()->cityId();
    eBoardCity* const city = b->boardCity(destination);
    // The destination changed hands on the way: the soldiers turn back.
    if(!city || playerOfCity(b, destination) != playerOfCity(b, source)) {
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
    city->forcesAbroad().emplace_back(forces(), source);
}

std::string eReinforcementsEvent::longName() const { return "Reinforcements"; }
