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
    // The horses delivered to the hippodrome.
    int horses() const { return mHorses; }
    void setHorses(int h) { mHorses = h; }

    // At least 4 pieces, the first among the neighbours of the last.
    bool isComplete() const;
    // 0 when not complete; else by the number n of pieces: 4 below 23, 8
    // below 59, 12 below 199, 24 from there on.
    int horsesNeeded() const;
    // 0 when not complete or short of horses; else by n: 10 below 11, 20
    // below 23, 40 below 35, 60 below 59, 100 below 99, 200 below 199, 500
    // from there on.
    int prize() const;
    // The month's prize goes to the city's owner (income category 5); a
    // new race starts when the last one has ended.
    void nextMonth();
    // Some racing horse is still running.
    bool isRacing() const;

    // Ends the race: clears the pieces' race state, takes the racing
    // horses off the board and empties the track's lists.
    void stopRace();
    bool racing() const { return mRacing; }

private:
    const eCityId mCityId;
    eGameBoard* const mBoard;
    std::vector<eBuilding*> mPieces;
    int mHorseCount = 0;
    int mHorses = 0;
    bool mRacing = false;
};
