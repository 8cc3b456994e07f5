#pragma once

#include <memory>

class eGameBoard;
class eTile;
class eReadStream;
class eWriteStream;

// A board marker placed in the editor: entry and exit points, invasion,
// monster, disaster, river and landslide points and the spawners. The tile
// owns it; the board keeps a plain list.
class eBanner {
public:
    // Joins the board's marker list.
    eBanner(int type, int id, eTile* tile, eGameBoard* board);
    virtual ~eBanner();

    eBanner(const eBanner&) = delete;
    eBanner& operator=(const eBanner&) = delete;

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
};

// The marker factory used when a tile's markers are read: makes the marker
// of a saved type with the saved number as its id and io-id, joins it to
// the board (its constructor) and appends it to the tile's marker list.
// Null, with nothing made, for a type that names no marker or whose class
// does not exist yet.
std::shared_ptr<eBanner> createBanner(int id, eTile* tile, eGameBoard* board, int type);
