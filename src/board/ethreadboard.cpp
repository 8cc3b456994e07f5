#include "board/ethreadboard.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "board/etilechangelog.h"
#include "buildings/ebuilding.h"
#include "buildings/emonument.h"

void eThreadBoard::initialize(int columns, int rows) {
    mColumns = std::max(columns, 0);
    mRows = std::max(rows, 0);
    mFullCopyStamp = 0;
    mLogPosition = -1;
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
    const eTileChangeLog& changes = board.threadPool().tileChanges();
    mLogPosition = changes.end();
    changes.markRead();
}

void eThreadBoard::refresh(eBoardCity* city, int mask, int stateCounter) {
    if(!city || !city->board()) return;
    const eTileChangeLog& changes = city->board()->threadPool().tileChanges();
    const bool monuments = city->monumentChanges() != mMonumentChanges;
    if(monuments) {
        rebuildSanctuaries(city);
        mMonumentChanges = city->monumentChanges();
    }
    if(monuments || ((mask & templePartsGroup) && mTemplePartsStamp != stateCounter)) {
        // Whether a part can be worked on follows its monument: the parts
        // are listed in the log again, with records made anew.
        for(eBuilding* const b : city->templeParts()) {
            if(b) b->copiesChanged();
        }
    }
    const bool slopes = city->altitudeChanges() != mAltitudeChanges;
    if(mLogPosition < changes.begin()) {
        // The changes since the copy's last refresh are no longer listed.
        for(const eTile* const t : city->tiles()) {
            eThreadTile* const tt = cellOf(t);
            if(!tt) continue;
            tt->load(*t);
            if(slopes) tt->loadSlopes(*t);
            mTilesCopied++;
        }
    } else {
        if(slopes) {
            for(const eTile* const t : city->tiles()) {
                if(eThreadTile* const tt = cellOf(t)) tt->loadSlopes(*t);
            }
        }
        for(int64_t p = mLogPosition; p < changes.end(); p++) {
            const eTile* const t = changes.at(p);
            // A tile listed again later in the range is taken once, at its
            // last entry: the copy reads its current state either way.
            if(t && t->changeLogPosition() > p) continue;
            loadTile(t);
        }
    }
    mLogPosition = changes.end();
    changes.markRead();
    mFullCopyStamp = stateCounter;
    setGroupStamps(stateCounter);
    mBuildingChanges = city->buildingChanges();
    mResourceTileChanges = city->resourceTileChanges();
    mAltitudeChanges = city->altitudeChanges();
}
