// Small look-ups by city id that other subsystems use instead of reaching
// into the board city, and the altitude range of the board's edges.

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/military/eheroshall.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"

// Null means either that the board has no city with this id or that the city has no palace; the
// caller cannot tell which.
eBuilding* eGameBoard::palaceOf(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->palace() : nullptr;
}

bool eGameBoard::cityHasPalace(eCityId cityId) const {
    return palaceOf(cityId) != nullptr;
}

int eGameBoard::cityResourceCount(eCityId cityId, eResourceType mask) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->resourceCount(mask) : 0;
}

int eGameBoard::citySanctuaryLimit(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->sanctuaryLimit() : 0;
}

// The caller gets its own vector, which is empty for an unknown city, so changing it leaves the
// city's list as it was.
std::vector<eBuilding*> eGameBoard::citySanctuaries(eCityId cityId) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return {};
    return city->sanctuaries();
}

eBuilding* eGameBoard::citySanctuaryOf(eCityId cityId, int god) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->sanctuaryOf(god) : nullptr;
}

// Null when the city is unknown or none of its halls is for this hero type; with two halls of one
// type the earlier in the city's list wins.
eBuilding* eGameBoard::herosHallOf(eCityId cityId, eHeroType heroType) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return nullptr;
    for(eBuilding* const b : city->herosHalls()) {
        const auto hall = dynamic_cast<eHerosHall*>(b);
        if(hall && hall->heroType() == heroType) return b;
    }
    return nullptr;
}

// The returned vector shares ownership of the banners, so they stay alive for the caller even if
// the city drops them meanwhile.
std::vector<std::shared_ptr<eSoldierBanner>> eGameBoard::cityBanners(eCityId cityId) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return {};
    return city->banners();
}

// Counts banners, not the soldiers under them: two banners of 8 and 5 soldiers give 2 here and 13
// from citySoldierCount. Empty entries in the list are skipped.
int eGameBoard::cityBannerCount(eBannerType bannerType, eCityId cityId) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return 0;
    const auto& banners = city->banners();
    return static_cast<int>(std::count_if(banners.begin(), banners.end(), [bannerType](const auto& b) {
        return b && b->type() == bannerType;
    }));
}

int eGameBoard::citySoldierCount(eBannerType bannerType, eCityId cityId) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return 0;
    int sum = 0;
    for(const auto& b : city->banners()) {
        if(b && b->type() == bannerType) sum += b->count();
    }
    return sum;
}

// An unknown city also reads as 0, so 0 alone does not prove that the city is on the board.
int eGameBoard::cityStatus(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->status() : 0;
}

// The pointer leads to the record the city hands out by reference, not to a copy, so it must not
// be kept beyond the city's life.
const eFoodRecord* eGameBoard::cityFoodRecord(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? &city->foodRecord() : nullptr;
}

const eWorkforce* eGameBoard::cityWorkforce(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? &city->workforce() : nullptr;
}

// The world city is matched by object identity, not by name or index, and the first match is
// returned.
std::shared_ptr<eMilitaryAid> eGameBoard::militaryAidOf(eCityId cityId,
                                                        const eWorldCity* worldCity) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return nullptr;
    for(const auto& aid : city->militaryAid()) {
        if(aid && aid->city.get() == worldCity) return aid;
    }
    return nullptr;
}

// Erases the first match only, from the city's own list; an aid someone else still holds through a
// shared pointer lives on.
void eGameBoard::removeMilitaryAid(eCityId cityId, const eWorldCity* worldCity) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    auto& list = city->militaryAid();
    const auto it = std::find_if(list.begin(), list.end(), [worldCity](const auto& aid) {
        return aid && aid->city.get() == worldCity;
    });
    if(it != list.end()) list.erase(it);
}

namespace {
// The lowest and highest altitude level over the tiles the function gives
// for 0 .. n - 1.
template <typename TileAt>
std::pair<int, int> lookupsEdgeAltitudes(int n, const TileAt& tileAt) {
    // The range starts inverted so that the first tile sets both ends. With no tiles it stays
    // {10000, -10000}, lowest above highest, which a caller can test for.
    std::pair<int, int> range{10000, -10000};
    for(int i = 0; i < n; i++) {
        const eTile* const t = tileAt(i);
        if(!t) continue;
        // Two altitude steps make one level, and halves are cut off: altitudes 4 and 7 give levels
        // 2 and 3, hence the range {2, 3}.
        const int level = t->altitude() / 2;
        range.first = std::min(range.first, level);
        range.second = std::max(range.second, level);
    }
    return range;
}
}

std::pair<int, int> eGameBoard::firstRowAltitudes() const {
    return lookupsEdgeAltitudes(mWidth, [this](int c) { return tileAtCell(c, 0); });
}

std::pair<int, int> eGameBoard::lastRowAltitudes() const {
    return lookupsEdgeAltitudes(mWidth, [this](int c) { return tileAtCell(c, mHeight - 1); });
}

std::pair<int, int> eGameBoard::firstColumnAltitudes() const {
    return lookupsEdgeAltitudes(mHeight, [this](int r) { return tileAtCell(0, r); });
}

// Rows run over the height while the column stays at the last one, mWidth - 1; the two row
// functions do the reverse.
std::pair<int, int> eGameBoard::lastColumnAltitudes() const {
    return lookupsEdgeAltitudes(mHeight, [this](int r) { return tileAtCell(mWidth - 1, r); });
}
