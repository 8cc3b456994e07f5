#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/eobject.h"
#include "board/estdpointer.h"
#include "characters/soldiers/esoldierbannertype.h"

class eTile;
class eSoldier;
class eReadStream;
class eWriteStream;

// A company of soldiers of one kind with a place on the map. Types: 0
// hoplites, 1 horsemen, 2 rock throwers, 3 amazons, 4 Ares warriors, 5
// invaders. The banner always knows its count; its soldiers exist as
// characters only while it is out (at home they live in their houses).
class eSoldierBanner : public eObject {
public:
    // A new id from the global counter and the name of that id; joins the
    // board's banner list.
    eSoldierBanner(eSoldierBannerType type, eGameBoard* board);
    // Takes its soldiers off the board, then leaves the board's banner list
    // and its selection.
    ~eSoldierBanner() override;

    eSoldierBannerType type() const { return mType; }
    int id() const { return mId; }
    const std::string& name() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    bool isHome() const { return mHome; }
    void setHome(bool h) { mHome = h; }
    bool isAbroad() const { return mAbroad; }
    void setAbroad(bool a) { mAbroad = a; }
    bool isReturning() const { return mReturning; }
    void setReturning(bool r) { mReturning = r; }
    bool reinforcing() const { return mReinforcing; }
    void setReinforcing(bool r) { mReinforcing = r; }
    // The world city (index into the world board's list) the banner was
    // sent to.
    int abroadIndex() const { return mAbroadIndex; }
    void setAbroadIndex(int i) { mAbroadIndex = i; }
    bool isSelected() const { return mSelected; }
    // The flag the banner shows: its id (the picture is chosen modulo the
    // number of flags); it waves while the company is out.
    int flagIndex() const { return mId; }
    bool animated() const { return !mHome; }
    void setSelected(bool s) { mSelected = s; }
    eTile* tile() const { return mTile; }
    int count() const { return mCount; }
    // The most soldiers a banner may hold: the largest number of soldiers
    // per banner the tuning allows.
    static constexpr int sMaxCount = 100;
    void setCount(int c) { mCount = c; }
    // The owner city.
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    // The city on whose land the banner is.
    eCityId currentCityId() const { return mCurrentCityId; }
    void setCurrentCityId(eCityId id) { mCurrentCityId = id; }

    // The soldier characters that exist now, in order of joining (an entry
    // reads null once its soldier is gone).
    const std::vector<eStdPointer<eSoldier>>& soldiers() const { return mSoldiers; }
    // Soldiers and the tiles assigned to them.
    const std::map<eSoldier*, eTile*>& places() const { return mPlaces; }
    // The soldier's place; none without one.
    eTile* placeOf(eSoldier* soldier) const;

    // Makes one soldier of the banner's kind (types 0-4; atlantean kinds
    // 47-49 for types 0-2 when the owner city is atlantean) on the tile,
    // with a soldier action; at home it goes home at once, otherwise to its
    // place. None for other types or no tile.
    std::shared_ptr<eSoldier> createSoldier(eTile* tile);
    // Matches the soldiers to the count: the dead leave; while the banner
    // is out, missing ones are raised from random homes of their kind; the
    // surplus go home. A banner of type 0-2 that has neither a count nor
    // soldiers left leaves the board and may be destroyed by it: callers
    // hold a shared pointer. Nothing while reinforcing or outside the owner
    // city.
    void update();
    // Calls the soldiers out of their houses to the banner.
    void callOut();
    // Sends the soldiers home (a banner in its own city) or, for a
    // reinforcing banner, back abroad.
    void goHome();
    // Leaves the board for an expedition: the soldiers walk off the board.
    void goAbroad();
    // Every soldier leaves the board and the list is emptied; the count
    // stays.
    void killAllSoldiers();
    // Appends the soldier to the list (eSoldier::setBanner does).
    void addSoldier(eSoldier* soldier);
    // The soldier leaves the banner: its place and list entry go, and the
    // others get their places again.
    void removeSoldier(eSoldier* soldier);
    // removeSoldier for every soldier that is dead or dying.
    void removeDead();

    // Moves the banner to its palace (types 0-2) or to a banner spot of its
    // god's sanctuary (3 Artemis, 4 Ares): the first such tile without a
    // live banner marker. Nothing outside its own city or without a tile.
    void placeAtPalace();
    // Moves the banner to the tile (x, y) and its soldiers to their places;
    // nothing outside the board or on its own tile.
    void moveTo(int x, int y);
    // Gives every soldier a place on square rings around the banner's tile
    // (radius 0, 1, ...), on tiles of the current city the banner can stand
    // on, until each has one or a ring lies wholly off the board.
    void placeSoldiers();
    // Sends a living soldier with a place and a soldier action there
    // (chasing enemies on the way when the banner is an invader's).
    void sendToPlace(eSoldier* soldier);
    // Puts every soldier with a place on it at once and drops its walk.
    void teleportSoldiers();
    // Whether the banner leaves a marker on its tile: its current city
    // must belong to the board's human player, and its owner city too
    // unless it is reinforcing.
    bool showsMarker() const;
    // Whether the banner may stand on the tile: on its own side's land a
    // walkable tile, on enemy land a road or walkable terrain whatever
    // building stands there. The city of the tile is not looked at.
    bool canStandOn(const eTile* tile) const;

    // io-id, the flags, tile, count, cities, places, soldiers' numbers,
    // the returning flag and the world city it was sent to;
    // reading resolves the soldiers once the board is read and marks the
    // tile when the banner shows a marker. The type is saved in front by
    // the owner and the id and name are not saved.
    void read(eReadStream& src);
    void write(eWriteStream& dst) const;

private:
    const eSoldierBannerType mType;
    const int mId;
    std::string mName;
    bool mReinforcing = false;
    int mIoId = -1;
    bool mHome = true;
    bool mAbroad = false;
    bool mReturning = false;
    int mAbroadIndex = -1;
    bool mSelected = false;
    eTile* mTile = nullptr;
    int mCount = 0;
    eCityId mCityId = -1;
    eCityId mCurrentCityId = -1;
    std::map<eSoldier*, eTile*> mPlaces;
    std::vector<eStdPointer<eSoldier>> mSoldiers;
};

// The name of a kind of banner (game text group 138): 72, 71, 74 and 73 for
// types 0, 1, 2 and 6, or 79, 80, 77 and 76 for the second form; empty for
// other types.
std::string soldierBannerTypeName(eSoldierBannerType type, bool second);

// Sends back to their palace or sanctuary the banners of an order given on
// their own palace (types 0-2) or on their god's sanctuary (3 Artemis, 4
// Ares), in the city that owns the first banner and where it stands; they
// leave the list.
void recallBanners(std::vector<std::shared_ptr<eSoldierBanner>>& banners, int x, int y,
                   eGameBoard* board);
// The player's (and the invasions') order to a tile: after recallBanners,
// the rest are spread from the first free tile near (x, y) that keeps the
// margin from the board's edges (margin grid columns, 2 x margin rows)
// over tiles reachable within 100 steps, at least 3 apart. Empties the
// list.
void placeBanners(std::vector<std::shared_ptr<eSoldierBanner>>& banners, int x, int y,
                  eGameBoard* board, int margin);
