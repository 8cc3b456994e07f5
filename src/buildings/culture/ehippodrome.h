#pragma once

#include <vector>

#include "board/ecityid.h"

class eGameBoard;
class eHippodromePiece;

// A hippodrome track: a loop of connected pieces, the horses delivered to
// it and its races.
class eHippodrome {
public:
    // One piece of the loop and the side towards the next piece: 0 smaller
    // y, 1 larger x, 2 larger y, 3 smaller x.
    struct ePieceEntry {
        eHippodromePiece* piece = nullptr;
        int direction = 0;
    };

    eHippodrome(eCityId cityId, eGameBoard* board);
    // Its pieces forget it.
    ~eHippodrome();

    eHippodrome(const eHippodrome&) = delete;
    eHippodrome& operator=(const eHippodrome&) = delete;

    eCityId cityId() const { return mCityId; }
    eGameBoard* board() const { return mBoard; }
    const std::vector<ePieceEntry>& pieces() const { return mPieces; }
    int pieceCount() const { return static_cast<int>(mPieces.size()); }
    // Position of the first start piece (kind 5) in the loop; -1 when none.
    int finishIndex() const { return mFinishIndex; }
    // The horses delivered to the hippodrome.
    int horses() const { return mHorses; }
    void setHorses(int h) { mHorses = h; }

    // (Re)builds the loop from the piece: walks from piece to connected
    // piece until it comes back to the start (a closed loop) or finds no
    // way on (an open track).
    void buildLoop(eHippodromePiece* start);
    // Appends the piece to the loop: it belongs to this track from now on
    // and its index is its position.
    ePieceEntry& appendPiece(eHippodromePiece* piece, int direction);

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

    // Ends the race: every piece forgets the track, the horses leave the
    // board and the track's lists are emptied.
    void stopRace();
    bool racing() const { return mRacing; }

private:
    // Every piece of the loop forgets the track.
    void releasePieces();

    const eCityId mCityId;
    eGameBoard* const mBoard;
    // The piece that shows the idle animation between races.
    int mIdlePiece = 0;
    std::vector<ePieceEntry> mPieces;
    int mFinishIndex = -1;
    int mHorses = 0;
    bool mRacing = false;
};
