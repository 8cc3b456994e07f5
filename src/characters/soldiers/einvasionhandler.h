#pragma once

#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/estdpointer.h"

class eGameBoard;
class eWorldCity;
class eInvasionEvent;
class eArmyEventBase;
class eEnlistedForces;
class eCharacter;
class eSoldier;
class eSoldierBanner;
class eTile;
class eReadStream;
class eWriteStream;
enum class eCharacterType;
enum class eHeroType;

// A number of the player's soldiers of one kind still to land: 0 hoplites,
// 1 horsemen, 2 rock throwers, 3 atlantean hoplites, 4 atlantean archers, 5
// atlantean chariots, 6 Ares warriors, 7 amazons.
struct eForcesGroup {
    int kind = 0;
    int count = 0;
};

// An allied world city's contingent still to land.
struct eAllyGroup {
    eCityId cityId = -1;
    int nationality = 0;
    int infantry = 0;
    int cavalry = 0;
    int ranged = 0;
};

// One army that attacks a city of the board: a foreign world city's army or
// an army of a player's city. It lives in its target city's list of
// invasion handlers from construction to destruction; the city's tick
// advances it, and it deletes itself when the invasion ends.
//
// Stages: 0 boats under way, 1 landed, 2 gathered, 3 marching on the
// palace, 4 at the palace (or the hottest building), 5 ended.
class eInvasionHandler {
public:
    // Joins the invasion handlers of the board city with the id and the
    // event's handlers.
    eInvasionHandler(eGameBoard* board, eCityId targetCity,
                     const std::shared_ptr<eWorldCity>& invader,
                     eInvasionEvent* event);
    // Leaves its city's list and the event's; its banners take their
    // soldiers off the board.
    ~eInvasionHandler();

    eInvasionHandler(const eInvasionHandler&) = delete;
    eInvasionHandler& operator=(const eInvasionHandler&) = delete;

    // ---- set-ups ----
    // A foreign army by land: the whole army appears at once at the tile
    // and spreads around it (stage 1).
    void initializeForeignLandInvasion(eTile* tile, int infantry, int cavalry, int ranged);
    // A foreign army by sea: boats sail from the sea point to the
    // disembark tile and land their soldiers at the landing tile (stage 0).
    void initializeForeignSeaInvasion(eTile* seaPoint, eTile* disembarkTile,
                                      eTile* landingTile, int infantry, int cavalry,
                                      int ranged);
    // A player's army by land: banners, allied contingents, heroes and
    // Ares appear at once at the tile (stage 1).
    void initializeLandInvasion(eTile* tile, const eEnlistedForces& forces,
                                eArmyEventBase* armyEvent);
    // A player's army by sea (stage 0); heroes and Ares land after the
    // last boat.
    void initializeSeaInvasion(eTile* seaPoint, eTile* disembarkTile, eTile* landingTile,
                               const eEnlistedForces& forces, eArmyEventBase* armyEvent);

    // ---- the march ----
    // One tick: regrouping, the boats, the 10-second steps and the end of
    // the invasion, which deletes the handler: nothing may touch it after
    // a call that ended it.
    void incTime(int ms);
    // Lands one boatload at the landing tile; called when an enemy boat has
    // arrived and been taken off the board.
    void disembark();
    // Every soldier and attacker of the invasion dies with a corpse (a god
    // vanishes instead); the step timer restarts.
    void killAll();
    // Sends back every attacker still fighting or on its way.
    void recallAttackers();
    // The fraction of the army event's forces lost in the march: 1 - the
    // soldiers now in the banners / the soldiers that set out (the forces'
    // banners and each ally's contingent); 0 without an army event or when
    // no soldier set out (heroes and Ares alone).
    double casualtyFraction() const;

    // ---- the units ----
    // The soldiers of a nation (infantry, then cavalry, then ranged) at the
    // tile, in banners of at most 8 of one class; the new banners are
    // appended to out and to the handler's banners.
    void spawnArmy(eTile* tile, int infantry, int cavalry, int ranged, eCityId ownerId,
                   int nationality, std::vector<std::shared_ptr<eSoldierBanner>>& out);
    // The player's soldiers of each group at the tile, one kind per banner.
    void spawnForces(eTile* tile, const std::vector<eForcesGroup>& groups, eCityId ownerId,
                     std::vector<std::shared_ptr<eSoldierBanner>>& out);
    // Ares (with the attacking role) and the heroes, each on the free tile
    // of the tile's city nearest the tile, with an attack action.
    void spawnAttackers(eTile* tile, eCityId ownerId, bool withAres,
                        const std::vector<eHeroType>& heroTypes);
    // The forces' soldiers summed by kind, in the order 0, 3, 1, 5, 2, 4,
    // 7, 6; kinds without soldiers left out.
    std::vector<eForcesGroup> forcesGroups(const eEnlistedForces& forces) const;

    // The record saved with the board city; reading makes the banners and
    // resolves the references once the whole board is read.
    void read(eReadStream& src);
    void write(eWriteStream& dst) const;

    eGameBoard* board() const { return mBoard; }
    eCityId targetCity() const { return mTargetCity; }
    const std::shared_ptr<eWorldCity>& invader() const { return mInvader; }
    // The invader's city id (-1 without an invader).
    eCityId invaderId() const;
    eInvasionEvent* invasionEvent() const { return mInvasionEvent.get(); }
    eArmyEventBase* armyEvent() const { return mArmyEvent.get(); }
    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    std::vector<std::shared_ptr<eSoldierBanner>>& banners() { return mBanners; }
    const std::vector<std::shared_ptr<eSoldierBanner>>& banners() const { return mBanners; }
    std::vector<eStdPointer<eCharacter>>& attackers() { return mAttackers; }
    int stepTimer() const { return mStepTimer; }
    void setStepTimer(int t) { mStepTimer = t; }
    int infantry() const { return mInfantry; }
    int cavalry() const { return mCavalry; }
    int ranged() const { return mRanged; }
    const std::vector<eForcesGroup>& forcesGroupsLeft() const { return mForcesGroups; }
    const std::vector<eAllyGroup>& allyGroups() const { return mAllyGroups; }
    bool withAres() const { return mWithAres; }
    const std::vector<eHeroType>& heroTypes() const { return mHeroTypes; }
    eTile* seaPoint() const { return mSeaPoint; }
    eTile* disembarkTile() const { return mDisembarkTile; }
    int boatsLeft() const { return mBoatsLeft; }
    void setBoatsLeft(int b) { mBoatsLeft = b; }
    const std::vector<eStdPointer<eCharacter>>& boats() const { return mBoats; }
    int boatCapacity() const { return mBoatCapacity; }
    int regroupTimer() const { return mRegroupTimer; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    // Where the soldiers appear, and where the banners are sent now (none
    // until the first soldiers appear).
    eTile* landingTile() const { return mLandingTile; }
    void setLandingTile(eTile* t) { mLandingTile = t; }
    eTile* gatheringTile() const { return mGatheringTile; }
    void setGatheringTile(eTile* t) { mGatheringTile = t; }
    // The tile the army stands at: the gathering tile, else the landing
    // tile.
    eTile* tile() const { return mGatheringTile ? mGatheringTile : mLandingTile; }

private:
    // The banners that have soldiers.
    std::vector<std::shared_ptr<eSoldierBanner>> bannersWithSoldiers() const;
    // placeBanners around the tile; gathering there when it is set.
    void placeAround(std::vector<std::shared_ptr<eSoldierBanner>> banners, eTile* tile,
                     int margin);
    // Spreads every banner around the landing tile, lets the soldiers
    // appear on their places when the tuning says so, and gathers there.
    void spreadAtLanding();
    // True while any attacker lives.
    bool attackerAlive() const;
    // One 10-second step; false when it deleted the handler.
    bool step();
    // The march's first goal: the middle of a path to the palace.
    void marchTowardsPalace();
    // Without a palace: the cell of highest invader heat in the city.
    eTile* hottestTile() const;
    // The army has won: back to the landing tile, losses of the forces
    // applied, the event told.
    void succeed();
    // The next enemy boat sails.
    void launchBoat();
    // One banner of type 5 at the tile for a soldier, made as needed.
    void addToBanner(const std::shared_ptr<eCharacter>& soldier, eTile* tile, eCityId ownerId,
                     std::shared_ptr<eSoldierBanner>& current,
                     std::vector<std::shared_ptr<eSoldierBanner>>& out);
    // Makes count soldiers of one character type at the tile in banners.
    void spawnClass(eTile* tile, eCharacterType type, int archerForm, int count, eCityId ownerId,
                    std::vector<std::shared_ptr<eSoldierBanner>>& out);
    // The contingent of an allied city (none for an empty pointer).
    static eAllyGroup allyGroupOf(const std::shared_ptr<eWorldCity>& ally);

    eGameBoard* const mBoard;
    const eCityId mTargetCity;
    std::shared_ptr<eWorldCity> mInvader;
    eStdPointer<eInvasionEvent> mInvasionEvent;
    eStdPointer<eArmyEventBase> mArmyEvent;
    eTile* mLandingTile = nullptr;
    eTile* mGatheringTile = nullptr;
    int mStage = 0;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
    std::vector<eStdPointer<eCharacter>> mAttackers;
    int mStepTimer = 0;
    int mInfantry = 0;
    int mCavalry = 0;
    int mRanged = 0;
    std::vector<eForcesGroup> mForcesGroups;
    std::vector<eAllyGroup> mAllyGroups;
    bool mWithAres = false;
    std::vector<eHeroType> mHeroTypes;
    eTile* mSeaPoint = nullptr;
    eTile* mDisembarkTile = nullptr;
    int mBoatsLeft = 0;
    std::vector<eStdPointer<eCharacter>> mBoats;
    int mBoatCapacity = 32;
    int mRegroupTimer = 0;
    int mIoId = -1;
    // Lets the fix-ups of a load see whether the handler still exists.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// True when the handler is in the invasion list of one of the board's
// cities (callers that keep a plain pointer check it before use).
bool isInvasionHandlerOnBoard(eGameBoard* board, const eInvasionHandler* handler);

// Makes a soldier of the type for an invasion: owned by ownerId, on the
// board city tileCity, with a soldier action that marches (it walks to its
// first place without stopping to fight), at the back of the tile's list,
// walking (action type 3). None for a type that is not a soldier.
std::shared_ptr<eSoldier> spawnInvader(eGameBoard* board, eCityId tileCity, eCityId ownerId,
                                       eTile* tile, eCharacterType type);
