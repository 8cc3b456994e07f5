/*
 * Starts a plague at a house and finds the plague nearest to a point. Both work on the city's own
 * plague list: startPlague appends to it, and nearestPlague measures to the houses of the plagues
 * in it.
 */
#include <cmath>
#include <memory>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"

void eGameBoard::startPlague(eSmallHouse* house) {
    if(!house) return;
    eBoardCity* const city = boardCity(house->cityId());
    if(!city) return;
    // A plague of the one house; its spread to the houses around and the
    // plague message. // not yet available: wire in here
    auto plague = std::make_shared<ePlague>(this, house->cityId());
    plague->addHouse(house);
    house->setPlague(true);
    city->plagues().push_back(plague);
}

std::shared_ptr<ePlague> eGameBoard::nearestPlague(eCityId cityId, int x, int y,
                                                   int& distance) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) {
        distance = 100000;
        return nullptr;
    }
    // Remains the distance, with a null result, when no plague house has a tile.
    distance = 0x3fffffff;
    std::shared_ptr<ePlague> nearest;
    for(const auto& p : city->plagues()) {
        for(const eSmallHouse* const h : p->houses()) {
            const eTile* const t = h ? h->centreTile() : nullptr;
            if(!t) continue;
            const double dx = t->x() - x;
            const double dy = t->y() - y;
            const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
            // Distances are cut to whole tiles, so offsets 1 and 1 give 1; on a tie the earlier
            // plague stays.
            if(d >= distance) continue;
            distance = d;
            nearest = p;
        }
    }
    return nearest;
}
