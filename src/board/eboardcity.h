#pragma once

#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/ecityid.h"

class eGameBoard;
class eGameEvent;
class eTile;
class eCharacter;
class eSoldierBanner;
class eHippodrome;

// The root game events of a city, in firing order, with the city and
// board they belong to.
struct eCityRootEvents : public std::vector<std::shared_ptr<eGameEvent>> {
    eCityRootEvents(eCityId cityId, eGameBoard* board) : cityId(cityId), board(board) {}

    eCityId cityId;
    eGameBoard* board;
};

// The state of one city on a board: its registries, statistics, events and
// plans.
class eBoardCity {
public:
    eBoardCity(eCityId id, eGameBoard* board);
    ~eBoardCity();

    eBoardCity(const eBoardCity&) = delete;
    eBoardCity& operator=(const eBoardCity&) = delete;

    eGameBoard* board() const { return mBoard; }
    eCityId id() const { return mId; }

    // The city's tiles in the board's view order and their bounding
    // rectangle (grid coordinates).
    const std::vector<eTile*>& tiles() const { return mTiles; }
    const SDL_Rect& bounds() const { return mBounds; }
    // Empties the tile list and zeroes the bounds.
    void clearTiles();
    // Appends a tile of this city and grows the bounds over it.
    void collectTile(eTile* tile);

    eCityRootEvents& rootEvents() { return mRootEvents; }

    int currentDistrict() const { return mCurrentDistrict; }
    void setCurrentDistrict(int district) { mCurrentDistrict = district; }

    std::vector<std::shared_ptr<eSoldierBanner>>& banners() { return mBanners; }
    std::vector<std::shared_ptr<eSoldierBanner>>& ownBanners() { return mOwnBanners; }
    std::vector<eCharacter*>& hostileCharacters() { return mHostileCharacters; }
    std::vector<std::shared_ptr<eHippodrome>>& hippodromes() { return mHippodromes; }

private:
    eGameBoard* const mBoard;
    const eCityId mId;
    int mInitialValue = 5000;
    std::vector<eTile*> mTiles;
    SDL_Rect mBounds{0, 0, 0, 0};
    eCityRootEvents mRootEvents;
    int mCurrentDistrict = -1;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
    std::vector<std::shared_ptr<eSoldierBanner>> mOwnBanners;
    std::vector<eCharacter*> mHostileCharacters;
    std::vector<std::shared_ptr<eHippodrome>> mHippodromes;
};
