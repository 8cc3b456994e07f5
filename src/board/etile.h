#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/estdpointer.h"
#include "board/etilebase.h"
#include "board/etilechangelog.h"

class eGameBoard;
class eTexture;
class eTextureCollection;
class eMissile;
class eCharacter;
class eBuilding;
class eBanner;
class eSoldierBanner;

// One cell of the board: the board's live tile with everything standing on
// it, its altitude and the game view's drawing cache.
class eTile : public eTileBase {
public:
    using eTilePredicate = std::function<bool(eTile*)>;
    using eNeighbour = std::pair<eOrientation, eTile*>;

    // Draws the seed from the global generator.
    eTile(int x, int y, int column, int row, eGameBoard* board);
    eTile(int x, int y, int column, int row, eGameBoard* board, uint8_t seed);
    ~eTile() override;

    eTile(const eTile&) = delete;
    eTile& operator=(const eTile&) = delete;

    bool hasRoad() const override;
    bool hasCharacter(const eCharacterPredicate& pred) const override;
    eBuildingType buildingType() const override;
    bool buildingFlag() const override;
    void setBuildingFlag(bool flag) override;
    // Also marks the tile dirty.
    void setTerrain(eTerrain terrain) override;
    // Also marks the tiles around (radius 1) dirty.
    void setMinedLevel(int level) override;
    // The tile record's saved form (filled in with the board's saved form).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eGameBoard* board() const { return mBoard; }

    // Neighbour look-ups (see eTileBase), typed.
    eTile* tileRel(int dx, int dy) const { return static_cast<eTile*>(tileRelBase(dx, dy)); }
    eTile* neighbour(eOrientation d) const {
        const auto i = static_cast<unsigned>(d);
        if(mNeighboursCached && i < 8) return mNeighbours[i];
        return static_cast<eTile*>(neighbourBase(d));
    }
    eTile* topLeft() const { return static_cast<eTile*>(topLeftLink()); }
    eTile* topRight() const { return static_cast<eTile*>(topRightLink()); }
    eTile* bottomRight() const { return static_cast<eTile*>(bottomRightLink()); }
    eTile* bottomLeft() const { return static_cast<eTile*>(bottomLeftLink()); }

    // Corner neighbour at a screen corner for a view rotation 0-3; null for
    // other rotations or when missing.
    eTile* topRotated(int rotation) const;
    eTile* rightRotated(int rotation) const;
    eTile* bottomRotated(int rotation) const;
    eTile* leftRotated(int rotation) const;
    // The eight neighbours in screen order, starting at direction
    // (-2 * rotation) mod 8 and going round in increasing direction.
    std::array<eTile*, 8> neighboursInView(int rotation) const;
    // Keeps the eight neighbours the links give now, for the look-ups
    // above; the board calls it once it has linked all its tiles. Tiles
    // linked by hand, never cached, walk the links on every look-up.
    void cacheNeighbours();
    // The same, with the eight neighbours (by direction) known already.
    void cacheNeighbours(const std::array<eTile*, 8>& neighbours);
    // Screen top-left, top-right, bottom-right, bottom-left, top, right,
    // bottom, left; a missing neighbour reports the tile's own terrain.
    std::array<eTerrain, 8> neighbourTerrains(int rotation) const;
    std::array<bool, 8> neighbourTerrainDiffers(eTerrain terrain, int rotation) const;
    // For a beach tile, which of the twelve edge shapes the other terrains
    // around it form in the view rotation (0-11, the first that matches), or
    // -1: no shape, or the tile is not exactly beach. Missing neighbours
    // count as beach.
    int beachEdgePattern(int viewRotation) const;
    // Existing neighbours passing the predicate (empty accepts all), as
    // (direction, tile) pairs: directions 0-7, or 0, 2, 4, 6.
    std::vector<eNeighbour> neighbours(const eTilePredicate& pred = {}) const;
    std::vector<eNeighbour> edgeNeighbours(const eTilePredicate& pred = {}) const;
    // Some neighbour is open to the tile's quarry pit: missing, of another
    // terrain or mined less deep.
    bool hasLowerOrOtherNeighbour() const;

    // Edge patterns in the view rotation (0-45, or -1 for none), read by the
    // tile sprite choice. A missing neighbour counts as the tile's own
    // terrain. Lava and marsh: -1 unless the tile is exactly that terrain;
    // the other kind is a neighbour without its bit.
    int lavaEdgePattern(int rotation) const;
    int marshEdgePattern(int rotation) const;
    // -1 unless the tile is exactly water; the other kind is a neighbour
    // with a bit of mask and not the water bit, and any neighbour that is
    // neither gives -1.
    int waterEdgePattern(int mask, int rotation) const;
    // The shore pattern (0-23) of a water tile where beach and other land
    // meet at its border, or -1.
    int shoreEdgePattern(int rotation) const;
    // The quarry pit's open sides in the view rotation: screen top-left,
    // top-right, bottom-right, bottom-left, top, right, bottom, left. A
    // neighbour is open when missing, of another terrain or mined less
    // deep. True when any is open.
    bool quarryOpenSides(bool& tl, bool& tr, bool& br, bool& bl, bool& t, bool& r, bool& b, bool& l,
                         int rotation) const;
    // The tile dx steps along the view's x axis (towards the screen
    // bottom-right) and dy along its y axis (bottom-left) from from, in
    // view rotation 0-3; a missing x link is passed by walking the rest of
    // the way first. Null off the board or for another rotation.
    static eTile* tileRelRotated(eTile* from, int dx, int dy, int rotation);

    // Altitude in half levels.
    int altitude() const { return mAltitude; }
    void setAltitude(int altitude) { mAltitude = static_cast<int8_t>(altitude); }
    int halfAltitude() const { return mAltitude / 2; }
    // altitude = 2 * level, then the slope flags around are recomputed.
    void setAltitudeLevel(int level);
    // The altitude plus the raise of a road on the tile.
    int drawnAltitude() const;
    void updateSlopeFlags();
    void updateSlopeFlagsAround();
    bool gentleSlope() const { return mGentleSlope; }
    void setGentleSlope(bool slope) { mGentleSlope = slope; }

    bool rainforest() const { return mRainforest; }
    void setRainforest(bool r) { mRainforest = r; }
    float scrub() const { return mScrub; }
    double scrubValue() const { return mScrub; }
    // Stores the value clamped to 0..1.
    void setScrub(double value);
    // round(scrub * n) clamped to 0..n.
    int scrubLevel(int n) const;

    bool tidalWaveZone() const { return mTidalWaveZone; }
    void setTidalWaveZone(bool zone) { mTidalWaveZone = zone; }
    bool lavaZone() const { return mLavaZone; }
    void setLavaZone(bool zone) { mLavaZone = zone; }
    bool landSlideZone() const { return mLandSlideZone; }
    void setLandSlideZone(bool zone) { mLandSlideZone = zone; }

    // Territory: per direction, the neighbour exists and has another city;
    // territoryDistance 0-8 is the radius of the nearest square ring that
    // holds a city tile (8 when none within 7).
    bool cityBorder(eOrientation d) const;
    void setCityBorder(eOrientation d, bool border);
    // All eight at once, bit d for direction d.
    void setCityBorders(uint8_t borders) { mCityBorders = borders; }
    int territoryDistance() const { return mTerritoryDistance; }
    void setTerritoryDistance(int d) { mTerritoryDistance = d; }
    void updateTerritoryInfo();

    // The position of the tile's last entry in the board's log of changes
    // for the workers' copies (eTileChangeLog); -1 before the first.
    int64_t changeLogPosition() const { return mChangeLogPosition; }
    void setChangeLogPosition(int64_t position) { mChangeLogPosition = position; }
    // Tells the workers' copies to take the tile again at their next
    // refresh: what stands on it or its building's state changed. The
    // changes name the parts that changed (eTileChangeLog::eChange bits).
    void copiesChanged(uint8_t changes = eTileChangeLog::allChanges);

    bool dirty() const { return mDirty; }
    void setDirty(bool dirty) { mDirty = dirty; }
    void markDirtyAround(int radius);

    // What stands on the tile.
    const std::vector<std::shared_ptr<eMissile>>& missiles() const { return mMissiles; }
    std::vector<std::shared_ptr<eMissile>>& missiles() { return mMissiles; }
    const std::vector<std::shared_ptr<eCharacter>>& characters() const { return mCharacters; }
    std::vector<std::shared_ptr<eCharacter>>& characters() { return mCharacters; }
    const std::shared_ptr<eBuilding>& building() const { return mBuilding; }
    // Stores the building (may be empty) and marks the tile dirty.
    void setBuilding(const std::shared_ptr<eBuilding>& building);
    const std::vector<std::shared_ptr<eBanner>>& banners() const { return mBanners; }
    void addBanner(const std::shared_ptr<eBanner>& banner);
    // Removes the first entry pointing to the banner, if any.
    void removeBanner(eBanner* banner);
    eSoldierBanner* soldierBanner() const { return mSoldierBanner.get(); }
    void setSoldierBanner(eSoldierBanner* banner);

    // Drawing cache, written by the tile texture selection.
    const std::shared_ptr<eTexture>& texture() const { return mTexture; }
    void setTexture(const std::shared_ptr<eTexture>& texture) { mTexture = texture; }
    eTextureCollection* animatedCollection() const { return mAnimatedCollection; }
    void setAnimatedCollection(eTextureCollection* coll) { mAnimatedCollection = coll; }
    // 1: the tile draws its own sprite; 0: covered by a sprite anchored on
    // anchorTile at the two offsets.
    int drawMode() const { return mDrawMode; }
    void setDrawMode(int mode) { mDrawMode = mode; }
    // The fields themselves, which the sprite choice writes as it goes.
    int& drawModeField() { return mDrawMode; }
    eTextureCollection*& animatedCollectionField() { return mAnimatedCollection; }
    eTile* anchorTile() const { return mAnchorTile; }
    int anchorDX() const { return mAnchorDX; }
    int anchorDY() const { return mAnchorDY; }
    void setAnchor(eTile* tile, int dx, int dy) {
        mAnchorTile = tile;
        mAnchorDX = dx;
        mAnchorDY = dy;
    }

protected:
    void copiedStateChanged() override { copiesChanged(eTileChangeLog::groundChange); }

private:
    // The fields the passes over every tile of a load and a save read or
    // write (the tile record, the building, the territory, the change log)
    // come first, next to the base's: such a pass touches few cache lines
    // of each tile. The neighbour cache and the drawing cache follow.
    eGameBoard* const mBoard;
    // The building's type, kept with it: neighbour and walkability tests
    // read it without reaching the building.
    eBuildingType mBuildingType = eBuildingType::noBuilding;
    int8_t mAltitude = 0;
    bool mGentleSlope = false;
    bool mRainforest = false;
    bool mTidalWaveZone = false;
    bool mLavaZone = false;
    bool mLandSlideZone = false;
    bool mDirty = false;
    uint8_t mCityBorders = 0; // bit d: direction d
    float mScrub = 0.f;
    int mTerritoryDistance = 0;
    std::vector<std::shared_ptr<eBanner>> mBanners;
    std::shared_ptr<eBuilding> mBuilding;
    int64_t mChangeLogPosition = -1;
    // The neighbours by direction 0-7, valid once mNeighboursCached is set.
    std::array<eTile*, 8> mNeighbours{};
    bool mNeighboursCached = false;
    int mDrawMode = 1;
    std::shared_ptr<eTexture> mTexture;
    eTextureCollection* mAnimatedCollection = nullptr;
    eTile* mAnchorTile = nullptr;
    int mAnchorDX = 0;
    int mAnchorDY = 0;
    std::vector<std::shared_ptr<eMissile>> mMissiles;
    std::vector<std::shared_ptr<eCharacter>> mCharacters;
    eStdPointer<eSoldierBanner> mSoldierBanner;
};
