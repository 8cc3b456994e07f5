/*
 * Holds a tile's ground data and answers questions about its surroundings by walking four edge
 * links; diagonal neighbours are put together from two link steps. The links must be set before
 * any look-up, since until then they are null and no neighbour is found. Walkability, bridge and
 * road network tests combine this data with the road and building answers that derived classes
 * supply through virtual methods. The saved record leaves out coordinates, links and the busy
 * flag, so these have to be set separately.
 */
#include "board/etilebase.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

eTileBase::eTileBase(int x, int y, int column, int row)
    : mColumn(column), mRow(row), mX(x), mY(y) {}

void eTileBase::setTerrain(eTerrain terrain) { mTerrain = terrain; }

void eTileBase::setMinedLevel(int level) {
    // The clamp comes before the narrowing cast so that the level fits in int8_t: 300 is stored as
    // 100, where the cast alone would wrap it to 44.
    mMinedLevel = static_cast<int8_t>(std::clamp(level, -100, 100));
}

// Must take the fields in the order and widths write() puts them. Values go straight into the
// members, so no setter or change notification runs.
void eTileBase::read(eReadStream& src) {
    src.readByte(mSeed);
    src.readInt(mTerrain);
    src.readByte(mMinedLevel);
    src.readByte(mResource);
    uint8_t flags = 0;
    src.readByte(flags);
    src.readInt(mCityId);
    // On a failed stream the five flags keep their previous values.
    if(src.failed()) return;
    mElevationEdge = flags & 0x1;
    mWalkableSlope = flags & 0x2;
    mUrchin = flags & 0x4;
    mFish = flags & 0x8;
    mRoadblock = flags & 0x10;
}

void eTileBase::write(eWriteStream& dst) const {
    dst.writeByte(mSeed);
    dst.writeInt(mTerrain);
    dst.writeByte(mMinedLevel);
    dst.writeByte(mResource);
    // Five flags share one byte, and the bit values must match those in read(): a walkable slope
    // with fish gives 0x2 | 0x8 = 0xa.
    uint8_t flags = 0;
    if(mElevationEdge) flags |= 0x1;
    if(mWalkableSlope) flags |= 0x2;
    if(mUrchin) flags |= 0x4;
    if(mFish) flags |= 0x8;
    if(mRoadblock) flags |= 0x10;
    dst.writeByte(flags);
    dst.writeInt(mCityId);
}

void eTileBase::setPosition(int x, int y, int column, int row) {
    mX = x;
    mY = y;
    mColumn = column;
    mRow = row;
}

// Sets one direction only: each neighbour needs its own link back. The slot order is what the link
// getters index by.
void eTileBase::setNeighbourLinks(eTileBase* xMinus, eTileBase* yMinus,
                                  eTileBase* xPlus, eTileBase* yPlus) {
    mNeighbourLinks[0] = xMinus;
    mNeighbourLinks[1] = yMinus;
    mNeighbourLinks[2] = xPlus;
    mNeighbourLinks[3] = yPlus;
}

eTileBase* eTileBase::tileRelBase(int dx, int dy) const {
    const eTileBase* t = this;
    while(dx != 0) {
        const int step = dx > 0 ? 1 : -1;
        eTileBase* const next = step > 0 ? t->bottomRightLink() : t->topLeftLink();
        if(!next) {
            // Off the board in x: reach the target through y first, then
            // take the missing x step from there.
            if(dy == 0) return nullptr;
            // For (2, 1) with no x link here, the recursion shrinks dx until it walks (0, 1), then
            // each level takes one x step from the tile found. Those steps pass dy = 0, so they
            // cannot detour again and the recursion ends.
            const eTileBase* const found = t->tileRelBase(dx - step, dy);
            if(!found) return nullptr;
            return found->tileRelBase(step, 0);
        }
        t = next;
        dx -= step;
    }
    while(dy != 0) {
        const int step = dy > 0 ? 1 : -1;
        eTileBase* const next = step > 0 ? t->bottomLeftLink() : t->topRightLink();
        // A missing y link has no detour, unlike a missing x link.
        if(!next) return nullptr;
        t = next;
        dy -= step;
    }
    return const_cast<eTileBase*>(t);
}

eTileBase* eTileBase::neighbourBase(eOrientation d) const {
    switch(d) {
    case eOrientation::topRight: return topRightLink();
    case eOrientation::bottomRight: return bottomRightLink();
    case eOrientation::bottomLeft: return bottomLeftLink();
    case eOrientation::topLeft: return topLeftLink();
    default: break;
    }
    int xStep = 0;
    int yStep = 0;
    switch(d) {
    case eOrientation::right: xStep = 1; yStep = -1; break;
    case eOrientation::bottom: xStep = 1; yStep = 1; break;
    case eOrientation::left: xStep = -1; yStep = 1; break;
    case eOrientation::top: xStep = -1; yStep = -1; break;
    default: return nullptr;
    }
    eTileBase* const xLink = xStep > 0 ? bottomRightLink() : topLeftLink();
    // Once the x link exists the route through it is final; the route through y serves only when
    // that link is missing.
    if(xLink) return xLink->tileRelBase(0, yStep);
    eTileBase* const yTile = tileRelBase(0, yStep);
    if(!yTile) return nullptr;
    return yTile->tileRelBase(xStep, 0);
}

bool eTileBase::isBridge() const {
    if(!hasRoad()) return false;
    return mTerrain == eTerrain::water || mTerrain == eTerrain::quake;
}

bool eTileBase::isWalkableIgnoringBuildings() const {
    if(hasRoad()) return true;
    if(!terrainIn(mTerrain, eTerrain::walkable)) return false;
    return !mElevationEdge || mWalkableSlope;
}

bool eTileBase::isWalkable() const {
    if(hasRoad()) return true;
    if(!terrainIn(mTerrain, eTerrain::walkable)) return false;
    if(mElevationEdge && !mWalkableSlope) return false;
    return isWalkableBuildingType(buildingType());
}

bool eTileBase::isTerrainBorder(eTerrain t) const {
    if(mTerrain != t) return false;
    for(int d = 0; d < 8; d++) {
        const eTileBase* const n = neighbourBase(static_cast<eOrientation>(d));
        // A missing neighbour is skipped, so the board's edge alone does not make a border.
        if(n && n->terrain() != t) return true;
    }
    return false;
}

int roadNetworkSize(eTileBase* tile, int limit) {
    if(!tile || !tile->hasRoad()) return 0;
    // A limit of zero or below still gives 1 for a road tile.
    if(limit <= 1) return 1;
    // Flood fill over the edge links with an explicit stack: a road network
    // can be as large as the board. The count (capped at limit) does not
    // depend on the visiting order.
    std::unordered_set<eTileBase*> visited{tile};
    std::vector<eTileBase*> stack{tile};
    int count = 1;
    if(count >= limit) return count;
    while(!stack.empty()) {
        eTileBase* const t = stack.back();
        stack.pop_back();
        eTileBase* const next[4] = {t->bottomLeftLink(), t->topLeftLink(),
                                    t->bottomRightLink(), t->topRightLink()};
        for(eTileBase* const n : next) {
            if(!n || !n->hasRoad()) continue;
            // Tiles are marked when found, not when popped, so a tile reached from two sides
            // counts once: a 2x2 square of road gives 4, although its far corner is met twice.
            if(!visited.insert(n).second) continue;
            count++;
            if(count >= limit) return count;
            stack.push_back(n);
        }
    }
    return count;
}
