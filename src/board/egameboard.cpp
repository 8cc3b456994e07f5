#include "board/egameboard.h"

#include <algorithm>
#include <unordered_set>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/eheatmaptask.h"
#include "board/eplannedaction.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/ehippodrome.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/esoldierbanner.h"
#include "characters/etrireme.h"
#include "events/egameevent.h"

namespace {
template <typename T>
bool eraseFirst(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if(it == list.end()) return false;
    list.erase(it);
    return true;
}

// Rating of a building type for the board's own heat map: the buildings'
// appeal. Until the appeal ratings exist every type rates nothing.
eHeat boardHeatGetter(eBuildingType type) {
    (void)type;
    // return appealHeatGetter(type); // not yet available: wire in here
    return eHeat{};
}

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
    for(int c = 0; c < columns; c++) {
        auto& column = mTiles[c];
        const int from = c < oldColumns ? std::min(oldRows, rows) : 0;
        column.resize(rows, nullptr);
        for(int r = from; r < rows; r++) {
            int x;
            int y;
            gridToBoard(c, r, x, y);
            column[r] = new eTile(x, y, c, r, this);
        }
    }
}

void eGameBoard::resize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    waitForWorkers();
    mThreadPool.initialize(columns, rows);
    clear();
    createTilesFrom(0, 0, columns, rows);
    mWidth = columns;
    mHeight = rows;
    mHeatMap.reset(0, 0, columns, rows);
    linkTileNeighbours();
    mTerrainChanged = true;
    for(const auto& city : mCities) city->clearTiles();
    updateTerritoryInfoAll();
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
    for(eTile* const t : dropped) delete t;
    const int oldColumns = std::min(mWidth, columns);
    const int oldRows = std::min(mHeight, rows);
    mTiles.resize(std::min(mWidth, columns));
    for(auto& column : mTiles) column.resize(std::min(mHeight, rows));
    createTilesFrom(oldColumns, oldRows, columns, rows);
    mWidth = columns;
    mHeight = rows;
    mHeatMap.reset(0, 0, columns, rows);
    linkTileNeighbours();
    mTerrainChanged = true;
    updateCityTiles();
}

void eGameBoard::clear() {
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
    // Region and disaster records point at tiles: they go with the grid.
    mFirstMineRegions.clear();
    mSecondMineRegions.clear();
    mLavaFlows.clear();
    mLandslides.clear();
    for(const auto& column : mTiles) {
        for(eTile* const t : column) delete t;
    }
    mTiles.clear();
    mWidth = 0;
    mHeight = 0;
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
}

void eGameBoard::linkTileNeighbours() {
    const auto at = [&](int c, int r) -> eTile* {
        if(c < 0 || r < 0 || c >= static_cast<int>(mTiles.size())) return nullptr;
        const auto& column = mTiles[c];
        if(r >= static_cast<int>(column.size())) return nullptr;
        return column[r];
    };
    for(int c = 0; c < static_cast<int>(mTiles.size()); c++) {
        const auto& column = mTiles[c];
        for(int r = 0; r < static_cast<int>(column.size()); r++) {
            const int k = (r % 2 == 1) ? c + 1 : c;
            column[r]->setNeighbourLinks(at(k - 1, r - 1), at(k, r - 1),
                                         at(k, r + 1), at(k - 1, r + 1));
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

eTile* eGameBoard::tileAtView(int a, int b) const {
    switch(mRotation) {
    case 1: return tileAtCell(b / 2, mHeight - 2 * a - 2 - b % 2);
    case 2: return tileAtCell(mWidth - 1 - a, mHeight - 1 - b);
    case 3: return tileAtCell(mWidth - (b + 1) / 2 - 1, 2 * a + b % 2);
    default: return tileAtCell(a, b);
    }
}

void eGameBoard::forEachTileInView(const std::function<void(eTile*)>& func) const {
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
            if(eTile* const t = tileAtView(a, b)) func(t);
        }
    }
}

void eGameBoard::markHeatMapsDirty(eCityId cityId) {
    if(mEditorMode) return;
    mHeatMapsDirty[cityId] = true;
}

void eGameBoard::scheduleHeatMapTasks() {
    std::vector<eCityId> dirty;
    for(const auto& [id, set] : mHeatMapsDirty) {
        if(set) dirty.push_back(id);
    }
    for(const eCityId id : dirty) {
        mHeatMapsDirty.erase(id);
        eBoardCity* const city = boardCity(id);
        if(!city) continue;
        const auto onDone = [this, id](eHeatMap& map) {
            // The city may have gone since the task was queued.
            eBoardCity* const c = boardCity(id);
            if(!c) return;
            for(eTile* const t : c->tiles()) {
                const int col = t->column();
                const int row = t->row();
                if(!map.contains(col, row) || !mHeatMap.contains(col, row)) continue;
                const auto& src = map.cell(col, row);
                auto& dst = mHeatMap.cell(col, row);
                dst.heat = src.heat;
                dst.set = src.set && !src.outside;
            }
        };
        mThreadPool.queueTask(new eHeatMapTask(id, city->bounds(), boardHeatGetter, onDone));
    }
}

void eGameBoard::waitForWorkers() {
    while(mThreadPool.hasPendingWork()) {
        mThreadPool.waitIdle();
        mThreadPool.handleFinished();
    }
}

void eGameBoard::rebuildMineRegions(std::vector<eTileRegion>& regions, eTerrain terrain) {
    regions.clear();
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

void eGameBoard::updateTerritoryInfoAll() {
    // Border flags per tile, then the distance to the nearest city tile as
    // the Chebyshev distance in board coordinates (the radius of the
    // smallest square ring holding one), capped at 8.
    bool anyCity = false;
    for(const auto& column : mTiles) {
        for(eTile* const t : column) {
            for(int d = 0; d < 8; d++) {
                const auto o = static_cast<eOrientation>(d);
                const eTile* const n = t->neighbour(o);
                t->setCityBorder(o, n && n->cityId() != t->cityId());
            }
            if(t->cityId() != -1) anyCity = true;
        }
    }
    if(!anyCity) {
        for(const auto& column : mTiles) {
            for(eTile* const t : column) t->setTerritoryDistance(8);
        }
        return;
    }
    // Board coordinates span x in [0, W - 1 + H / 2], y in [-(W - 1), (H - 1) / 2].
    const int x0 = 0;
    const int y0 = -(mWidth - 1);
    const int nx = mWidth + mHeight / 2 + 1;
    const int ny = mWidth + (mHeight + 1) / 2 + 1;
    const int cap = 8;
    // Distance along x to the nearest city tile on the same y, capped.
    std::vector<uint8_t> dx(static_cast<size_t>(nx) * ny, cap);
    const auto idx = [&](int x, int y) { return static_cast<size_t>(y - y0) * nx + (x - x0); };
    for(const auto& column : mTiles) {
        for(eTile* const t : column) {
            if(t->cityId() != -1) dx[idx(t->x(), t->y())] = 0;
        }
    }
    for(int y = y0; y < y0 + ny; y++) {
        for(int x = x0 + 1; x < x0 + nx; x++) {
            auto& v = dx[idx(x, y)];
            v = std::min<int>(v, dx[idx(x - 1, y)] + 1);
        }
        for(int x = x0 + nx - 2; x >= x0; x--) {
            auto& v = dx[idx(x, y)];
            v = std::min<int>(v, dx[idx(x + 1, y)] + 1);
        }
    }
    for(const auto& column : mTiles) {
        for(eTile* const t : column) {
            int best = cap;
            for(int d = -(cap - 1); d <= cap - 1; d++) {
                const int y = t->y() + d;
                if(y < y0 || y >= y0 + ny) continue;
                const int ad = d < 0 ? -d : d;
                best = std::min(best, std::max<int>(dx[idx(t->x(), y)], ad));
            }
            t->setTerritoryDistance(best);
        }
    }
}

void eGameBoard::updateCityTiles() {
    updateTerritoryInfoAll();
    for(const auto& city : mCities) city->clearTiles();
    if(mCities.empty()) return;
    std::map<eCityId, eBoardCity*> byId;
    for(const auto& city : mCities) byId.emplace(city->id(), city.get());
    forEachTileInView([&](eTile* t) {
        const auto it = byId.find(t->cityId());
        if(it != byId.end()) it->second->collectTile(t);
    });
}

void eGameBoard::assignAllTilesToCity(eCityId cityId) {
    for(const auto& column : mTiles) {
        for(eTile* const t : column) t->setCityId(cityId);
    }
    updateCityTiles();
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

bool eGameBoard::unregisterCharacter(eCharacter* character) {
    bool wasHostile = false;
    for(const auto& city : mCities) {
        if(eraseFirst(city->hostileCharacters(), character)) wasHostile = true;
    }
    if(wasHostile) {
        // updateMusicMode(); // not yet available: wire in here
    }
    eraseFirst(mSelectedCharacters, character);
    return eraseFirst(mCharacters, character);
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


// ---- board tick ----


// ---- building placement and site checks ----


// ---- worker pool, path-find and heat-map tasks ----


// ---- saved form and object references ----
