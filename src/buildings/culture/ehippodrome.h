#pragma once

#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/estdpointer.h"
#include "characters/emissile.h"

class eCharacter;
class eGameBoard;
class eHippodromePiece;
class eRacingHorse;
class eReadStream;
class eWriteStream;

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
    using eLane = std::vector<eMissile::ePoint>;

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
    // The piece that shows the idle animation between races.
    int idlePiece() const { return mIdlePiece; }
    void setIdlePiece(int i) { mIdlePiece = i; }
    const eLane& lane0() const { return mLane0; }
    const eLane& lane1() const { return mLane1; }
    // The horses of the current race, also those that are gone.
    const std::vector<eStdPointer<eRacingHorse>>& racingHorses() const { return mRacingHorses; }
    // The cart that fetches horses; at most one lives at a time.
    eCharacter* cart() const { return mCart.get(); }
    void setCart(eCharacter* c);

    // (Re)builds the loop from the piece: walks from piece to connected
    // piece until it comes back to the start (a closed loop) or finds no
    // way on (an open track); then the racing lanes.
    void buildLoop(eHippodromePiece* start);
    // Appends the piece to the loop: it belongs to this track from now on,
    // a cart it still has leaves the board and its index is its position.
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
    // Complete and holding the horses it needs.
    bool ready() const { return isComplete() && mHorses >= horsesNeeded(); }
    // The month's prize goes to the city's owner (income category 5); gone
    // horses leave the race's list and a new race starts when the last one
    // has ended.
    void nextMonth();
    // Some racing horse is still running.
    bool isRacing() const;

    // Every horse in stock races: even numbers in lane 0, odd in lane 1,
    // pair i / 2 starting (i / 2) x 50 ms ahead, at speed 0.5 + 0.05 i.
    void startRace();
    // Ends the race: every piece forgets the track and its cart leaves the
    // board, the horses leave the board and the track's lists are emptied.
    void stopRace();
    // The two lanes from the finish piece (X, Y): lane 0 from (X + 1, Y),
    // lane 1 from (X + 2, Y), through every piece once; empty unless the
    // loop is complete.
    void buildLanes();

    // Finish index, horses, the cart's io-id, then the pieces (direction
    // and io-id). Reading checks every value later play follows and, once
    // the board is read, appends the pieces and builds the lanes; the
    // horses of a race that was running finish their run uncounted.
    void read(eReadStream& src);
    void write(eWriteStream& dst) const;

private:
    // Every piece of the loop forgets the track.
    void releasePieces();

    const eCityId mCityId;
    eGameBoard* const mBoard;
    int mIdlePiece = 0;
    std::vector<ePieceEntry> mPieces;
    int mFinishIndex = -1;
    int mHorses = 0;
    eLane mLane0;
    eLane mLane1;
    std::vector<eStdPointer<eRacingHorse>> mRacingHorses;
    eStdPointer<eCharacter> mCart;
    // Held weakly by the fix-ups of a read, which do nothing once the
    // track is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
