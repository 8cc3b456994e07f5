/*
 * Implements the state that buildings share: their place in the board's and the city's lists,
 * their rectangle and tiles, fire, services and saved form. Construction enters a building in the
 * lists; its rectangle and tiles follow later, through the setters or read. setTileRect and
 * setOnFire pass a change on to what depends on it: the layout counter, the list of burning
 * buildings, and the shared record that the board copies hold. read and write must handle the same
 * fields in the same order.
 */
#include "buildings/ebuilding.h"

#include <atomic>
#include <cmath>
#include <cstdint>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadbuilding.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"

namespace {
// Relaxed: a board and its buildings live on one thread; a change on
// another board only makes a kept test be made again.
std::atomic<uint64_t> gBuildingLayoutChanges{0};

void buildingLayoutChanged() { gBuildingLayoutChanges.fetch_add(1, std::memory_order_relaxed); }
}

uint64_t eBuilding::layoutChanges() {
    return gBuildingLayoutChanges.load(std::memory_order_relaxed);
}

// Works on raw type numbers, so a new or renumbered type has to be checked against these ranges;
// the constructor hands the negated answer to listBuilding.
bool isUntickedBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t == -1 || t == 1 || t == 41 || t == 57 || t == 59) return true;
    if(t == 69 || t == 70) return true;
    if(t >= 71 && t <= 95) return true;
    return t == 111 || t == 112 || t == 113 || t == 123 || t == 124;
}

bool isEmptyHouse(const eBuilding* building) { return building && building->emptyHouse(); }

eBuilding::eBuilding(eGameBoard* board, eBuildingType type, int width, int height,
                     eCityId cityId)
    : eObject(board), mType(type), mWidth(width), mHeight(height), mCityId(cityId) {
    // Reads mWorking at the time of the call, so later setWorking calls show through. It captures
    // this, so a copy of the function must not outlive the building.
    mActivityTest = [this]() { return mWorking; };
    // The seed drawn here is replaced when a saved building is read; mFrameShift is not saved, so
    // a loaded building keeps its new draw.
    mSeed = randomInt();
    mFrameShift = randomInt() % 100;
    if(!board) return;
    eBoardCity* const city = board->boardCity(cityId);
    if(city) mAtlantean = city->atlantean();
    // The destructor makes the same test, so a building on a board that is not alive neither joins
    // nor leaves the lists.
    if(!board->alive()) return;
    board->listBuilding(this, !isUntickedBuildingType(type));
    if(city) {
        city->registerBuilding(this);
        // Not on its tiles yet: they mark their place when it is placed.
        board->markHeatMapsDirty(cityId, SDL_Rect{0, 0, 0, 0});
    }
}

eBuilding::~eBuilding() {
    // Counted before the early returns, so that kept rectangle tests expire even when the board is
    // already gone.
    buildingLayoutChanged();
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    // Done ahead of the delisted test: a burning building leaves the burning list even when the
    // other lists have already dropped it.
    if(mOnFire) board->burning().remove(this);
    if(board->delisted(this)) return;
    board->unlistBuilding(this);
    if(eBoardCity* const city = board->boardCity(mCityId)) {
        city->unregisterBuilding(this);
        board->markHeatMapsDirty(mCityId, mTileRect);
    }
}

std::shared_ptr<eTexture> eBuilding::getTexture(int) const { return nullptr; }

std::vector<eBuilding::eOverlay> eBuilding::getOverlays(int) const { return {}; }

eBuilding::eTextureEntry eBuilding::getTextureEntry(int x, int y, int size) const {
    eTextureEntry e;
    const SDL_Rect& r = mTileRect;
    // Each covered tile gets the whole building's texture and rectangle, not a slice; a position
    // outside keeps the empty default entry.
    if(rectContains(r, x, y)) {
        e.texture = getTexture(size);
        e.drawOverlays = true;
        e.rect = r;
    }
    return e;
}

void eBuilding::timeChanged(int) {}

void eBuilding::nextMonth() {}

int eBuilding::provide(int kind, int) {
    if(kind != 1) return 0;
    // The amount offered plays no part: any offer of kind 1 fills maintenance to 100. From 70 it
    // returns 30, from 100 it returns 0.
    const int added = 100 - mMaintenance;
    mMaintenance = 100;
    return added;
}

int eBuilding::provideAsPartOf(eBuilding* whole, int kind, int amount) {
    // The qualified call bypasses an override in this part's class, while the whole is reached
    // through its virtual provide. Only this part's share is returned: a part at 80 returns 20,
    // whatever the whole took.
    const int taken = eBuilding::provide(kind, amount);
    if(kind == 1 && whole && whole != this) whole->provide(kind, amount);
    return taken;
}

void eBuilding::setTileRect(const SDL_Rect& rect) {
    mTileRect = rect;
    buildingLayoutChanged();
    copiesChanged();
}

void eBuilding::setOnFire(bool fire) {
    // An unchanged flag must not drop the copy record or touch the burning list.
    if(mOnFire == fire) return;
    mOnFire = fire;
    if(eGameBoard* const board = getBoard()) fireListChanged(*board);
    copiesChanged();
}

// Decides by mOnFire, so the flag has to be set before the call.
void eBuilding::fireListChanged(eGameBoard& board) {
    if(mOnFire) board.burning().add(this, mTileSpan);
    else board.burning().remove(this);
}

void eBuilding::tileGiven(const eTile* tile) {
    eGameBoard* const board = getBoard();
    eGameBoard* const tileBoard = tile->board();
    // A tile of another board can hold this building, so that board's burning list is told that it
    // has a foreign one.
    if(tileBoard && tileBoard != board) tileBoard->burning().setForeign();
    // The span grows even while nothing burns, so it is ready when a fire starts; only a building
    // already on fire has to report the growth.
    if(mTileSpan.add(tile->x(), tile->y()) && mOnFire && board) {
        board->burning().spanGrew(this, mTileSpan);
    }
}

const std::shared_ptr<const eThreadBuilding>& eBuilding::copyRecord() const {
    if(!mCopyRecord) {
        auto record = std::make_shared<eThreadBuilding>();
        record->load(this);
        mCopyRecord = std::move(record);
    }
    return mCopyRecord;
}

void eBuilding::copiesChanged() {
    // Releases just this building's reference; whoever still holds the old record keeps it
    // unchanged until taking the new one.
    mCopyRecord.reset();
    eGameBoard* const board = getBoard();
    if(mGoodsEntry >= 0 && board && board->alive()) {
        if(eBoardCity* const city = board->boardCity(mCityId)) city->goodsRecordChanged(this);
    }
    // Not while the board deletes its tiles: they may be gone already.
    if(!board || !board->threadPool().tracksTileChanges()) return;
    for(eTile* const t : mUnderTiles) t->copiesChanged(eTileChangeLog::buildingChange);
}

void eBuilding::erase() {
    // Queued first, while the tiles that own the building still hold it.
    deleteLater();
    for(eTile* const t : mUnderTiles) {
        t->setBuilding(nullptr);
    }
    mUnderTiles.clear();
}

void eBuilding::read(eReadStream& src) {
    eGameBoard* const board = getBoard();
    src.readInt(mIoId);
    SDL_Rect rect{0, 0, 0, 0};
    src.readRect(rect);
    // The rectangle lies on the board: the searches around the building
    // step one tile beyond its edges and add its sides.
    if(board) {
        // Summed in 64 bits so that large boards cannot overflow. A board 100 wide and 200 high
        // allows x and y from -300 to 300, and sides from 0 to 300.
        const int64_t extent = int64_t(board->width()) + board->height();
        src.checkRange(rect.x, -extent, extent, "building tile rect x");
        src.checkRange(rect.y, -extent, extent, "building tile rect y");
        src.checkRange(rect.w, 0, extent, "building tile rect width");
        src.checkRange(rect.h, 0, extent, "building tile rect height");
    }
    // The rectangle is taken over only when all four values passed, so a failed read leaves the
    // old one in place.
    if(!src.failed()) {
        mTileRect = rect;
        buildingLayoutChanged();
    }
    src.readInt(mDistrictId);
    // A tile reference takes at least its present byte, then the own flag.
    const int32_t n = src.readCount(2);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eTile* const tile = src.readTile(board);
        bool own = false;
        // Read before the tile is judged: a dropped tile's flag still occupies the stream, and
        // skipping it would shift every later field.
        src.readBool(own);
        // A position off the board names no tile: it is dropped.
        if(!tile || src.failed()) continue;
        mUnderTiles.push_back(tile);
        // A covered tile may hold a different building, or none; the flag says whether this one is
        // to be put on it.
        if(own) tile->setBuilding(ref<eBuilding>());
    }
    mCentreTile = src.readTile(board);
    src.readInt(mSeed);
    // The building joined the city its record names when it was made; a
    // body naming another would leave it registered with the wrong one.
    int32_t cityId = mCityId;
    src.readInt(cityId);
    if(!src.failed() && cityId != mCityId) {
        src.fail("building city id " + std::to_string(cityId) + " is not its record's city " +
                 std::to_string(mCityId));
    }
    src.readDouble(mHitPoints);
    src.readIntInRange(mMaintenance, 0, 100, "building maintenance");
    src.readBool(mWorking);
    src.readDouble(mBlessing);
    src.readInt(mBlessingTime);
    // Fire is read after the tiles, so the burning list receives a span that already includes
    // those given above.
    const bool wasOnFire = mOnFire;
    src.readBool(mOnFire);
    if(mOnFire != wasOnFire) {
        if(eGameBoard* const board = getBoard()) fireListChanged(*board);
    }
    // A blessing that is not a number would compare false both ways, leaving the building neither
    // blessed nor cursed.
    if(!src.failed() && (!std::isfinite(mHitPoints) || !std::isfinite(mBlessing))) {
        src.fail("building hit points or blessing is not a finite number");
    }
}

void eBuilding::write(eWriteStream& dst) const {
    dst.writeInt(mIoId);
    dst.writeRect(mTileRect);
    dst.writeInt(mDistrictId);
    dst.writeInt(static_cast<int32_t>(mUnderTiles.size()));
    for(const eTile* const t : mUnderTiles) {
        dst.writeTile(t);
        // Compares the tile's current building with this one, giving the own flag that read uses
        // to restore ownership.
        dst.writeBool(t->building().get() == this);
    }
    dst.writeTile(mCentreTile);
    dst.writeInt(mSeed);
    dst.writeInt(mCityId);
    dst.writeDouble(mHitPoints);
    dst.writeInt(mMaintenance);
    dst.writeBool(mWorking);
    dst.writeDouble(mBlessing);
    dst.writeInt(mBlessingTime);
    dst.writeBool(mOnFire);
}

std::vector<eTile*> eBuilding::surroundingTiles() const {
    std::vector<eTile*> result;
    eGameBoard* const board = getBoard();
    if(!board) return result;
    const SDL_Rect& r = mTileRect;
    const auto add = [&](int x, int y) {
        if(eTile* const t = tileAtXY(board, x, y)) result.push_back(t);
    };
    // For a rectangle at (4, 6), 2 wide and 3 high, this takes y 5 and then y 9 for x 4 to 5, then
    // x 3 and x 6 for y 6 to 8: at most 10 tiles.
    for(int x = r.x; x < r.x + r.w; x++) add(x, r.y - 1);
    for(int x = r.x; x < r.x + r.w; x++) add(x, r.y + r.h);
    for(int y = r.y; y < r.y + r.h; y++) add(r.x - 1, y);
    for(int y = r.y; y < r.y + r.h; y++) add(r.x + r.w, y);
    return result;
}

std::vector<eTile*> eBuilding::roadTilesAround() const {
    std::vector<eTile*> result;
    eGameBoard* const board = getBoard();
    if(!board) return result;
    // Duplicates are kept: a road next to the building is listed once for itself, and again when
    // an adjacent avenue finds it as its first road. The avenue looks at x - 1, x + 1, y + 1, then
    // y - 1.
    const auto visit = [&](int x, int y) {
        eTile* const t = tileAtXY(board, x, y);
        if(!t) return;
        const eBuildingType type = t->buildingType();
        if(type == eBuildingType::road) {
            result.push_back(t);
        } else if(type == eBuildingType::avenue) {
            eTile* const centre = t->building()->centreTile();
            if(!centre) return;
            static const int offsets[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
            for(const auto& o : offsets) {
                eTile* const n = tileAtXY(board, centre->x() + o[0], centre->y() + o[1]);
                if(n && n->buildingType() == eBuildingType::road) {
                    result.push_back(n);
                    return;
                }
            }
        }
    };
    const SDL_Rect& r = mTileRect;
    for(int x = r.x; x < r.x + r.w; x++) {
        visit(x, r.y - 1);
        visit(x, r.y + r.h);
    }
    for(int y = r.y; y < r.y + r.h; y++) {
        visit(r.x - 1, y);
        visit(r.x + r.w, y);
    }
    return result;
}

bool eBuilding::hasRoadAccess() const {
    // Unlike roadTilesAround, an avenue leading to a road does not count here.
    for(const eTile* const t : surroundingTiles()) {
        if(t->buildingType() == eBuildingType::road) return true;
    }
    return false;
}

double eBuilding::appeal() const {
    eGameBoard* const board = getBoard();
    if(!board || mUnderTiles.empty()) return 0.;
    const eHeatMap& map = board->heatMap();
    double sum = 0.;
    for(const eTile* const t : mUnderTiles) {
        // A tile outside the map adds nothing but still counts in the divisor: heats of 8, 4 and 0
        // plus one tile outside give 12 / 4 = 3.
        if(map.contains(t->column(), t->row())) sum += map.heatAt(t->column(), t->row());
    }
    return sum / static_cast<double>(mUnderTiles.size());
}

int eBuilding::playerId() const {
    // These two ids are answered before the world board is asked, so they work without one.
    if(mCityId == -1 || mCityId == -2) return mCityId;
    eGameBoard* const board = getBoard();
    eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    if(!world) return -1;
    return world->cityPlayer(mCityId);
}

int eBuilding::teamId() const {
    const int player = playerId();
    // Also catches a missing owner, so teamOfPlayer is asked only about other player numbers.
    if(player == -1 || player == -2) return player;
    eGameBoard* const board = getBoard();
    if(!board) return -1;
    return board->teamOfPlayer(player);
}
