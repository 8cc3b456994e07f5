#pragma once

#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/eobject.h"

class eTile;

// A company of soldiers of one kind with a place on the map. Types: 0
// hoplites, 1 horsemen, 2 rock throwers, 3 amazons, 4 Ares warriors, 5
// invaders.
class eSoldierBanner : public eObject {
public:
    // Joins the board's banner list.
    eSoldierBanner(int type, eGameBoard* board);
    // Leaves the board's banner list and its selection.
    ~eSoldierBanner() override;

    int type() const { return mType; }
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
    void setSelected(bool s) { mSelected = s; }
    eTile* tile() const { return mTile; }
    int count() const { return mCount; }
    void setCount(int c) { mCount = c; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    eCityId currentCityId() const { return mCurrentCityId; }
    void setCurrentCityId(eCityId id) { mCurrentCityId = id; }

    // Matches the soldiers on the board to the count. A banner of type
    // 0-2 that has neither a count nor soldiers left leaves the board and
    // may be destroyed by it: callers hold a shared pointer.
    void update();
    // Calls the soldiers out of their houses to the banner.
    void callOut();
    // Sends the soldiers home (a banner in its own city) or, for a
    // reinforcing banner, back abroad.
    void goHome();
    // Leaves the board for an expedition.
    void goAbroad();
    // Moves the banner of types 0-2 to a free tile of its palace; nothing
    // outside its own city or without such a tile.
    void placeAtPalace();
    // Moves the banner to the tile (x, y); nothing outside the board or
    // on its own tile.
    void moveTo(int x, int y);
    // Whether the banner leaves a marker on its tile: its current city
    // must belong to the board's human player, and its owner city too
    // unless it is reinforcing.
    bool showsMarker() const;

private:
    const int mType;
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
};

// Spreads the banners over free tiles around (x, y), keeping margin grid
// cells from the board's edges, and empties the list.
void placeBanners(std::vector<std::shared_ptr<eSoldierBanner>>& banners, int x, int y,
                  eGameBoard* board, int margin);
