/*
 * Merges, splits, weakens, weighs and saves an army that is away from its cities. Banners and
 * allied cities are held by shared pointers, so a merged record or an owner's share refers to the
 * same objects, and casualties taken through one record show in every other that holds them.
 * Loading has two stages: read takes heroes and Ares at once, while banners and allies arrive
 * through callbacks, and the owners' cities are checked in fix-ups. Until those have run, the
 * lists may be incomplete and should not be weighed or split.
 */
#include "events/eenlistedforces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"

// Nothing is filtered for duplicates: a banner held by both records is listed twice afterwards and
// counts twice in forcesStrength. If both send Ares, this record's aresCity stays.
void eEnlistedForces::add(const eEnlistedForces& other) {
    banners.insert(banners.end(), other.banners.begin(), other.banners.end());
    heroes.insert(heroes.end(), other.heroes.begin(), other.heroes.end());
    allies.insert(allies.end(), other.allies.begin(), other.allies.end());
    if(!aresGoes && other.aresGoes) {
        aresGoes = true;
        aresCity = other.aresCity;
    }
}

std::map<eCityId, eEnlistedForces> eEnlistedForces::splitByOwner() const {
    std::map<eCityId, eEnlistedForces> result;
    for(const auto& b : banners) {
        // Indexing the map creates an owner's entry on first use, so a city appears only when it
        // has a banner, a hero or Ares in the army.
        if(b) result[b->cityId()].banners.push_back(b);
    }
    for(const auto& h : heroes) result[h.first].heroes.push_back(h);
    if(aresGoes) {
        eEnlistedForces& f = result[aresCity];
        f.aresGoes = true;
        f.aresCity = aresCity;
    }
    // The map is ordered by id, so with owners 3 and 5 the allies go to 3. Forces made of allies
    // alone give an empty map, as no owner's entry exists to carry them.
    if(!result.empty()) result.begin()->second.allies = allies;
    return result;
}

void eEnlistedForces::applyCasualties(double fraction) {
    // Looping over a copy keeps the banners alive and the iteration valid even if an update or a
    // loss report changes the member list.
    const auto list = banners;
    for(const auto& b : list) {
        if(!b) continue;
        const int count = b->count();
        // Rounds the survivors, not the losses: 8 soldiers at 0.3 give 5.6, so 6 stay and 2 are
        // lost; 5 at 0.5 give 2.5, so 3 stay. The clamp keeps the result between 0 and a full
        // banner.
        const long keep = std::lround(count * (1. - fraction));
        const int kept = static_cast<int>(
                std::clamp<long>(keep, 0, std::max(0, eNumbers::soldiers_per_banner_i)));
        if(kept >= count) continue;
        eGameBoard* const board = b->getBoard();
        // Soldiers go one at a time because the board is told of each elite hoplite or horseman
        // separately, under the banner's own city. Other banner types shrink without a report.
        for(int i = count - kept; i > 0; i--) {
            b->setCount(std::max(0, b->count() - 1));
            b->update();
            if(!board) continue;
            if(b->type() == eBannerType::hoplite) board->eliteHopliteLost(b->cityId());
            else if(b->type() == eBannerType::horseman) board->eliteHorsemanLost(b->cityId());
        }
    }
    for(const auto& a : allies) {
        // Allies lose at most about a third, and the cast drops the fraction: strength 10 at a
        // fraction of 1 becomes 6.7 and is stored as 6.
        if(a) a->setArmyStrength(static_cast<int>(a->armyStrength() * (1. - 0.33 * fraction)));
    }
}

// Sums in floating point and rounds only once, so that small shares add up: 8 hoplites, an ally of
// strength 10 and one hero give 8 + 3.3 + 8 = 19.3, hence 19.
int forcesStrength(const eEnlistedForces& forces) {
    double sum = 0.;
    for(const auto& b : forces.banners) {
        if(!b) continue;
        const double mult =
                b->type() == eBannerType::horseman ? eNumbers::army_strength_horseman_mult_d : 1.;
        sum += b->count() * mult;
    }
    for(const auto& a : forces.allies) {
        if(a) sum += 0.33 * a->armyStrength();
    }
    sum += 8. * static_cast<double>(forces.heroes.size());
    if(forces.aresGoes) sum += 8.;
    return static_cast<int>(std::lround(sum));
}

void eEnlistedForces::write(eWriteStream& dst) const {
    // A banner that left its city's lists (emptied on the way) is not
    // saved, and reading would leave its reference out: it is left out
    // here already, so that what is read back writes the same bytes.
    std::vector<const eSoldierBanner*> saved;
    for(const auto& b : banners) {
        const eGameBoard* const board = b ? b->getBoard() : nullptr;
        if(board && board->savesSoldierBanner(b.get())) saved.push_back(b.get());
    }
    // The count is taken after the filtering, so it matches the references that follow; read
    // relies on this to find the heroes.
    dst.writeInt(static_cast<int32_t>(saved.size()));
    for(const eSoldierBanner* const b : saved) dst.writeSoldierBannerRef(b);
    dst.writeInt(static_cast<int32_t>(heroes.size()));
    for(const auto& h : heroes) {
        dst.writeInt(h.first);
        dst.writeInt(static_cast<int32_t>(h.second));
    }
    dst.writeInt(static_cast<int32_t>(allies.size()));
    for(const auto& a : allies) dst.writeWorldCityRef(a.get());
    dst.writeBool(aresGoes);
    // Written even when Ares stays home, so the layout does not depend on the flag.
    dst.writeInt(aresCity);
}

namespace {
// The owner of a part of the forces, where that part goes back to, must be
// a city of the board: checked once every city is read.
void requireBoardCity(eGameBoard* board, eReadStream& src, eCityId city, const char* part) {
    if(!board) return;
    // The fix-up keeps the stream's address and the bare part pointer, so both must outlive this
    // call; the callers pass string literals.
    src.addFixup([board, city, part, stream = &src]() {
        if(!board->boardCity(city)) {
            stream->fail(std::string("enlisted forces: ") + part + " of city " + std::to_string(city) +
                         ", not a city of the board");
        }
    });
}
} // namespace

void eEnlistedForces::read(eGameBoard* board, eReadStream& src) {
    banners.clear();
    heroes.clear();
    allies.clear();
    const int32_t n = src.readCount(4);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        // Banners are appended when their reference resolves, so the list can end up shorter than
        // n.
        src.readSoldierBannerRef(board, [this](const std::shared_ptr<eSoldierBanner>& b) {
            if(b) banners.push_back(b);
        });
    }
    const int32_t m = src.readCount(8);
    for(int32_t i = 0; i < m && !src.failed(); i++) {
        int32_t city = -1;
        int32_t type = -1;
        src.readInt(city);
        src.readInt(type);
        if(src.failed()) return;
        // Checked before the cast, so that no number outside the known range becomes an eHeroType.
        if(type < 0 || type > 7) {
            src.fail("enlisted forces: hero type " + std::to_string(type));
            return;
        }
        // A hero comes back to its city's hall.
        requireBoardCity(board, src, city, "hero");
        heroes.emplace_back(city, static_cast<eHeroType>(type));
    }
    const int32_t k = src.readCount(4);
    for(int32_t i = 0; i < k && !src.failed(); i++) {
        src.readWorldCityRef(board ? board->worldBoard() : nullptr,
                             [this](const std::shared_ptr<eWorldCity>& c) {
                                 allies.push_back(c);
                             });
    }
    src.readBool(aresGoes);
    src.readInt(aresCity);
    // Ares comes back to the sanctuary of the city that sent him.
    if(aresGoes && !src.failed()) requireBoardCity(board, src, aresCity, "Ares");
}
