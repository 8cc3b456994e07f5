#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "board/eburningbuildings.h"
#include "board/ecityid.h"
#include "board/edate.h"
#include "board/eevent.h"
#include "board/eheatmap.h"
#include "board/eholedlist.h"
#include "board/eorientation.h"
#include "board/eresourcetype.h"
#include "board/estdselfref.h"
#include "board/eterrain.h"
#include "board/ethreadpool.h"
#include "board/etileblocks.h"
#include "characters/soldiers/esoldierbannertype.h"

class eTile;
class eWorldBoard;
class eWorldCity;
class eBoardCity;
class eBoardPlayer;
class eObject;
class eArmyEventBase;
class eCharacterAction;
class eBuilding;
class eSpawner;
class eBanner;
class eInvasionEvent;
class eSoldierBanner;
class eCharacter;
class eMissile;
class ePlannedAction;
class eGameEvent;
class eEpisodeGoal;
class eEventData;
struct eMessageType;
class ePlayerCityTarget;
class eEnlistedForces;
class eSmallHouse;
class ePlague;
class eEpisode;
class eReadStream;
class eWriteStream;
class eStorageBuilding;
struct eMilitaryAid;
struct eFoodRecord;
class eWorkforce;
enum class eHeroType;
enum class eBuildingType;
enum class eBuildingMode;
enum class eMonsterType;
enum class eDifficulty;
class eSmallHouse;
class ePlague;

// A connected region of tiles of one terrain.
using eTileRegion = std::vector<eTile*>;

// The simulation root of one map: the grid of tiles, the cities and players
// on it, the calendar, the worker pool, the registries of every object on
// the map and the callbacks through which it reports to the game view.
// The numbers the board's lists of actions, buildings, ticked buildings
// and archer target kinds keep in their members.
struct eActionListKey {
    uint64_t& operator()(eCharacterAction* a) const;
};
struct eBuildingListKey {
    uint64_t& operator()(eBuilding* b) const;
};
struct eTickedListKey {
    uint64_t& operator()(eBuilding* b) const;
};
struct eArcherTargetListKey {
    uint64_t& operator()(eCharacter* c) const;
};

class eGameBoard : public eStdSelfRef {
public:
    // Callback types installed by the game view.
    using eEventHandler = std::function<void(eEvent, eEventData&)>;
    using eAction = std::function<void()>;
    using eTileVisible = std::function<bool(eTile*)>;
    using eShowTip = std::function<void(const ePlayerCityTarget&, const std::string&)>;
    using eEnlistAction = std::function<void(eEnlistedForces&, eResourceType)>;
    using eEnlistForces = std::function<void(eEnlistedForces&,
                                             std::vector<eCityId>&,
                                             std::vector<std::string>&,
                                             std::vector<eHeroType>&,
                                             eEnlistAction&,
                                             std::vector<eResourceType>&)>;
    using eMessageHandler = std::function<void(eEventData&, eMessageType&)>;

    // Disasters in progress (advanced by the tick, saved with the board).
    struct eEarthquake {
        eTile* startTile = nullptr;
        std::vector<eTile*> tiles; // still to be split; may repeat
        int step = 0;
    };
    struct eTidalWaveElement {
        eTile* tile = nullptr;
        eTerrain savedTerrain = eTerrain::dry;
        int direction = 0;
    };
    struct eTidalWave {
        std::vector<std::vector<eTidalWaveElement>> steps;
        int currentStep = 0;
        bool permanent = false;
        bool retreating = false;
    };
    struct eLandSlideElement {
        eTile* tile = nullptr;
        int altitudeLevel = 0;
        int direction = 0;
    };
    struct eLandSlide {
        std::vector<std::vector<eLandSlideElement>> steps;
        int currentStep = 0;
    };
    struct eLavaFlowElement {
        eTile* tile = nullptr;
        int direction = 0;
    };
    struct eLavaFlow {
        std::vector<std::vector<eLavaFlowElement>> steps;
        int currentStep = 0;
    };

    // Yearly amounts of one resource.
    struct eYearlyRecord {
        int maximum = 0;
        int thisYear = 0;
        int lastYear = 0;
    };

    explicit eGameBoard(eWorldBoard* worldBoard);
    ~eGameBoard() override;

    eGameBoard(const eGameBoard&) = delete;
    eGameBoard& operator=(const eGameBoard&) = delete;

    // Sizing and clearing.
    // A fresh grid of columns x rows tiles; empties cities, players,
    // disasters and goals (see clear).
    void resize(int columns, int rows);
    // Editor: changes the size keeping the tiles, buildings and cities that
    // still fit.
    void resizeKeepingTiles(int columns, int rows);
    void clear();
    // Links every tile to its four edge neighbours.
    void linkTileNeighbours();
    // Releases the objects removed during the tick, including those their
    // destructors queue.
    void clearPendingDeletes();
    // Keeps a building a load's fix-up has replaced (an agora's empty
    // space taken by its vendor) until the stream's fix-ups end, then
    // releases all of them at once: each list is searched once for all,
    // not once per building.
    void holdUntilFixupsEnd(std::shared_ptr<eBuilding> building, eReadStream& src);
    // A building that left every list before its destructor ran.
    bool delisted(const eBuilding* building) const {
        return !mDelisted.empty() && mDelisted.count(building) > 0;
    }

    // Tile look-ups; null outside the grid.
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    eTile* tileAtCell(int column, int row) const;
    eBuilding* buildingAt(int x, int y) const;
    // The cell (a, b) of the view turned by rotation().
    eTile* tileAtView(int a, int b) const;
    // Every tile, walking the rotated view row by row.
    void forEachTileInView(const std::function<void(eTile*)>& func) const;

    // Heat maps and workers.
    // Nothing in editor mode. The whole city's map is rated again.
    void markHeatMapsDirty(eCityId cityId);
    // The buildings on a rectangle of board coordinates (x, y, width,
    // height) changed: the next task rates only the cells their heat
    // reaches, unless the whole map is due anyway. An empty rectangle only
    // marks the city (a building not yet on its tiles: they mark their
    // area when it is placed).
    void markHeatMapsDirty(eCityId cityId, const SDL_Rect& area);
    // A tile's building changed: marks its place for every city whose map
    // the change may reach.
    void heatMapTileChanged(const eTile* tile);
    void scheduleHeatMapTasks();
    // Delivers every pending search and heat map, also those their
    // deliveries queue, up to kMaxDeliveryRounds rounds (eThreadPool::drain):
    // a chain that never ends is left to the next steps, and the wait ends.
    void waitForWorkers();
    static constexpr int kMaxDeliveryRounds = 32;

    // Regions of marble (first) and black marble (second).
    void rebuildFirstMineRegions();
    void rebuildSecondMineRegions();
    const std::vector<eTileRegion>& firstMineRegions() const { return mFirstMineRegions; }
    const std::vector<eTileRegion>& secondMineRegions() const { return mSecondMineRegions; }

    // City territory.
    void updateCityTiles();
    void assignAllTilesToCity(eCityId cityId);
    // Whether some tile belongs to the city.
    bool cityHasTiles(eCityId cityId) const;
    // When no tile belongs to a city of the board (a board's first city),
    // every tile is given to the city as assignAllTilesToCity does and the
    // result is true; otherwise nothing changes.
    bool giveUnownedBoardTo(eCityId cityId);

    // Selections.
    void selectSoldierBanner(eSoldierBanner* banner);
    void clearSelectedSoldierBanners();
    // Only commandable characters are selected.
    void selectCharacter(eCharacter* character);
    void clearSelectedCharacters();
    // Takes one character out of the selection and clears its flag.
    void deselectCharacter(eCharacter* character);
    // Takes the banner out of the selection and out of both banner lists
    // of its city.
    void removeSoldierBanner(eSoldierBanner* banner);
    // Takes the banner out of the selection only (its destructor).
    void removeSelectedSoldierBanner(eSoldierBanner* banner);
    // Whether a save of the board holds the banner: its city lists it, or
    // it is an invader's or a foreign army's (its invasion handler's).
    // A banner that left its city's lists is read back by no reference.
    bool savesSoldierBanner(const eSoldierBanner* banner) const;
    // Called by the character's destructor; true when it was registered.
    bool unregisterCharacter(eCharacter* character);
    // Puts the character on the list of archer target kinds or takes it off
    // (the character's own bookkeeping, as it is made or changes type).
    void listArcherTargetKind(eCharacter* character, bool listed);
    // Appends the event to its board city's root events; nothing when the
    // event's city is not on the board.
    void addCityEvent(const std::shared_ptr<eGameEvent>& event);

    // The board city with the id; null when none.
    eBoardCity* boardCity(eCityId cityId) const;

    // Plain members.
    bool editorMode() const { return mEditorMode; }
    void setEditorMode(bool editor) { mEditorMode = editor; }
    bool fogOfWar() const { return mFogOfWar; }
    void setFogOfWar(bool fog) { mFogOfWar = fog; }
    int currentDistrict() const { return mCurrentDistrict; }
    // Also sets the current district of every board city.
    void setCurrentDistrict(int district);
    bool episodeLost() const { return mEpisodeLost; }
    void setEpisodeLost(bool lost) { mEpisodeLost = lost; }
    eWorldBoard* worldBoard() const { return mWorldBoard; }
    void setWorldBoard(eWorldBoard* board) { mWorldBoard = board; }
    int rotation() const { return mRotation; }
    void setRotation(int rotation) { mRotation = rotation; }
    // Set by the game view whenever it turns the view.
    bool directionChanged() const { return mDirectionChanged; }
    void setDirectionChanged(bool changed) { mDirectionChanged = changed; }
    bool terrainChanged() const { return mTerrainChanged; }
    void markTerrainChanged() { mTerrainChanged = true; }
    void clearTerrainChanged() { mTerrainChanged = false; }

    // Callbacks. Every callback but messageHandler is optional; the
    // message handler does nothing until the view installs its own.
    const eEventHandler& eventHandler() const { return mEventHandler; }
    void setEventHandler(const eEventHandler& h) { mEventHandler = h; }
    const eAction& requestsChanged() const { return mRequestsChanged; }
    void setRequestsChanged(const eAction& a) { mRequestsChanged = a; }
    const eTileVisible& tileVisible() const { return mTileVisible; }
    void setTileVisible(const eTileVisible& f) { mTileVisible = f; }
    // Runs f only when the view's visibility test reports the tile on
    // screen; nothing for a null tile or while no test is installed. The
    // sounds of buildings, characters, actions and divine acts pass here.
    template<class F>
    void ifVisible(eTile* tile, F&& f) const {
        if(tile && mTileVisible && mTileVisible(tile)) f();
    }
    const eShowTip& showTip() const { return mShowTip; }
    void setShowTip(const eShowTip& f) { mShowTip = f; }
    const eEnlistForces& enlistForces() const { return mEnlistForces; }
    void setEnlistForcesCallback(const eEnlistForces& f) { mEnlistForces = f; }
    const eAction& episodeFinished() const { return mEpisodeFinished; }
    void setEpisodeFinished(const eAction& a) { mEpisodeFinished = a; }
    const eAction& newYearReached() const { return mNewYearReached; }
    void setNewYearReached(const eAction& a) { mNewYearReached = a; }
    const eAction& availableBuildingsChanged() const { return mAvailableBuildingsChanged; }
    void setAvailableBuildingsChanged(const eAction& a) { mAvailableBuildingsChanged = a; }
    // Run when a trade post joins or leaves its city.
    const eAction& tradePostsChanged() const { return mTradePostsChanged; }
    void setTradePostsChanged(const eAction& a) { mTradePostsChanged = a; }
    const eMessageHandler& messageHandler() const { return mMessageHandler; }
    // An empty function restores the no-op handler.
    void setMessageHandler(const eMessageHandler& h);

    // Cities and players.
    std::vector<eBoardCity*>& activeCities() { return mActiveCities; }
    const std::vector<eBoardCity*>& activeCities() const { return mActiveCities; }
    std::vector<std::shared_ptr<eBoardCity>>& cities() { return mCities; }
    const std::vector<std::shared_ptr<eBoardCity>>& cities() const { return mCities; }
    const std::vector<std::shared_ptr<eBoardCity>>& cityList() const { return mCities; }
    std::vector<std::shared_ptr<eBoardPlayer>>& players() { return mPlayers; }
    const std::vector<std::shared_ptr<eBoardPlayer>>& players() const { return mPlayers; }

    std::map<eResourceType, int>& prices() { return mPrices; }
    const std::map<eResourceType, int>& prices() const { return mPrices; }

    // Counters and timers.
    int stateCounter() const { return mStateCounter; }
    void incStateCounter() { mStateCounter++; }
    void setStateCounter(int c) { mStateCounter = c; }
    int frameCounter() const { return mFrameCounter; }
    void incFrameCounter() { mFrameCounter++; }
    void setFrameCounter(int c) { mFrameCounter = c; }
    int totalTime() const { return mTotalTime; }
    void setTotalTime(int t) { mTotalTime = t; }
    int dayTime() const { return mDayTime; }
    void setDayTime(int t) { mDayTime = t; }
    int employmentTime() const { return mEmploymentTime; }
    void setEmploymentTime(int t) { mEmploymentTime = t; }
    std::map<eCityId, int>& employmentStates() { return mEmploymentStates; }
    const eDate& date() const { return mDate; }
    void setDate(const eDate& date) { mDate = date; }

    eThreadPool& threadPool() { return mThreadPool; }
    const eThreadPool& threadPool() const { return mThreadPool; }

    std::vector<std::shared_ptr<eObject>>& pendingDeletes() { return mPendingDeletes; }
    bool alive() const { return mAlive; }
    // Cleared by the game view while it draws (so that buildings made and
    // dropped then register nowhere) and by the destructor.
    void setAlive(bool alive) { mAlive = alive; }
    // The player whose buildings the scenario editor edits; -1 until the
    // editor's player choice sets it; not saved.
    int editorPlayer() const { return mEditorPlayer; }
    void setEditorPlayer(int playerId) { mEditorPlayer = playerId; }
    // The board's buildings on fire: kept by the buildings as they catch
    // fire, are put out, are read or go.
    int burningBuildings() const { return mBurning.count(); }
    eBurningBuildings& burning() { return mBurning; }
    const eBurningBuildings& burning() const { return mBurning; }

    // Registries (plain pointers; objects join and leave them themselves).
    std::vector<eArmyEventBase*>& armyEvents() { return mArmyEvents; }
    // The largest wage multiplier: wages a million times the usual ones
    // already empty any treasury. The reader refuses more.
    static constexpr double sMaxWageMultiplier = 1e6;
    double wageMultiplier() const { return mWageMultiplier; }
    void setWageMultiplier(double m) { mWageMultiplier = m; }
    std::vector<eCharacterAction*>& characterActions() { return mCharacterActions.list(); }
    std::vector<eBuilding*>& tickedBuildings() { return mTickedBuildings.list(); }
    std::vector<eBuilding*>& buildings() { return mBuildings.list(); }
    // An action or a building joins or leaves those lists (in constant time:
    // the lists are long and their members come and go all the time).
    void listCharacterAction(eCharacterAction* a) { mCharacterActions.add(a); }
    void unlistCharacterAction(eCharacterAction* a) { mCharacterActions.remove(a); }
    void listBuilding(eBuilding* b, bool ticked) {
        mBuildings.add(b);
        if(ticked) mTickedBuildings.add(b);
    }
    void unlistBuilding(eBuilding* b) {
        mBuildings.remove(b);
        mTickedBuildings.remove(b);
    }
    std::vector<eSpawner*>& spawners() { return mSpawners; }
    std::vector<eBanner*>& banners() { return mBanners; }
    std::vector<eInvasionEvent*>& invasionEvents() { return mInvasionEvents; }
    std::vector<eSoldierBanner*>& soldierBanners() { return mSoldierBanners; }
    std::vector<eCharacter*>& characters() { return mCharacters; }
    std::vector<eCharacter*>& soldiers() { return mSoldiers; }
    // The characters of the types towers and wall archers shoot at, soldiers
    // (44-74) and war boats (121, 122), of every side, dead or alive: a
    // short list to read in place of all the characters. Kept from the
    // characters' types, so never saved. A character joins and leaves it
    // without a search, however many soldiers an invasion brings.
    const std::vector<eCharacter*>& archerTargetKinds() const { return mArcherTargetKinds.list(); }
    std::vector<eMissile*>& missiles() { return mMissiles; }
    const std::vector<eSoldierBanner*>& selectedBanners() const { return mSelectedBanners; }
    const std::vector<eCharacter*>& selectedCharacters() const { return mSelectedCharacters; }
    std::vector<std::unique_ptr<ePlannedAction>>& plannedActions() { return mPlannedActions; }

    int cityUpdateTime() const { return mCityUpdateTime; }
    void setCityUpdateTime(int t) { mCityUpdateTime = t; }
    const std::map<eCityId, bool>& heatMapsDirty() const { return mHeatMapsDirty; }
    eHeatMap& heatMap() { return mHeatMap; }
    const eHeatMap& heatMap() const { return mHeatMap; }

    std::vector<eGameEvent*>& events() { return mEvents; }
    int goalsTime() const { return mGoalsTime; }
    void setGoalsTime(int t) { mGoalsTime = t; }
    std::vector<std::shared_ptr<eEpisodeGoal>>& goals() { return mGoals; }
    bool goalsMet() const { return mGoalsMet; }
    void setGoalsMet(bool met) { mGoalsMet = met; }

    int earthquakeTime() const { return mEarthquakeTime; }
    void setEarthquakeTime(int t) { mEarthquakeTime = t; }
    std::vector<std::shared_ptr<eEarthquake>>& earthquakes() { return mEarthquakes; }
    int tidalWaveTime() const { return mTidalWaveTime; }
    void setTidalWaveTime(int t) { mTidalWaveTime = t; }
    std::vector<std::shared_ptr<eTidalWave>>& tidalWaves() { return mTidalWaves; }
    int lavaTime() const { return mLavaTime; }
    void setLavaTime(int t) { mLavaTime = t; }
    std::vector<std::shared_ptr<eLavaFlow>>& lavaFlows() { return mLavaFlows; }
    int landslideTime() const { return mLandslideTime; }
    void setLandslideTime(int t) { mLandslideTime = t; }
    std::vector<std::shared_ptr<eLandSlide>>& landslides() { return mLandslides; }

    std::map<eCityId, std::vector<std::shared_ptr<eWorldCity>>>& yearlyRequesters() {
        return mYearlyRequesters;
    }
    std::map<eResourceType, eYearlyRecord>& yearlyStatistics() { return mYearlyStatistics; }
    int highestYear() const { return mHighestYear; }
    void setHighestYear(int y) { mHighestYear = y; }

    // ---- cities and players on the board ----
    // Owners and teams come from the world board; -1 and -2 pass through
    // unchanged and an id without an entry answers -1.
    int teamOfCity(eCityId cityId) const;
    int teamOfPlayer(int playerId) const;
    // The world board's active (human) player; -1 without a world board.
    int activePlayerId() const;
    // The board player with the id; null when none.
    eBoardPlayer* boardPlayer(int playerId) const;
    // Ids of all board cities, in creation order.
    std::vector<eCityId> cityIds() const;
    // Ids of the board cities the player owns, in creation order.
    std::vector<eCityId> cityIdsOfPlayer(int playerId) const;
    // World cities off the board owned by another player of the player's
    // team, in world order.
    std::vector<eCityId> alliedWorldCityIds(int playerId) const;
    // Active cities whose team is neither -1, -2 nor the given team.
    std::vector<eCityId> activeCityIdsOfOtherTeams(int team) const;
    // Creates the city (active when it has an owner) and gives the workers
    // its board copies; without copies the workers make them with the
    // city's first task (a loaded board, whose copies would be rewritten
    // whole by that task anyway).
    eBoardCity* addBoardCity(eCityId cityId, bool makeCopies = true);
    // Editor: drops the city and its board copies.
    void removeBoardCity(eCityId cityId);
    eBoardPlayer* addBoardPlayer(int playerId);
    // Drops players without cities, then adds a player for every owner of
    // a board city that has none.
    void syncPlayers();
    // Gives the city to the player: a city without an owner becomes active
    // and dates its root events; the city calls its forces abroad home.
    void setCityPlayer(eCityId cityId, int playerId);


    // ---- board tick ----
    // Advances the board by a number of ticks; nothing once the episode
    // is lost.
    void incTime(int by);
    // Measures the episode's goals; true when every goal is met.
    bool checkGoals();
    // The yearly games of a kind 0-3: announced in month 5, decided in
    // month 7.
    void openGames(int kind);
    void closeGames(int kind);
    // A world city pays its tribute to the player.
    void receiveTribute(int playerId, const std::shared_ptr<eWorldCity>& worldCity,
                        bool allowPostpone);
    // One step of the disasters in progress.
    void progressEarthquakes();
    void progressTidalWaves();
    void progressLavaFlows();
    void progressLandSlides();
    // Takes the gift from the city and sends it on its way; false when the
    // city holds less than the amount.
    bool giftTo(const std::shared_ptr<eWorldCity>& worldCity, eResourceType resource,
                int amount, eCityId cityId);
    // The city asks the world city for a resource, at a cost in goodwill.
    void makeRequest(const std::shared_ptr<eWorldCity>& worldCity, eResourceType resource,
                     eCityId cityId);


    // ---- board messages, requests and gifts ----
    // The city id of the first home city of the world board; -1 when none.
    eCityId homeCityId() const;
    // The world city sends the home city a gift in 180 days.
    void scheduleGiftFrom(const std::shared_ptr<eWorldCity>& worldCity,
                          eResourceType resource, int amount);
    // The city asks the world city for military aid, due in 30 days.
    void requestAid(const std::shared_ptr<eWorldCity>& worldCity, eCityId cityId);
    // A gift arrives at the world city, which judges it: codes 58-62 to
    // the player, then the attitude change.
    void giftReceivedBy(const std::shared_ptr<eWorldCity>& worldCity, eResourceType resource,
                        int amount, int playerId);
    // Banners go abroad, heroes leave their halls, allies are marked away.
    void sendForcesAbroad(const eEnlistedForces& forces);
    // Calls back the selected boats and banners; the banners abroad come
    // home through army return events of their cities.
    void recallSelectedForces();
    // A monster appeared or a quest was given: the hero's hall is allowed
    // and its message shown, with the event's name as the reason.
    void allowHerosHall(eCityId cityId, eHeroType heroType, const eGameEvent* reason);
    // The same with the reason phrase given; an empty one gives the hall's
    // text without a reason.
    void allowHerosHall(eCityId cityId, eHeroType heroType, const std::string& reason);
    // A hero has killed a monster of the city.
    void monsterSlain(eCityId cityId, eMonsterType monsterType);


    // ---- board services for cities ----
    // The bracketed answers of a missing city or player are given first.
    // 1.0; else by the tax level 0-6: 0, 0.07, 0.03, 0.09, 0.11, 0.15, 0.2.
    double taxRate(eCityId cityId) const;
    bool cityHasBuilding(eCityId cityId, eBuildingType type) const;
    // Room for animals of type 18-20: 8 per dairy, carding shed or corral
    // less the animals there; 0 for other types.
    int freeAnimalSlots(eCityId cityId, eBuildingType animalType) const;
    // The first building of a shuffled copy of the city's buildings that
    // passes the test; null when none.
    eBuilding* randomCityBuilding(eCityId cityId,
                                  const std::function<bool(eBuilding*)>& predicate) const;
    // The monument with the largest remaining need of building materials
    // (the first of equal ones), and that need; 0 and null when none needs
    // any; 0 and b untouched without the city.
    int neediestMonument(eCityId cityId, eBuilding*& b) const;
    std::vector<eBuilding*> agorasOf(eCityId cityId) const;
    // The storage with the most room in all for wood, marble, sculpture,
    // black marble and orichalc (the first on a tie) and that room; no
    // building (b set to null) when every storage is full of them or the
    // board has no such city.
    int roomiestStorage(eCityId cityId, eBuilding*& b) const;
    bool cityIsAtlantean(eCityId cityId) const;
    bool cityHasInvasions(eCityId cityId) const;
    bool isProductionStopped(eCityId cityId, eResourceType good) const;
    // The city has a stadium.
    bool cityHasFlag(eCityId cityId) const;
    int cityHouseFlagShare(eCityId cityId) const;
    int cityHouseAverageA(eCityId cityId) const;
    int cityHouseAverage(eCityId cityId) const;

    // Availability of a build mode's building in the city; never the horse
    // vendor in an Atlantean city, the chariot vendor and chariot factory
    // only there.
    bool isBuildingAvailable(eCityId cityId, eBuildingMode mode) const;
    void buildingBuilt(eCityId cityId, eBuildingType type, int subKind);
    // A built sanctuary, heroes' hall or pyramid becomes allowed again;
    // nothing on a board being destroyed.
    void buildingDestroyed(eCityId cityId, eBuildingType type);
    void allowBuilding(eCityId cityId, eBuildingType type, int subKind);

    // Marker tiles; null without the city or the marker.
    eTile* entryPointTile(eCityId cityId) const;
    eTile* exitPointTile(eCityId cityId) const;
    eTile* riverEntryTile(eCityId cityId) const;
    eTile* riverExitTile(eCityId cityId) const;
    eTile* monsterPointTile(eCityId cityId, int id) const;
    eTile* disasterPointTile(eCityId cityId, int id) const;
    eTile* landslidePointTile(eCityId cityId, int id) const;
    // Land invasion points for ids below 8, sea invasion points from 8 on.
    eTile* invasionPointTile(eCityId cityId, int id) const;
    eBanner* bannerOfKind(eCityId cityId, int kind, int id) const;

    int playerDrachmas(int playerId) const;
    void addPlayerDrachmas(int playerId, int amount, int category);
    void addGodQuest(eGameEvent* event);
    void removeGodQuest(eGameEvent* event);
    // Puts the request last in the request list of the player owning its
    // city (once) and runs the requests-changed notification.
    void addRequestEvent(eGameEvent* event);
    void removeRequestEvent(eGameEvent* event);
    void removeTroopsRequest(eGameEvent* event);
    std::vector<eGameEvent*> playerConquestEvents(int playerId) const;

    // A soldier raised by elite housing died: one elite house of the city
    // loses up to 4 residents and its arms (a horseman also a horse).
    void eliteHopliteLost(eCityId cityId);
    void eliteHorsemanLost(eCityId cityId);
    // The sum over the player's cities of their soldiers in their own
    // banners, horsemen counted "army_strength_horseman_mult_d" times; 0
    // for a player without cities.
    int playerArmyStrength(int playerId) const;
    // What the player could send abroad: banners, heroes at home and the
    // world cities that would join.
    eEnlistedForces availableForces(int playerId) const;
    // The first invasion of the city with a landing place that is fewer
    // than 120 days away, before or after today.
    eInvasionEvent* imminentInvasion(eCityId cityId) const;

    // Editor: erases every building but the agora spaces and vendors.
    void eraseAllBuildings();
    // Editor: every city rebuilds its plan from its buildings.
    void rebuildCityPlans();


    // ---- building placement and site checks ----
    // Makes the building to place (one per building type, supplied by the
    // game view, the district plans and the editor).
    using eBuildingCreator = std::function<std::shared_ptr<eBuilding>()>;
    // Makes the animal of a pen.
    using eAnimalCreator = std::function<std::shared_ptr<eCharacter>(eGameBoard&)>;

    // The top-left corner (x, y) of a width x height footprint anchored at
    // the tile (x, y) under the cursor: 2 x 2 moves up one in y; 3 x 3 one
    // in x and y; width or height 4 one in x and two in y; width or height
    // 5 or 6 two in both; other sizes stay.
    static void anchorFootprint(int width, int height, int& x, int& y);
    // The inverse: the centre (x, y) a placed footprint records from its
    // corner.
    static void footprintCentre(int width, int height, int& x, int& y);

    // The site test over x in [xMin, xEnd) and y in [yMin, yEnd): outside
    // the editor the city must belong to the player; every tile must exist,
    // belong to the city, hold no building, carry only monster, disaster,
    // landslide or kind-10 markers, have buildable ground (forest and
    // chopped forest too with allowForest), at most maxWater water tiles
    // in all, no elevation edge unless it is a walkable slope, and no
    // character unless ignoreCharacters. With needsFertile, at least one
    // tile must be fertile. An empty rectangle passes unless a fertile tile
    // is needed.
    bool canBuildRect(int xMin, int xEnd, int yMin, int yEnd, bool allowForest,
                      eCityId cityId, int playerId, bool needsFertile = false,
                      bool ignoreCharacters = false, int maxWater = 0) const;
    // The site test of a width x height footprint anchored at (x, y), no
    // water allowed (see anchorFootprint).
    bool canBuildAt(int x, int y, int width, int height, bool allowForest, eCityId cityId,
                    int playerId, bool needsFertile = false,
                    bool ignoreCharacters = false) const;
    // The tile alone passes the site test and one of its eight neighbours
    // holds a road.
    bool canBuildNextToRoad(eTile* tile, eCityId cityId, int playerId, bool allowForest) const;
    // Tests the site (x2 and y2 included), creates the building, links it
    // to its tiles and then charges its cost to the player, which may
    // drive the treasury below zero. Only roads may lie on a walkable
    // slope. allowForest marks an editor placement, which costs nothing.
    bool placeBuilding(int x1, int y1, int x2, int y2, const eBuildingCreator& creator,
                       int playerId, eCityId cityId, bool allowForest = false,
                       bool needsFertile = false, bool ignoreCharacters = false,
                       int maxWater = 0);
    // placeBuilding of a footprint anchored at (x, y), which must exist.
    bool placeBuildingAt(int x, int y, int width, int height, eCityId cityId, int playerId,
                         bool allowForest, const eBuildingCreator& creator,
                         bool needsFertile = false, bool ignoreCharacters = false);
    // A grazing animal on the tile with its 1 x 2 pen (the tile and the one
    // at y + 1); the site needs a fertile tile.
    bool placeAnimal(eTile* tile, eBuildingType buildingType, const eAnimalCreator& creator,
                     eCityId cityId, int playerId, bool allowForest = false);
    // A pyramid of type 127-180 over the area; its elements are laid out by
    // the pyramid, mirrored (footprint and layout transposed) when flipped.
    // The city must be on the board.
    bool placePyramid(int xMin, int xEnd, int yMin, int yEnd, eBuildingType buildingType,
                      bool flipped, eCityId cityId, int playerId, bool editor);
    // The sanctuary of type 96-109 from its ground plan (transposed when
    // rotated) with every piece the plan lists. The city must be on the
    // board. Outside the editor it costs drachmas and the god's marble.
    bool build(int xMin, int xEnd, int yMin, int yEnd, eBuildingType sanctuaryType,
               bool rotated, eCityId cityId, int playerId, bool editor);



    // ---- games, plagues and music ----
    // A plague breaks out at the house and spreads to the houses around
    // it; nothing without a house or when its city is not on the board.
    void startPlague(eSmallHouse* house);
    // The house is healed: a plague left without houses ends.
    void cureHouse(eSmallHouse* house);
    // A house is destroyed: it leaves the first plague of its city that
    // lists it. False, doing nothing, on a board being destroyed.
    bool houseRemoved(eSmallHouse* house);
    // The plague of the city with the house nearest to (x, y) and that
    // distance (truncated); 100000 without the city, 1073741823 when it has
    // no plague houses (no plague then).
    std::shared_ptr<ePlague> nearestPlague(eCityId cityId, int x, int y, int& distance) const;
    // Battle music while a city of the active player has invaders, hostile
    // characters or an attacking monster; city music otherwise.
    void updateMusicMode();


    // ---- disasters ----
    // Each takes a tile of the map (null does nothing) and keeps a record
    // of the disaster in progress, which the tick advances.
    void startEarthquake(eTile* tile, int size);
    void startTidalWave(eTile* tile, bool permanent);
    // Floods the land along the city's coast, steps rings deep, for good.
    void sinkLand(eCityId cityId, int steps);
    void startLandSlide(eTile* tile);
    void startLavaFlow(eTile* tile);
    // Destroys what stands on the tile and kills the characters on it;
    // sanctuaries and pyramids with their parts stand.
    void devastateTile(eTile* tile);
    // The four disaster lists, each after its timer, in the board body's
    // order: earthquakes, tidal waves, lava flows, landslides. Reading
    // appends to the lists; false (the stream failed) for damaged data.
    void writeDisasters(eWriteStream& dst) const;
    bool readDisasters(eReadStream& src);


    // ---- board goals, income and other board services ----
    // Puts the episode onto the board; colony is the new colony's world
    // city when the episode is played in one.
    void startEpisode(const eEpisode& episode, const std::shared_ptr<eWorldCity>& colony);
    // Every root event of every city loads what it shows.
    void loadEventResources();
    // The active player and its allies get the difficulty, every other
    // player the mirrored one (4 - d); outside 0-4 the others get 0.
    void setDifficulty(int difficulty);
    // 0 for a player without a board player.
    eDifficulty playerDifficulty(int playerId) const;
    // A house's monthly tax: the city's counters, then the owner's
    // treasury (category 0).
    void addCityIncome(eCityId cityId, int amount, int residents);
    int playerPopulation(int playerId) const;
    // The highest yearly amount of the resource; 0 without an entry.
    int yearlyMaximum(eResourceType resource) const;
    // Asks the player, through the enlist callback, which of the forces to
    // send; nothing without the callback.
    void requestEnlistForces(const eEnlistAction& onChosen,
                             const std::vector<eResourceType>& extra,
                             const std::vector<std::shared_ptr<eWorldCity>>& excludedCities,
                             bool bannersOnly);
    // The world city's invasion of the city succeeded; a second success
    // against the home city loses the episode.
    void addYearlyRequester(eCityId cityId, const std::shared_ptr<eWorldCity>& worldCity);

    // Look-ups by city id; the default for a city not on the board.
    eBuilding* palaceOf(eCityId cityId) const;                        // null
    bool cityHasPalace(eCityId cityId) const;                         // false
    int cityResourceCount(eCityId cityId, eResourceType mask) const;  // 0
    int citySanctuaryLimit(eCityId cityId) const;                     // 0
    std::vector<eBuilding*> citySanctuaries(eCityId cityId) const;    // empty
    eBuilding* citySanctuaryOf(eCityId cityId, int god) const;        // null
    eBuilding* herosHallOf(eCityId cityId, eHeroType heroType) const; // null
    std::vector<std::shared_ptr<eSoldierBanner>> cityBanners(eCityId cityId) const;
    int cityBannerCount(eBannerType bannerType, eCityId cityId) const;  // 0
    int citySoldierCount(eBannerType bannerType, eCityId cityId) const; // 0
    int cityStatus(eCityId cityId) const;                             // 0
    const eFoodRecord* cityFoodRecord(eCityId cityId) const;          // null
    const eWorkforce* cityWorkforce(eCityId cityId) const;            // null
    std::shared_ptr<eMilitaryAid> militaryAidOf(eCityId cityId,
                                                const eWorldCity* worldCity) const;
    void removeMilitaryAid(eCityId cityId, const eWorldCity* worldCity);

    // The lowest and highest altitude level of an edge of the grid;
    // (10000, -10000) for an empty edge.
    std::pair<int, int> firstRowAltitudes() const;
    std::pair<int, int> lastRowAltitudes() const;
    std::pair<int, int> firstColumnAltitudes() const;
    std::pair<int, int> lastColumnAltitudes() const;


    // ---- worker pool, path-find and heat-map tasks ----


    // ---- saved form and object references ----
    // The board body: sizes, flags, prices, date and counters, then the
    // cities, players, tiles, buildings, characters, missiles, goals,
    // disasters, requesters, planned actions and statistics. Numbers the
    // objects (assignIoIds) once the leading fields are written.
    void write(eWriteStream& dst);
    // Reads the body into a board that was just constructed on its world
    // board. False, with the stream failed naming the section, for damaged
    // input; the caller then drops the board. References resolve when the
    // stream's fix-ups run; afterLoad finishes the board after them.
    bool read(eReadStream& src);
    // What a board needs once its references are resolved: the post-load
    // steps of its events, the open requests of its players and the gods
    // attacking its cities.
    void afterLoad();
    // Numbers the objects that saved data refers to, just before writing:
    // each building, character, marker and soldier banner gets its index in
    // its board list as io-id, character actions and game events their
    // place in the order the body writes them; invasion handlers get one
    // running count over the cities in list order.
    void assignIoIds();
    // Numbers the events in the order the board body writes them.
    void numberEventsInWriteOrder();
    // Numbers the character actions in the order the board body writes
    // them.
    void numberActionsInWriteOrder();
    // The first invasion handler, over the cities in list order, whose
    // io-id is the given one; null when none.
    class eInvasionHandler* invasionHandlerByIoId(int ioId) const;

private:
    // Rebuilds each city's list of attacking gods from the gods on the
    // board (the list is not saved).
    void restoreAttackingGods();
    // Lets go of the buildings holdUntilFixupsEnd kept.
    void releaseHeldBuildings();
    // The steps of incTime, in their order.
    void tickNewYearLookAhead(int by, int dayLength);
    void tickPlannedActions(int by);
    void tickEarthquakes(int by);
    void tickTidalWaves(int by);
    void tickLavaFlows(int by);
    void tickLandslides(int by);
    void tickCityUpdates(int by);
    void tickActiveCities(int by);
    void tickPlayers(int by);
    void tickCalendar(int by, int dayLength, bool& monthChanged, bool& yearChanged);
    void tickNewYear();
    void tickNewMonth();
    void tickEmploymentCheck(int by);
    void tickWorldArmies();
    void tickYearlyTribute();
    void tickCharacters(int by);
    void tickSoldiers(int by);
    void tickBuildings(int by, bool monthChanged);
    void tickSpawners(int by);
    void tickMissiles(int by);
    void tickGoals(int by);
    void tickWorkforce(int by);

    void rebuildMineRegions(std::vector<eTileRegion>& regions, eTerrain terrain);
    // Border flags and territory distance of every tile at once.
    void updateTerritoryInfoAll();
    // The same from the tiles' city ids, given column by column.
    void updateTerritoryInfo(const std::vector<eCityId>& ids);
    // The tiles' city ids column by column, the storage order of mTiles.
    std::vector<eCityId> tileCityIds() const;
    // The grid cell at the view cell (a, b); false when it lies off the grid.
    bool viewToCell(int a, int b, int& column, int& row) const;
    // The cells of forEachTileInView, in its order.
    template <typename F>
    void forEachCellInView(const F& func) const;
    void createTilesFrom(int oldColumns, int oldRows, int columns, int rows);
    // resize() but for the territory pass, which a load runs once it has
    // the tiles' cities.
    void resizeGrid(int columns, int rows);

    bool mEditorMode = false;
    bool mFogOfWar = true;
    int mCurrentDistrict = -1;
    bool mEpisodeLost = false;
    eWorldBoard* mWorldBoard = nullptr;
    int mRotation = 0;
    bool mDirectionChanged = false;
    bool mTerrainChanged = true;
    eEventHandler mEventHandler;
    eAction mRequestsChanged;
    eTileVisible mTileVisible;
    eShowTip mShowTip;
    eEnlistForces mEnlistForces;
    eAction mEpisodeFinished;
    eAction mNewYearReached;
    std::vector<eBoardCity*> mActiveCities;
    std::vector<std::shared_ptr<eBoardCity>> mCities;
    std::vector<std::shared_ptr<eBoardPlayer>> mPlayers;
    std::map<eResourceType, int> mPrices;
    int mStateCounter = 0;
    int mFrameCounter = 0;
    int mTotalTime = 0;
    int mDayTime = 0;
    int mEmploymentTime = 0;
    std::map<eCityId, int> mEmploymentStates;
    eDate mDate{1, 0, -1500};
    eThreadPool mThreadPool;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::vector<eTile*>> mTiles; // [column][row], owned
    eTileBlocks mTileBlocks; // the storage of mTiles' tiles
    std::vector<std::shared_ptr<eObject>> mPendingDeletes;
    bool mAlive = true;
    int mEditorPlayer = -1;
    eBurningBuildings mBurning;
    std::vector<std::shared_ptr<eBuilding>> mHeldUntilFixupsEnd;
    std::unordered_set<const eBuilding*> mDelisted;
    std::vector<eArmyEventBase*> mArmyEvents;
    double mWageMultiplier = 1.;
    eHoledList<eCharacterAction, eActionListKey> mCharacterActions;
    eHoledList<eBuilding, eTickedListKey> mTickedBuildings;
    eHoledList<eBuilding, eBuildingListKey> mBuildings;
    std::vector<eSpawner*> mSpawners;
    std::vector<eBanner*> mBanners;
    std::vector<eInvasionEvent*> mInvasionEvents;
    std::vector<eSoldierBanner*> mSoldierBanners;
    // Declared before mCharacters, so that it goes after it.
    eHoledList<eCharacter, eArcherTargetListKey> mArcherTargetKinds;
    std::vector<eCharacter*> mCharacters;
    std::vector<eCharacter*> mSoldiers;
    std::vector<eMissile*> mMissiles;
    std::vector<eSoldierBanner*> mSelectedBanners;
    std::vector<eCharacter*> mSelectedCharacters;
    std::vector<std::unique_ptr<ePlannedAction>> mPlannedActions;
    std::vector<eTileRegion> mFirstMineRegions;
    std::vector<eTileRegion> mSecondMineRegions;
    int mCityUpdateTime = 10000;
    std::map<eCityId, bool> mHeatMapsDirty;
    // What a dirty city's next heat-map task must rate: the whole map, or
    // the board rectangles whose buildings changed.
    struct eHeatMapDirt {
        bool whole = false;
        std::vector<SDL_Rect> areas;
    };
    std::map<eCityId, eHeatMapDirt> mHeatMapDirt;
    // What a city's last heat-map task saw: a change of its tiles or its
    // monuments since then needs the whole map rated again.
    struct eHeatMapSeen {
        SDL_Rect bounds{0, 0, 0, 0};
        size_t tiles = 0;
        int monumentChanges = 0;
    };
    std::map<eCityId, eHeatMapSeen> mHeatMapsSeen;
    eHeatMap mHeatMap;
    eAction mAvailableBuildingsChanged;
    eAction mTradePostsChanged;
    eMessageHandler mMessageHandler;
    std::vector<eGameEvent*> mEvents;
    int mGoalsTime = 0;
    std::vector<std::shared_ptr<eEpisodeGoal>> mGoals;
    bool mGoalsMet = false;
    int mEarthquakeTime = 0;
    std::vector<std::shared_ptr<eEarthquake>> mEarthquakes;
    int mTidalWaveTime = 0;
    std::vector<std::shared_ptr<eTidalWave>> mTidalWaves;
    int mLavaTime = 0;
    std::vector<std::shared_ptr<eLavaFlow>> mLavaFlows;
    int mLandslideTime = 0;
    std::vector<std::shared_ptr<eLandSlide>> mLandslides;
    std::map<eCityId, std::vector<std::shared_ptr<eWorldCity>>> mYearlyRequesters;
    std::map<eResourceType, eYearlyRecord> mYearlyStatistics;
    int mHighestYear = -100000;
};

// The tile at board coordinates (x, y): row = x + y,
// column = (x + y) / 2 - y (truncating); null outside the grid.
eTile* tileAtXY(const eGameBoard* board, int x, int y);

// Adds to region, depth first, every tile connected to tile (through the
// eight neighbours) that has tile's terrain and is not in it yet.
void collectRegion(eTileRegion& region, eTile* tile);
// When the region holds no resource any more, refills its deepest tiles.
void refillMineRegion(const eTileRegion& region);
