#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "board/eavailablebuildings.h"
#include "board/ecartworkmap.h"
#include "board/ecityid.h"
#include "board/edate.h"
#include "board/eemploymentsectors.h"
#include "board/eholedlist.h"
#include "board/egoodsledger.h"
#include "board/eintmath.h"
#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "board/eworkforce.h"
#include "buildings/ebuilding.h"
#include "campaign/eaicityplan.h"
#include "characters/soldiers/esoldierbannertype.h"
#include "events/eenlistedforces.h"

class eGameBoard;
class eGameEvent;
class eTile;
class eCharacter;
class eSoldierBanner;
class eHippodrome;
class eBanner;
class eSpawner;
class eStorageBuilding;
class eTradePost;
class eEmployingBuilding;
class eInvasionHandler;
class ePlague;
class eBoardPlayer;
class eEpisode;
class eReadStream;
class eWriteStream;
enum class eHeroType;

// The root game events of a city, in firing order, with the city and
// board they belong to.
struct eCityRootEvents : public std::vector<std::shared_ptr<eGameEvent>> {
    eCityRootEvents(eCityId cityId, eGameBoard* board) : cityId(cityId), board(board) {}

    eCityId cityId;
    eGameBoard* board;
};

// The argument record of a city's food queries.
struct eFoodRecord {
    int* population;
    eBoardCity* city;
    eGameBoard* board;
};

// The stored amount of one good.
struct eStockEntry {
    eResourceType type;
    int count;
};

struct eCartTask;

// The state of one city on a board: its registries, statistics, events and
// plans.
// The numbers a city's lists of all buildings and of buildings keep in
// their members.
struct eCityAllListKey {
    uint64_t& operator()(eBuilding* b) const { return b->cityAllListKey(); }
};
struct eCityListKey {
    uint64_t& operator()(eBuilding* b) const { return b->cityListKey(); }
};

class eBoardCity {
public:
    using eBuildingPredicate = std::function<bool(eBuilding*)>;

    eBoardCity(eCityId id, eGameBoard* board);
    ~eBoardCity();

    eBoardCity(const eBoardCity&) = delete;
    eBoardCity& operator=(const eBoardCity&) = delete;

    eGameBoard* board() const { return mBoard; }
    eCityId id() const { return mId; }
    int initialValue() const { return mInitialValue; }

    // The city's tiles in the board's view order and their bounding
    // rectangle (grid coordinates).
    const std::vector<eTile*>& tiles() const { return mTiles; }
    const SDL_Rect& bounds() const { return mBounds; }
    // Empties the tile list and zeroes the bounds.
    void clearTiles();
    // Appends a tile of this city and grows the bounds over it.
    void collectTile(eTile* tile);
    // The same for a tile known to be of this city, at that cell.
    void collectTileAt(eTile* tile, int column, int row);
    // Room for count tiles in the list.
    void reserveTiles(size_t count) { mTiles.reserve(count); }
    // A uniformly chosen tile of the city; null when it has none.
    eTile* randomTile() const;

    bool atlantean() const { return mAtlantean; }
    void setAtlantean(bool a) { mAtlantean = a; }
    // The city's banners carry the second set of tops: Atlantean cities.
    bool alternativeBanner() const { return mAtlantean; }
    bool armyCalledOut() const { return mArmyCalledOut; }
    void setArmyCalledOut(bool c) { mArmyCalledOut = c; }

    eCityRootEvents& rootEvents() { return mRootEvents; }
    const eCityRootEvents& rootEvents() const { return mRootEvents; }
    std::map<int, std::vector<eDistrictReadyCondition>>& districtConditions() {
        return mDistrictConditions;
    }

    int currentDistrict() const { return mCurrentDistrict; }
    void setCurrentDistrict(int district) { mCurrentDistrict = district; }
    eAICityPlan& plan() { return mPlan; }
    const eAICityPlan& plan() const { return mPlan; }
    int nextDistrictCostCache() const { return mNextDistrictCostCache; }
    void setNextDistrictCostCache(int c) { mNextDistrictCostCache = c; }
    int sanctuaryExtraCost() const { return mSanctuaryExtraCost; }
    void setSanctuaryExtraCost(int c) { mSanctuaryExtraCost = c; }

    int wageLevel() const { return mWageLevel; }
    // Kept within 0-5.
    void setWageLevel(int l) { mWageLevel = l < 0 ? 0 : l > 5 ? 5 : l; }
    int taxLevel() const { return mTaxLevel; }
    // Kept within 0-6.
    void setTaxLevel(int l) { mTaxLevel = l < 0 ? 0 : l > 6 ? 6 : l; }
    int status() const { return mStatus; }
    void setStatus(int s) { mStatus = s; }
    bool starving() const { return mStarving; }
    void setStarving(bool s) { mStarving = s; }
    const eDate& starvingSince() const { return mStarvingSince; }
    void setStarvingSince(const eDate& d) { mStarvingSince = d; }
    int sanctuaryLimit() const { return mSanctuaryLimit; }
    void setSanctuaryLimit(int l) { mSanctuaryLimit = l; }

    int taxesLastYear() const { return mTaxesLastYear; }
    int taxesThisYear() const { return mTaxesThisYear; }
    void setTaxesLastYear(int t) { mTaxesLastYear = t; }
    void setTaxesThisYear(int t) { mTaxesThisYear = t; }
    // The year's sums stop at the int's limit.
    void addTaxes(int taxes, int taxpayers) {
        mTaxesThisYear = clampedAdd(mTaxesThisYear, taxes);
        mTaxpayersThisYear = clampedAdd(mTaxpayersThisYear, taxpayers);
    }
    int taxpayersLastYear() const { return mTaxpayersLastYear; }
    int taxpayersThisYear() const { return mTaxpayersThisYear; }
    void setTaxpayersLastYear(int t) { mTaxpayersLastYear = t; }
    void setTaxpayersThisYear(int t) { mTaxpayersThisYear = t; }
    // The board's new year: this year becomes last year, this year is 0.
    void rollTaxYear();

    std::vector<eStockEntry>& stock() { return mStock; }
    const std::vector<eStockEntry>& stock() const { return mStock; }
    std::map<eResourceType, int>& goodsInTransit() { return mGoodsInTransit; }
    std::map<int, std::map<int, int>>& counts() { return mCounts; }
    // The count at (key, subKey); 0 when the sub-key is absent. A missing
    // key is inserted empty.
    int countFor(int key, int subKey);

    std::vector<eBuilding*>& sanctuaries() { return mSanctuaries; }
    // The sanctuary of the god (type 96 + god), or null.
    eBuilding* sanctuaryOf(int god) const;
    std::vector<eBuilding*>& monuments() { return mMonuments; }
    std::vector<eBuilding*>& herosHalls() { return mHerosHalls; }
    const std::vector<eStorageBuilding*>& storages() const { return mStorages; }
    // Storage buildings join and leave the list themselves.
    void addStorage(eStorageBuilding* s);
    void removeStorage(eStorageBuilding* s);
    // Trade posts join and leave the list themselves.
    const std::vector<eTradePost*>& tradePosts() const { return mTradePosts; }
    void addTradePost(eTradePost* p);
    void removeTradePost(eTradePost* p);

    // Registries kept by building registration.
    const std::vector<eBuilding*>& buildings() const { return mBuildings.list(); }
    const std::vector<eEmployingBuilding*>& employers() const { return mEmployers; }
    const std::vector<eBuilding*>& allBuildings() const { return mAllBuildings.list(); }
    const std::vector<eBuilding*>& producers() const { return mProducers; }
    // Whether `test` passes for a goods building whose worker-copy record
    // may give goods of the mask `fetched` or take goods of the mask
    // `delivered` (a test of goods names each good it checks). Buildings
    // whose record can do neither are passed over without being read: the
    // city keeps, per goods building, the goods its record holds and may
    // take, made again after the record changes. In no set order.
    template <typename Test>
    bool anyGoodsBuilding(uint32_t fetched, uint32_t delivered, const Test& test) const;
    // The building's worker-copy record is made anew.
    void goodsRecordChanged(const eBuilding* b);
    const std::vector<eBuilding*>& houses() const { return mHouses; }
    const std::vector<eBuilding*>& decorations() const { return mDecorations; }
    const std::vector<eBuilding*>& commemoratives() const { return mCommemoratives; }
    const std::vector<eBuilding*>& resourceBuildings() const { return mResourceBuildings; }
    const std::vector<eBuilding*>& animalBuildings() const { return mAnimalBuildings; }
    bool animalBuildingsChanged() const { return mAnimalBuildingsChanged; }
    const std::vector<eBuilding*>& templeParts() const { return mTempleParts; }

    // The group of the workers' copies (eThreadBoard::eChangeGroup) whose
    // tiles a building of the type covers: producers, houses, resource
    // buildings, temple and pyramid parts; 0 for every other type. The
    // city's lists of those buildings follow the same split.
    static int copyGroupOf(int type);

    // Called by every building's constructor and destructor on a live board.
    void registerBuilding(eBuilding* b);
    bool unregisterBuilding(eBuilding* b);
    // unregisterBuilding for each of the buildings in turn, every list
    // searched once for all of them (a load replacing many buildings at
    // once). The buildings must still live.
    void unregisterBuildings(const std::vector<eBuilding*>& buildings);

    // The members of buildings() passing the predicate, in list order.
    std::vector<eBuilding*> buildingsMatching(const eBuildingPredicate& pred) const;
    std::vector<eBuilding*> buildingsOfType(eBuildingType type) const;
    int countBuildingsMatching(eBuildingType type) const;

    // Tiles holding fish or urchins or a collectable terrain, and the
    // forest tiles; rebuilt from tiles() while their flag is set.
    const std::vector<eTile*>& resourceTiles();
    const std::vector<eTile*>& forestTiles();
    bool resourceTilesChanged() const { return mResourceTilesChanged; }
    bool forestTilesChanged() const { return mForestTilesChanged; }
    // The tiles around animal buildings and around boar and deer spawners,
    // cached until those change; each version counts the rebuilds of its
    // list.
    const std::vector<eTile*>& pastureTiles();
    const std::vector<eTile*>& spawnerTiles();
    int pastureTilesVersion() const { return mPastureTilesVersion; }
    int spawnerTilesVersion() const { return mSpawnerTilesVersion; }

    std::vector<eSpawner*>& spawners() { return mSpawners; }
    std::map<int, eGameEvent*>& keyedEvents() { return mKeyedEvents; }
    std::vector<eCharacter*>& monsters() { return mMonsters; }
    // The gods attacking the city (the god attack event appends them); an
    // entry whose god is gone counts as none.
    std::vector<eStdPointer<eCharacter>>& attackingGods() { return mAttackingGods; }
    // Whether a god that still exists attacks the city.
    bool godAttacking() const {
        for(const auto& g : mAttackingGods) {
            if(g) return true;
        }
        return false;
    }
    // The heroes that have come to their halls in this city.
    std::vector<eHeroType>& heroesArrived() { return mHeroesArrived; }
    const std::vector<eHeroType>& heroesArrived() const { return mHeroesArrived; }
    std::vector<eBanner*>& markers() { return mMarkers; }

    std::vector<std::shared_ptr<eSoldierBanner>>& banners() { return mBanners; }
    std::vector<std::shared_ptr<eSoldierBanner>>& ownBanners() { return mOwnBanners; }
    // Banners of another city are ignored; types 0-2 also go to
    // ownBanners(), types 5 and 6 to neither list.
    void registerBanner(const std::shared_ptr<eSoldierBanner>& banner);
    std::vector<std::shared_ptr<eMilitaryAid>>& militaryAid() { return mMilitaryAid; }
    // After a load, once the aid records hold the banners read with the
    // city's own: the reader lets go of them.
    void releaseReadAidBanners() { mReadAidBanners.clear(); }
    std::vector<eInvasionHandler*>& invasionHandlers() { return mInvasionHandlers; }
    // Saved ints of no meaning to the city; the record writes them after
    // the month's arrivals and departures, which travel in the same list.
    std::vector<int>& extraInts() { return mExtraInts; }
    std::vector<eCharacter*>& hostileCharacters() { return mHostileCharacters; }
    std::vector<std::shared_ptr<ePlague>>& plagues() { return mPlagues; }
    // Clears the plague flags of the plague's houses and drops it.
    void endPlague(const std::shared_ptr<ePlague>& plague);
    std::vector<std::shared_ptr<eHippodrome>>& hippodromes() { return mHippodromes; }

    bool towersManned() const { return mTowersManned; }
    void setTowersManned(bool m) { mTowersManned = m; }
    bool landTradeHalted() const { return mLandTradeHalted; }
    void setLandTradeHalted(bool h) { mLandTradeHalted = h; }
    bool seaTradeHalted() const { return mSeaTradeHalted; }
    void setSeaTradeHalted(bool h) { mSeaTradeHalted = h; }

    int rabble() const { return mRabble; }
    int hoplites() const { return mHoplites; }
    int horsemen() const { return mHorsemen; }
    void setArmyCapacity(int rabble, int hoplites, int horsemen) {
        mRabble = rabble;
        mHoplites = hoplites;
        mHorsemen = horsemen;
    }

    // House statistics.
    int cultureShareC() const { return mCultureShareC; }
    int cultureShareA() const { return mCultureShareA; }
    int cultureShareB() const { return mCultureShareB; }
    int cultureShareAverage() const { return mCultureShareAverage; }
    void setCultureShares(int c, int a, int b, int average) {
        mCultureShareC = c;
        mCultureShareA = a;
        mCultureShareB = b;
        mCultureShareAverage = average;
    }
    int houseFlagShare() const { return mHouseFlagShare; }
    int smallHouseFlagShare() const { return mSmallHouseFlagShare; }
    int houseAverageA() const { return mHouseAverageA; }
    int houseAverageB() const { return mHouseAverageB; }
    // The disgruntled share and the average satisfaction and hygiene of the
    // common houses, as the statistics' own recomputing sets them.
    void setHouseStatistics(int disgruntledShare, int averageA, int averageB) {
        mSmallHouseFlagShare = disgruntledShare;
        mHouseAverageA = averageA;
        mHouseAverageB = averageB;
    }
    int maintenanceAverage() const { return mMaintenanceAverage; }
    // The weight of a culture kind 0-3 in the yearly games.
    double houseShareFactor(int kind) const;

    int armyUnrest() const { return mArmyUnrest; }
    void setArmyUnrest(int u) { mArmyUnrest = u; }
    int armyUnrestMonths() const { return mArmyUnrestMonths; }
    void setArmyUnrestMonths(int m) { mArmyUnrestMonths = m; }
    int gamesCount() const { return mGamesCount; }
    void incGamesCount() { mGamesCount++; }
    void setGamesCount(int c) { mGamesCount = c; }

    eBuilding* stadium() const { return mStadium.get(); }
    void setStadium(eBuilding* b) { mStadium = b; }
    eBuilding* museum() const { return mMuseum.get(); }
    void setMuseum(eBuilding* b) { mMuseum = b; }
    eBuilding* palace() const { return mPalace.get(); }
    void setPalace(eBuilding* b) { mPalace = b; }

    int population() const { return mPopulation; }
    void changePopulation(int by) { mPopulation += by; }
    // Takes n people out of the common houses, visited in random order,
    // as many from each as it holds, until n are gone or no house is left.
    void removePopulation(int n);
    int vacancies() const { return mVacancies; }
    void changeVacancies(int by) { mVacancies += by; }
    int houseCounter() const { return mHouseCounter; }
    void changeHouseCounter(int by) { mHouseCounter += by; }
    int monthlyCounter() const { return mMonthlyCounter; }
    void changeMonthlyCounter(int by) { mMonthlyCounter += by; }
    int homelessThisMonth() const { return mHomelessThisMonth; }
    void changeHomelessThisMonth(int by) { mHomelessThisMonth += by; }

    const eFoodRecord& foodRecord() const { return mFoodRecord; }
    eWorkforce& workforce() { return mWorkforce; }
    const eWorkforce& workforce() const { return mWorkforce; }
    // Goods produced, consumed and lost in the city during this run.
    eGoodsLedger& goodsLedger() { return mGoodsLedger; }
    const eGoodsLedger& goodsLedger() const { return mGoodsLedger; }
    int staffingTimer() const { return mStaffingTimer; }
    void setStaffingTimer(int t) { mStaffingTimer = t; }
    bool populationChanged() const { return mPopulationChanged; }
    void setPopulationChanged(bool c) { mPopulationChanged = c; }
    eEmploymentSectors& sectors() { return mSectors; }
    const std::vector<eResourceType>& stoppedGoods() const { return mStoppedGoods; }
    std::map<int, std::vector<eEmployingBuilding*>>& employersBySector() {
        return mEmployersBySector;
    }

    eAvailableBuildings& available() { return mAvailable; }
    const eAvailableBuildings& available() const { return mAvailable; }
    // Allows the type in available() and tells the board's
    // available-buildings callback.
    void allow(eBuildingType type, int subKind = 0);
    int acceptedGoods() const { return mAcceptedGoods; }
    void setAcceptedGoods(int mask) { mAcceptedGoods = mask; }
    std::array<bool, 10>& populationMilestones() { return mPopulationMilestones; }

    int recountTimer() const { return mRecountTimer; }
    int statsTimer() const { return mStatsTimer; }

    // Change counters compared by the worker copies and patrol routes.
    int roadChanges() const { return mRoadChanges; }
    int buildingChanges() const { return mBuildingChanges; }
    int resourceTileChanges() const { return mResourceTileChanges; }
    int forestTileChanges() const { return mForestTileChanges; }
    int altitudeChanges() const { return mAltitudeChanges; }
    int monumentChanges() const { return mMonumentChanges; }
    // The building on a tile changed from `was` to `now`.
    void tileBuildingChanged(const eTile* tile, eBuildingType was, eBuildingType now);
    // What the stores and producers at the board rectangle `where` hold
    // changed in a way that may give work to a cart whose search found
    // nothing: they hold some of the goods `more` where they held none, and
    // a store has more room for the goods `room` (for any goods when
    // `anyRoom`, a space that emptied or changed its good). Less stock or
    // less room, or more of goods already held, cannot turn a failed search
    // into a found one, so only such growth is told. A cart searches again
    // for the same tasks only once such a change within its reach may give
    // it work.
    void goodsChanged(const SDL_Rect& where, eResourceType more, eResourceType room,
                      bool anyRoom = false);
    // A store's accepted, get or empty goods or its limits changed.
    void storeRulesChanged(const SDL_Rect& where);
    // Grows with every change within the grid rectangle `reach` (columns
    // and rows) that may let a search for the tasks succeed where it failed
    // before: buildings that hold goods and roads that came, the store
    // rules, goods the tasks fetch where there were none and, for tasks
    // that deliver, more room in stores for their goods.
    int64_t cartWorkSignal(const std::vector<eCartTask>& tasks, const SDL_Rect& reach) const;
    // Sets the resource-tile flag and raises its counter.
    void incResourceTileChanges() {
        mResourceTilesChanged = true;
        mResourceTileChanges++;
    }
    void incForestTileChanges() {
        mForestTilesChanged = true;
        mForestTileChanges++;
    }
    void incAltitudeChanges() { mAltitudeChanges++; }
    void incMonumentChanges() { mMonumentChanges++; }

    bool conquestPlanned() const { return mConquestPlanned; }
    void setConquestPlanned(bool p) { mConquestPlanned = p; }
    const eDate& conquestDate() const { return mConquestDate; }
    void setConquestDate(const eDate& d) { mConquestDate = d; }
    int aiArmyTimer() const { return mAiArmyTimer; }
    // A deque: an entry keeps its place while later ones are appended, as
    // the reader's fix-ups of its banners and allies need.
    std::deque<std::pair<eEnlistedForces, eCityId>>& forcesAbroad() { return mForcesAbroad; }
    int seenBuildingChanges() const { return mSeenBuildingChanges; }

    // Ownership.
    // -1 and -2 pass through; otherwise the world board's owner, -1 when
    // none.
    int ownerPlayer() const;
    eBoardPlayer* ownerBoardPlayer() const;

    // Stock and resources.
    // Recounts the stock table from the storage buildings.
    void recountResources();
    // Drachmas: the owner's treasury; otherwise the stock of the goods of
    // the mask.
    int resourceCount(eResourceType mask) const;
    int takeResource(eResourceType type, int n);
    int addResource(eResourceType type, int n);
    int spaceForResource(eResourceType type) const;

    // Tick, monthly update and the periodic routines the board runs.
    void incTime(int by);
    void nextMonth();
    void updateHouseStatistics();
    void recomputeArmyCapacity();
    void adjustBanners();
    void consolidateBanners();
    void armyRoutine();
    void placeEarnedMonument();
    // One soldier of the kind (character type 44, 45 or 46) leaves the
    // first own banner of its type that is not abroad, has soldiers and,
    // when atHomeOnly and such a banner exists, is at home.
    void removeSoldier(int characterType, bool atHomeOnly);

    // Workforce.
    void registerEmployer(eEmployingBuilding* b);
    bool removeEmployingBuilding(eEmployingBuilding* b);
    bool isShutDownType(eBuildingType type) const;
    void stopProduction(eResourceType good);
    void resumeProduction(eResourceType good);
    void staffSector(int sector);
    void distributeWorkforce();

    // Plans, armies and tracks.
    // The plan of a computer-run city made from the buildings standing
    // now, district by district; a district once made stays.
    void rebuildPlanFromBuildings();
    // Every condition of the plan's current district holds (true before
    // the first district).
    bool currentDistrictReady() const;
    // The cost of the next district (0 when none is left), cached until a
    // district is built; the marble its sanctuaries need goes to
    // sanctuaryExtra.
    int nextDistrictCost(int* sanctuaryExtra = nullptr);
    // Forces abroad come home through army return events of their cities.
    void recallForcesAbroad();
    // Every banner goes home.
    void sendBannersHome();
    // Drops the tracks that are no longer complete and starts a track from
    // every hippodrome piece that belongs to none.
    void rebuildHippodromes();
    // The most pieces of a complete track with the horses it needs; 0 when
    // there is none.
    int longestWorkingHippodrome() const;
    // The city's part of starting an episode: its events, its buildings,
    // its sanctuary limit, the date of its first possible attack and the
    // visits of its friendly gods.
    void startEpisode(const eEpisode& episode);
    // Allows the sanctuaries of the gods (eGodType numbers) and adds a god
    // visit event repeating every "friendly_god_visit_period_i" days.
    void addFriendlyGodVisits(const std::vector<int>& gods);

    // The city record saved inside the board body. Reading fills a city
    // made for the board with the same id; references resolve when the
    // stream's fix-ups run. A value that play would add to, index with or
    // follow and that play itself never produces fails the stream naming
    // the field.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

    // While deferred, employers joining the city are counted but the
    // workforce is not shared out again for each; ending the deferral
    // shares it out once.
    void setStaffingDeferred(bool deferred);
    // Ends the deferral of a board being read, once its references are
    // resolved: every employer keeps the employees it was saved with (the
    // city last staffed them for the population of that time), and the
    // sectors' shares of the workforce are worked out again, as they are
    // not saved. The next staffing goes on from there as it would have.
    void endLoadStaffingDeferral();

private:
    eCartWorkMap& cartWork();
    // What unregisterBuilding does besides leaving the lists.
    void noteUnregistered(eBuilding* b);
    // Applies erase(list) to every building list; true when it took the
    // building from the animal buildings.
    template <typename Erase>
    bool eraseFromLists(const Erase& erase);
    // Applies a signed change to the owner's treasury booked in a category.
    void changeTreasury(int amount, int category);
    // The status rule that holds now (the famine flag from this tick).
    int currentStatus(bool longFamine) const;
    // Collapses the buildings that stand on the way the path finder finds
    // from the entry point to the exit point.
    void checkRoute();
    // Removes one soldier of a banner type over the first banner that
    // matches, or through removeSoldier.
    void dropSoldier(eSoldierBannerType bannerType);
    // Adds one soldier of a banner type to a banner with room, or to a new
    // banner while the city may have more.
    void addSoldier(eSoldierBannerType bannerType, int soldiersPerBanner, int maxBanners);
    // The most banners the city may own: 20, plus the own banners abroad
    // for a city of a computer player.
    int maxBanners() const;

    eGameBoard* const mBoard;
    const eCityId mId;
    int mInitialValue = 5000;
    std::vector<eTile*> mTiles;
    SDL_Rect mBounds{0, 0, 0, 0};
    bool mAtlantean = false;
    bool mArmyCalledOut = false;
    eCityRootEvents mRootEvents;
    std::map<int, std::vector<eDistrictReadyCondition>> mDistrictConditions;
    int mCurrentDistrict = -1;
    eAICityPlan mPlan;
    int mNextDistrictCostCache = -1;
    int mSanctuaryExtraCost = -1;
    int mWageLevel = 3;
    int mTaxLevel = 3;
    int mStatus = 1;
    bool mStarving = false;
    eDate mStarvingSince;
    int mSanctuaryLimit = 16;
    int mTaxesLastYear = 0;
    int mTaxesThisYear = 0;
    int mTaxpayersLastYear = 0;
    int mTaxpayersThisYear = 0;
    std::vector<eStockEntry> mStock;
    std::map<eResourceType, int> mGoodsInTransit;
    std::map<int, std::map<int, int>> mCounts;
    std::vector<eBuilding*> mSanctuaries;
    std::vector<eBuilding*> mMonuments;
    std::vector<eBuilding*> mHerosHalls;
    std::vector<eStorageBuilding*> mStorages;
    std::vector<eTradePost*> mTradePosts;
    // Long lists (roads included) that buildings leave all the time.
    eHoledList<eBuilding, eCityListKey> mBuildings;
    std::vector<eEmployingBuilding*> mEmployers;
    eHoledList<eBuilding, eCityAllListKey> mAllBuildings;
    std::vector<eBuilding*> mProducers;
    struct eGoodsEntry {
        eBuilding* building = nullptr; // null: a free entry
        uint32_t fetched = 0;          // goods its record holds
        uint32_t delivered = 0;        // goods it may take
        bool known = false;            // the masks follow its current record
    };
    // Summarises the entry's record.
    static void summariseGoods(eGoodsEntry& e);
    mutable std::vector<eGoodsEntry> mGoodsEntries;
    std::vector<int> mFreeGoodsEntries;
    std::vector<eBuilding*> mHouses;
    std::vector<eBuilding*> mDecorations;
    std::vector<eBuilding*> mCommemoratives;
    std::vector<eBuilding*> mResourceBuildings;
    std::vector<eBuilding*> mAnimalBuildings;
    bool mAnimalBuildingsChanged = false;
    std::vector<eTile*> mPastureTileCache;
    std::vector<eTile*> mResourceTiles;
    bool mResourceTilesChanged = true;
    std::vector<eTile*> mSpawnerTileCache;
    bool mSpawnerTilesChanged = true;
    int mPastureTilesVersion = 0;
    int mSpawnerTilesVersion = 0;
    std::vector<eTile*> mForestTiles;
    bool mForestTilesChanged = true;
    std::vector<eBuilding*> mTempleParts;
    std::vector<eSpawner*> mSpawners;
    std::map<int, eGameEvent*> mKeyedEvents;
    std::vector<eCharacter*> mMonsters;
    std::vector<eStdPointer<eCharacter>> mAttackingGods;
    std::vector<eHeroType> mHeroesArrived;
    std::vector<eBanner*> mMarkers;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
    std::vector<std::shared_ptr<eSoldierBanner>> mOwnBanners;
    std::vector<std::shared_ptr<eMilitaryAid>> mMilitaryAid;
    // The aid's banners the reader made, held until the board is loaded.
    std::vector<std::shared_ptr<eSoldierBanner>> mReadAidBanners;
    std::vector<eInvasionHandler*> mInvasionHandlers;
    std::vector<int> mExtraInts;
    std::vector<eCharacter*> mHostileCharacters;
    std::vector<std::shared_ptr<ePlague>> mPlagues;
    std::vector<std::shared_ptr<eHippodrome>> mHippodromes;
    bool mTowersManned = true;
    bool mLandTradeHalted = false;
    bool mSeaTradeHalted = false;
    int mRabble = 0;
    int mHoplites = 0;
    int mHorsemen = 0;
    int mCultureShareC = 0;
    int mCultureShareA = 0;
    int mCultureShareB = 0;
    int mCultureShareAverage = 0;
    int mHouseFlagShare = 0;
    int mSmallHouseFlagShare = 0;
    int mHouseAverageA = 0;
    int mHouseAverageB = 0;
    int mMaintenanceAverage = 0;
    int mArmyUnrest = 0;
    int mArmyUnrestMonths = 0;
    int mGamesCount = 0;
    eStdPointer<eBuilding> mStadium;
    eStdPointer<eBuilding> mMuseum;
    eStdPointer<eBuilding> mPalace;
    int mPopulation = 0;
    int mVacancies = 0;
    int mHouseCounter = 0;
    int mMonthlyCounter = 0;
    int mHomelessThisMonth = 0;
    eFoodRecord mFoodRecord;
    eWorkforce mWorkforce;
    eGoodsLedger mGoodsLedger;
    int mStaffingTimer = 100000;
    bool mPopulationChanged = true;
    eEmploymentSectors mSectors;
    std::vector<eResourceType> mStoppedGoods;
    std::map<int, std::vector<eEmployingBuilding*>> mEmployersBySector;
    eAvailableBuildings mAvailable;
    int mAcceptedGoods = 0xfffff;
    std::array<bool, 10> mPopulationMilestones{};
    int mRecountTimer = 999999;
    int mStatsTimer = 10000;
    int mRoadChanges = 0;
    int mBuildingChanges = 0;
    // Laid over the board's grid at the first change it is told; cartWork
    // lays it anew when the board's size changed.
    eCartWorkMap mCartWork;
    int mResourceTileChanges = 0;
    int mForestTileChanges = 0;
    int mAltitudeChanges = 0;
    int mMonumentChanges = 0;
    bool mConquestPlanned = false;
    eDate mConquestDate;
    int mAiArmyTimer = 0;
    std::deque<std::pair<eEnlistedForces, eCityId>> mForcesAbroad;
    int mSeenBuildingChanges = 0;
    // The employers whose jobs are counted in the workforce, with the jobs
    // counted, so that a building's jobs are taken away exactly once and
    // as many as were added.
    std::unordered_map<const eEmployingBuilding*, int> mJobsCounted;
    bool mStaffingDeferred = false;
};

// Free food units per resident: the food stock over the population times
// 0.002727381; 0 without residents.
int foodSupply(const eFoodRecord& record);
// 256 units for every farm, hunting lodge, fishery, urchin quay, dairy,
// orange tenders' lodge and corral of the city.
int foodCapacity(const eFoodRecord& record);

// The player owning a city: -1 and -2 pass through; otherwise the world
// board's owner, -1 when the city has none (or there is no world board).
int playerOfCity(const eGameBoard* board, eCityId cityId);

// The enemy search of a city's defenders over tile offsets from (x, y):
// true, with found set to true and (foundX, foundY) to the tile, when a
// tile of the city at the offset holds a character of a team hostile to
// team. Team -2 is hostile to every other team; -1 only to -2.
std::function<bool(int& dx, int& dy)> defenderEnemySearch(eGameBoard* board, int x, int y,
                                                          eCityId cityId, int team, bool& found,
                                                          int& foundX, int& foundY);

// The goods ledger of the city on a live board; null without the city or
// while the board is torn down (nothing is booked then).
eGoodsLedger* goodsLedgerOf(const eGameBoard* board, eCityId cityId);

template <typename Test>
bool eBoardCity::anyGoodsBuilding(uint32_t fetched, uint32_t delivered, const Test& test) const {
    for(eGoodsEntry& e : mGoodsEntries) {
        if(!e.building) continue;
        if(!e.known) summariseGoods(e);
        if(!(e.fetched & fetched) && !(e.delivered & delivered)) continue;
        if(test(e.building)) return true;
    }
    return false;
}
