/*
 * Keeps one city's tiles, buildings, stores, treasury access and workforce, along with lists and
 * counters derived from them. Registering a building sorts it into lists by type number and gives
 * a holder of goods a goods entry; unregistering takes these back and may queue the building for
 * its district again. Tile lists are caches, rebuilt at the next request after a changed flag is
 * set. Employers add their jobs to sector totals, and a change in jobs or stopped goods leads to
 * distributeWorkforce, which shares workers by sector and then by building.
 */
#include "board/eboardcity.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "app/enumbers.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/erandom.h"
#include "board/ethreadboard.h"
#include "board/ethreadbuilding.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "buildings/markers/ebanner.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/culture/ehippodrome.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/soldiers/einvasionhandler.h"
#include "buildings/markers/espawner.h"
#include "buildings/storage/estoragebuilding.h"
#include "campaign/eworldboard.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"

namespace {
// Types kept out of the city's list of real buildings: no building, roads,
// agora spaces, walls, gatehouses, palace tiles, bridges, parks, avenues,
// columns, commemoratives, god monuments and decorations, temple tiles,
// ruins and placeholders.
bool excludedFromBuildings(int t) {
    if(t == -1 || t == 1 || t == 41 || t == 57 || t == 59) return true;
    if(t == 69 || t == 70 || t == 78 || t == 111 || t == 112 || t == 113 ||
       t == 123 || t == 124) {
        return true;
    }
    // Some of these types still get a list of their own in registerBuilding: 82 and 90-93 go to
    // mDecorations.
    return t >= 71 && t <= 95;
}

bool isProducerType(int t) {
    if(t >= 24 && t <= 37) return true;
    if(t == 49 || t == 50) return true;
    if(t >= 52 && t <= 55) return true;
    if(t >= 61 && t <= 64) return true;
    return t == 125 || t == 126;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool hasType(eResourceType mask, eResourceType type) {
    return (mask & type) != 0;
}
}

// mFoodRecord gets the address of mPopulation, not its value, so foodSupply sees the population as
// it is when called.
eBoardCity::eBoardCity(eCityId id, eGameBoard* board)
    : mBoard(board), mId(id), mRootEvents(id, board), mPlan(id),
      mFoodRecord{&mPopulation, this, board}, mWorkforce(&mPopulation, this, board),
      mSectors(&mWorkforce) {
    // One stock line and one transit count for each of the bits 0 to 19; i = 3 gives the type with
    // value 8. recountResources updates these lines and adds none.
    for(int i = 0; i < 20; i++) {
        const eResourceType type(1 << i);
        mStock.push_back({type, 0});
        mGoodsInTransit[type] = 0;
    }
}

eBoardCity::~eBoardCity() {
    // The city owns its invasion handlers; each leaves the list as it goes.
    const auto handlers = std::move(mInvasionHandlers);
    mInvasionHandlers.clear();
    // Walks the list that was moved out, because deleting a handler changes the city's own list
    // and would upset a loop over it.
    for(eInvasionHandler* const h : handlers) delete h;
    // Root events go first, then the forces abroad.
    mRootEvents.clear();
    mForcesAbroad.clear();
}

void eBoardCity::clearTiles() {
    mTiles.clear();
    // The city's ground changes: every stalled cart looks again.
    mCartWork.changedEverywhere();
    mBounds = {0, 0, 0, 0};
}

void eBoardCity::collectTile(eTile* tile) {
    if(!tile || tile->cityId() != mId) return;
    collectTileAt(tile, tile->column(), tile->row());
}

// Grows the bounding rectangle, whose far edges are exclusive. A first tile at (5, 7) gives {5, 7,
// 1, 1}; adding (3, 9) gives edges 3, 7, 6 and 10, so {3, 7, 3, 3}. The same tile given twice is
// listed twice.
void eBoardCity::collectTileAt(eTile* tile, int c, int r) {
    if(mTiles.empty()) {
        mBounds = {c, r, 1, 1};
    } else {
        const int x0 = std::min(mBounds.x, c);
        const int y0 = std::min(mBounds.y, r);
        const int x1 = std::max(mBounds.x + mBounds.w, c + 1);
        const int y1 = std::max(mBounds.y + mBounds.h, r + 1);
        mBounds = {x0, y0, x1 - x0, y1 - y0};
    }
    mTiles.push_back(tile);
}

eTile* eBoardCity::randomTile() const {
    // Without tiles there is nothing to draw from, and no random number is used up.
    if(mTiles.empty()) return nullptr;
    return mTiles[randomBelow(static_cast<uint32_t>(mTiles.size()))];
}

void eBoardCity::rollTaxYear() {
    // This year's sums must be copied before they are cleared, or last year's would be lost.
    mTaxesLastYear = mTaxesThisYear;
    mTaxesThisYear = 0;
    mTaxpayersLastYear = mTaxpayersThisYear;
    mTaxpayersThisYear = 0;
}

int eBoardCity::countFor(int key, int subKey) {
    // Asking for an unknown key adds an empty inner map, but an unknown subKey adds nothing and
    // counts as 0.
    auto& inner = mCounts[key];
    const auto it = inner.find(subKey);
    if(it == inner.end()) return 0;
    return it->second;
}

eBuilding* eBoardCity::sanctuaryOf(int god) const {
    for(eBuilding* const s : mSanctuaries) {
        const int t = static_cast<int>(s->type());
        // Type 102 gives god 6. A listed building outside 96-109 counts as god 0, and the first
        // match in list order is returned.
        const int g = (t >= 96 && t <= 109) ? t - 96 : 0;
        if(g == god) return s;
    }
    return nullptr;
}

void eBoardCity::addStorage(eStorageBuilding* s) {
    if(!s) return;
    mStorages.push_back(s);
}

void eBoardCity::removeStorage(eStorageBuilding* s) {
    eraseFirst(mStorages, s);
}

void eBoardCity::addTradePost(eTradePost* p) {
    if(!p) return;
    mTradePosts.push_back(p);
}

void eBoardCity::removeTradePost(eTradePost* p) {
    eraseFirst(mTradePosts, p);
}

// The tests run in order and the first match decides. 0 means that the type belongs to none of
// these groups.
int eBoardCity::copyGroupOf(int t) {
    if(t == 2 || t == 3) return eThreadBoard::housesGroup;
    if(t >= 21 && t <= 23) return eThreadBoard::resourceBuildingsGroup;
    if(isProducerType(t)) return eThreadBoard::producersGroup;
    if((t >= 110 && t <= 114) || (t >= 181 && t <= 190)) return eThreadBoard::templePartsGroup;
    return 0;
}

void eBoardCity::registerBuilding(eBuilding* b) {
    if(!b) return;
    // The district at the time of registration is what noteUnregistered later uses to find the
    // building in the plan.
    b->setDistrictId(mCurrentDistrict);
    mAllBuildings.add(b);
    mBuildingChanges++;
    const int t = static_cast<int>(b->type());
    // Being left out here does not keep a type out of the lists below: 111 is excluded but still
    // goes to mTempleParts.
    if(!excludedFromBuildings(t)) mBuildings.add(b);
    if(eThreadBuilding::holdsGoodsType(b->type())) {
        int entry = static_cast<int>(mGoodsEntries.size());
        // Slots are reused and not erased, so the numbers held by other buildings stay right. With
        // five slots and slot 2 free, the building gets 2; with none free, it gets the new slot 5.
        if(mFreeGoodsEntries.empty()) {
            mGoodsEntries.emplace_back();
        } else {
            entry = mFreeGoodsEntries.back();
            mFreeGoodsEntries.pop_back();
        }
        // A fresh entry, so nothing of the summary made for an earlier holder remains.
        mGoodsEntries[static_cast<size_t>(entry)] = eGoodsEntry{b};
        b->setGoodsEntry(entry);
    }
    if(t == 1) {
        mRoadChanges++;
    } else if(t >= 18 && t <= 20) {
        mAnimalBuildings.push_back(b);
        // Makes the next call of pastureTiles rebuild its list.
        mAnimalBuildingsChanged = true;
    } else if(t == 82 || (t >= 90 && t <= 93)) {
        mDecorations.push_back(b);
    } else {
        switch(copyGroupOf(t)) {
        case eThreadBoard::housesGroup: mHouses.push_back(b); break;
        case eThreadBoard::resourceBuildingsGroup: mResourceBuildings.push_back(b); break;
        case eThreadBoard::producersGroup: mProducers.push_back(b); break;
        case eThreadBoard::templePartsGroup: mTempleParts.push_back(b); break;
        default: break;
        }
    }
    if(t == 76 || t == 77) mCommemoratives.push_back(b);
}

void eBoardCity::noteUnregistered(eBuilding* b) {
    const int district = b->districtId();
    // Outside the editor, a building that stood in a planned district is put back in the plan's
    // pending list. The editor is left out, so removing a building there queues nothing.
    if(mBoard && !mBoard->editorMode() && district != -1) {
        // A district the plan does not hold queues nothing.
        auto& districts = mPlan.districts();
        if(district >= 0 && district < static_cast<int>(districts.size())) {
            for(const auto& planned : districts[district].buildings) {
                // The planned building is recognised by its exact rectangle alone, and the first
                // match is used.
                if(!sameRect(planned.rect, b->tileRect())) continue;
                mPlan.addPending(district, planned);
                break;
            }
        }
    }
    if(static_cast<int>(b->type()) == 1) mRoadChanges++;
    mBuildingChanges++;
    const int entry = b->goodsEntry();
    // The slot is freed only if it still belongs to this building. As the building's number is
    // then set to -1, a second call cannot put the slot in the free list twice.
    if(entry >= 0 && static_cast<size_t>(entry) < mGoodsEntries.size() &&
       mGoodsEntries[static_cast<size_t>(entry)].building == b) {
        mGoodsEntries[static_cast<size_t>(entry)] = eGoodsEntry{};
        mFreeGoodsEntries.push_back(entry);
        b->setGoodsEntry(-1);
    }
}

void eBoardCity::goodsRecordChanged(const eBuilding* b) {
    const int entry = b ? b->goodsEntry() : -1;
    if(entry < 0 || static_cast<size_t>(entry) >= mGoodsEntries.size()) return;
    eGoodsEntry& e = mGoodsEntries[static_cast<size_t>(entry)];
    // Marks the summary as out of date without computing a new one. The owner test keeps a stale
    // number from touching another building's entry.
    if(e.building == b) e.known = false;
}

// Needs an entry with a building that has a copy record, as both are dereferenced. Goods with a
// count above zero can be fetched; goods accepted but not being emptied can be delivered. With
// accepted bits 0111 and empty bits 0010, delivered becomes 0101.
void eBoardCity::summariseGoods(eGoodsEntry& e) {
    const eThreadBuilding& r = *e.building->copyRecord();
    uint32_t held = 0;
    for(int i = 0; i < r.slotCount(); i++) {
        const auto s = r.slot(i);
        if(s.count > 0) held |= static_cast<uint32_t>(s.type.value());
    }
    e.fetched = held;
    e.delivered = static_cast<uint32_t>(r.acceptedMask()) & ~static_cast<uint32_t>(r.emptyMask());
    e.known = true;
}

// Both ways of unregistering pass their own erase function, so a new building list needs adding
// just here. The function must tell whether it removed something, which is used for the animal
// buildings.
template <typename Erase>
bool eBoardCity::eraseFromLists(const Erase& erase) {
    erase(mProducers);
    erase(mHouses);
    erase(mDecorations);
    erase(mCommemoratives);
    erase(mResourceBuildings);
    erase(mTempleParts);
    const bool animal = erase(mAnimalBuildings);
    if(animal) mAnimalBuildingsChanged = true;
    // A building that is gone must not stay reachable from the city.
    erase(mSanctuaries);
    erase(mMonuments);
    erase(mHerosHalls);
    return animal;
}

// Takes the building out of the lists without deleting it. It must still be a live object, since
// its type is read after the removal.
bool eBoardCity::unregisterBuilding(eBuilding* b) {
    if(!b) return false;
    noteUnregistered(b);
    mAllBuildings.remove(b);
    mBuildings.remove(b);
    eraseFromLists([b](auto& list) { return eraseFirst(list, b); });
    // Comes after the removal so that the rebuild no longer finds this building in the lists.
    if(static_cast<int>(b->type()) == 191) rebuildHippodromes();
    return true;
}

// Gives the same result as single calls, but goes through each list once for the whole group and
// rebuilds the hippodromes at most once.
void eBoardCity::unregisterBuildings(const std::vector<eBuilding*>& buildings) {
    std::unordered_set<const eBuilding*> gone;
    bool hippodrome = false;
    for(eBuilding* const b : buildings) {
        // A null or repeated pointer is passed over, so the counters and the plan's pending list
        // see each building once.
        if(!b || !gone.insert(b).second) continue;
        noteUnregistered(b);
        if(static_cast<int>(b->type()) == 191) hippodrome = true;
    }
    if(gone.empty()) return;
    const auto isGone = [&gone](const auto& b) { return gone.count(b) > 0; };
    std::erase_if(mAllBuildings.list(), isGone);
    std::erase_if(mBuildings.list(), isGone);
    eraseFromLists([&isGone](auto& list) { return std::erase_if(list, isGone) > 0; });
    if(hippodrome) rebuildHippodromes();
}

std::vector<eBuilding*> eBoardCity::buildingsMatching(const eBuildingPredicate& pred) const {
    std::vector<eBuilding*> result;
    for(eBuilding* const b : mBuildings.list()) {
        if(pred(b)) result.push_back(b);
    }
    return result;
}

// Searches mBuildings, so a type left out at registration, such as 1, gives an empty result.
// countBuildingsMatching has the same limit.
std::vector<eBuilding*> eBoardCity::buildingsOfType(eBuildingType type) const {
    return buildingsMatching([type](eBuilding* b) { return b->type() == type; });
}

int eBoardCity::countBuildingsMatching(eBuildingType type) const {
    return static_cast<int>(std::count_if(mBuildings.list().begin(), mBuildings.list().end(),
                                          [type](eBuilding* b) { return b->type() == type; }));
}

const std::vector<eTile*>& eBoardCity::resourceTiles() {
    if(mResourceTilesChanged) {
        mResourceTilesChanged = false;
        mResourceTiles.clear();
        // One of these bits is enough. Tiles with fish or urchins are taken whatever their
        // terrain. Bits 16 and 32 are the ones forestTiles uses alone.
        const int mask = 16 | 32 | 128 | 256 | 1024 | 4096 | 8192;
        for(eTile* const t : mTiles) {
            if(t->fish() || t->urchin() || (static_cast<int>(t->terrain()) & mask)) {
                mResourceTiles.push_back(t);
            }
        }
    }
    return mResourceTiles;
}

const std::vector<eTile*>& eBoardCity::forestTiles() {
    if(mForestTilesChanged) {
        mForestTilesChanged = false;
        mForestTiles.clear();
        const int mask = 16 | 32;
        for(eTile* const t : mTiles) {
            if(static_cast<int>(t->terrain()) & mask) mForestTiles.push_back(t);
        }
    }
    return mForestTiles;
}

namespace {
// Appends every tile of the city within r of (x, y) not yet in the list.
void collectAround(std::vector<eTile*>& list, eGameBoard* board, eCityId cityId,
                   int x, int y, int r) {
    // Covers a square of side 2r + 1, so r = 2 looks at 25 positions. Positions without a tile and
    // tiles of other cities are skipped.
    for(int dx = -r; dx <= r; dx++) {
        for(int dy = -r; dy <= r; dy++) {
            eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!t || t->cityId() != cityId) continue;
            // Squares around neighbouring buildings overlap, so a tile may already be there. The
            // search is linear, which makes a rebuild slow for long lists.
            if(std::find(list.begin(), list.end(), t) != list.end()) continue;
            list.push_back(t);
        }
    }
}
}

const std::vector<eTile*>& eBoardCity::pastureTiles() {
    if(!mAnimalBuildingsChanged) return mPastureTileCache;
    mPastureTileCache.clear();
    const int r = eNumbers::animal_move_range_i + 2;
    for(eBuilding* const b : mAnimalBuildings) {
        const eTile* const t = b->centreTile();
        // Without a centre tile, the position of the building's rectangle is used instead.
        const int x = t ? t->x() : b->tileRect().x;
        const int y = t ? t->y() : b->tileRect().y;
        collectAround(mPastureTileCache, mBoard, mId, x, y, r);
    }
    mAnimalBuildingsChanged = false;
    // The version rises with a rebuild, so a user of the list can tell that it has changed.
    mPastureTilesVersion++;
    return mPastureTileCache;
}

const std::vector<eTile*>& eBoardCity::spawnerTiles() {
    if(!mSpawnerTilesChanged) return mSpawnerTileCache;
    mSpawnerTileCache.clear();
    const int r = eNumbers::animal_move_range_i + 2;
    for(eSpawner* const s : mSpawners) {
        // Spawners of type 2 and above add no tiles, nor does a spawner without a tile.
        if(s->type() >= 2 || !s->tile()) continue;
        collectAround(mSpawnerTileCache, mBoard, mId, s->tile()->x(), s->tile()->y(), r);
    }
    mSpawnerTilesChanged = false;
    mSpawnerTilesVersion++;
    return mSpawnerTileCache;
}

// Banners of the own army go into both lists, invader and foreign ones into neither, and other
// kinds into mBanners alone. A null banner or one of another city is ignored.
void eBoardCity::registerBanner(const std::shared_ptr<eSoldierBanner>& banner) {
    if(!banner || banner->cityId() != mId) return;
    const eSoldierBannerType type = banner->type();
    if(isOwnArmyBannerType(type)) {
        mOwnBanners.push_back(banner);
        mBanners.push_back(banner);
    } else if(type != eSoldierBannerType::invader && type != eSoldierBannerType::foreign) {
        mBanners.push_back(banner);
    }
}

void eBoardCity::endPlague(const std::shared_ptr<ePlague>& plague) {
    if(!plague) return;
    // The houses are unmarked before the plague's list is cleared, since that list is how they are
    // found.
    for(eSmallHouse* const h : plague->houses()) {
        if(h) h->setPlague(false);
    }
    plague->houses().clear();
    eraseFirst(mPlagues, plague);
}

double eBoardCity::houseShareFactor(int kind) const {
    double x = 0;
    switch(kind) {
    case 0: x = mCultureShareA; break;
    case 1: x = mCultureShareC; break;
    case 2: x = mCultureShareB; break;
    case 3: x = mCultureShareAverage; break;
    default: x = 0; break;
    }
    double f;
    if(mPopulation < 250) f = 0.125;
    else if(mPopulation < 500) f = 0.25;
    else if(mPopulation < 1000) f = 0.375;
    else f = 0.5;
    // The threshold depends on population. Below 250 residents, x = 100 gives 12.5 and so 0; from
    // 1000 on, x = 30 is enough. With 600 residents and x = 80, the product is 30, and the result
    // is 0.375 * 0.8 * 0.8 = 0.24.
    if(x * f < 15) return 0;
    const double s = x / 100;
    return f * s * s;
}

void eBoardCity::allow(eBuildingType type, int subKind) {
    mAvailable.allow(type, subKind);
    // The first call fetches the callback, which is run only if one is set.
    if(mBoard && mBoard->availableBuildingsChanged()) mBoard->availableBuildingsChanged()();
}

int playerOfCity(const eGameBoard* board, eCityId cityId) {
    // The ids -1 and -2 are passed through as the player number and not looked up. Without a world
    // board the answer is -1.
    if(cityId == -1 || cityId == -2) return cityId;
    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    if(!world) return -1;
    return world->cityPlayer(cityId);
}

int eBoardCity::ownerPlayer() const {
    return playerOfCity(mBoard, mId);
}

eBoardPlayer* eBoardCity::ownerBoardPlayer() const {
    if(!mBoard) return nullptr;
    return mBoard->boardPlayer(ownerPlayer());
}

// ---- stock and resources ----

void eBoardCity::recountResources() {
    // takeResource and addResource do not change these counts, so a recount is needed before
    // resourceCount shows their effect.
    for(auto& e : mStock) {
        int c = 0;
        for(const eStorageBuilding* const s : mStorages) c += s->count(e.type);
        e.count = c;
    }
}

int eBoardCity::resourceCount(eResourceType mask) const {
    // The treasury is read when the mask is exactly drachmas. Otherwise the mask may join several
    // goods, and their counts are added up.
    if(mask == eResourceType::drachmas) {
        const eBoardPlayer* const p = ownerBoardPlayer();
        return p ? p->treasury() : 0;
    }
    int c = 0;
    for(const auto& e : mStock) {
        if(hasType(mask, e.type)) c += e.count;
    }
    return c;
}

void eBoardCity::changeTreasury(int amount, int category) {
    eBoardPlayer* const p = ownerBoardPlayer();
    if(!p) return;
    // The player books an expense as the positive sum of negative changes.
    p->addDrachmas(amount, category);
}

eCartWorkMap& eBoardCity::cartWork() {
    const int columns = mBoard ? mBoard->width() : 0;
    const int rows = mBoard ? mBoard->height() : 0;
    // The map is resized when it is next used after the board's size changed. cartWorkSignal is
    // const and reads the map without this step.
    if(mCartWork.columns() != columns || mCartWork.rows() != rows) {
        mCartWork.resize(columns, rows);
    }
    return mCartWork;
}

void eBoardCity::goodsChanged(const SDL_Rect& where, eResourceType more, eResourceType room,
                              bool anyRoom) {
    cartWork().goodsChanged(gridRectOf(where), static_cast<uint32_t>(more.value()),
                            static_cast<uint32_t>(room.value()), anyRoom);
}

void eBoardCity::storeRulesChanged(const SDL_Rect& where) {
    cartWork().buildingChanged(gridRectOf(where));
}

void eBoardCity::tileBuildingChanged(const eTile* tile, eBuildingType was, eBuildingType now) {
    (void)was;
    mBuildingChanges++;
    // Carts cross roads and avenues and serve buildings that hold goods:
    // only their coming may give a stalled cart work. A building that goes
    // takes targets and ways away.
    if(!tile) return;
    if(now != eBuildingType::road && now != eBuildingType::avenue &&
       !eThreadBuilding::holdsGoodsType(now)) {
        return;
    }
    cartWork().buildingChanged({tile->column(), tile->row(), 1, 1});
}

int64_t eBoardCity::cartWorkSignal(const std::vector<eCartTask>& tasks,
                                   const SDL_Rect& reach) const {
    uint32_t fetched = 0;
    uint32_t delivered = 0;
    eCartTransporterAction::taskGoods(tasks, fetched, delivered);
    return mCartWork.signal(reach, fetched, delivered);
}

// Takes goods from the stores in four passes: those emptying the good, those not accepting it,
// those not getting it, then whichever are left. If n is 10 and the first two passes yield 4 and
// 3, the later ones are asked for 3. The result is below n when the stores run out.
int eBoardCity::takeResource(eResourceType type, int n) {
    if(type == eResourceType::drachmas) {
        changeTreasury(-n, 10);
        return n;
    }
    int taken = 0;
    const auto pass = [&](const std::function<bool(const eStorageBuilding*)>& test) {
        for(eStorageBuilding* const s : mStorages) {
            if(!test(s)) continue;
            if(taken >= n) break;
            taken += s->take(type, n - taken);
        }
    };
    if(n >= 1) pass([&](const eStorageBuilding* s) { return hasType(s->emptyMask(), type); });
    if(taken < n) pass([&](const eStorageBuilding* s) { return !hasType(s->acceptMask(), type); });
    if(taken < n) pass([&](const eStorageBuilding* s) { return !hasType(s->getMask(), type); });
    if(taken < n) pass([](const eStorageBuilding*) { return true; });
    return taken;
}

// Stores set to get the good are filled first, then the others in list order. Returns what found
// room: of 10 units with space for 7, the result is 7 and the caller still has 3.
int eBoardCity::addResource(eResourceType type, int n) {
    if(type == eResourceType::drachmas) {
        changeTreasury(n, 2);
        return n;
    }
    int left = n;
    for(eStorageBuilding* const s : mStorages) {
        if(left < 1) break;
        if(!hasType(s->getMask(), type)) continue;
        left -= s->add(type, left);
    }
    for(eStorageBuilding* const s : mStorages) {
        if(left < 1) break;
        left -= s->add(type, left);
    }
    return n - left;
}

int eBoardCity::spaceForResource(eResourceType type) const {
    // Money needs no store, so a large number stands for unlimited room. Two such values still add
    // up within an int.
    if(type == eResourceType::drachmas) return 0x3fffffff;
    int space = 0;
    for(const eStorageBuilding* const s : mStorages) space += s->spaceLeft(type);
    return space;
}

int foodSupply(const eFoodRecord& record) {
    const int population = record.population ? *record.population : 0;
    // Also keeps the division below from having a zero divisor.
    if(population <= 0) return 0;
    int food = 0;
    // The record's city supplies just its id. The board is asked for the city, and if it has none
    // the food counts as 0.
    const eBoardCity* const city =
        record.board && record.city ? record.board->boardCity(record.city->id()) : nullptr;
    if(city) food = city->resourceCount(eResourceType::food);
    // The food one resident eats in the span the advisor shows.
    const double perResident = std::bit_cast<double>(UINT64_C(0x3F6657BB865C02BE));
    // A large stock in a small city lasts longer than an int counts: clamp
    // before converting.
    const double span = std::floor(food / (population * perResident));
    return static_cast<int>(std::clamp(span, 0.0, double(std::numeric_limits<int>::max())));
}

int foodCapacity(const eFoodRecord& record) {
    const eBoardCity* const city =
        record.board && record.city ? record.board->boardCity(record.city->id()) : nullptr;
    if(!city) return 0;
    int n = 0;
    for(const eBuilding* const b : city->buildings()) {
        const int t = static_cast<int>(b->type());
        // Each building of these types adds 256, so three of them give 768.
        if((t >= 24 && t <= 29) || t == 31 || t == 33 || t == 34) n++;
    }
    return 256 * n;
}

// ---- workforce ----

bool eBoardCity::isShutDownType(eBuildingType type) const {
    // Towers depend on their own switch and not on stopped goods.
    if(type == eBuildingType::tower) return !mTowersManned;
    if(mStoppedGoods.empty()) return false;
    const auto goods = producedResources(type);
    if(goods.empty()) return false;
    for(const auto g : goods) {
        if(std::find(mStoppedGoods.begin(), mStoppedGoods.end(), g) == mStoppedGoods.end()) {
            return false;
        }
    }
    // Shut only if all its goods are stopped: a type that makes two goods stays open while one of
    // them is stopped. A type that makes nothing is not shut.
    return true;
}

void eBoardCity::registerEmployer(eEmployingBuilding* b) {
    if(!b) return;
    mEmployers.push_back(b);
    const bool shut = isShutDownType(b->type());
    // A shut employer is still listed, so that resumeProduction can find it, but its jobs are left
    // out of the totals.
    if(shut) {
        b->setShutDown(true);
        b->setEmployees(0);
        b->setWorking(false);
    }
    int sector;
    const bool hasSector = employmentSectorOfType(b->type(), sector);
    if(hasSector) mEmployersBySector[sector].push_back(b);
    if(!shut) {
        // Remembers the number that was added, so that a later removal subtracts the same number
        // even if maxEmployees() has changed.
        mJobsCounted[b] = b->maxEmployees();
        mWorkforce.addJobs(b->maxEmployees());
        if(hasSector) {
            mSectors.sectorJobs()[sector] += b->maxEmployees();
            mSectors.setDirty(true);
        }
    }
    // While staffing is deferred, many employers can be registered without sharing out the workers
    // after each one.
    if(!mStaffingDeferred) distributeWorkforce();
}

void eBoardCity::setStaffingDeferred(bool deferred) {
    const bool was = mStaffingDeferred;
    mStaffingDeferred = deferred;
    // Shares out workers once, when deferral ends. Setting the same value again does nothing.
    if(was && !deferred) distributeWorkforce();
}

// Refreshes the sector shares but does not call staffSector, so buildings keep the employees they
// have. Ending deferral with setStaffingDeferred(false) would restaff them.
void eBoardCity::endLoadStaffingDeferral() {
    mStaffingDeferred = false;
    mSectors.setWorkers(mWorkforce.workers());
    mSectors.setDirty(true);
    mSectors.distribute();
}

bool eBoardCity::removeEmployingBuilding(eEmployingBuilding* b) {
    const bool was = eraseFirst(mEmployers, b);
    // For null the answer is false and no totals change.
    if(!b) return false;
    int sector;
    const bool hasSector = employmentSectorOfType(b->type(), sector);
    if(hasSector) {
        const auto it = mEmployersBySector.find(sector);
        if(it != mEmployersBySector.end()) eraseFirst(it->second, b);
    }
    // The jobs leave when they were counted, whatever the building's state
    // now (a tower may have been unmanned since).
    const auto counted = mJobsCounted.find(b);
    if(counted != mJobsCounted.end()) {
        const int jobs = counted->second;
        mJobsCounted.erase(counted);
        mWorkforce.addJobs(-jobs);
        if(hasSector) {
            mSectors.sectorJobs()[sector] -= jobs;
            mSectors.setDirty(true);
        }
    }
    distributeWorkforce();
    return was;
}

void eBoardCity::stopProduction(eResourceType good) {
    // A good already stopped stops once.
    if(std::find(mStoppedGoods.begin(), mStoppedGoods.end(), good) != mStoppedGoods.end()) {
        return;
    }
    // Added before the loop because isShutDownType reads this list and must already see the new
    // good.
    mStoppedGoods.push_back(good);
    for(eEmployingBuilding* const b : mEmployers) {
        const auto goods = producedResources(b->type());
        if(std::find(goods.begin(), goods.end(), good) == goods.end()) continue;
        // A building with goods A and B keeps running when A is stopped, and shuts once B is
        // stopped too.
        if(goods.size() > 1 && !isShutDownType(b->type())) continue;
        b->setShutDown(true);
        b->setEmployees(0);
        b->setWorking(false);
        const auto counted = mJobsCounted.find(b);
        // Jobs that are not counted have already left the totals and must not be subtracted again.
        if(counted == mJobsCounted.end()) continue;
        const int jobs = counted->second;
        mJobsCounted.erase(counted);
        mWorkforce.addJobs(-jobs);
        int sector;
        if(employmentSectorOfType(b->type(), sector)) {
            mSectors.sectorJobs()[sector] -= jobs;
            mSectors.setDirty(true);
        }
    }
    distributeWorkforce();
}

void eBoardCity::resumeProduction(eResourceType good) {
    const auto it = std::find(mStoppedGoods.begin(), mStoppedGoods.end(), good);
    if(it == mStoppedGoods.end()) return;
    // The old list is kept to tell which buildings were shut until now. Those that still had a
    // good to make were running, and the loop leaves them alone.
    const auto before = mStoppedGoods;
    mStoppedGoods.erase(it);
    for(eEmployingBuilding* const b : mEmployers) {
        const auto goods = producedResources(b->type());
        if(std::find(goods.begin(), goods.end(), good) == goods.end()) continue;
        if(goods.size() > 1 && isShutDownType(b->type())) continue;
        const bool allStopped = std::all_of(goods.begin(), goods.end(), [&](eResourceType g) {
            return std::find(before.begin(), before.end(), g) != before.end();
        });
        if(!allStopped) continue;
        b->setShutDown(false);
        // The insertion fails if the jobs are already counted, which keeps them from being added
        // twice.
        if(!mJobsCounted.emplace(b, b->maxEmployees()).second) continue;
        mWorkforce.addJobs(b->maxEmployees());
        int sector;
        if(employmentSectorOfType(b->type(), sector)) {
            mSectors.sectorJobs()[sector] += b->maxEmployees();
            mSectors.setDirty(true);
        }
    }
    distributeWorkforce();
}

void eBoardCity::staffSector(int sector) {
    const int workers = mWorkforce.workers();
    if(workers != mSectors.workers()) mSectors.setDirty(true);
    mSectors.setWorkers(workers);
    if(mSectors.dirty()) mSectors.distribute();
    int a = mSectors.allocated()[sector];
    const int jobs = mSectors.sectorJobs()[sector];
    const double ratio = jobs > 0 ? static_cast<double>(a) / jobs : 0.;
    // The remainders in the order of the sector's list; a list kept for the
    // thread, as this runs for every sector whenever the workforce changes.
    thread_local std::vector<std::pair<double, eEmployingBuilding*>> remainders;
    remainders.clear();
    for(eEmployingBuilding* const b : mEmployersBySector[sector]) {
        // A wharf that is shut down keeps that state; going on would reopen it at
        // setShutDown(false) below.
        if(b->type() == eBuildingType::triremeWharf && b->shutDown()) continue;
        if(isShutDownType(b->type())) {
            b->setShutDown(true);
            b->setEmployees(0);
            b->setWorking(false);
            continue;
        }
        b->setShutDown(false);
        const double x = b->maxEmployees() * ratio;
        const int e = static_cast<int>(std::floor(x));
        b->setEmployees(e);
        b->setWorking(e > 0);
        a -= e;
        // The lost fraction is measured against the building's size, so of two equal fractions the
        // one in the smaller building comes first.
        const double r = b->maxEmployees() > 0 ? (x - e) / b->maxEmployees() : 0.;
        remainders.emplace_back(r, b);
    }
    // A stable sort keeps buildings with equal remainders in the order of the sector's list, so
    // the result is repeatable.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& l, const auto& r) { return l.first > r.first; });
    while(a > 0 && !remainders.empty()) {
        bool gave = false;
        for(const auto& [r, b] : remainders) {
            if(a <= 0) break;
            if(b->employees() < b->maxEmployees()) {
                b->setEmployees(b->employees() + 1);
                b->setWorking(true);
                a--;
                gave = true;
            }
        }
        // If a whole round places nobody, the buildings are full and the loop would otherwise not
        // end.
        if(!gave) break;
    }
}

void eBoardCity::distributeWorkforce() {
    // The sector numbers are copied first because staffSector goes back into the same map.
    std::vector<int> sectors;
    for(const auto& [s, list] : mEmployersBySector) sectors.push_back(s);
    for(const int s : sectors) staffSector(s);
}

// ---- plans, armies and tracks ----

int eBoardCity::nextDistrictCost(int* sanctuaryExtra) {
    const int i = mPlan.currentDistrict();
    // There is no next district after the last one: with four districts, index 3 gives 0. In this
    // case sanctuaryExtra is left unchanged.
    if(i >= mPlan.districtCount() - 1 || i == -2) return 0;
    // -1 marks a cost not yet worked out. The sanctuary part is cached with it, so both must be
    // renewed together.
    if(mNextDistrictCostCache == -1 && mBoard) {
        mNextDistrictCostCache = mPlan.districtCost(*mBoard, i + 1, &mSanctuaryExtraCost);
    }
    if(sanctuaryExtra) *sanctuaryExtra = mSanctuaryExtraCost;
    return mNextDistrictCostCache;
}

eGoodsLedger* goodsLedgerOf(const eGameBoard* board, eCityId cityId) {
    // A board that no longer reports itself alive is treated like no board, so callers must expect
    // null.
    if(!board || !board->alive()) return nullptr;
    eBoardCity* const city = board->boardCity(cityId);
    return city ? &city->goodsLedger() : nullptr;
}
