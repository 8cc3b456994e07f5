#include "board/ethreadboard.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/emonument.h"

void eThreadBoard::initialize(int columns, int rows) {
    mColumns = std::max(columns, 0);
    mRows = std::max(rows, 0);
    mFullCopyStamp = 0;
    mBuildingChanges = 0;
    mResourceTileChanges = 0;
    mAltitudeChanges = 0;
    mMonumentChanges = 0;
    setGroupStamps(0);
    mSanctuaries.clear();
    mTiles.clear();
    mTiles.reserve(static_cast<size_t>(mColumns) * static_cast<size_t>(mRows));
    for(int c = 0; c < mColumns; c++) {
        for(int r = 0; r < mRows; r++) {
            int x;
            int y;
            gridToBoard(c, r, x, y);
            mTiles.emplace_back(x, y, c, r);
        }
    }
    link();
}

void eThreadBoard::link() {
    // The same links as the board's tiles: (x - 1, y), (x, y - 1),
    // (x + 1, y) and (x, y + 1).
    for(int c = 0; c < mColumns; c++) {
        for(int r = 0; r < mRows; r++) {
            const int k = (r % 2 == 1) ? c + 1 : c;
            dtile(c, r)->setNeighbourLinks(dtile(k - 1, r - 1), dtile(k, r - 1),
                                           dtile(k, r + 1), dtile(k - 1, r + 1));
        }
    }
}

eThreadTile* eThreadBoard::dtile(int column, int row) {
    if(column < 0 || row < 0 || column >= mColumns || row >= mRows) return nullptr;
    return &mTiles[static_cast<size_t>(column) * static_cast<size_t>(mRows) +
                   static_cast<size_t>(row)];
}

const eThreadTile* eThreadBoard::dtile(int column, int row) const {
    return const_cast<eThreadBoard*>(this)->dtile(column, row);
}

eThreadTile* eThreadBoard::tile(int x, int y) {
    int column;
    int row;
    boardToGrid(x, y, column, row);
    return dtile(column, row);
}

const eThreadTile* eThreadBoard::tile(int x, int y) const {
    return const_cast<eThreadBoard*>(this)->tile(x, y);
}

int* eThreadBoard::groupStampPtr(int group) {
    switch(group) {
    case forestGroup: return &mForestStamp;
    case producersGroup: return &mProducersStamp;
    case housesGroup: return &mHousesStamp;
    case resourceBuildingsGroup: return &mResourceBuildingsStamp;
    case pastureGroup: return &mPastureStamp;
    case resourceTilesGroup: return &mResourceTilesStamp;
    case templePartsGroup: return &mTemplePartsStamp;
    case spawnersGroup: return &mSpawnersStamp;
    default: return nullptr;
    }
}

int eThreadBoard::groupStamp(int group) const {
    const int* const p = const_cast<eThreadBoard*>(this)->groupStampPtr(group);
    return p ? *p : 0;
}

void eThreadBoard::setGroupStamps(int stamp) {
    mProducersStamp = stamp;
    mHousesStamp = stamp;
    mResourceBuildingsStamp = stamp;
    mPastureStamp = stamp;
    mResourceTilesStamp = stamp;
    mTemplePartsStamp = stamp;
    mSpawnersStamp = stamp;
    mForestStamp = stamp;
}

eThreadTile* eThreadBoard::cellOf(const eTile* t) {
    if(!t) return nullptr;
    return dtile(t->column(), t->row());
}

void eThreadBoard::loadTile(const eTile* t) {
    eThreadTile* const tt = cellOf(t);
    if(!tt) return;
    tt->load(*t);
    mTilesCopied++;
}

template <typename List>
void eThreadBoard::loadTiles(const List& tiles) {
    for(const eTile* const t : tiles) loadTile(t);
}

template <typename List>
void eThreadBoard::loadBuildingTiles(const List& buildings) {
    for(const auto& b : buildings) {
        if(!b) continue;
        loadTiles(b->tiles());
    }
}

void eThreadBoard::storeCityCounters(eBoardCity* city) {
    mBuildingChanges = city ? city->buildingChanges() : 0;
    mResourceTileChanges = city ? city->resourceTileChanges() : 0;
    mAltitudeChanges = city ? city->altitudeChanges() : 0;
    mMonumentChanges = city ? city->monumentChanges() : 0;
}

void eThreadBoard::rebuildSanctuaries(eBoardCity* city) {
    mSanctuaries.clear();
    if(!city) return;
    // A sanctuary counts once all the stages of its parts are built.
    for(eBuilding* const b : city->sanctuaries()) {
        const auto m = dynamic_cast<const eMonument*>(b);
        if(!m || m->progress() < 100) continue;
        mSanctuaries.emplace_back().load(m);
    }
}

void eThreadBoard::copyAll(const eGameBoard& board, eBoardCity* city, int stateCounter) {
    const int columns = std::min(mColumns, board.width());
    const int rows = std::min(mRows, board.height());
    for(int c = 0; c < columns; c++) {
        for(int r = 0; r < rows; r++) {
            const eTile* const t = board.tileAtCell(c, r);
            if(!t) continue;
            dtile(c, r)->loadFull(*t);
            mTilesCopied++;
        }
    }
    mFullCopyStamp = stateCounter;
    rebuildSanctuaries(city);
    storeCityCounters(city);
    setGroupStamps(stateCounter);
}

void eThreadBoard::refresh(eBoardCity* city, int mask, int stateCounter) {
    if(!city) return;
    if(city->monumentChanges() != mMonumentChanges) {
        rebuildSanctuaries(city);
        mMonumentChanges = city->monumentChanges();
    }
    const bool all = mask == allGroups ||
                     ((mask & buildingsGroup) &&
                      city->buildingChanges() != mBuildingChanges) ||
                     ((mask & terrainGroup) &&
                      city->resourceTileChanges() != mResourceTileChanges);
    if(all) {
        const bool slopes = city->altitudeChanges() != mAltitudeChanges;
        for(const eTile* const t : city->tiles()) {
            eThreadTile* const tt = cellOf(t);
            if(!tt) continue;
            tt->load(*t);
            if(slopes) tt->loadSlopes(*t);
            mTilesCopied++;
        }
        mFullCopyStamp = stateCounter;
        setGroupStamps(stateCounter);
        mBuildingChanges = city->buildingChanges();
        mResourceTileChanges = city->resourceTileChanges();
        mAltitudeChanges = city->altitudeChanges();
        return;
    }
    const auto due = [&](int group) {
        if(!(mask & group)) return false;
        int* const stamp = groupStampPtr(group);
        if(*stamp == stateCounter) return false;
        *stamp = stateCounter;
        return true;
    };
    if(due(producersGroup)) loadBuildingTiles(city->producers());
    if(due(housesGroup)) loadBuildingTiles(city->houses());
    if(due(resourceBuildingsGroup)) loadBuildingTiles(city->resourceBuildings());
    if(due(pastureGroup)) loadTiles(city->pastureTiles());
    if(due(spawnersGroup)) loadTiles(city->spawnerTiles());
    if(due(resourceTilesGroup)) loadTiles(city->resourceTiles());
    if(due(forestGroup)) loadTiles(city->forestTiles());
    if(due(templePartsGroup)) loadBuildingTiles(city->templeParts());
}
