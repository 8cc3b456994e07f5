// The board services the houses use: the player's difficulty, the palace,
// tax income and the plague records.

#include <cmath>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/edifficulty.h"

// Answers the houses' questions about difficulty and palace, books their taxes and keeps the
// plague records. A plague is found through its city: startPlague puts a new record on the city's
// list, and cureHouse and houseRemoved look it up there with housesPlagueOf. Both call endPlague
// once no other house is left in the record. The flag on the house is separate from the record's
// list, so a cure has to deal with both.
eDifficulty eGameBoard::playerDifficulty(int playerId) const {
    const eBoardPlayer* const p = boardPlayer(playerId);
    return static_cast<eDifficulty>(p ? p->difficulty() : 0);
}

eBuilding* eGameBoard::palaceOf(eCityId cityId) const {
    const eBoardCity* const c = boardCity(cityId);
    return c ? c->palace() : nullptr;
}

void eGameBoard::addCityIncome(eCityId cityId, int amount, int people) {
    eBoardCity* const c = boardCity(cityId);
    // An unknown city stops the whole booking, so no player is paid either.
    if(!c) return;
    c->addTaxes(amount, people);
    // Booked as taxes (category 0).
    addPlayerDrachmas(playerOfCity(this, cityId), amount, 0);
}

void eGameBoard::startPlague(eSmallHouse* house) {
    if(!house) return;
    const eCityId cityId = house->cityId();
    eBoardCity* const c = boardCity(cityId);
    if(!c) return;
    const auto plague = std::make_shared<ePlague>(this, cityId);
    // The spread to the houses around comes with the plague records:
    // not yet available: wire in here
    plague->addHouse(house);
    house->setPlague(true);
    c->plagues().push_back(plague);
    eEventData ed(1, cityId);
    ed.tile = house->centreTile();
    // Without a handler the plague is still recorded, just not announced.
    if(const auto& handler = eventHandler()) handler(eEvent::plague, ed);
}

namespace {
// The plague of the city that lists the house, or null.
std::shared_ptr<ePlague> housesPlagueOf(eBoardCity& city, const eSmallHouse* house) {
    for(const auto& p : city.plagues()) {
        for(const eSmallHouse* const h : p->houses()) {
            // Returns a shared pointer of its own, so the plague outlives its removal from the
            // city's list while the caller works with it.
            if(h == house) return p;
        }
    }
    return nullptr;
}
}

void eGameBoard::cureHouse(eSmallHouse* house) {
    if(!house) return;
    eBoardCity* const c = boardCity(house->cityId());
    // A plague is found only if the city exists, so c needs no further test below.
    const auto plague = c ? housesPlagueOf(*c, house) : nullptr;
    if(plague) {
        // The last house stays listed when endPlague is called; houseRemoved instead takes it off
        // first and passes an empty plague.
        if(plague->houses().size() == 1) {
            c->endPlague(plague);
        } else {
            eraseFirst(plague->houses(), house);
        }
    }
    house->setPlague(false);
}

bool eGameBoard::houseRemoved(eSmallHouse* house) {
    // False means only that the board is no longer alive; every other way out gives true.
    if(!alive()) return false;
    if(!house) return true;
    eBoardCity* const c = boardCity(house->cityId());
    if(!c) return true;
    const auto plague = housesPlagueOf(*c, house);
    if(!plague) return true;
    eraseFirst(plague->houses(), house);
    if(plague->houses().empty()) c->endPlague(plague);
    return true;
}

std::shared_ptr<ePlague> eGameBoard::nearestPlague(eCityId cityId, int x, int y,
                                                   int& distance) const {
    eBoardCity* const c = boardCity(cityId);
    if(!c) {
        distance = 100000;
        return nullptr;
    }
    // Larger than any distance on a map, so the first house with a tile replaces it. It stays when
    // no such house exists, and null is returned.
    distance = 1073741823;
    std::shared_ptr<ePlague> nearest;
    for(const auto& p : c->plagues()) {
        for(const eSmallHouse* const h : p->houses()) {
            const eTile* const t = h->centreTile();
            if(!t) continue;
            const double dx = t->x() - x;
            const double dy = t->y() - y;
            const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
            // Compares whole tiles, as the fraction is cut off: offsets (1, 1) give 1, not 1.41.
            // Equal distances keep the earlier plague.
            if(d < distance) {
                distance = d;
                nearest = p;
            }
        }
    }
    return nearest;
}
