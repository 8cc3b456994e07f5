// How a heroes' hall measures the requirements of its hero.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/epathfinder.h"
#include "board/etile.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/emonument.h"
#include "buildings/eroad.h"
#include "buildings/military/eheroshall.h"
#include "characters/gods/egodtype.h"
#include "characters/soldiers/esoldierbanner.h"

namespace {
// The number goes into the resource enum unchanged, so callers pass raw bit masks; one such as
// 0xff sets several bits in a single query.
int requirementStock(const eBoardCity& city, int mask) {
    return city.resourceCount(static_cast<eResourceType>(mask));
}

// Completion in percent of the city's sanctuary of the god; 0 without one.
int requirementSanctuaryProgress(const eBoardCity& city, eGodType god) {
    // The cast gives null both for a missing sanctuary and for a building that is not an
    // eMonument, so either case counts as 0.
    const auto* const m = dynamic_cast<const eMonument*>(city.sanctuaryOf(static_cast<int>(god)));
    return m ? m->progress() : 0;
}

// Each flag admits one banner type. With both set the result is the sum of the two, and banners of
// other types are left out.
int requirementBanners(eBoardCity& city, bool hoplites, bool horsemen) {
    int n = 0;
    for(const auto& b : city.banners()) {
        if(!b) continue;
        const eSoldierBannerType t = b->type();
        if((hoplites && t == eSoldierBannerType::hoplite) ||
           (horsemen && t == eSoldierBannerType::horseman)) {
            n++;
        }
    }
    return n;
}

// 5 when no common-house resident lives in a disgruntled house, falling
// to 0 at a share of 15 % or more.
int requirementContentment(int share) {
    // The first bound that holds decides, so the tests must stay in ascending order: a share of 5
    // fails the bound 3, passes the bound 7 and gives 2.
    if(share <= 0) return 5;
    if(share == 1) return 4;
    if(share <= 3) return 3;
    if(share <= 7) return 2;
    if(share <= 14) return 1;
    return 0;
}

// The bounds are exclusive: an appeal of exactly 14.5 already gives level 2, 16 gives 3, and 17 or
// more gives 4.
int requirementAppealLevel(double appeal) {
    if(appeal < 12.) return 0;
    if(appeal < 14.5) return 1;
    if(appeal < 15.5) return 2;
    if(appeal < 17.) return 3;
    return 4;
}

// Every horse in the enclosures of the board's horse ranches, whatever
// their city.
int requirementHorses(eGameBoard& board) {
    int n = 0;
    for(eBuilding* const b : board.buildings()) {
        if(!b || b->type() != eBuildingType::horseRanch) continue;
        // The type alone does not give access to the stock; a building that fails this cast adds
        // nothing.
        if(const auto* const r = dynamic_cast<const eBuildingWithResource*>(b)) {
            n += r->count(eResourceType::horse);
        }
    }
    return n;
}

// 0 without a palace; 2 when a tile of the palace lies on a square ring of
// radius 0 to 9 around the hall's tile; 1 otherwise.
int requirementPalace(const eBoardCity& city, const eTile& hallTile) {
    const eBuilding* const palace = city.palace();
    if(!palace) return 0;
    const SDL_Rect& r = palace->tileRect();
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            // The larger of the two axis distances is the ring number: a tile 9 across and 4 down
            // lies on ring 9 and counts, one 10 across and 0 down does not. One near tile settles
            // the result.
            const int ring = std::max(std::abs(x - hallTile.x()), std::abs(y - hallTile.y()));
            if(ring <= 9) return 2;
        }
    }
    return 1;
}

// A wall, a gatehouse or a road that runs under a gatehouse.
bool requirementBlocksWay(const eTileBase* t) {
    // The path finder hands out base tiles, while the building is only reachable through eTile, so
    // this must run on a board made of eTile objects.
    const auto* const tile = static_cast<const eTile*>(t);
    const eBuilding* const b = tile->building().get();
    if(!b) return false;
    const eBuildingType type = b->type();
    if(type == eBuildingType::wall || type == eBuildingType::gatehouse) return true;
    const auto* const road = dynamic_cast<const eRoad*>(b);
    return road && road->coveringGatehouse();
}

// 1 when no tile farther than 30 tiles from the hall can be reached within
// 200 steps without crossing walls and gatehouses.
int requirementWalledIn(eGameBoard& board, eTile& hallTile) {
    const int hx = hallTile.x();
    const int hy = hallTile.y();
    // The first function says which tiles may be walked on, the second which tile ends the search.
    ePathFinder finder([](eTileBase* t) { return !requirementBlocksWay(t); },
                       [hx, hy](eTileBase* t) {
                           const double dx = t->x() - hx;
                           const double dy = t->y() - hy;
                           // This distance is a straight line, unlike the square ring of the
                           // palace test: an offset of 18 and 24 is exactly 30 and does not count
                           // as outside, 19 and 24 is about 30.6 and does.
                           return std::sqrt(dx * dx + dy * dy) > 30.;
                       });
    const SDL_Rect bounds{0, 0, board.width(), board.height()};
    // The bounds are the whole board, so the way out may leave the city. A path found means the
    // hall is not walled in, hence the inverted result.
    const bool out = finder.findPath(bounds, &hallTile, 200, false, board.width(),
                                     board.height());
    return out ? 0 : 1;
}
}

// Measures one requirement and stores the result in r.current; r.kind selects the measure. Without
// a tile or board the old value stays, while a missing city sets it to 0.
void eHerosHall::updateRequirement(eHeroRequirement& r) const {
    eTile* const tile = centreTile();
    eGameBoard* const board = getBoard();
    if(!tile || !board) return;
    eBoardCity* const city = board->boardCity(cityId());
    if(!city) {
        r.current = 0;
        return;
    }
    // Kinds 6, 7, 26 and 31 read a different figure for an Atlantean city.
    const bool atlantean = city->atlantean();
    int v = 0;
    switch(static_cast<int>(r.kind)) {
    case 0: v = requirementStock(*city, 0x10000); break;
    case 1: v = requirementBanners(*city, true, true); break;
    case 2: v = requirementSanctuaryProgress(*city, heroSanctuaryGod(city)); break;
    case 3: v = requirementContentment(city->smallHouseFlagShare()); break;
    case 4: v = requirementStock(*city, 0x400); break;
    case 5:
        // Counts the positive entries and not their sum: 3, 0, 5 gives 2.
        v = static_cast<int>(std::count_if(mCulture.begin(), mCulture.end(),
                                           [](int c) { return c > 0; }));
        break;
    case 6:
        if(atlantean) v = city->longestWorkingHippodrome();
        else v = city->gamesCount() >= 1 ? 1 : 0;
        break;
    // Integer division drops the remainder, so 71 gives 2 and 72 gives 3. Kinds 12, 13 and 30
    // round down in the same way.
    case 7: v = (atlantean ? city->cultureShareB() : city->cultureShareC()) / 24; break;
    case 8: v = board->playerArmyStrength(playerId()); break;
    case 9: v = requirementBanners(*city, false, true); break;
    case 10: v = requirementHorses(*board); break;
    case 11: v = requirementStock(*city, 0xff); break;
    case 12: v = city->houseAverageA() / 10; break;
    case 13: v = city->houseAverageB() / 7; break;
    case 14: v = city->countBuildingsMatching(eBuildingType::eliteHousing); break;
    case 15: v = requirementStock(*city, 0x800); break;
    case 16: v = requirementSanctuaryProgress(*city, heroGodPair(city).first); break;
    case 17: v = requirementSanctuaryProgress(*city, heroGodPair(city).second); break;
    case 18: v = board->playerDrachmas(playerId()); break;
    case 19: v = requirementStock(*city, 0x1000); break;
    case 20: v = requirementStock(*city, 0x20000); break;
    case 21: v = requirementPalace(*city, *tile); break;
    case 22: v = requirementAppealLevel(appeal()); break;
    case 23: v = requirementWalledIn(*board, *tile); break;
    case 24: v = requirementStock(*city, 0x8000); break;
    case 25: v = requirementSanctuaryProgress(*city, eGodType::artemis); break;
    case 26: v = (atlantean ? city->museum() : city->stadium()) ? 1 : 0; break;
    case 27: v = requirementStock(*city, 0x4); break;
    case 28: v = requirementStock(*city, 0x2000); break;
    // Takes the length of the list itself, so unlike kinds 1 and 9 it does not look at the banner
    // type.
    case 29: v = static_cast<int>(city->banners().size()); break;
    case 30: v = city->houseFlagShare() / 22; break;
    case 31: v = requirementStock(*city, atlantean ? 0x40000 : 0x4000); break;
    default: v = 0; break;
    }
    r.current = v;
}
