#include "characters/soldiers/esoldierbanner.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "buildings/ebuilding.h"

eSoldierBanner::eSoldierBanner(int type, eGameBoard* board)
    : eObject(board), mType(type) {
    if(board) board->soldierBanners().push_back(this);
}

eSoldierBanner::~eSoldierBanner() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    eraseFirst(board->soldierBanners(), this);
    board->removeSelectedSoldierBanner(this);
}

void eSoldierBanner::update() {
    if(mReinforcing || mCityId != mCurrentCityId) return;
    // Dead soldiers leave the banner, missing ones are raised from their
    // homes while the banner is out and surplus ones go home.
    // not yet available: wire in here
    if(mCount > 0) {
        // placeSoldiers(); // not yet available: wire in here
        return;
    }
    if(mType < 0 || mType > 2) return;
    eGameBoard* const board = getBoard();
    // May destroy this banner: nothing may follow.
    if(board) board->removeSoldierBanner(this);
}

void eSoldierBanner::callOut() {
    if(mAbroad && !mReinforcing) return;
    if(!mHome) return;
    mHome = false;
    // Every living soldier goes to its place. // not yet available: wire in here
    update();
}

void eSoldierBanner::goHome() {
    if(!mAbroad) {
        if(mReinforcing || mCityId != mCurrentCityId || mHome) return;
        mHome = true;
        // Every living soldier walks into a house of its kind.
        // not yet available: wire in here
        return;
    }
    if(!mReinforcing) return;
    // The banner leaves the record of forces its host city received.
    // not yet available: wire in here
    goAbroad();
    mReinforcing = false;
}

void eSoldierBanner::goAbroad() {
    if(mAbroad && !mReinforcing) return;
    eGameBoard* const board = getBoard();
    if(mSelected) {
        mSelected = false;
        if(board) board->removeSelectedSoldierBanner(this);
    }
    if(mHome) callOut();
    mAbroad = true;
    // Every living soldier walks off the board. // not yet available: wire in here
    if(mTile && mTile->soldierBanner() == this) mTile->setSoldierBanner(nullptr);
    mTile = nullptr;
}

bool eSoldierBanner::showsMarker() const {
    const eGameBoard* const board = getBoard();
    if(!board) return false;
    const int human = board->activePlayerId();
    if(playerOfCity(board, mCurrentCityId) != human) return false;
    if(playerOfCity(board, mCityId) == human) return true;
    return mReinforcing;
}

void eSoldierBanner::moveTo(int x, int y) {
    eGameBoard* const board = getBoard();
    eTile* const tile = board ? tileAtXY(board, x, y) : nullptr;
    if(!tile || tile == mTile) return;
    if(showsMarker()) {
        if(mTile && mTile->soldierBanner() == this) mTile->setSoldierBanner(nullptr);
        tile->setSoldierBanner(this);
    }
    mTile = tile;
    // The soldiers get their places around the tile and walk to them.
    // not yet available: wire in here
}

void eSoldierBanner::placeAtPalace() {
    if(mCityId != mCurrentCityId) return;
    if(mType < 0 || mType > 2) {
        // The amazons' and Ares warriors' sanctuaries. // not yet available: wire in here
        return;
    }
    eGameBoard* const board = getBoard();
    eBoardCity* const city = board ? board->boardCity(mCityId) : nullptr;
    eBuilding* const palace = city ? city->palace() : nullptr;
    if(!palace) return;
    // The palace's own paving tiles stand in for its kind-0 palace tiles.
    for(eTile* const t : palace->tiles()) {
        if(t->soldierBanner()) continue;
        moveTo(t->x(), t->y());
        return;
    }
}

void placeBanners(std::vector<std::shared_ptr<eSoldierBanner>>& banners, int x, int y,
                  eGameBoard* board, int margin) {
    (void)x;
    (void)y;
    (void)board;
    (void)margin;
    // Banners sent to a palace or sanctuary go back there; the others are
    // spread at least 3 tiles apart over tiles reachable from the first
    // free tile near (x, y). // not yet available: wire in here
    banners.clear();
}
