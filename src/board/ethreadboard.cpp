#include "board/ethreadboard.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "board/eprefetch.h"
#include "board/etilechangelog.h"
#include "buildings/ebuilding.h"
#include "buildings/emonument.h"
#include "characters/echaracter.h"

namespace {
// Asks the system to back the whole 2 MB pages of [p, p + bytes) with huge
// pages. A copy of a large board is tens of megabytes, and the refresh and
// the searches reach its tiles all over: on small pages nearly every such
// read misses the address cache as well.
void adviseHugePages(void* p, size_t bytes) {
#if defined(__linux__)
    constexpr uintptr_t huge = uintptr_t(2) << 20;
    const uintptr_t at = reinterpret_cast<uintptr_t>(p);
    const uintptr_t begin = (at + huge - 1) & ~(huge - 1);
    const uintptr_t end = (at + bytes) & ~(huge - 1);
    if(end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}
}

void eThreadBoard::initialize(int columns, int rows) {
    mColumns = std::max(columns, 0);
    mRows = std::max(rows, 0);
    mFullCopyStamp = 0;
    mLogPosition = -1;
    for(int64_t& p : mGroupPositions) p = -1;
    mPastureVersion = -1;
    mSpawnerVersion = -1;
    mBuildingChanges = 0;
    mResourceTileChanges = 0;
    mAltitudeChanges = 0;
    mMonumentChanges = 0;
    setGroupStamps(0);
    mSanctuaries.clear();
    mGoodsTiles.clear();
    mGoodsTileOf.clear();
    mGoodsPlace.assign(static_cast<size_t>(mColumns) * static_cast<size_t>(mRows), -1);
    mTiles.clear();
    const size_t cells = static_cast<size_t>(mColumns) * static_cast<size_t>(mRows);
    mTiles.reserve(cells);
    adviseHugePages(mTiles.data(), cells * sizeof(eThreadTile));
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
    noteGoods(tt);
    mTilesCopied++;
}

void eThreadBoard::loadChanges(const eTile* t, eThreadTile* tt, uint8_t changes) {
    tt->load(*t, changes);
    if(changes & eTileChangeLog::buildingChange) noteGoods(tt);
    mTilesCopied++;
}

void eThreadBoard::noteGoods(eThreadTile* tt) {
    const size_t i = static_cast<size_t>(tt - mTiles.data());
    int& place = mGoodsPlace[i];
    const eThreadBuilding& record = tt->building();
    if(record.holdsGoods()) {
        if(place >= 0) {
            mGoodsTiles[static_cast<size_t>(place)].record = &record;
            return;
        }
        place = static_cast<int>(mGoodsTiles.size());
        mGoodsTiles.push_back({&record, tt->x(), tt->y()});
        mGoodsTileOf.push_back(tt);
        return;
    }
    if(place < 0) return;
    // The last entry takes the place of the one that goes.
    const size_t p = static_cast<size_t>(place);
    eThreadTile* const last = mGoodsTileOf.back();
    mGoodsTiles[p] = mGoodsTiles.back();
    mGoodsTileOf[p] = last;
    mGoodsPlace[static_cast<size_t>(last - mTiles.data())] = place;
    mGoodsTiles.pop_back();
    mGoodsTileOf.pop_back();
    place = -1;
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
            eThreadTile* const tt = dtile(c, r);
            tt->loadFull(*t);
            noteGoods(tt);
            mTilesCopied++;
        }
    }
    mFullCopyStamp = stateCounter;
    rebuildSanctuaries(city);
    storeCityCounters(city);
    setGroupStamps(stateCounter);
    const eTileChangeLog& changes = board.threadPool().tileChanges();
    mLogPosition = changes.end();
    for(int64_t& p : mGroupPositions) p = mLogPosition;
    takeListVersions(city);
    changes.markRead();
}

void eThreadBoard::takeListVersions(eBoardCity* city) {
    if(!city) {
        mPastureVersion = -1;
        mSpawnerVersion = -1;
        return;
    }
    // The lists as they are now: one made anew later brings its new tiles.
    city->pastureTiles();
    city->spawnerTiles();
    mPastureVersion = city->pastureTilesVersion();
    mSpawnerVersion = city->spawnerTilesVersion();
}

namespace {
// The groups a refresh takes by their own lists, in mask order.
constexpr int sListGroups[] = {eThreadBoard::forestGroup, eThreadBoard::producersGroup,
                               eThreadBoard::housesGroup, eThreadBoard::resourceBuildingsGroup,
                               eThreadBoard::pastureGroup, eThreadBoard::resourceTilesGroup,
                               eThreadBoard::templePartsGroup, eThreadBoard::spawnersGroup};

int groupIndex(int group) { return std::countr_zero(static_cast<unsigned>(group)); }

// The ground a resource tile has (with fish or urchins), and a forest's.
constexpr int sResourceTerrain = 16 | 32 | 128 | 256 | 1024 | 4096 | 8192;
constexpr int sForestTerrain = 16 | 32;

// Which of the groups the city's tile belongs to now: by the building on
// it (a building of the city) or by its ground.
int groupsOf(const eTile* t, eCityId cityId, int groups) {
    int in = 0;
    if(const eBuilding* const b = t->building().get()) {
        if(b->cityId() == cityId) in |= eBoardCity::copyGroupOf(static_cast<int>(b->type()));
    }
    if(t->cityId() == cityId) {
        const int terrain = static_cast<int>(t->terrain());
        if(t->fish() || t->urchin() || (terrain & sResourceTerrain)) {
            in |= eThreadBoard::resourceTilesGroup;
        }
        if(terrain & sForestTerrain) in |= eThreadBoard::forestGroup;
    }
    return in & groups;
}
}

void eThreadBoard::refreshListed(const std::vector<eTile*>& tiles, int64_t since, bool whole) {
    for(const eTile* const t : tiles) {
        if(!t || (!whole && t->changeLogPosition() < since)) continue;
        loadTile(t);
    }
}

void eThreadBoard::refreshCity(eBoardCity* city, bool slopes) {
    const eTileChangeLog& changes = city->board()->threadPool().tileChanges();
    if(mLogPosition < changes.begin()) {
        // The changes since the copy's last refresh are no longer listed.
        for(const eTile* const t : city->tiles()) {
            eThreadTile* const tt = cellOf(t);
            if(!tt) continue;
            tt->load(*t);
            noteGoods(tt);
            if(slopes) tt->loadSlopes(*t);
            mTilesCopied++;
        }
        return;
    }
    if(slopes) {
        for(const eTile* const t : city->tiles()) {
            if(eThreadTile* const tt = cellOf(t)) tt->loadSlopes(*t);
        }
    }
    const eCityId id = city->id();
    const int64_t end = changes.end();
    // The entries name tiles anywhere on the board: each entry's live tile,
    // its cell of the copy and the characters on both are fetched some
    // entries ahead, in three rounds (each reads what the one before
    // fetched), so that the memory reads of many entries overlap instead
    // of following one another.
    constexpr int64_t lead = 8;
    const auto fetchTile = [&](int64_t p) {
        const eTileChangeLog::eEntry& e = changes.at(p);
        if(!e.changes || !e.tile) return;
        prefetchLine(e.tile);
        prefetchLine(&e.tile->characters());
        if(e.changes & eTileChangeLog::buildingChange) prefetchLine(&e.tile->building());
    };
    const auto cellToLoad = [&](int64_t p) -> eThreadTile* {
        const eTileChangeLog::eEntry& e = changes.at(p);
        if(!e.changes || !e.tile || e.tile->cityId() != id) return nullptr;
        return cellOf(e.tile);
    };
    const auto fetchCell = [&](int64_t p) {
        eThreadTile* const tt = cellToLoad(p);
        if(!tt) return;
        // Only the line of the copy that the changes write: the ground's
        // first, the building's and the characters' second.
        const eTileChangeLog::eEntry& e = changes.at(p);
        if(e.changes & eTileChangeLog::groundChange) prefetchLine(tt);
        if(e.changes & (eTileChangeLog::charactersChange | eTileChangeLog::buildingChange)) {
            prefetchLine(reinterpret_cast<const char*>(tt) + 64);
        }
        if(e.changes & eTileChangeLog::charactersChange) {
            prefetchLine(e.tile->characters().data());
        }
        if(e.changes & eTileChangeLog::buildingChange) prefetchLine(e.tile->building().get());
    };
    const auto fetchCharacters = [&](int64_t p) {
        const eTileChangeLog::eEntry& e = changes.at(p);
        if(!(e.changes & eTileChangeLog::charactersChange)) return;
        eThreadTile* const tt = cellToLoad(p);
        if(!tt) return;
        prefetchLine(tt->characters().data());
        for(const auto& c : e.tile->characters()) {
            const auto base = reinterpret_cast<const char*>(
                    static_cast<const eCharacterBase*>(c.get()));
            prefetchLine(base);
            prefetchLine(base + sizeof(eCharacterBase) - 1);
        }
    };
    const int64_t start = mLogPosition;
    const auto listed = [&](int64_t p) { return p >= start && p < end; };
    for(int64_t p = start - 3 * lead; p < end; p++) {
        if(listed(p + 3 * lead)) fetchTile(p + 3 * lead);
        if(listed(p + 2 * lead)) fetchCell(p + 2 * lead);
        if(listed(p + lead)) fetchCharacters(p + lead);
        if(p < start) continue;
        // A tile listed again later in the range is taken once, at its
        // last entry, with the parts of both: the copy reads its current
        // state either way.
        const eTileChangeLog::eEntry& e = changes.at(p);
        if(!e.changes || !e.tile || e.tile->cityId() != id) continue;
        if(eThreadTile* const tt = cellOf(e.tile)) loadChanges(e.tile, tt, e.changes);
    }
}

void eThreadBoard::refreshGroups(eBoardCity* city, int groups) {
    const eTileChangeLog& changes = city->board()->threadPool().tileChanges();
    const int64_t end = changes.end();
    // The pasture and spawner tiles are the city's lists: taken whole when
    // the list was made anew, else those that changed.
    const auto listed = [&](int group, const std::vector<eTile*>& tiles, int version,
                            int& seen) {
        if(!(groups & group)) return;
        int64_t& since = mGroupPositions[groupIndex(group)];
        refreshListed(tiles, since, seen != version || since < changes.begin());
        seen = version;
        since = end;
    };
    if(groups & pastureGroup) {
        const auto& tiles = city->pastureTiles();
        listed(pastureGroup, tiles, city->pastureTilesVersion(), mPastureVersion);
    }
    if(groups & spawnersGroup) {
        const auto& tiles = city->spawnerTiles();
        listed(spawnersGroup, tiles, city->spawnerTilesVersion(), mSpawnerVersion);
    }
    // The others through the log; a group behind its dropped entries takes
    // its whole list.
    int logGroups = groups & ~(pastureGroup | spawnersGroup);
    const auto whole = [&](const std::vector<eBuilding*>& buildings) {
        for(const eBuilding* const b : buildings) {
            if(!b) continue;
            for(const eTile* const t : b->underTiles()) loadTile(t);
        }
    };
    for(const int g : sListGroups) {
        if(!(logGroups & g)) continue;
        int64_t& since = mGroupPositions[groupIndex(g)];
        if(since >= changes.begin()) continue;
        switch(g) {
        case forestGroup: refreshListed(city->forestTiles(), 0, true); break;
        case producersGroup: whole(city->producers()); break;
        case housesGroup: whole(city->houses()); break;
        case resourceBuildingsGroup: whole(city->resourceBuildings()); break;
        case resourceTilesGroup: refreshListed(city->resourceTiles(), 0, true); break;
        case templePartsGroup: whole(city->templeParts()); break;
        default: break;
        }
        since = end;
        logGroups &= ~g;
    }
    if(!logGroups) return;
    int64_t start = end;
    for(const int g : sListGroups) {
        if(logGroups & g) start = std::min(start, mGroupPositions[groupIndex(g)]);
    }
    const eCityId id = city->id();
    for(int64_t p = start; p < end; p++) {
        const eTileChangeLog::eEntry& e = changes.at(p);
        const eTile* const t = e.tile;
        if(!t || !e.changes) continue;
        const int in = groupsOf(t, id, logGroups);
        if(!in) continue;
        // Taken when one of its groups has not read this entry yet.
        bool behind = false;
        for(int g = in; g && !behind; g &= g - 1) {
            behind = mGroupPositions[groupIndex(g & -g)] <= p;
        }
        // The whole tile: it may have joined the group since the group's
        // last refresh, with other parts changed before.
        if(behind) loadTile(t);
    }
    for(const int g : sListGroups) {
        if(logGroups & g) mGroupPositions[groupIndex(g)] = end;
    }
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
    const bool everything =
            mask == allGroups ||
            ((mask & buildingsGroup) && city->buildingChanges() != mBuildingChanges) ||
            ((mask & terrainGroup) && city->resourceTileChanges() != mResourceTileChanges);
    if(everything) {
        refreshCity(city, city->altitudeChanges() != mAltitudeChanges);
        mLogPosition = changes.end();
        for(int64_t& p : mGroupPositions) p = mLogPosition;
        // Every tile of the city is current, the lists' tiles among them.
        takeListVersions(city);
        mFullCopyStamp = stateCounter;
        setGroupStamps(stateCounter);
        mBuildingChanges = city->buildingChanges();
        mResourceTileChanges = city->resourceTileChanges();
        mAltitudeChanges = city->altitudeChanges();
    } else {
        int groups = 0;
        for(const int g : sListGroups) {
            if((mask & g) && *groupStampPtr(g) != stateCounter) groups |= g;
        }
        if(groups) {
            refreshGroups(city, groups);
            for(const int g : sListGroups) {
                if(groups & g) *groupStampPtr(g) = stateCounter;
            }
        }
    }
    changes.markRead();
}
