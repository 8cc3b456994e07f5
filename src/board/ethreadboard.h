#pragma once

#include <cstdint>
#include <vector>

#include "board/ecityid.h"
#include "board/ethreadbuilding.h"
#include "board/ethreadtile.h"

class eGameBoard;
class eBoardCity;
class eTile;

// A worker's copy of the board grid for one city's tasks: columns x rows
// thread tiles linked to their edge neighbours like the board's tiles, the
// records of the city's completed sanctuaries, and the stamps that say how
// current each group of copied data is.
//
// Workers only read a copy; the main thread fills it (the copy* and
// refresh operations below read the live board).
class eThreadBoard {
public:
    // Groups of copied data (bits of a task's change mask).
    enum eChangeGroup : int {
        terrainGroup = 1,
        forestGroup = 2,
        buildingsGroup = 4,
        producersGroup = 8,
        housesGroup = 16,
        resourceBuildingsGroup = 32,
        pastureGroup = 64,
        resourceTilesGroup = 128,
        templePartsGroup = 256,
        spawnersGroup = 512,
        allGroups = 1023
    };

    eThreadBoard() = default;
    eThreadBoard(const eThreadBoard&) = delete;
    eThreadBoard& operator=(const eThreadBoard&) = delete;

    // Empties the grid and the sanctuary list, zeroes the stamps and makes
    // columns x rows fresh linked tiles (positions set, nothing else).
    void initialize(int columns, int rows);

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    // The tile at board coordinates (row = x + y, column = row / 2 - y);
    // null outside the grid.
    eThreadTile* tile(int x, int y);
    const eThreadTile* tile(int x, int y) const;
    // The tile at a grid cell; null outside the grid.
    eThreadTile* dtile(int column, int row);
    const eThreadTile* dtile(int column, int row) const;

    // The city's completed sanctuaries.
    const std::vector<eThreadBuilding>& sanctuaries() const { return mSanctuaries; }
    std::vector<eThreadBuilding>& sanctuaries() { return mSanctuaries; }

    // Main thread: a full copy of the board for the city at state counter
    // stateCounter (city may be null: no counters, no sanctuaries); the
    // copy has then read the board's change log (eTileChangeLog) to its
    // end.
    void copyAll(const eGameBoard& board, eBoardCity* city, int stateCounter);
    // Main thread: brings the copy up to date by taking again the tiles
    // that the board's change log lists after the copy's position; a copy
    // whose position was dropped from the log takes every tile of the
    // city. The sanctuaries follow the city's monument counter, the slope
    // flags its altitude counter; temple and pyramid parts are made anew
    // when the monument counter moved, and once per state counter for a
    // mask with their group, as their state follows their monument's. Then
    // every stamp is the state counter.
    void refresh(eBoardCity* city, int mask, int stateCounter);

    // Stamps.
    int fullCopyStamp() const { return mFullCopyStamp; }
    int seenBuildingChanges() const { return mBuildingChanges; }
    int seenResourceTileChanges() const { return mResourceTileChanges; }
    int seenAltitudeChanges() const { return mAltitudeChanges; }
    int seenMonumentChanges() const { return mMonumentChanges; }
    // The state counter at which a group (2, 8, 16, ..., 512) was last
    // refreshed; 0 for other bits.
    int groupStamp(int group) const;

    // Tiles refreshed into this copy since it was made (for tests and
    // measurements).
    int64_t tilesCopied() const { return mTilesCopied; }
    // How far the copy has read the change log; -1 before its first copy.
    int64_t logPosition() const { return mLogPosition; }

private:
    void link();
    // The thread tile at the live tile's cell, or null.
    eThreadTile* cellOf(const eTile* t);
    void loadTile(const eTile* t);
    void rebuildSanctuaries(eBoardCity* city);
    void storeCityCounters(eBoardCity* city);
    void setGroupStamps(int stamp);
    int* groupStampPtr(int group);

    int mFullCopyStamp = 0;
    int mBuildingChanges = 0;
    int mResourceTileChanges = 0;
    int mAltitudeChanges = 0;
    int mMonumentChanges = 0;
    int mProducersStamp = 0;
    int mHousesStamp = 0;
    int mResourceBuildingsStamp = 0;
    int mPastureStamp = 0;
    int mResourceTilesStamp = 0;
    int mTemplePartsStamp = 0;
    int mSpawnersStamp = 0;
    int mForestStamp = 0;
    int mColumns = 0;
    int mRows = 0;
    std::vector<eThreadTile> mTiles; // [column * rows + row]
    std::vector<eThreadBuilding> mSanctuaries;
    int64_t mTilesCopied = 0;
    int64_t mLogPosition = -1;
};
