#pragma once

#include <cstdint>
#include <functional>

#include "board/ecityid.h"
#include "board/eorientation.h"
#include "board/eterrain.h"
#include "buildings/ebuildingtype.h"

class eCharacterBase;
class eReadStream;
class eWriteStream;

// The part of a tile that the worker threads need as well: coordinates,
// terrain, resources and the links to the four edge neighbours. The board's
// live tile is eTile; the workers use their own copies.
class eTileBase {
public:
    using eCharacterPredicate = std::function<bool(const eCharacterBase&)>;

    eTileBase() = default;
    eTileBase(int x, int y, int column, int row);
    virtual ~eTileBase() = default;

    virtual bool hasRoad() const = 0;
    // True when some character on the tile satisfies the predicate; stops
    // at the first that does.
    virtual bool hasCharacter(const eCharacterPredicate& pred) const = 0;
    // Type of the building on the tile, noBuilding when there is none.
    virtual eBuildingType buildingType() const = 0;
    // On-fire flag of the building; false without building.
    virtual bool buildingFlag() const = 0;
    virtual void setBuildingFlag(bool flag) = 0;
    virtual void setTerrain(eTerrain terrain);
    // Stores the level clamped to -100..100.
    virtual void setMinedLevel(int level);
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    uint8_t seed() const { return mSeed; }
    void setSeed(uint8_t seed) { mSeed = seed; }
    int column() const { return mColumn; }
    int row() const { return mRow; }
    int x() const { return mX; }
    int y() const { return mY; }
    // Place in the grid and board coordinates (used by copies and readers).
    void setPosition(int x, int y, int column, int row);

    bool fish() const { return mFish; }
    void setFish(bool fish) { mFish = fish; }
    bool urchin() const { return mUrchin; }
    void setUrchin(bool urchin) { mUrchin = urchin; }
    bool elevationEdge() const { return mElevationEdge; }
    void setElevationEdge(bool edge) { mElevationEdge = edge; }
    bool walkableSlope() const { return mWalkableSlope; }
    void setWalkableSlope(bool slope) { mWalkableSlope = slope; }
    bool busy() const { return mBusy; }
    void setBusy(bool busy) {
        if(mBusy == busy) return;
        mBusy = busy;
        copiedStateChanged();
    }
    int minedLevel() const { return mMinedLevel; }
    int resource() const { return mResource; }
    void setResource(int resource) {
        const auto r = static_cast<int8_t>(resource);
        if(mResource == r) return;
        mResource = r;
        copiedStateChanged();
    }
    eTerrain terrain() const { return mTerrain; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    bool roadblock() const { return mRoadblock; }
    void setRoadblock(bool roadblock) { mRoadblock = roadblock; }

    // The edge neighbours: x-1 (topLeft), y-1 (topRight), x+1 (bottomRight)
    // and y+1 (bottomLeft); null at the board's edge.
    eTileBase* topLeftLink() const { return mNeighbourLinks[0]; }
    eTileBase* topRightLink() const { return mNeighbourLinks[1]; }
    eTileBase* bottomRightLink() const { return mNeighbourLinks[2]; }
    eTileBase* bottomLeftLink() const { return mNeighbourLinks[3]; }
    void setNeighbourLinks(eTileBase* xMinus, eTileBase* yMinus,
                           eTileBase* xPlus, eTileBase* yPlus);

    // The tile dx, dy away, walking the links x first (with a detour
    // through y when an x link is missing); null when the walk leaves the
    // board. (0, 0) is the tile itself.
    eTileBase* tileRelBase(int dx, int dy) const;
    // The neighbour in a direction; null when missing or d outside 0-7.
    eTileBase* neighbourBase(eOrientation d) const;
    template <typename T>
    T* tileRel(int dx, int dy) const { return static_cast<T*>(tileRelBase(dx, dy)); }
    template <typename T>
    T* neighbour(eOrientation d) const { return static_cast<T*>(neighbourBase(d)); }

    bool isWater() const { return mTerrain == eTerrain::water; }
    // A road on water or on a quake rift.
    bool isBridge() const;
    // Roads always; otherwise walkable terrain, not an elevation edge unless
    // a walkable slope, and no building or a walkable building type.
    bool isWalkable() const;
    bool isWalkableIgnoringBuildings() const;
    // The tile's terrain is t and an existing neighbour has another terrain.
    bool isTerrainBorder(eTerrain t) const;

protected:
    // A field that the workers' copies of a board tile hold (busy,
    // resource) changed; the board's tiles tell their copies, the copies
    // themselves do nothing.
    virtual void copiedStateChanged() {}

    // Worker copies are plain values; the board's tiles are not copied.
    eTileBase(const eTileBase&) = default;
    eTileBase& operator=(const eTileBase&) = default;

private:
    uint8_t mSeed = 0;
    int mColumn = 0;
    int mRow = 0;
    int mX = 0;
    int mY = 0;
    // Next to the coordinates: path searches read them together.
    eCityId mCityId = -1;
    eTerrain mTerrain = eTerrain::dry;
    bool mFish = false;
    bool mUrchin = false;
    bool mElevationEdge = false;
    bool mWalkableSlope = false;
    bool mBusy = false;
    int8_t mMinedLevel = 0;
    int8_t mResource = 1;
    bool mRoadblock = false;
    eTileBase* mNeighbourLinks[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Number of road tiles reachable from the tile over the edge links
// (depth-first), counting stops once it reaches limit; 0 for a tile without
// road.
int roadNetworkSize(eTileBase* tile, int limit);
