#pragma once

#include <memory>

#include "board/ecityid.h"

class eGameBoard;
class eTile;
class eReadStream;
class eWriteStream;

// A board marker placed in the editor: entry and exit points, invasion,
// monster, disaster, river and landslide points and the spawners. The tile
// owns it; the board and the marker's city keep plain lists of it.
class eBanner {
public:
    // When the tile's city is on the board (and the board is live): joins
    // the board's marker list, takes a marker of the same type and id off
    // its tile (which destroys it) and joins the city's marker list.
    eBanner(int type, int id, eTile* tile, eGameBoard* board);
    // Leaves the board's and the city's marker lists.
    virtual ~eBanner();

    eBanner(const eBanner&) = delete;
    eBanner& operator=(const eBanner&) = delete;

    // The io id as one int32.
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    int type() const { return mType; }
    int id() const { return mId; }
    void setId(int id) { mId = id; }
    eTile* tile() const { return mTile; }
    eGameBoard* board() const { return mBoard; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }

private:
    const int mType;
    int mId;
    eTile* const mTile;
    eGameBoard* const mBoard;
    int mIoId = -1;
    // The city whose marker list holds the marker; none when it joined no
    // list.
    bool mRegistered = false;
    eCityId mCityId = -1;
};

// The markers that only mark a place that other parts of the game look up.
class eLandInvasionPoint : public eBanner {
public:
    eLandInvasionPoint(int id, eTile* tile, eGameBoard* board) : eBanner(2, id, tile, board) {}
};
class eExitPoint : public eBanner {
public:
    eExitPoint(int id, eTile* tile, eGameBoard* board) : eBanner(4, id, tile, board) {}
};
class eMonsterPoint : public eBanner {
public:
    eMonsterPoint(int id, eTile* tile, eGameBoard* board) : eBanner(5, id, tile, board) {}
};
class eDisasterPoint : public eBanner {
public:
    eDisasterPoint(int id, eTile* tile, eGameBoard* board) : eBanner(6, id, tile, board) {}
};
class eSeaInvasionPoint : public eBanner {
public:
    eSeaInvasionPoint(int id, eTile* tile, eGameBoard* board) : eBanner(8, id, tile, board) {}
};
class eDisembarkPoint : public eBanner {
public:
    eDisembarkPoint(int id, eTile* tile, eGameBoard* board) : eBanner(9, id, tile, board) {}
};
class eRiverEntryPoint : public eBanner {
public:
    eRiverEntryPoint(int id, eTile* tile, eGameBoard* board) : eBanner(11, id, tile, board) {}
};
class eRiverExitPoint : public eBanner {
public:
    eRiverExitPoint(int id, eTile* tile, eGameBoard* board) : eBanner(12, id, tile, board) {}
};
class eLandSlidePoint : public eBanner {
public:
    eLandSlidePoint(int id, eTile* tile, eGameBoard* board) : eBanner(13, id, tile, board) {}
};

// The marker factory used when a tile's markers are read and by the
// editor: makes the marker of the type (0 boar, 1 deer and 7 wolf
// spawners, 3 the entry point, 2, 4-6, 8, 9, 11-13 the place markers) with
// the id and appends it to the tile's marker list. Null, with nothing
// made, for a type that names no marker (10, below 0, above 13).
std::shared_ptr<eBanner> createBanner(int id, eTile* tile, eGameBoard* board, int type);
