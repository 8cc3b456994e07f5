#pragma once

#include <vector>

#include "board/ecityid.h"

class eGameBoard;
class eBuilding;

// A hippodrome track made of connected pieces.
class eHippodrome {
public:
    eHippodrome(eCityId cityId, eGameBoard* board);

    eCityId cityId() const { return mCityId; }
    eGameBoard* board() const { return mBoard; }
    const std::vector<eBuilding*>& pieces() const { return mPieces; }
    int horseCount() const { return mHorseCount; }

    // Ends the race: clears the pieces' race state, takes the racing
    // horses off the board and empties the track's lists.
    void stopRace();
    bool racing() const { return mRacing; }

private:
    const eCityId mCityId;
    eGameBoard* const mBoard;
    std::vector<eBuilding*> mPieces;
    int mHorseCount = 0;
    bool mRacing = false;
};
