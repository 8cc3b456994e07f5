// The board's answers about one city or player and the few changes it
// makes on their behalf.

#include <algorithm>
#include <optional>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/evectorhelpers.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/ebuildingmode.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/markers/ebanner.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "events/einvasionevent.h"

namespace {
// The tile of the first marker of the kind in the city's marker list, of
// that id when one is given (any id, -1 included, only matches itself).
eTile* serviceMarkerTile(const eGameBoard& board, eCityId cityId, int kind,
                         std::optional<int> id = std::nullopt) {
    eBoardCity* const city = board.boardCity(cityId);
    if(!city) return nullptr;
    // The scan stops at the first match in the list's order, so where two markers share kind and
    // id, the later one is not reached.
    for(eBanner* const m : city->markers()) {
        if(m->type() != kind) continue;
        if(id && m->id() != *id) continue;
        return m->tile();
    }
    return nullptr;
}

// One elite house of the city, chosen at random, pays for a fallen soldier.
void serviceEliteSoldierLost(eGameBoard& board, eCityId cityId, bool horseman) {
    // With no such city or no elite housing this gives null. The cast below turns null into null,
    // so one test covers both cases and the loss is then charged to nobody.
    eBuilding* const b = board.randomCityBuilding(cityId, [](eBuilding* b) {
        return b->type() == eBuildingType::eliteHousing;
    });
    auto* const house = dynamic_cast<eEliteHousing*>(b);
    if(!house) return;
    const int r = house->people();
    // Up to four people leave: 10 become 6, while 3 become 0. A count of zero or less is left as
    // it stands, because the inner max makes the amount taken 0.
    house->setPeople(r - std::min(std::max(r, 0), 4));
    house->setArms(std::max(0, house->arms() - 1));
    if(horseman) house->setHorses(std::max(0, house->horses() - 1));
    // Comes last, once people, arms and horses hold their reduced values.
    house->updateLevel();
}
}

double eGameBoard::taxRate(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return 1.;
    static const double rates[7] = {0.0, 0.07, 0.03, 0.09, 0.11, 0.15, 0.2};
    // A level outside 0 to 6 is pulled to the nearer end, which keeps the index inside the seven
    // entries; a level of 9 reads the last one.
    const int level = std::clamp(city->taxLevel(), 0, 6);
    return rates[level];
}

bool eGameBoard::cityHasBuilding(eCityId cityId, eBuildingType type) const {
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return false;
    const auto& list = city->buildings();
    return std::any_of(list.begin(), list.end(),
                       [type](const eBuilding* b) { return b->type() == type; });
}

// Each home building gives eight places and each animal of the matching kind takes one, so 2
// dairies and 5 goats leave 11. Nothing holds the result at zero: 1 dairy with 10 goats gives -2,
// so callers should test for a positive number rather than for non-zero. Types other than the
// three animals give 0.
int eGameBoard::freeAnimalSlots(eCityId cityId, eBuildingType animalType) const {
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return 0;
    eBuildingType home;
    switch(animalType) {
    case eBuildingType::goat: home = eBuildingType::dairy; break;
    case eBuildingType::sheep: home = eBuildingType::cardingShed; break;
    case eBuildingType::cattle: home = eBuildingType::corral; break;
    default: return 0;
    }
    return 8 * city->countBuildingsMatching(home) - city->countBuildingsMatching(animalType);
}

eBuilding* eGameBoard::randomCityBuilding(eCityId cityId,
                                          const std::function<bool(eBuilding*)>& predicate) const {
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return nullptr;
    // A copy, so the shuffle leaves the city's own list in its order.
    auto list = city->buildings();
    randomShuffle(list);
    for(eBuilding* const b : list) {
        // The first match after the shuffle is the random pick, which saves counting the matches
        // beforehand. An empty predicate accepts the first building, and it has to be tested first
        // because calling an empty std::function throws.
        if(!predicate || predicate(b)) return b;
    }
    return nullptr;
}

// Adds up, for each monument, the space left for the five materials and picks the largest sum. The
// return value is that sum and b is the monument it belongs to.
int eGameBoard::neediestMonument(eCityId cityId, eBuilding*& b) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return 0;
    static const eResourceType materials[] = {eResourceType::wood, eResourceType::marble,
                                              eResourceType::sculpture, eResourceType::orichalc,
                                              eResourceType::blackMarble};
    int best = 0;
    eBuilding* bestMonument = nullptr;
    for(eBuilding* const m : city->monuments()) {
        const auto* const r = dynamic_cast<const eBuildingWithResource*>(m);
        if(!r) continue;
        int need = 0;
        for(const auto material : materials) need += r->spaceLeft(material);
        // Strictly greater, from a start of 0: a monument that needs nothing is not chosen, and on
        // a tie the earlier one stays. Needs of 12, 30 and 30 pick the second monument.
        if(need > best) {
            best = need;
            bestMonument = m;
        }
    }
    // Written even when nothing was found, so for an existing city a return of 0 comes with a null
    // b.
    b = bestMonument;
    return best;
}

std::vector<eBuilding*> eGameBoard::agorasOf(eCityId cityId) const {
    std::vector<eBuilding*> result;
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return result;
    for(eBuilding* const b : city->allBuildings()) {
        // Tests the class and not type(), so every building derived from eAgoraBase is taken,
        // whatever its type value.
        if(dynamic_cast<eAgoraBase*>(b)) result.push_back(b);
    }
    return result;
}

int eGameBoard::roomiestStorage(eCityId cityId, eBuilding*& b) const {
    // Cleared before the city is looked up, so each path that returns 0 leaves b null.
    b = nullptr;
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return 0;
    int best = 0;
    for(eStorageBuilding* const s : city->storages()) {
        int room = 0;
        for(const eResourceType r : {eResourceType::wood, eResourceType::marble,
                                     eResourceType::sculpture, eResourceType::blackMarble,
                                     eResourceType::orichalc}) {
            room += s->spaceLeft(r);
        }
        // A storage with no room for these five goods does not pass, since best starts at 0; of
        // two equally roomy storages the first is kept.
        if(room <= best) continue;
        best = room;
        b = s;
    }
    return best;
}

bool eGameBoard::cityIsAtlantean(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city && city->atlantean();
}

bool eGameBoard::cityHasInvasions(eCityId cityId) const {
    eBoardCity* const city = boardCity(cityId);
    return city && !city->invasionHandlers().empty();
}

bool eGameBoard::isProductionStopped(eCityId cityId, eResourceType good) const {
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return false;
    const auto& stopped = city->stoppedGoods();
    return std::find(stopped.begin(), stopped.end(), good) != stopped.end();
}

bool eGameBoard::cityHasFlag(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city && city->stadium();
}

int eGameBoard::cityHouseFlagShare(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->smallHouseFlagShare() : 0;
}

int eGameBoard::cityHouseAverageA(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->houseAverageA() : 0;
}

int eGameBoard::cityHouseAverage(eCityId cityId) const {
    const eBoardCity* const city = boardCity(cityId);
    return city ? city->houseAverageB() : 0;
}

// ---- availability ----

bool eGameBoard::isBuildingAvailable(eCityId cityId, eBuildingMode mode) const {
    // A query: it does not call the available-buildings callback, whose
    // handler asks this again.
    const eBoardCity* const city = boardCity(cityId);
    if(!city) return false;
    const eBuildingType type = buildingTypeOfMode(mode);
    const int subKind = buildingSubKindOfMode(mode);
    const bool atlantean = city->atlantean();
    // The two vendor rules depend on the kind of city and come before its own availability table.
    // Allowing a horse vendor in an Atlantean city, or a chariot building in any other, therefore
    // does not make it available here.
    if(type == eBuildingType::horseVendor && atlantean) return false;
    if((type == eBuildingType::chariotVendor || type == eBuildingType::chariotFactory) &&
       !atlantean) {
        return false;
    }
    return city->available().isAvailable(type, subKind);
}

void eGameBoard::buildingBuilt(eCityId cityId, eBuildingType type, int subKind) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    city->available().setBuilt(type, subKind);
    // Called after the table has changed, so a handler that asks isBuildingAvailable sees the new
    // state. The callback is optional and is tested before the call.
    if(mAvailableBuildingsChanged) mAvailableBuildingsChanged();
}

void eGameBoard::buildingDestroyed(eCityId cityId, eBuildingType type) {
    // Once the board is no longer alive, a destroyed building touches neither the city nor the
    // callback.
    if(!mAlive) return;
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    auto& available = city->available();
    const int t = static_cast<int>(type);
    // Types 127 to 190 are looked up through their pyramid entry and the rest through stateOf. The
    // bounds are raw enum values, so renumbering eBuildingType means changing them too.
    if(t >= 127 && t <= 190) {
        if(auto* const entry = available.pyramidEntryOf(type)) entry->state = 1;
    } else if(int* const state = available.stateOf(type)) {
        // Only state 2 goes back to 1; any other state survives the loss of a building. A pyramid
        // entry above is set to 1 whatever it held.
        if(*state == 2) *state = 1;
    }
    if(mAvailableBuildingsChanged) mAvailableBuildingsChanged();
}

void eGameBoard::allowBuilding(eCityId cityId, eBuildingType type, int subKind) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    city->available().allow(type, subKind);
    if(mAvailableBuildingsChanged) mAvailableBuildingsChanged();
}

// ---- markers ----

eTile* eGameBoard::entryPointTile(eCityId cityId) const {
    return serviceMarkerTile(*this, cityId, 3);
}

eTile* eGameBoard::exitPointTile(eCityId cityId) const {
    return serviceMarkerTile(*this, cityId, 4);
}

eTile* eGameBoard::riverEntryTile(eCityId cityId) const {
    return serviceMarkerTile(*this, cityId, 11);
}

eTile* eGameBoard::riverExitTile(eCityId cityId) const {
    // An id is passed here, so a marker of kind 12 counts only when its own id is -1.
    return serviceMarkerTile(*this, cityId, 12, -1);
}

eTile* eGameBoard::monsterPointTile(eCityId cityId, int id) const {
    return serviceMarkerTile(*this, cityId, 5, id);
}

eTile* eGameBoard::disasterPointTile(eCityId cityId, int id) const {
    return serviceMarkerTile(*this, cityId, 6, id);
}

eTile* eGameBoard::landslidePointTile(eCityId cityId, int id) const {
    return serviceMarkerTile(*this, cityId, 13, id);
}

eTile* eGameBoard::invasionPointTile(eCityId cityId, int id) const {
    // The id decides the marker kind but is not shifted: id 7 looks for kind 2 with id 7, and id 8
    // for kind 8 with id 8.
    return serviceMarkerTile(*this, cityId, id < 8 ? 2 : 8, id);
}

// Gives the marker itself rather than its tile, and both kind and id must match.
eBanner* eGameBoard::bannerOfKind(eCityId cityId, int kind, int id) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return nullptr;
    for(eBanner* const m : city->markers()) {
        if(m->type() == kind && m->id() == id) return m;
    }
    return nullptr;
}

// ---- players ----

int eGameBoard::playerDrachmas(int playerId) const {
    const eBoardPlayer* const p = boardPlayer(playerId);
    return p ? p->treasury() : 0;
}

void eGameBoard::addPlayerDrachmas(int playerId, int amount, int category) {
    if(eBoardPlayer* const p = boardPlayer(playerId)) p->addDrachmas(amount, category);
}

namespace {
// Puts the event last in a list of the player owning its city.
void serviceAddPlayerEvent(eGameBoard& board, eGameEvent* event,
                           std::vector<eGameEvent*>& (eBoardPlayer::*list)()) {
    if(!event) return;
    // The event names only a city, so the player is found through that city's owner, and the event
    // needs its city set before it is added.
    eBoardPlayer* const p = board.boardPlayer(playerOfCity(&board, event->cityId()));
    if(!p) return;
    auto& events = (p->*list)();
    // Taking the event out first keeps it from standing in the list twice. Adding A again to A, B,
    // C gives B, C, A.
    eraseFirst(events, event);
    events.push_back(event);
    if(const auto& changed = board.requestsChanged()) changed();
}
}

void eGameBoard::addGodQuest(eGameEvent* event) {
    serviceAddPlayerEvent(*this, event, &eBoardPlayer::godQuestEvents);
}

void eGameBoard::addRequestEvent(eGameEvent* event) {
    serviceAddPlayerEvent(*this, event, &eBoardPlayer::receivedRequests);
}

namespace {
// Takes the event out of a list of the player owning its city.
void serviceRemovePlayerEvent(eGameBoard& board, eGameEvent* event,
                              std::vector<eGameEvent*>& (eBoardPlayer::*list)()) {
    if(!event) return;
    // The owner is looked up at the time of removal, not remembered from when the event was added.
    eBoardPlayer* const p = board.boardPlayer(playerOfCity(&board, event->cityId()));
    if(!p) return;
    eraseFirst((p->*list)(), event);
    // Runs whether or not the event was found in the list.
    if(const auto& changed = board.requestsChanged()) changed();
}
}

void eGameBoard::removeGodQuest(eGameEvent* event) {
    serviceRemovePlayerEvent(*this, event, &eBoardPlayer::godQuestEvents);
}

void eGameBoard::removeRequestEvent(eGameEvent* event) {
    serviceRemovePlayerEvent(*this, event, &eBoardPlayer::receivedRequests);
}

void eGameBoard::removeTroopsRequest(eGameEvent* event) {
    serviceRemovePlayerEvent(*this, event, &eBoardPlayer::troopsRequests);
}

std::vector<eGameEvent*> eGameBoard::playerConquestEvents(int playerId) const {
    eBoardPlayer* const p = boardPlayer(playerId);
    if(!p) return {};
    // Returned by value, so the caller can walk the result while the player's own list changes.
    return p->conquestEvents();
}

// ---- military ----

void eGameBoard::eliteHopliteLost(eCityId cityId) {
    serviceEliteSoldierLost(*this, cityId, false);
}

void eGameBoard::eliteHorsemanLost(eCityId cityId) {
    serviceEliteSoldierLost(*this, cityId, true);
}

int eGameBoard::playerArmyStrength(int playerId) const {
    // Summed as a double and cut to a whole number only at the end, so fractions from several
    // banners add up. With a horseman factor of 1.5, 3 horsemen and 2 hoplites make 6.5, returned
    // as 6.
    double strength = 0.;
    for(const eCityId id : cityIdsOfPlayer(playerId)) {
        eBoardCity* const city = boardCity(id);
        if(!city) continue;
        for(const auto& b : city->ownBanners()) {
            const bool horsemen = b->type() == eBannerType::horseman;
            const double f = horsemen ? eNumbers::army_strength_horseman_mult_d : 1.;
            strength += f * b->count();
        }
    }
    return static_cast<int>(strength);
}

// Collects from two sources: banners and heroes from the player's cities on the board, then allies
// from the world's cities. Without a world board the first part is still returned.
eEnlistedForces eGameBoard::availableForces(int playerId) const {
    eEnlistedForces forces;
    const auto ids = cityIdsOfPlayer(playerId);
    for(const eCityId id : ids) {
        eBoardCity* const city = boardCity(id);
        if(!city) continue;
        for(const auto& b : city->banners()) {
            if(b->count() <= 0) continue;
            using enum eSoldierBannerType;
            const eSoldierBannerType t = b->type();
            // Only these four kinds can be enlisted; banners of other kinds are passed over, as
            // are those with no soldiers left.
            if(t == hoplite || t == horseman || t == amazon || t == aresWarrior) {
                forces.banners.push_back(b);
            }
        }
        for(eBuilding* const h : city->herosHalls()) {
            const auto* const hall = dynamic_cast<const eHerosHall*>(h);
            // A hall counts only in state 2. The hero is stored together with the city it comes
            // from.
            if(hall && hall->state() == 2) forces.heroes.emplace_back(id, hall->heroType());
        }
    }
    if(!mWorldBoard) return forces;
    for(const auto& wc : mWorldBoard->cities()) {
        if(!wc || !wc->active()) continue;
        // The player's own cities on the board have already given their banners and heroes above,
        // so they are not listed again as allies.
        if(wc->isOnBoard() &&
           std::find(ids.begin(), ids.end(), wc->cityId()) != ids.end()) {
            continue;
        }
        const bool colony = wc->type() == eWorldCityType::colony;
        const bool friendly = wc->type() == eWorldCityType::foreignCity &&
                              (wc->relationship() == eWorldCityRelationship::vassal ||
                               wc->relationship() == eWorldCityRelationship::ally);
        if(!colony && !friendly) continue;
        const auto& attitudes = wc->attitudes();
        const auto it = attitudes.find(playerId);
        // An attitude of exactly 50 is refused and 50.5 is accepted. A city with no entry for this
        // player is accepted as well. Using find keeps the question from adding an entry.
        if(it != attitudes.end() && it->second <= 50.) continue;
        forces.allies.push_back(wc);
    }
    return forces;
}

// Returns the first fitting event in the list's order, which need not be the one with the nearest
// date.
eInvasionEvent* eGameBoard::imminentInvasion(eCityId cityId) const {
    for(eInvasionEvent* const e : mInvasionEvents) {
        if(e->cityId() != cityId) continue;
        // An event without a landing point of its own counts only if the city has the marker for
        // its index; invasionPointTile returns null otherwise.
        const bool landing = e->hasLandingPoint() ||
                             invasionPointTile(cityId, e->invasionPointIndex());
        if(!landing) continue;
        // The limit is exclusive: 119 days count as imminent, 120 do not.
        if(e->date().daysBetween(mDate) < 120) return e;
    }
    return nullptr;
}

// ---- whole board ----

void eGameBoard::eraseAllBuildings() {
    for(const auto& c : mCities) {
        // A copy, so the loop is not disturbed if erasing a building changes the city's list.
        const auto buildings = c->buildings();
        for(eBuilding* const b : buildings) {
            const int t = static_cast<int>(b->type());
            // Types 41 to 48 stay on the board. These too are raw enum values that must follow any
            // renumbering.
            if(t >= 41 && t <= 48) continue;
            b->erase();
        }
    }
}

void eGameBoard::rebuildCityPlans() {
    for(const auto& c : mCities) c->rebuildPlanFromBuildings();
}
