#include "board/egameboard.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_set>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/eintmath.h"
#include "board/eplannedaction.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/ebuilding.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/pyramids/epyramid.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/echaracter.h"
#include "characters/emissile.h"
#include "characters/soldiers/esoldierbanner.h"
#include "characters/boats/etrireme.h"
#include "events/eeventtrigger.h"
#include "events/egameevent.h"

namespace {

// The neighbour offsets of a region walk, in their fixed order.
const int gRegionOffsets[9][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0},
                                  {0, 1},   {1, -1}, {1, 0},  {1, 1}};

// Depth-first collection with an explicit stack; visits the neighbours in
// the same order as the recursive walk and so yields the same order.
void collectRegionInto(eTileRegion& region, eTile* tile,
                       std::unordered_set<eTile*>& inRegion) {
    if(!tile) return;
    const eTerrain terrain = tile->terrain();
    struct eFrame {
        eTile* tile;
        int next;
    };
    std::vector<eFrame> stack{{tile, 0}};
    while(!stack.empty()) {
        eFrame& f = stack.back();
        if(f.next == 9) {
            stack.pop_back();
            continue;
        }
        const int* const o = gRegionOffsets[f.next++];
        eTile* const n = f.tile->tileRel(o[0], o[1]);
        if(!n || n->terrain() != terrain) continue;
        if(!inRegion.insert(n).second) continue;
        region.push_back(n);
        stack.push_back({n, 0});
    }
}
}

eGameBoard::eGameBoard(eWorldBoard* worldBoard)
    : mWorldBoard(worldBoard), mThreadPool(this) {
    for(const auto type : eResourceType::fromMask(eResourceType::allBasic)) {
        mPrices[type] = eResourceType::defaultPrice(type);
    }
    setMessageHandler(nullptr);
}

eGameBoard::~eGameBoard() {
    mAlive = false;
    clear();
}

void eGameBoard::setMessageHandler(const eMessageHandler& h) {
    if(h) mMessageHandler = h;
    else mMessageHandler = [](eEventData&, eMessageType&) {};
}

void eGameBoard::createTilesFrom(int oldColumns, int oldRows, int columns, int rows) {
    mTiles.resize(columns);
    const auto firstNew = [&](int c) { return c < oldColumns ? std::min(oldRows, rows) : 0; };
    size_t count = 0;
    for(int c = 0; c < columns; c++) count += static_cast<size_t>(rows - firstNew(c));
    // The new tiles share one allocation. Their seeds are drawn together,
    // in the order the tiles are made.
    if(count > 0) mTileBlocks.beginBlock(count);
    std::vector<int> seeds(count);
    randomInts(seeds.data(), seeds.size());
    size_t next = 0;
    for(int c = 0; c < columns; c++) {
        auto& column = mTiles[c];
        const int from = firstNew(c);
        column.resize(rows, nullptr);
        for(int r = from; r < rows; r++) {
            int x;
            int y;
            gridToBoard(c, r, x, y);
            column[r] = mTileBlocks.add(x, y, c, r, this, static_cast<uint8_t>(seeds[next++] & 0xff));
        }
    }
}

void eGameBoard::resize(int columns, int rows) {
    resizeGrid(columns, rows);
    updateTerritoryInfoAll();
}

void eGameBoard::resizeGrid(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    waitForWorkers();
    mThreadPool.initialize(columns, rows);
    clear();
    createTilesFrom(0, 0, columns, rows);
    mWidth = columns;
    mHeight = rows;
    mHeatMap.reset(0, 0, columns, rows);
    mHeatMapsSeen.clear();
    linkTileNeighbours();
    mTerrainChanged = true;
    for(const auto& city : mCities) city->clearTiles();
}

void eGameBoard::resizeKeepingTiles(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    waitForWorkers();
    mThreadPool.initialize(columns, rows);
    // Whatever stands on a dropped tile leaves the board with it, so that
    // nothing keeps a pointer to a deleted tile.
    std::vector<eTile*> dropped;
    for(int c = 0; c < mWidth; c++) {
        for(int r = 0; r < mHeight; r++) {
            if(c >= columns || r >= rows) dropped.push_back(mTiles[c][r]);
        }
    }
    for(eTile* const t : dropped) {
        const auto characters = t->characters();
        for(const auto& ch : characters) ch->changeTile(nullptr);
        if(const auto b = t->building()) b->erase();
    }
    for(eTile* const t : dropped) {
        for(auto& region : mFirstMineRegions) std::erase(region, t);
        for(auto& region : mSecondMineRegions) std::erase(region, t);
    }
    mThreadPool.beginTileRemoval();
    for(eTile* const t : dropped) mTileBlocks.destroy(t);
    mThreadPool.endTileRemoval();
    const int oldColumns = std::min(mWidth, columns);
    const int oldRows = std::min(mHeight, rows);
    mTiles.resize(std::min(mWidth, columns));
    for(auto& column : mTiles) column.resize(std::min(mHeight, rows));
    createTilesFrom(oldColumns, oldRows, columns, rows);
    mWidth = columns;
    mHeight = rows;
    mHeatMap.reset(0, 0, columns, rows);
    mHeatMapsSeen.clear();
    linkTileNeighbours();
    mTerrainChanged = true;
    updateCityTiles();
}

uint64_t& eActionListKey::operator()(eCharacterAction* a) const { return a->boardListKey(); }
uint64_t& eBuildingListKey::operator()(eBuilding* b) const { return b->boardListKey(); }
uint64_t& eTickedListKey::operator()(eBuilding* b) const { return b->tickedListKey(); }
uint64_t& eArcherTargetListKey::operator()(eCharacter* c) const {
    return c->archerTargetListKey();
}

void eGameBoard::clear() {
    // Agoras and the buildings in their spaces hold one another: the links
    // go before anything is released, while every listed building lives.
    // Releasing may free buildings of the list (a space only its agora
    // held), so the agoras are collected first and held meanwhile.
    std::vector<std::shared_ptr<eAgoraBase>> agoras;
    for(eBuilding* const b : buildings()) {
        if(const auto agora = dynamic_cast<eAgoraBase*>(b)) {
            agoras.push_back(agora->ref<eAgoraBase>());
        }
    }
    // A pyramid keeps itself alive until it is erased: it lets go here,
    // collected while every listed building lives.
    std::vector<std::shared_ptr<ePyramid>> pyramids;
    for(eBuilding* const b : buildings()) {
        if(const auto pyramid = dynamic_cast<ePyramid*>(b)) {
            pyramids.push_back(pyramid->ref<ePyramid>());
        }
    }
    for(const auto& agora : agoras) agora->releaseSpaces();
    agoras.clear();
    for(const auto& pyramid : pyramids) pyramid->releaseSelf();
    pyramids.clear();
    for(const auto& column : mTiles) {
        for(eTile* const t : column) {
            const auto characters = t->characters();
            for(const auto& c : characters) c->changeTile(nullptr);
        }
    }
    clearPendingDeletes();
    for(const auto& city : mCities) {
        auto& hippodromes = city->hippodromes();
        for(const auto& h : hippodromes) h->stopRace();
        hippodromes.clear();
    }
    // The missiles go with the tiles that hold them. The board's list
    // empties in one pass first, so that each missile does not search it
    // for itself; one held elsewhere outlives its tile without it.
    mMissiles.clear();
    for(const auto& column : mTiles) {
        for(eTile* const t : column) {
            const auto missiles = std::move(t->missiles());
            t->missiles().clear();
            for(const auto& m : missiles) m->setTile(nullptr);
        }
    }
    // Region and disaster records point at tiles: they go with the grid.
    mFirstMineRegions.clear();
    mSecondMineRegions.clear();
    mLavaFlows.clear();
    mLandslides.clear();
    {
        // The grid is emptied before its tiles go: a building freed with
        // its last tile (a hippodrome piece has its city rebuild the
        // tracks) must not look at tiles already deleted. Whatever goes
        // with the tiles must not list them as changed.
        mThreadPool.beginTileRemoval();
        const auto tiles = std::move(mTiles);
        mTiles.clear();
        mWidth = 0;
        mHeight = 0;
        for(const auto& column : tiles) {
            for(eTile* const t : column) mTileBlocks.destroy(t);
        }
        mTileBlocks.clear();
    }
    clearPendingDeletes();
    {
        // The list is empty before any city goes, so a city being destroyed
        // finds no cities on the board.
        const auto cities = std::move(mCities);
        mCities.clear();
        mActiveCities.clear();
    }
    {
        const auto players = std::move(mPlayers);
        mPlayers.clear();
    }
    mYearlyRequesters.clear();
    mEarthquakes.clear();
    mTidalWaves.clear();
    mGoals.clear();
    clearPendingDeletes();
    mThreadPool.endTileRemoval();
}

void eGameBoard::linkTileNeighbours() {
    const auto at = [&](int c, int r) -> eTile* {
        if(c < 0 || r < 0 || c >= static_cast<int>(mTiles.size())) return nullptr;
        const auto& column = mTiles[c];
        if(r >= static_cast<int>(column.size())) return nullptr;
        return column[r];
    };
    // The cell link i (top-left, top-right, bottom-right, bottom-left) of
    // the cell (c, r) leads to; it may lie off the grid.
    struct eCell { int c; int r; };
    const auto link = [](eCell cell, int i) -> eCell {
        const int k = (cell.r % 2 != 0) ? cell.c + 1 : cell.c;
        switch(i) {
        case 0: return {k - 1, cell.r - 1};
        case 1: return {k, cell.r - 1};
        case 2: return {k, cell.r + 1};
        default: return {k - 1, cell.r + 1};
        }
    };
    const auto onGrid = [&](eCell cell) { return at(cell.c, cell.r) != nullptr; };
    // The neighbours each tile caches, found on the grid rather than by
    // following the links from tile to tile: the same tiles the links
    // give (a side neighbour is reached through its x link first, else
    // its y link), without touching each neighbour's memory. One pass
    // writes both, each tile once.
    for(int c = 0; c < static_cast<int>(mTiles.size()); c++) {
        const auto& column = mTiles[c];
        for(int r = 0; r < static_cast<int>(column.size()); r++) {
            const eCell cell{c, r};
            const auto side = [&](int xLink, int yLink) -> eTile* {
                const eCell x = link(cell, xLink);
                if(onGrid(x)) {
                    const eCell n = link(x, yLink);
                    return at(n.c, n.r);
                }
                const eCell y = link(cell, yLink);
                if(!onGrid(y)) return nullptr;
                const eCell n = link(y, xLink);
                return at(n.c, n.r);
            };
            const auto linked = [&](int i) { return at(link(cell, i).c, link(cell, i).r); };
            column[r]->setNeighbourLinks(linked(0), linked(1), linked(2), linked(3));
            // By direction: top-right, right, bottom-right, bottom,
            // bottom-left, left, top-left, top.
            column[r]->cacheNeighbours({linked(1), side(2, 1), linked(2), side(2, 3),
                                        linked(3), side(0, 3), linked(0), side(0, 1)});
        }
    }
}

void eGameBoard::clearPendingDeletes() {
    while(!mPendingDeletes.empty()) {
        auto list = std::move(mPendingDeletes);
        mPendingDeletes.clear();
        for(auto& o : list) o.reset();
    }
}

void eGameBoard::holdUntilFixupsEnd(std::shared_ptr<eBuilding> building, eReadStream& src) {
    if(!building) return;
    // The release runs after every fix-up queued so far, the other
    // replacements of the load among them.
    if(mHeldUntilFixupsEnd.empty()) src.addFixup([this]() { releaseHeldBuildings(); });
    mHeldUntilFixupsEnd.push_back(std::move(building));
}

void eGameBoard::releaseHeldBuildings() {
    auto held = std::move(mHeldUntilFixupsEnd);
    mHeldUntilFixupsEnd.clear();
    // Those nothing else holds leave the lists together while they still
    // live, in the order they were held; their destructors then skip the
    // lists.
    std::vector<eBuilding*> gone;
    std::unordered_set<const eBuilding*> goneSet;
    for(const auto& b : held) {
        if(b.use_count() == 1 && goneSet.insert(b.get()).second) gone.push_back(b.get());
    }
    const auto listed = [&goneSet](const eBuilding* b) { return goneSet.count(b) > 0; };
    std::erase_if(buildings(), listed);
    std::erase_if(tickedBuildings(), listed);
    std::map<eCityId, std::vector<eBuilding*>> byCity;
    for(eBuilding* const b : gone) byCity[b->cityId()].push_back(b);
    for(const auto& [cityId, list] : byCity) {
        if(eBoardCity* const city = boardCity(cityId)) {
            city->unregisterBuildings(list);
            markHeatMapsDirty(cityId);
        }
    }
    mDelisted = std::move(goneSet);
    held.clear();
    mDelisted.clear();
}

eTile* eGameBoard::tileAtCell(int column, int row) const {
    if(column < 0 || row < 0 || column >= mWidth || row >= mHeight) return nullptr;
    return mTiles[column][row];
}

eTile* tileAtXY(const eGameBoard* board, int x, int y) {
    if(!board) return nullptr;
    int column;
    int row;
    boardToGrid(x, y, column, row);
    return board->tileAtCell(column, row);
}

eBuilding* eGameBoard::buildingAt(int x, int y) const {
    const eTile* const t = tileAtXY(this, x, y);
    if(!t) return nullptr;
    return t->building().get();
}

bool eGameBoard::viewToCell(int a, int b, int& column, int& row) const {
    switch(mRotation) {
    case 1:
        column = b / 2;
        row = mHeight - 2 * a - 2 - b % 2;
        break;
    case 2:
        column = mWidth - 1 - a;
        row = mHeight - 1 - b;
        break;
    case 3:
        column = mWidth - (b + 1) / 2 - 1;
        row = 2 * a + b % 2;
        break;
    default:
        column = a;
        row = b;
        break;
    }
    return column >= 0 && row >= 0 && column < mWidth && row < mHeight;
}

eTile* eGameBoard::tileAtView(int a, int b) const {
    int column;
    int row;
    if(!viewToCell(a, b, column, row)) return nullptr;
    return mTiles[column][row];
}

template <typename F>
void eGameBoard::forEachCellInView(const F& func) const {
    // Rotations 0 and 2: height view rows of width cells. Rotations 1 and 3:
    // 2 x width view rows of height / 2 cells, widened by the edge cells
    // that hold the last grid row (rotation 1) and the odd rows of the last
    // grid column (rotation 3), so that every tile is visited exactly once.
    int firstRow = 0;
    int lastRow = mHeight - 1;
    int firstCell = 0;
    int lastCell = mWidth - 1;
    if(mRotation == 1) {
        lastRow = 2 * mWidth - 1;
        firstCell = -1;
        lastCell = (mHeight + 1) / 2 - 1;
    } else if(mRotation == 3) {
        firstRow = -1;
        lastRow = 2 * mWidth - 1;
        lastCell = mHeight / 2;
    }
    for(int b = firstRow; b <= lastRow; b++) {
        for(int a = firstCell; a <= lastCell; a++) {
            int column;
            int row;
            if(viewToCell(a, b, column, row)) func(column, row);
        }
    }
}

void eGameBoard::forEachTileInView(const std::function<void(eTile*)>& func) const {
    forEachCellInView([&](int column, int row) { func(mTiles[column][row]); });
}

void eGameBoard::waitForWorkers() { mThreadPool.drain(kMaxDeliveryRounds); }

void eGameBoard::rebuildMineRegions(std::vector<eTileRegion>& regions, eTerrain terrain) {
    regions.clear();
    // Most boards have little or none of the terrain: a pass in storage
    // order, far cheaper than one in view order, finds whether any tile
    // has it.
    const auto has = [terrain](const eTile* t) { return t->terrain() == terrain; };
    if(std::none_of(mTiles.begin(), mTiles.end(), [&](const std::vector<eTile*>& column) {
           return std::any_of(column.begin(), column.end(), has);
       })) {
        return;
    }
    std::unordered_set<eTile*> inRegion;
    forEachTileInView([&](eTile* t) {
        if(t->terrain() != terrain) return;
        if(inRegion.count(t)) return;
        eTileRegion& region = regions.emplace_back();
        collectRegionInto(region, t, inRegion);
    });
}

void eGameBoard::rebuildFirstMineRegions() {
    rebuildMineRegions(mFirstMineRegions, eTerrain::marble);
}

void eGameBoard::rebuildSecondMineRegions() {
    rebuildMineRegions(mSecondMineRegions, eTerrain::blackMarble);
}

void collectRegion(eTileRegion& region, eTile* tile) {
    std::unordered_set<eTile*> inRegion(region.begin(), region.end());
    collectRegionInto(region, tile, inRegion);
}

void refillMineRegion(const eTileRegion& region) {
    if(region.empty()) return;
    for(const eTile* const t : region) {
        if(t->resource() > 0) return;
    }
    int deepest = region.front()->minedLevel();
    for(const eTile* const t : region) deepest = std::max(deepest, t->minedLevel());
    for(eTile* const t : region) {
        if(t->minedLevel() != deepest) continue;
        if(deepest == 2) t->setResource(100);
        else if(!t->hasLowerOrOtherNeighbour()) t->setResource(1);
    }
}

std::vector<eCityId> eGameBoard::tileCityIds() const {
    std::vector<eCityId> ids;
    ids.reserve(static_cast<size_t>(std::max(mWidth, 0)) * static_cast<size_t>(std::max(mHeight, 0)));
    for(int c = 0; c < mWidth; c++) {
        const auto& column = mTiles[c];
        for(int r = 0; r < mHeight; r++) ids.push_back(column[r]->cityId());
    }
    return ids;
}

void eGameBoard::updateTerritoryInfoAll() {
    updateTerritoryInfo(tileCityIds());
}

void eGameBoard::updateTerritoryInfo(const std::vector<eCityId>& ids) {
    // The same answers as each tile's own neighbour test and square-ring
    // search, for the whole grid at once, from the city ids in storage
    // order: the border flags read the neighbours' cells, and the distance
    // to the nearest city tile (the radius of the smallest square ring in
    // board coordinates that holds one, capped at 8) comes from a chessboard
    // distance transform over board coordinates. Each tile is read once and
    // written once.
    const int columns = mWidth;
    const int rows = mHeight;
    if(columns <= 0 || rows <= 0) return;
    const auto cellOf = [rows](int c, int r) {
        return static_cast<size_t>(c) * static_cast<size_t>(rows) + static_cast<size_t>(r);
    };

    // Board coordinates span x in [0, W - 1 + H / 2], y in [-(W - 1), (H - 1) / 2].
    constexpr uint8_t cap = 8;
    const int y0 = -(columns - 1);
    const int nx = columns + rows / 2 + 1;
    const int ny = columns + (rows + 1) / 2 + 1;
    // One border cell on every side, never a city.
    const int sx = nx + 2;
    std::vector<uint8_t> dist(static_cast<size_t>(sx) * static_cast<size_t>(ny + 2), cap);
    const auto at = [&](int x, int y) {
        return static_cast<size_t>(y - y0 + 1) * static_cast<size_t>(sx) +
               static_cast<size_t>(x + 1);
    };
    for(int c = 0; c < columns; c++) {
        for(int r = 0; r < rows; r++) {
            if(ids[cellOf(c, r)] == -1) continue;
            const int x = c + (r + 1) / 2;
            const int y = r / 2 - c;
            dist[at(x, y)] = 0;
        }
    }
    // Two passes of the 3 x 3 chessboard mask give the exact distance.
    const auto relax = [](uint8_t& v, uint8_t n) {
        if(n + 1 < v) v = static_cast<uint8_t>(n + 1);
    };
    for(int y = y0; y < y0 + ny; y++) {
        uint8_t* const line = &dist[at(0, y)];
        const uint8_t* const above = line - sx;
        for(int x = 0; x < nx; x++) {
            uint8_t& v = line[x];
            relax(v, above[x - 1]);
            relax(v, above[x]);
            relax(v, above[x + 1]);
            relax(v, line[x - 1]);
        }
    }
    for(int y = y0 + ny - 1; y >= y0; y--) {
        uint8_t* const line = &dist[at(0, y)];
        const uint8_t* const below = line + sx;
        for(int x = nx - 1; x >= 0; x--) {
            uint8_t& v = line[x];
            relax(v, below[x + 1]);
            relax(v, below[x]);
            relax(v, below[x - 1]);
            relax(v, line[x + 1]);
        }
    }

    // Grid steps of the neighbour in each direction, for even and odd rows:
    // the row changes by dx + dy, the column by the halved rows less dy.
    int stepColumn[2][8];
    int stepRow[8];
    for(int d = 0; d < 8; d++) {
        int ox = 0;
        int oy = 0;
        orientationOffset(static_cast<eOrientation>(d), ox, oy);
        stepRow[d] = ox + oy;
        for(int parity = 0; parity < 2; parity++) {
            stepColumn[parity][d] = (parity + 2 + ox + oy) / 2 - (parity + 2) / 2 - oy;
        }
    }
    for(int c = 0; c < columns; c++) {
        const auto& column = mTiles[c];
        for(int r = 0; r < rows; r++) {
            eTile* const t = column[r];
            const eCityId id = ids[cellOf(c, r)];
            bool exists[8];
            for(int d = 0; d < 8; d++) {
                const int nc = c + stepColumn[r & 1][d];
                const int nr = r + stepRow[d];
                exists[d] = nc >= 0 && nc < columns && nr >= 0 && nr < rows;
            }
            uint8_t borders = 0;
            for(int d = 0; d < 8; d++) {
                // A corner neighbour is reached through one of the two edge
                // neighbours beside it (a board one row high has neither).
                const bool reached = exists[d] && (d % 2 == 0 || exists[d - 1] ||
                                                   exists[(d + 1) % 8]);
                const int nc = c + stepColumn[r & 1][d];
                const int nr = r + stepRow[d];
                if(reached && ids[cellOf(nc, nr)] != id) borders |= uint8_t(1u << d);
            }
            t->setCityBorders(borders);
            t->setTerritoryDistance(dist[at(c + (r + 1) / 2, r / 2 - c)]);
        }
    }
}

void eGameBoard::updateCityTiles() {
    // The city ids are gathered once, in storage order; the walk in view
    // order then reads them and the tile pointers only, not the tiles,
    // which lie a column's worth of memory apart along a view row.
    const std::vector<eCityId> ids = tileCityIds();
    updateTerritoryInfo(ids);
    for(const auto& city : mCities) city->clearTiles();
    if(mCities.empty()) return;
    std::map<eCityId, eBoardCity*> byId;
    for(const auto& city : mCities) byId.emplace(city->id(), city.get());
    // Each list is sized at once: grown tile by tile, a large city's list
    // is copied again and again into fresh memory.
    std::map<eCityId, size_t> counts;
    size_t* count = nullptr;
    for(size_t i = 0; i < ids.size(); i++) {
        if(i == 0 || ids[i] != ids[i - 1]) count = &counts[ids[i]];
        ++*count;
    }
    for(const auto& [id, n] : counts) {
        const auto it = byId.find(id);
        if(it != byId.end()) it->second->reserveTiles(n);
    }
    // Neighbouring tiles mostly share their city: the last look-up is kept.
    eCityId lastId = -1;
    eBoardCity* lastCity = nullptr;
    bool lastKnown = false;
    const size_t rows = static_cast<size_t>(mHeight);
    forEachCellInView([&](int column, int row) {
        const eCityId id = ids[static_cast<size_t>(column) * rows + static_cast<size_t>(row)];
        if(!lastKnown || id != lastId) {
            const auto it = byId.find(id);
            lastId = id;
            lastCity = it == byId.end() ? nullptr : it->second;
            lastKnown = true;
        }
        if(lastCity) lastCity->collectTileAt(mTiles[column][row], column, row);
    });
}

void eGameBoard::assignAllTilesToCity(eCityId cityId) {
    for(const auto& column : mTiles) {
        for(eTile* const t : column) t->setCityId(cityId);
    }
    updateCityTiles();
}

bool eGameBoard::cityHasTiles(eCityId cityId) const {
    for(const auto& column : mTiles) {
        for(const eTile* const t : column) {
            if(t->cityId() == cityId) return true;
        }
    }
    return false;
}

bool eGameBoard::giveUnownedBoardTo(eCityId cityId) {
    // A tile may still carry the id of a city taken off the board: it is
    // nobody's.
    for(const auto& column : mTiles) {
        for(const eTile* const t : column) {
            if(boardCity(t->cityId())) return false;
        }
    }
    assignAllTilesToCity(cityId);
    return true;
}

void eGameBoard::selectSoldierBanner(eSoldierBanner* banner) {
    if(!banner) return;
    mSelectedBanners.push_back(banner);
    banner->setSelected(true);
}

void eGameBoard::clearSelectedSoldierBanners() {
    for(eSoldierBanner* const b : mSelectedBanners) b->setSelected(false);
    mSelectedBanners.clear();
}

void eGameBoard::selectCharacter(eCharacter* character) {
    const auto trireme = dynamic_cast<eTrireme*>(character);
    if(!trireme || !trireme->isCommandable()) return;
    mSelectedCharacters.push_back(character);
    character->setSelected(true);
}

void eGameBoard::clearSelectedCharacters() {
    for(eCharacter* const c : mSelectedCharacters) c->setSelected(false);
    mSelectedCharacters.clear();
}

void eGameBoard::deselectCharacter(eCharacter* character) {
    if(!character) return;
    character->setSelected(false);
    eraseFirst(mSelectedCharacters, character);
}

void eGameBoard::removeSelectedSoldierBanner(eSoldierBanner* banner) {
    eraseFirst(mSelectedBanners, banner);
}

void eGameBoard::removeSoldierBanner(eSoldierBanner* banner) {
    if(!banner) return;
    eraseFirst(mSelectedBanners, banner);
    eBoardCity* const city = boardCity(banner->cityId());
    if(!city) return;
    // Held until both lists are updated: dropping the last owner destroys
    // the banner.
    std::vector<std::shared_ptr<eSoldierBanner>> removed;
    for(auto* list : {&city->banners(), &city->ownBanners()}) {
        const auto it = std::find_if(list->begin(), list->end(),
                                     [banner](const auto& b) { return b.get() == banner; });
        if(it == list->end()) continue;
        removed.push_back(*it);
        list->erase(it);
    }
}

bool eGameBoard::savesSoldierBanner(const eSoldierBanner* banner) const {
    if(!banner) return false;
    const eSoldierBannerType type = banner->type();
    if(type == eSoldierBannerType::invader || type == eSoldierBannerType::foreign) return true;
    eBoardCity* const city = boardCity(banner->cityId());
    if(!city) return false;
    const auto& list = city->banners();
    return std::any_of(list.begin(), list.end(),
                       [banner](const auto& b) { return b.get() == banner; });
}

bool eGameBoard::unregisterCharacter(eCharacter* character) {
    if(!character) return false;
    bool wasHostile = false;
    for(const auto& city : mCities) {
        if(eraseFirst(city->hostileCharacters(), character)) wasHostile = true;
    }
    if(wasHostile) updateMusicMode();
    eraseFirst(mSelectedCharacters, character);
    mArcherTargetKinds.remove(character);
    return eraseFirst(mCharacters, character);
}

void eGameBoard::listArcherTargetKind(eCharacter* character, bool listed) {
    if(!character) return;
    if(!listed) mArcherTargetKinds.remove(character);
    else if(character->archerTargetListKey() == 0) mArcherTargetKinds.add(character);
}

void eGameBoard::addCityEvent(const std::shared_ptr<eGameEvent>& event) {
    if(!event) return;
    eBoardCity* const city = boardCity(event->cityId());
    if(!city) return;
    city->rootEvents().push_back(event);
}

eBoardCity* eGameBoard::boardCity(eCityId cityId) const {
    for(const auto& city : mCities) {
        if(city->id() == cityId) return city.get();
    }
    return nullptr;
}

void eGameBoard::setCurrentDistrict(int district) {
    mCurrentDistrict = district;
    for(const auto& city : mCities) city->setCurrentDistrict(district);
}

// ---- cities and players on the board ----

#include "campaign/eworldboard.h"

int eGameBoard::teamOfPlayer(int playerId) const {
    if(playerId == -1 || playerId == -2) return playerId;
    if(!mWorldBoard) return -1;
    return mWorldBoard->playerTeam(playerId);
}

int eGameBoard::teamOfCity(eCityId cityId) const {
    if(cityId == -1 || cityId == -2) return cityId;
    return teamOfPlayer(playerOfCity(this, cityId));
}

int eGameBoard::activePlayerId() const {
    if(!mWorldBoard) return -1;
    return mWorldBoard->activePlayerId();
}

eBoardPlayer* eGameBoard::boardPlayer(int playerId) const {
    for(const auto& p : mPlayers) {
        if(p->playerId() == playerId) return p.get();
    }
    return nullptr;
}

std::vector<eCityId> eGameBoard::cityIds() const {
    std::vector<eCityId> ids;
    for(const auto& c : mCities) ids.push_back(c->id());
    return ids;
}

std::vector<eCityId> eGameBoard::cityIdsOfPlayer(int playerId) const {
    std::vector<eCityId> ids;
    for(const auto& c : mCities) {
        if(playerOfCity(this, c->id()) == playerId) ids.push_back(c->id());
    }
    return ids;
}

std::vector<eCityId> eGameBoard::alliedWorldCityIds(int playerId) const {
    std::vector<eCityId> ids;
    if(!mWorldBoard) return ids;
    const int team = teamOfPlayer(playerId);
    const auto& worldCities = mWorldBoard->cities();
    for(int i = 0; i < static_cast<int>(worldCities.size()); i++) {
        if(boardCity(i)) continue;
        const int owner = playerOfCity(this, i);
        if(owner == playerId) continue;
        if(teamOfPlayer(owner) != team) continue;
        ids.push_back(i);
    }
    return ids;
}

std::vector<eCityId> eGameBoard::activeCityIdsOfOtherTeams(int team) const {
    std::vector<eCityId> ids;
    for(const eBoardCity* const c : mActiveCities) {
        const int t = teamOfCity(c->id());
        if(t == -1 || t == -2 || t == team) continue;
        ids.push_back(c->id());
    }
    return ids;
}

eBoardCity* eGameBoard::addBoardCity(eCityId cityId, bool makeCopies) {
    const auto city = std::make_shared<eBoardCity>(cityId, this);
    mCities.push_back(city);
    if(cityId != -1 && cityId != -2) {
        const int owner = playerOfCity(this, cityId);
        if(owner != -1 && owner != -2) mActiveCities.push_back(city.get());
    }
    mThreadPool.waitIdle();
    if(makeCopies) mThreadPool.addCity(cityId);
    return city.get();
}

void eGameBoard::removeBoardCity(eCityId cityId) {
    const auto it = std::find_if(mCities.begin(), mCities.end(),
                                 [cityId](const auto& c) { return c->id() == cityId; });
    if(it == mCities.end()) return;
    eraseFirst(mActiveCities, it->get());
    // The list no longer holds the city while it is destroyed.
    const auto city = *it;
    mCities.erase(it);
    mThreadPool.waitIdle();
    mThreadPool.removeCity(cityId);
}

eBoardPlayer* eGameBoard::addBoardPlayer(int playerId) {
    const auto player = std::make_shared<eBoardPlayer>(playerId, this);
    mPlayers.push_back(player);
    return player.get();
}

void eGameBoard::syncPlayers() {
    const auto players = mPlayers;
    for(const auto& p : players) {
        if(!cityIdsOfPlayer(p->playerId()).empty()) continue;
        eraseFirst(mPlayers, p);
    }
    for(const auto& c : mCities) {
        const eCityId id = c->id();
        if(id == -1 || id == -2) continue;
        const int owner = playerOfCity(this, id);
        if(owner == -1 || owner == -2) continue;
        if(!boardPlayer(owner)) addBoardPlayer(owner);
    }
}

void eGameBoard::setCityPlayer(eCityId cityId, int playerId) {
    const int previous = playerOfCity(this, cityId);
    if(eBoardCity* const city = boardCity(cityId)) {
        // Only a real owner makes the city active.
        const bool owned = playerId != -1 && playerId != -2;
        if((previous == -1 || previous == -2) && owned) {
            if(std::find(mActiveCities.begin(), mActiveCities.end(), city) ==
               mActiveCities.end()) {
                mActiveCities.push_back(city);
            }
            scheduleRootEvents(city->rootEvents(), mDate);
        }
        city->recallForcesAbroad();
    }
    if(mWorldBoard) mWorldBoard->setCityPlayer(cityId, playerId);
}


// ---- building placement and site checks ----

#include "board/erandom.h"
#include "board/ewalkableobject.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/markers/ebanner.h"
#include "buildings/eplaceholder.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/sanctuaries/etemplemonumentbuilding.h"
#include "buildings/sanctuaries/etemplestatuebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "campaign/edifficulty.h"
#include "characters/actions/eanimalaction.h"

namespace {
// Monster, disaster, kind-10 and landslide markers may lie under a building.
bool placementMarkerAllowed(int markerType) {
    return markerType == 5 || markerType == 6 || markerType == 10 || markerType == 13;
}

// Books the building's cost as a construction expense of the player; the
// treasury may go below zero. A missing player pays nothing.
void placementCharge(eGameBoard& board, int playerId, eBuildingType type) {
    eBoardPlayer* const player = board.boardPlayer(playerId);
    const int difficulty = player ? player->difficulty() : 0;
    const int cost = buildingCost(static_cast<eDifficulty>(difficulty), type);
    // Category 8: construction.
    if(player) player->addDrachmas(-cost, 8);
}

// The city's record of built types and the game view's build menu.
void placementRecordBuilt(eGameBoard& board, eBoardCity& city, eBuildingType type) {
    city.available().setBuilt(type, -1);
    if(const auto& changed = board.availableBuildingsChanged()) changed();
}
}

void eGameBoard::anchorFootprint(int width, int height, int& x, int& y) {
    if(width == 2 && height == 2) {
        y -= 1;
    } else if(width == 3 && height == 3) {
        x -= 1;
        y -= 1;
    } else if(width == 4 || height == 4) {
        x -= 1;
        y -= 2;
    } else if(width == 5 || width == 6 || height == 5 || height == 6) {
        x -= 2;
        y -= 2;
    }
}

void eGameBoard::footprintCentre(int width, int height, int& x, int& y) {
    if(width == 2 && height == 2) {
        y += 1;
    } else if(width == 3 && height == 3) {
        x += 1;
        y += 1;
    } else if(width == 4 || height == 4) {
        x += 1;
        y += 2;
    } else if(width == 5 || width == 6 || height == 5 || height == 6) {
        x += 2;
        y += 2;
    }
}

bool eGameBoard::canBuildRect(int xMin, int xEnd, int yMin, int yEnd, bool allowForest,
                              eCityId cityId, int playerId, bool needsFertile,
                              bool ignoreCharacters, int maxWater) const {
    if(playerOfCity(this, cityId) != playerId && !mEditorMode) return false;
    const eTerrain mask = allowForest ? (eTerrain::buildable | eTerrain::forest |
                                         eTerrain::choppedForest)
                                      : eTerrain::buildable;
    bool fertileSeen = false;
    int water = 0;
    for(int x = xMin; x < xEnd; x++) {
        for(int y = yMin; y < yEnd; y++) {
            const eTile* const t = tileAtXY(this, x, y);
            if(!t) return false;
            if(t->cityId() != cityId) return false;
            if(t->building()) return false;
            for(const auto& b : t->banners()) {
                if(!b || !placementMarkerAllowed(b->type())) return false;
            }
            const eTerrain terrain = t->terrain();
            if(needsFertile && terrain == eTerrain::fertile) {
                fertileSeen = true;
            } else if(terrain == eTerrain::water) {
                if(++water > maxWater) return false;
            } else if(!terrainIn(terrain, mask)) {
                return false;
            }
            if(t->elevationEdge() && !t->walkableSlope()) return false;
            if(!ignoreCharacters && !t->characters().empty()) return false;
        }
    }
    return !needsFertile || fertileSeen;
}

bool eGameBoard::canBuildAt(int x, int y, int width, int height, bool allowForest,
                            eCityId cityId, int playerId, bool needsFertile,
                            bool ignoreCharacters) const {
    anchorFootprint(width, height, x, y);
    return canBuildRect(x, x + width, y, y + height, allowForest, cityId, playerId,
                        needsFertile, ignoreCharacters, 0);
}

bool eGameBoard::canBuildNextToRoad(eTile* tile, eCityId cityId, int playerId,
                                    bool allowForest) const {
    if(!tile) return false;
    const int x = tile->x();
    const int y = tile->y();
    if(!canBuildRect(x, x + 1, y, y + 1, allowForest, cityId, playerId, false, false, 0)) {
        return false;
    }
    for(int d = 0; d < 8; d++) {
        const eTile* const n = tile->neighbour(static_cast<eOrientation>(d));
        if(n && n->hasRoad()) return true;
    }
    return false;
}

bool eGameBoard::placeBuilding(int x1, int y1, int x2, int y2, const eBuildingCreator& creator,
                               int playerId, eCityId cityId, bool allowForest,
                               bool needsFertile, bool ignoreCharacters, int maxWater) {
    if(!canBuildRect(x1, x2 + 1, y1, y2 + 1, allowForest, cityId, playerId, needsFertile,
                     ignoreCharacters, maxWater)) {
        return false;
    }
    if(!creator) return false;
    // A refused building is dropped here; its destructor takes it off the
    // board's and the city's lists again.
    const std::shared_ptr<eBuilding> b = creator();
    if(!b) return false;
    const eBuildingType type = b->type();
    if(type != eBuildingType::road) {
        for(int x = x1; x <= x2; x++) {
            for(int y = y1; y <= y2; y++) {
                const eTile* const t = tileAtXY(this, x, y);
                if(!t || t->elevationEdge()) return false;
            }
        }
    }
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    int cx = x1;
    int cy = y1;
    footprintCentre(width, height, cx, cy);
    eTile* const centre = tileAtXY(this, cx, cy);
    if(!centre) return false;
    b->setCentreTile(centre);
    b->setTileRect({x1, y1, width, height});
    for(int x = x1; x <= x2; x++) {
        for(int y = y1; y <= y2; y++) {
            eTile* const t = tileAtXY(this, x, y);
            if(!t) continue;
            t->setBuilding(b);
            b->addUnderTile(t);
        }
    }
    if(!allowForest) placementCharge(*this, playerId, type);
    return true;
}

bool eGameBoard::placeBuildingAt(int x, int y, int width, int height, eCityId cityId,
                                 int playerId, bool allowForest,
                                 const eBuildingCreator& creator, bool needsFertile,
                                 bool ignoreCharacters) {
    if(!tileAtXY(this, x, y)) return false;
    anchorFootprint(width, height, x, y);
    return placeBuilding(x, y, x + width - 1, y + height - 1, creator, playerId, cityId,
                         allowForest, needsFertile, ignoreCharacters, 0);
}

bool eGameBoard::placeAnimal(eTile* tile, eBuildingType buildingType,
                             const eAnimalCreator& creator, eCityId cityId, int playerId,
                             bool allowForest) {
    if(!tile || !creator) return false;
    const int x = tile->x();
    const int y = tile->y();
    if(!canBuildRect(x, x + 1, y, y + 2, allowForest, cityId, playerId, true, true, 0)) {
        return false;
    }
    const std::shared_ptr<eCharacter> animal = creator(*this);
    if(!animal) return false;
    animal->changeTile(tile);
    animal->setOrientation(randomInt() % 8);
    // The animal grazes around its home tile on fertile walkable ground.
    eCharacter* const a = animal.get();
    a->setAction(makeSelfRef<eAnimalAction>(a, x, y, std::make_shared<eWalkableObject>(6), 0));
    const eBuildingCreator pen = [this, a, buildingType, cityId]() {
        return makeSelfRef<eAnimalBuilding>(this, a, buildingType, cityId);
    };
    if(placeBuilding(x, y, x, y + 1, pen, playerId, cityId, allowForest, true, true, 0)) {
        return true;
    }
    // Without its pen the animal leaves the board again.
    if(animal->tile()) animal->changeTile(nullptr);
    return false;
}

bool eGameBoard::placePyramid(int xMin, int xEnd, int yMin, int yEnd,
                              eBuildingType buildingType, bool flipped, eCityId cityId,
                              int playerId, bool editor) {
    if(!canBuildRect(xMin, xEnd, yMin, yEnd, editor, cityId, playerId)) return false;
    const int t = static_cast<int>(buildingType);
    if(t < 127 || t > 180) return false;
    eBoardCity* const city = boardCity(cityId);
    if(!city) return false;
    const auto [width, height] = pyramidFootprint(buildingType, flipped);
    const auto pyramid = makeSelfRef<ePyramid>(this, buildingType, width, height, cityId);
    pyramid->setRotated(flipped);
    pyramid->setTileRect({xMin, yMin, width, height});
    if(const eTile* const corner = tileAtXY(this, xMin, yMin)) {
        pyramid->setGroundLevel(corner->altitude() / 2);
    }
    pyramid->setCentreTile(tileAtXY(this, (xMin + xEnd) / 2, (yMin + yEnd) / 2));
    std::vector<bool> materials;
    const auto& entries = city->available().pyramidEntries();
    const auto entry = entries.find(buildingType);
    if(entry != entries.end()) materials = entry->second.flags;
    pyramid->buildElements(materials);
    if(!editor) placementCharge(*this, playerId, buildingType);
    placementRecordBuilt(*this, *city, buildingType);
    return true;
}

namespace {
// The tiles a sanctuary cell's piece covers (x1..x2, y1..y2 inclusive),
// from the cell at (x, y); false for cells that place no piece. Kinds 3
// and 4 are 2 x 2, kind 5 is 4 x 4, every other piece one tile.
bool sanctuaryPieceArea(const eSanctuaryCell& cell, int x, int y, bool rotated, int& x1,
                        int& y1, int& x2, int& y2) {
    const int kind = cell.kind;
    const int r = rotated ? 1 : 0;
    if(kind == 3 || kind == 4) {
        x1 = x - r;
        y1 = y + r - 1;
        x2 = x1 + 1;
        y2 = y1 + 1;
    } else if(kind == 5) {
        if(rotated) {
            x1 = x - 3;
            y1 = y;
        } else {
            x1 = x;
            y1 = y - 3;
        }
        x2 = x1 + 3;
        y2 = y1 + 3;
    } else if(kind == 2 || (kind >= 6 && kind <= 25)) {
        x1 = x2 = x;
        y1 = y2 = y;
    } else {
        return false;
    }
    return true;
}
}

bool eGameBoard::build(int xMin, int xEnd, int yMin, int yEnd, eBuildingType sanctuaryType,
                       bool rotated, eCityId cityId, int playerId, bool editor) {
    if(!canBuildRect(xMin, xEnd, yMin, yEnd, editor, cityId, playerId)) return false;
    const eSanctuaryLayout* const layout = sanctuaryLayout(sanctuaryType, rotated);
    if(!layout) return false;
    eBoardCity* const city = boardCity(cityId);
    if(!city) return false;
    const int lw = layout->rows();
    const int lh = layout->cellsPerRow();
    // An empty layout or one larger than the tested area builds nothing.
    if(lw <= 0 || lh <= 0 || lw > xEnd - xMin || lh > yEnd - yMin) return false;
    // Every piece must lie on tiles of the tested area, away from elevation
    // edges and from the other pieces, before anything is charged.
    {
        std::vector<bool> taken(static_cast<size_t>(lw) * static_cast<size_t>(lh), false);
        for(const auto& row : layout->cellRows()) {
            for(const auto& cell : row) {
                const int x = xMin + cell.row;
                const int y = yMin + cell.column;
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if(!sanctuaryPieceArea(cell, x, y, rotated, x1, y1, x2, y2)) continue;
                if(x1 < xMin || x2 >= xMin + lw || y1 < yMin || y2 >= yMin + lh) return false;
                for(int px = x1; px <= x2; px++) {
                    for(int py = y1; py <= y2; py++) {
                        const eTile* const t = tileAtXY(this, px, py);
                        if(!t || t->elevationEdge()) return false;
                        const size_t i = static_cast<size_t>(px - xMin) * lh + (py - yMin);
                        if(taken[i]) return false;
                        taken[i] = true;
                    }
                }
            }
        }
        // The sanctuary itself needs ground of its own.
        if(std::find(taken.begin(), taken.end(), false) == taken.end()) return false;
    }
    const auto sanctuary = createSanctuary(sanctuaryType, lw, lh, this, cityId);
    if(!sanctuary) return false;
    sanctuary->setRotated(rotated);
    const eGodType god = sanctuary->godType();

    if(!editor) {
        placementCharge(*this, playerId, sanctuaryType);
        const int marble = sanctuaryMarbleCost(static_cast<int>(sanctuaryType) - 96);
        city->takeResource(eResourceType::marble, marble);
    }
    placementRecordBuilt(*this, *city, sanctuaryType);

    if(const eTile* const corner = tileAtXY(this, xMin, yMin)) {
        sanctuary->setGroundLevel(corner->altitude() / 2);
    }
    sanctuary->setTileRect({xMin, yMin, lw, lh});
    sanctuary->setCentreTile(tileAtXY(this, (xMin + xEnd) / 2, (yMin + yEnd) / 2));

    // Every piece belongs to the sanctuary; one the board still refuses is
    // dropped.
    const auto placePart = [&](const std::shared_ptr<eSanctBuilding>& part, int x1, int y1,
                               int x2, int y2) {
        part->setMonument(sanctuary.get());
        if(placeBuilding(x1, y1, x2, y2, [part]() { return part; }, playerId, cityId, editor)) {
            sanctuary->addPart(part);
        }
    };
    for(const auto& row : layout->cellRows()) {
        for(const auto& cell : row) {
            const int x = xMin + cell.row;
            const int y = yMin + cell.column;
            eTile* const tile = tileAtXY(this, x, y);
            const int kind = cell.kind;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            sanctuaryPieceArea(cell, x, y, rotated, x1, y1, x2, y2);
            if(kind == 1) {
                if(!tile) continue;
                tile->setSeed(static_cast<uint8_t>(cell.trailing));
                tile->setWalkableSlope(true);
            } else if(kind == 2) {
                const auto part = makeSelfRef<eTempleTileBuilding>(cell.trailing, this, cityId);
                placePart(part, x1, y1, x2, y2);
                if(cell.flag && tile) sanctuary->addBannerSpot(tile);
            } else if(kind == 3 || kind == 4) {
                std::shared_ptr<eSanctBuilding> part;
                if(kind == 3) {
                    part = makeSelfRef<eTempleMonumentBuilding>(god, cell.trailing, this, cityId);
                } else {
                    part = makeSelfRef<eTempleAltarBuilding>(this, cityId);
                }
                placePart(part, x1, y1, x2, y2);
            } else if(kind == 5) {
                const auto part = makeSelfRef<eTempleBuilding>(this, cityId);
                part->setOrientation(cell.trailing);
                part->setWorking(true);
                placePart(part, x1, y1, x2, y2);
            } else if(kind >= 6 && kind <= 10) {
                if(!tile) continue;
                placeBuilding(x, y, x, y, [this, cityId]() {
                    return makeSelfRef<ePlaceholder>(this, cityId);
                }, playerId, cityId, editor);
                sanctuary->addSpecialTile(tile);
            } else if(kind >= 11 && kind <= 25) {
                const eGodType statueGod = kind == 11 ? god : static_cast<eGodType>(kind - 12);
                const auto part = makeSelfRef<eTempleStatueBuilding>(statueGod, cell.trailing,
                                                                     this, cityId);
                placePart(part, x1, y1, x2, y2);
            }
        }
    }

    for(const auto& row : layout->cellRows()) {
        for(const auto& cell : row) {
            eTile* const tile = tileAtXY(this, xMin + cell.row, yMin + cell.column);
            if(!tile) continue;
            // Worked out wide: the tile keeps a signed byte, and a plan's
            // elevation may be any int32.
            const int64_t raised = (int64_t{tile->altitude() / 2} + cell.number) * 2;
            tile->setAltitude(static_cast<int>(static_cast<int8_t>(raised)));
            tile->updateSlopeFlagsAround();
            if(tile->building()) continue;
            if(!terrainIn(tile->terrain(), eTerrain::buildable)) continue;
            tile->setBuilding(sanctuary);
            sanctuary->addUnderTile(tile);
        }
    }
    city->incAltitudeChanges();

    sanctuary->partBuilt();
    return true;
}



// ---- worker pool, path-find and heat-map tasks ----


// ---- saved form and object references ----

#include "buildings/markers/ebanner.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/soldiers/einvasionhandler.h"

namespace {
template <typename T>
void numberByIndex(const std::vector<T*>& list) {
    for(size_t i = 0; i < list.size(); i++) {
        if(list[i]) list[i]->setIoId(static_cast<int>(i));
    }
}
}

namespace {
// Numbers an event, then the events it writes inside its own body (its
// sub-events, then its triggers' events), as the writer meets them.
void numberEventTree(eGameEvent& e, int& next) {
    e.setIoId(next++);
    for(const auto& sub : e.subEvents()) numberEventTree(*sub, next);
    for(const auto& t : e.triggers()) {
        for(const auto& sub : t->events()) numberEventTree(*sub, next);
    }
}
}

namespace {
// Numbers an action, then the actions it writes inside its own body (a
// complex action's current action, then a god's or monster's interrupted
// ones), as the writer meets them.
void numberActionTree(eCharacterAction* a, int& next) {
    if(!a) return;
    a->setIoId(next++);
    if(const auto* const c = dynamic_cast<const eComplexAction*>(a)) {
        numberActionTree(c->currentAction().get(), next);
    }
    if(const auto* const g = dynamic_cast<const eGodMonsterAction*>(a)) {
        for(const auto& s : g->savedActions()) numberActionTree(s.action.get(), next);
    }
}
}

// Actions are numbered in the order the board body writes them: each
// character's action with the actions inside it, then its interrupted
// ones; actions no character writes come last, in list order. Reading
// creates actions in file order, so a board read back numbers its actions
// exactly as before.
void eGameBoard::numberActionsInWriteOrder() {
    for(eCharacterAction* const a : characterActions()) {
        if(a) a->setIoId(-1);
    }
    int next = 0;
    for(eCharacter* const c : mCharacters) {
        if(!c) continue;
        numberActionTree(c->action().get(), next);
        for(const auto& s : c->savedActions()) numberActionTree(s.action.get(), next);
    }
    for(eCharacterAction* const a : characterActions()) {
        if(a && a->ioId() == -1) a->setIoId(next++);
    }
}

// Events are numbered in the order the board body writes them (each city's
// root events with their nested events), then those the body does not hold
// (an episode's own events, kept by the campaign) in list order. Reading
// registers events in file order, so a board read back numbers its events
// exactly as before, whatever order they were created in.
void eGameBoard::numberEventsInWriteOrder() {
    for(const auto e : mEvents) {
        if(e) e->setIoId(-1);
    }
    int next = 0;
    for(const auto& city : mCities) {
        for(const auto& e : city->rootEvents()) numberEventTree(*e, next);
    }
    for(const auto e : mEvents) {
        if(e && e->ioId() == -1) e->setIoId(next++);
    }
}

void eGameBoard::assignIoIds() {
    numberByIndex(buildings());
    numberByIndex(mCharacters);
    numberActionsInWriteOrder();
    numberByIndex(mBanners);
    numberByIndex(mSoldierBanners);
    numberEventsInWriteOrder();
    // Invasion handlers: one running count over the cities in list order,
    // each city's handlers in order.
    int next = 0;
    for(const auto& city : mCities) {
        for(const auto h : city->invasionHandlers()) h->setIoId(next++);
    }
}

eInvasionHandler* eGameBoard::invasionHandlerByIoId(int ioId) const {
    if(ioId < 0) return nullptr;
    for(const auto& city : mCities) {
        for(const auto h : city->invasionHandlers()) {
            if(h->ioId() == ioId) return h;
        }
    }
    return nullptr;
}
