/*
 * Holds the live state of one board tile and keeps in step what depends on it. Terrain and
 * building changes are listed in the pool's change log, from which the workers' copies are
 * refreshed; a building change is also passed to the tile's city and the board's heat maps. Slope
 * flags, city borders and territory distance are derived from surrounding tiles, so they must be
 * recomputed when those change. View lookups turn a screen position and a rotation into one of
 * eight link directions, where even numbers are edges and odd ones corners. Reading and writing
 * share one fixed field order.
 */
#include "board/etile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "characters/echaracter.h"
#include "characters/emissile.h"
#include "characters/soldiers/esoldierbanner.h"

eTile::eTile(int x, int y, int column, int row, eGameBoard* board)
    : eTile(x, y, column, row, board, static_cast<uint8_t>(randomInt() & 0xff)) {}

eTile::eTile(int x, int y, int column, int row, eGameBoard* board, uint8_t seed)
    : eTileBase(x, y, column, row), mBoard(board) {
    setSeed(seed);
}

eTile::~eTile() {
    // What the tile holds goes in a fixed order, whatever the order of the
    // fields: the markers, the building (whose destructor may still look at
    // the tile's walkers), the walkers, the missiles.
    mBanners.clear();
    mBuilding.reset();
    mCharacters.clear();
    mMissiles.clear();
}

bool eTile::hasRoad() const {
    // Uses the type kept by setBuilding, so the building itself is not touched.
    return mBuildingType == eBuildingType::road;
}

bool eTile::hasCharacter(const eCharacterPredicate& pred) const {
    for(const auto& c : mCharacters) {
        if(pred(static_cast<const eCharacterBase&>(*c))) return true;
    }
    return false;
}

eBuildingType eTile::buildingType() const {
    return mBuildingType;
}

bool eTile::buildingFlag() const {
    if(!mBuilding) return false;
    return mBuilding->isOnFire();
}

void eTile::setBuildingFlag(bool flag) {
    // The flag belongs to the building, not the tile: without a building the call has no effect.
    if(mBuilding) mBuilding->setOnFire(flag);
}

void eTile::setTerrain(eTerrain terrain) {
    // Compared before the base setter overwrites the old terrain. Setting the same terrain still
    // marks the tile dirty but lists no change, which spares the workers' copies a reload.
    const bool changed = terrain != this->terrain();
    eTileBase::setTerrain(terrain);
    mDirty = true;
    if(changed) copiesChanged(eTileChangeLog::groundChange);
}

void eTile::copiesChanged(uint8_t changes) {
    if(mBoard) mBoard->threadPool().tileChanged(this, changes);
}

void eTile::setMinedLevel(int level) {
    eTileBase::setMinedLevel(level);
    // The neighbours are marked as well, because their hasLowerOrOtherNeighbour compares their
    // mined level with this one.
    markDirtyAround(1);
}

// Takes the fields in the order write puts them: base fields, altitude, scrub, flags, marker
// count, then type, id and body of each marker.
void eTile::read(eReadStream& src) {
    eTileBase::read(src);
    src.readByte(mAltitude);
    float scrub = 0.f;
    src.readFloat(scrub);
    uint8_t flags = 0;
    src.readByte(flags);
    uint8_t count = 0;
    src.readByte(count);
    // One check covers the reads above; after a failure the scrub, the flags and the markers stay
    // as they were.
    if(src.failed()) return;
    // Kept in 0..1 as setScrub keeps it: a damaged value would overflow
    // scrubLevel.
    setScrub(std::isfinite(scrub) ? scrub : 0.);
    // One bit per flag, matching write: a byte of 0x12 sets the lava zone and the gentle slope and
    // clears the other three.
    mTidalWaveZone = flags & 0x1;
    mLavaZone = flags & 0x2;
    mLandSlideZone = flags & 0x4;
    mRainforest = flags & 0x8;
    mGentleSlope = flags & 0x10;
    for(int i = 0; i < count && !src.failed(); i++) {
        int32_t type = -1;
        int32_t id = -1;
        src.readInt(type);
        src.readInt(id);
        if(src.failed()) return;
        // The marker's body holds its io id.
        const auto banner = createBanner(id, this, mBoard, type);
        if(!banner) {
            // The length of an unknown marker's body can't be told, so nothing after it could be
            // read from the right place.
            src.fail("unknown marker type " + std::to_string(type) + " on tile (" +
                     std::to_string(x()) + ", " + std::to_string(y()) + ")");
            return;
        }
        banner->read(src);
    }
}

void eTile::write(eWriteStream& dst) const {
    eTileBase::write(dst);
    dst.writeByte(mAltitude);
    dst.writeFloat(mScrub);
    uint8_t flags = 0;
    if(mTidalWaveZone) flags |= 0x1;
    if(mLavaZone) flags |= 0x2;
    if(mLandSlideZone) flags |= 0x4;
    if(mRainforest) flags |= 0x8;
    if(mGentleSlope) flags |= 0x10;
    dst.writeByte(flags);
    // The count is one byte: markers past the 255th are not saved.
    const size_t n = std::min<size_t>(mBanners.size(), 255);
    if(n < mBanners.size()) {
        printf("Tile (%i, %i) holds %zu markers; only 255 are saved.\n",
               x(), y(), mBanners.size());
    }
    dst.writeByte(static_cast<uint8_t>(n));
    for(size_t i = 0; i < n; i++) {
        const auto& b = mBanners[i];
        // Type and id go ahead of the body because read needs both to create the marker that then
        // reads its body.
        dst.writeInt(b->type());
        dst.writeInt(b->id());
        b->write(dst);
    }
}

namespace {
// Direction of the corner neighbour at a screen corner, per rotation 0-3.
eTile* cornerNeighbour(const eTile* tile, int rotation, const int (&dirs)[4]) {
    // Keeps the rotation within the four entries of the table.
    if(rotation < 0 || rotation > 3) return nullptr;
    return tile->neighbour(static_cast<eOrientation>(dirs[rotation]));
}
}

eTile* eTile::topRotated(int rotation) const {
    static const int dirs[4] = {7, 5, 3, 1};
    return cornerNeighbour(this, rotation, dirs);
}

eTile* eTile::rightRotated(int rotation) const {
    // Each quarter turn lowers the direction by 2 modulo 8, so the right corner goes from 1 to 7,
    // 5 and 3. The other corner tables follow the same rule from their own start.
    static const int dirs[4] = {1, 7, 5, 3};
    return cornerNeighbour(this, rotation, dirs);
}

eTile* eTile::bottomRotated(int rotation) const {
    static const int dirs[4] = {3, 1, 7, 5};
    return cornerNeighbour(this, rotation, dirs);
}

eTile* eTile::leftRotated(int rotation) const {
    static const int dirs[4] = {5, 3, 1, 7};
    return cornerNeighbour(this, rotation, dirs);
}

// Walks link by link, first along x and then along y, and returns null if the target can't be
// reached. With both offsets 0 it returns the starting tile.
eTile* eTile::tileRelRotated(eTile* from, int dx, int dy, int rotation) {
    if(!from || rotation < 0 || rotation > 3) return nullptr;
    // The view's +x step is direction 2 - 2r, its +y step 4 - 2r (mod 8);
    // the minus steps are their opposites. All four are edge links.
    const unsigned xPlus = (2u - 2u * static_cast<unsigned>(rotation)) & 7u;
    // For rotation 1, xPlus is 0 and yPlus 2; for rotation 3, 2 - 6 wraps to 4 and yPlus is 6.
    const unsigned yPlus = (xPlus + 2u) & 7u;
    eTile* t = from;
    while(dx != 0) {
        const int step = dx > 0 ? 1 : -1;
        eTile* const next = t->neighbour(static_cast<eOrientation>(step > 0 ? xPlus : (xPlus + 4u) & 7u));
        if(!next) {
            // Reach the target along y first, then take the missing x step.
            if(dy == 0) return nullptr;
            // For dx 1 and dy 2 with no tile at +x, this walks the two y steps first and the x
            // step from there. The recursion ends because dx shrinks by one here, and the second
            // call has no y part left to detour along.
            eTile* const found = tileRelRotated(t, dx - step, dy, rotation);
            if(!found) return nullptr;
            return tileRelRotated(found, step, 0, rotation);
        }
        t = next;
        dx -= step;
    }
    while(dy != 0) {
        const int step = dy > 0 ? 1 : -1;
        eTile* const next = t->neighbour(static_cast<eOrientation>(step > 0 ? yPlus : (yPlus + 4u) & 7u));
        // The y walk has no detour: dx is already used up, so a gap here ends the search.
        if(!next) return nullptr;
        t = next;
        dy -= step;
    }
    return t;
}

std::array<eTile*, 8> eTile::neighboursInView(int rotation) const {
    // Direction (k - 2 * rotation) mod 8 for screen position k, in unsigned
    // arithmetic: 8 divides 2^32, so the wrap keeps the remainder.
    const unsigned first = (0u - 2u * static_cast<unsigned>(rotation)) & 7u;
    // For rotation 1 first is 6, so screen position 0 shows direction 6 and position 2 shows
    // direction 0.
    std::array<eTile*, 8> result{};
    if(mNeighboursCached) {
        for(unsigned k = 0; k < 8; k++) result[k] = mNeighbours[(k + first) & 7u];
        return result;
    }
    for(unsigned k = 0; k < 8; k++) {
        result[k] = static_cast<eTile*>(neighbourBase(static_cast<eOrientation>((k + first) & 7u)));
    }
    return result;
}

// Takes a snapshot of the links, so it belongs after the tiles have been linked. From then on
// neighboursInView reads the array instead of following the links.
void eTile::cacheNeighbours() {
    for(int d = 0; d < 8; d++) {
        mNeighbours[d] = static_cast<eTile*>(neighbourBase(static_cast<eOrientation>(d)));
    }
    mNeighboursCached = true;
}

// The array must be ordered by direction 0 to 7, not by screen position, since neighboursInView
// applies the rotation itself.
void eTile::cacheNeighbours(const std::array<eTile*, 8>& neighbours) {
    mNeighbours = neighbours;
    mNeighboursCached = true;
}

std::array<eTerrain, 8> eTile::neighbourTerrains(int rotation) const {
    // Screen top-left, top-right, bottom-right, bottom-left, top, right,
    // bottom, left: the 7th, 1st, 3rd, 5th, 8th, 2nd, 4th and 6th tile of
    // the view-ordered neighbours.
    static const int order[8] = {6, 0, 2, 4, 7, 1, 3, 5};
    const auto ns = neighboursInView(rotation);
    std::array<eTerrain, 8> result{};
    for(int i = 0; i < 8; i++) {
        const eTile* const n = ns[order[i]];
        // A missing neighbour counts as more of this tile's own terrain, so the edge of the board
        // shows no change of terrain.
        result[i] = n ? n->terrain() : terrain();
    }
    return result;
}

std::array<bool, 8> eTile::neighbourTerrainDiffers(eTerrain t, int rotation) const {
    const auto terrains = neighbourTerrains(rotation);
    std::array<bool, 8> result{};
    // Where a neighbour is missing, the answer depends on whether this tile's own terrain differs
    // from t.
    for(int i = 0; i < 8; i++) result[i] = terrains[i] != t;
    return result;
}

std::vector<eTile::eNeighbour> eTile::neighbours(const eTilePredicate& pred) const {
    std::vector<eNeighbour> result;
    for(int d = 0; d < 8; d++) {
        const auto o = static_cast<eOrientation>(d);
        eTile* const n = neighbour(o);
        if(!n) continue;
        // An empty predicate accepts every neighbour; a given one is never called with null.
        if(pred && !pred(n)) continue;
        result.emplace_back(o, n);
    }
    return result;
}

std::vector<eTile::eNeighbour> eTile::edgeNeighbours(const eTilePredicate& pred) const {
    std::vector<eNeighbour> result;
    // Steps of 2 visit the even directions only, which leaves out the corners.
    for(int d = 0; d < 8; d += 2) {
        const auto o = static_cast<eOrientation>(d);
        eTile* const n = neighbour(o);
        if(!n) continue;
        if(pred && !pred(n)) continue;
        result.emplace_back(o, n);
    }
    return result;
}

bool eTile::hasLowerOrOtherNeighbour() const {
    for(int d = 0; d < 8; d++) {
        const eTile* const n = neighbour(static_cast<eOrientation>(d));
        // A tile at the edge of the board counts as having one.
        if(!n) return true;
        if(n->terrain() != terrain()) return true;
        if(n->minedLevel() < minedLevel()) return true;
    }
    return false;
}

void eTile::setAltitudeLevel(int level) {
    // Altitude counts half levels, so level 3 is stored as 6. Levels from -64 to 63 fit the signed
    // byte.
    mAltitude = static_cast<int8_t>(2 * level);
    // The eight neighbours compare their altitude with this one, so their flags change too.
    updateSlopeFlagsAround();
}

int eTile::drawnAltitude() const {
    int a = mAltitude;
    if(buildingType() == eBuildingType::road) {
        // The cast is checked: a building of the road type that is not an eRoad adds no offset.
        if(const auto road = dynamic_cast<eRoad*>(mBuilding.get())) {
            a += road->altitudeOffset();
        }
    }
    return a;
}

void eTile::updateSlopeFlags() {
    bool gentle = false;
    bool edge = false;
    bool steep = false;
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            if(dx == 0 && dy == 0) continue;
            const eTile* const n = tileRel(dx, dy);
            if(!n) continue;
            const int diff = n->altitude() - mAltitude;
            // Only higher neighbours matter; level or lower ones leave the flags alone.
            if(diff <= 0) continue;
            edge = true;
            if(diff > 1) {
                gentle = false;
                // Remembered so that the visiting order doesn't matter: a rise of 2 or more rules
                // out the gentle slope for good, even if an edge neighbour that is 1 higher comes
                // later. A corner neighbour that is 1 higher sets the edge flag only.
                steep = true;
            } else if((dx == 0 || dy == 0) && !steep) {
                gentle = true;
            }
        }
    }
    mGentleSlope = gentle;
    setElevationEdge(edge);
}

void eTile::updateSlopeFlagsAround() {
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            if(eTile* const t = tileRel(dx, dy)) t->updateSlopeFlags();
        }
    }
}

void eTile::setScrub(double value) {
    mScrub = static_cast<float>(std::clamp(value, 0., 1.));
}

int eTile::scrubLevel(int n) const {
    if(n <= 0) return 0;
    // For n = 4 a scrub of 0.6 gives 2.4 and so level 2, while 0.625 gives 2.5 and rounds up to 3.
    const double level = std::round(mScrub / (1. / n));
    return static_cast<int>(std::clamp(level, 0., static_cast<double>(n)));
}

bool eTile::cityBorder(eOrientation d) const {
    const int i = static_cast<int>(d);
    if(i < 0 || i > 7) return false;
    return (mCityBorders >> i) & 1u;
}

void eTile::setCityBorder(eOrientation d, bool border) {
    const int i = static_cast<int>(d);
    if(i < 0 || i > 7) return;
    const auto bit = static_cast<uint8_t>(1u << i);
    mCityBorders = border ? uint8_t(mCityBorders | bit) : uint8_t(mCityBorders & ~bit);
}

void eTile::updateTerritoryInfo() {
    mCityBorders = 0;
    for(int d = 0; d < 8; d++) {
        const eTile* const n = neighbour(static_cast<eOrientation>(d));
        // A missing neighbour makes no border, so the edge of the board is not outlined.
        if(n && n->cityId() != cityId()) mCityBorders |= uint8_t(1u << d);
    }
    // Stays 8 when none of the rings 0 to 7 holds a tile with a city. The rings are tried
    // outwards, so the first hit is the smallest distance.
    mTerritoryDistance = 8;
    for(int g = 0; g < 8; g++) {
        const bool found = iterateSquareRing(g, [&](int& dx, int& dy) {
            const eTile* const t = mBoard ? tileAtXY(mBoard, x() + dx, y() + dy)
                                          : tileRel(dx, dy);
            return t && t->cityId() != -1;
        });
        if(found) {
            mTerritoryDistance = g;
            break;
        }
    }
}

void eTile::markDirtyAround(int radius) {
    for(int dx = -radius; dx <= radius; dx++) {
        for(int dy = -radius; dy <= radius; dy++) {
            if(eTile* const t = tileRel(dx, dy)) t->mDirty = true;
        }
    }
}

void eTile::setBuilding(const std::shared_ptr<eBuilding>& building) {
    // Kept before it is overwritten, because the city is told both the old and the new type.
    const eBuildingType was = mBuildingType;
    mBuilding = building;
    // Runs with mBuilding already replaced but mBuildingType not yet, so buildingType() still
    // gives the former type during this call.
    if(building) building->tileGiven(this);
    mBuildingType = building ? building->type() : eBuildingType::noBuilding;
    mDirty = true;
    copiesChanged(eTileChangeLog::buildingChange);
    // The workers' copies of the tile's city take the tile again at their
    // next task: an erased building leaves its tiles long before it is
    // deleted and unregistered.
    if(mBoard) {
        if(eBoardCity* const city = mBoard->boardCity(cityId())) {
            city->tileBuildingChanged(this, was, mBuildingType);
        }
        mBoard->heatMapTileChanged(this);
    }
}

void eTile::addBanner(const std::shared_ptr<eBanner>& banner) {
    mBanners.push_back(banner);
}

void eTile::removeBanner(eBanner* banner) {
    const auto it = std::find_if(mBanners.begin(), mBanners.end(),
                                 [banner](const auto& b) { return b.get() == banner; });
    // Takes out the first match only, and a marker not on the tile is ignored. The tile's share of
    // the ownership goes with the entry, so the marker may be deleted here and the caller's
    // pointer with it.
    if(it != mBanners.end()) mBanners.erase(it);
}

void eTile::setSoldierBanner(eSoldierBanner* banner) { mSoldierBanner = banner; }
