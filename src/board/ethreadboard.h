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
    // Main thread: brings the groups of the task's mask up to date. With
    // every group (1023), or the buildings group while the city's building
    // counter moved, or the terrain group while its resource-tile counter
    // moved, the copy takes again every tile of the city that the board's
    // change log lists since the copy's last such refresh (the slope flags
    // too when the altitude counter moved) and every stamp becomes the
    // state counter. Otherwise each other group of the mask whose stamp is
    // not the state counter takes the tiles of the group that changed since
    // the group's own last refresh: the tiles under the city's producers,
    // houses, resource buildings and temple and pyramid parts, its pasture
    // and spawner tiles, its resource and forest tiles. What the log no
    // longer lists (dropped entries, a rebuilt pasture or spawner list) is
    // taken whole: the city's tiles, or the group's. The sanctuaries follow
    // the city's monument counter; temple and pyramid parts are made anew
    // when it moved, and once per state counter for a mask with their
    // group, as their state follows their monument's.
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

    // A tile whose building can hold goods (a storage or a kind with one
    // slot): its record and position, kept together so that a scan of all
    // of them stays in one small array.
    struct eGoodsTile {
        const eThreadBuilding* record;
        int x;
        int y;
    };
    // Every such tile of the copy, in no particular order: a search for
    // goods that no tile holds fails without walking the roads. The tiles
    // of one building are mostly next to each other. Tiles filled by hand
    // (eThreadTile::editBuilding) are not listed.
    const std::vector<eGoodsTile>& goodsTiles() const { return mGoodsTiles; }

    // Tiles refreshed into this copy since it was made (for tests and
    // measurements).
    int64_t tilesCopied() const { return mTilesCopied; }
    // How far the copy has read the change log for every tile of its city
    // (its groups may have read further); -1 before its first copy.
    int64_t logPosition() const { return mLogPosition; }

private:
    void link();
    // The thread tile at the live tile's cell, or null.
    eThreadTile* cellOf(const eTile* t);
    // The whole tile.
    void loadTile(const eTile* t);
    // The parts of the tile named by the changes (eTileChangeLog::eChange).
    void loadChanges(const eTile* t, eThreadTile* tt, uint8_t changes);
    // Lists or unlists a tile just loaded in the goods tiles.
    void noteGoods(eThreadTile* tt);
    void rebuildSanctuaries(eBoardCity* city);
    void storeCityCounters(eBoardCity* city);
    void setGroupStamps(int stamp);
    int* groupStampPtr(int group);
    // Every tile of the city listed since the copy's position (all of them
    // when the position was dropped), with the slope flags when asked.
    void refreshCity(eBoardCity* city, bool slopes);
    // The groups' tiles that changed since each group's position.
    void refreshGroups(eBoardCity* city, int groups);
    // Builds the city's pasture and spawner lists when due and notes their
    // versions.
    void takeListVersions(eBoardCity* city);
    // The tiles of a list that changed since the position (every tile of it
    // when whole is set).
    void refreshListed(const std::vector<eTile*>& tiles, int64_t since, bool whole);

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
    std::vector<eGoodsTile> mGoodsTiles;
    // The tile of each entry of mGoodsTiles.
    std::vector<eThreadTile*> mGoodsTileOf;
    // Each tile's place in mGoodsTiles, -1 when not listed ([column * rows + row]).
    std::vector<int> mGoodsPlace;
    int64_t mTilesCopied = 0;
    int64_t mLogPosition = -1;
    // How far each group (bit index of its mask bit) has read the log; at
    // least mLogPosition.
    int64_t mGroupPositions[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The versions of the city's pasture and spawner lists last taken.
    int mPastureVersion = -1;
    int mSpawnerVersion = -1;
};
