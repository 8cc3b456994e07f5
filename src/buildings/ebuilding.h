#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "board/eburningbuildings.h"
#include "board/ecityid.h"
#include "board/eobject.h"
#include "buildings/ebuildingtype.h"

class eTile;
class eTexture;
class eThreadBuilding;
class eReadStream;
class eWriteStream;

// Base of every building on the board. A building is owned by the tiles it
// covers; the board's and the city's lists hold plain pointers to it.
class eBuilding : public eObject {
public:
    // An image drawn over the building.
    struct eOverlay {
        double x = 0.;
        double y = 0.;
        std::shared_ptr<eTexture> texture;
        bool alignBottom = false;
    };
    // What the building draws on one of its tiles.
    struct eTextureEntry {
        std::shared_ptr<eTexture> texture;
        bool drawOverlays = false;
        SDL_Rect rect{0, 0, 0, 0};
        double offsetX = 0.;
        double offsetY = 0.;
        bool lastFlag = true;
    };

    // On a live board: joins the board's building lists (the ticked list
    // unless the type never ticks) and marks its city's heat maps dirty.
    eBuilding(eGameBoard* board, eBuildingType type, int width, int height, eCityId cityId);
    ~eBuilding() override;

    virtual std::shared_ptr<eTexture> getTexture(int size) const;
    virtual std::vector<eOverlay> getOverlays(int size) const;
    virtual eTextureEntry getTextureEntry(int x, int y, int size) const;
    // The class's own work each tick.
    virtual void timeChanged(int ms);
    // Monthly update; nothing in the base.
    virtual void nextMonth();
    // A walker offers a service or good; returns the amount taken. The base
    // takes maintenance (kind 1) only.
    virtual int provide(int kind, int amount);
    // provide as the base takes it; maintenance also goes on to the
    // building this one is part of (when there is one), which stands on no
    // tile of its own and so is never offered it directly.
    int provideAsPartOf(eBuilding* whole, int kind, int amount);
    // Queues the building for deletion and unlinks it from its tiles.
    virtual void erase();
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;
    // The four texts of the building's info panel.
    struct eInfoTexts {
        std::string title;
        std::string description;
        // How the building is doing: staff, blessing or curse, fire,
        // supplies.
        std::string state;
        std::string extra;
    };
    // The game texts chosen by the building's type and state.
    static eInfoTexts infoTexts(const eBuilding* building);
    // The whole record the board saves after the building's type: city id,
    // the values the reader needs to construct the building, then write().
    void writeRecord(eWriteStream& dst) const;

    // Per-tick update: decay, fire, spread of fire and collapse, then the
    // class's own work (timeChanged). Nothing while hit points are 0 or
    // less or once the building is deleted.
    void incTime(int ms);
    // The periods of the fire and collapse risk tests for a tick of ms
    // milliseconds, by the building's maintenance and its owner's
    // difficulty; 0 when the test is not made (no risk for the type, a type
    // that cannot burn, an empty house, or a period that comes out as 0).
    int64_t fireRiskPeriod(int ms) const;
    int64_t collapseRiskPeriod(int ms) const;
    // The same for an owner's difficulty (eDifficulty) already looked up.
    int64_t fireRiskPeriod(int ms, int difficulty) const;
    int64_t collapseRiskPeriod(int ms, int difficulty) const;
    // Sets the first burnable neighbour on fire (not an empty house),
    // trying the four directions in random order.
    void spreadFire();
    // Erases the building and leaves a burning or cold ruin on each of its
    // tiles of buildable ground (no ruin for roads, pens, trees, agora
    // spaces and vendors, nor on a tile the building keeps because it
    // refuses to be erased).
    void collapse();

    // Edge-adjacent tiles of the rectangle, corners left out: the row
    // above, the row below, the column left, the column right; off-board
    // positions skipped.
    std::vector<eTile*> surroundingTiles() const;
    // The road tiles next to the building, column by column then row by
    // row; an adjacent avenue gives the first road next to its own centre
    // tile instead.
    std::vector<eTile*> roadTilesAround() const;
    // A tile of surroundingTiles carries a road.
    bool hasRoadAccess() const;
    // Mean of the board's appeal map over the covered tiles; 0 with none.
    double appeal() const;
    // The player owning the building's city (-1 and -2 pass through, -1
    // without an owner or a world board).
    int playerId() const;
    // The team of that player (-1 and -2 pass through, -1 without one).
    int teamId() const;

    eBuildingType type() const { return mType; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    int seed() const { return mSeed; }
    int districtId() const { return mDistrictId; }
    void setDistrictId(int id) { mDistrictId = id; }
    bool atlantean() const { return mAtlantean; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Footprint in board coordinates.
    const SDL_Rect& tileRect() const { return mTileRect; }
    void setTileRect(const SDL_Rect& rect);
    // Counts, over all boards, every rectangle set on a building and every
    // building's end. While it keeps a value taken earlier, no building has
    // moved or gone since: a test of a tile against a building's rectangle
    // made then still holds.
    static uint64_t layoutChanges();
    eTile* centreTile() const { return mCentreTile; }
    void setCentreTile(eTile* tile) { mCentreTile = tile; }
    const std::vector<eTile*>& tiles() const { return mUnderTiles; }
    const std::vector<eTile*>& underTiles() const { return mUnderTiles; }
    void addUnderTile(eTile* tile) { mUnderTiles.push_back(tile); }
    // Board coordinates holding every tile that was ever given the building
    // (it never shrinks): the board's list of burning buildings looks for
    // their tiles there.
    const eBurningBuildings::eSpan& tileSpan() const { return mTileSpan; }
    // The tile took the building (called by the tile).
    void tileGiven(const eTile* tile);

    double hitPoints() const { return mHitPoints; }
    void setHitPoints(double hp) { mHitPoints = hp; }
    int maintenance() const { return mMaintenance; }
    void setMaintenance(int m) { mMaintenance = m; }
    bool isOnFire() const { return mOnFire; }
    // A common or elite house without residents (what isEmptyHouse
    // answers), kept here so that the per-tick risk tests read it with the
    // building's other fields.
    bool emptyHouse() const { return mEmptyHouse; }
    void setOnFire(bool fire);
    // Milliseconds of ticks since construction or loading.
    int64_t time() const { return mTime; }
    int frameShift() const { return mFrameShift; }
    bool working() const { return mWorking; }
    void setWorking(bool working) { mWorking = working; }
    double blessing() const { return mBlessing; }
    int blessingTime() const { return mBlessingTime; }
    void setBlessing(double blessing, int time) {
        mBlessing = blessing;
        mBlessingTime = time;
    }
    bool blessed() const { return mBlessing > 0.01; }
    bool cursed() const { return mBlessing < -0.01; }

    // What the workers' board copies hold of the building, one record
    // shared by the copies of all its tiles: made when first asked for
    // after a change (main thread).
    const std::shared_ptr<const eThreadBuilding>& copyRecord() const;
    // Something the copies hold of the building changed (its rectangle, its
    // fire, the state its kind copies): the record is made anew and the
    // copies take its tiles again at their next refresh. Main thread.
    void copiesChanged();

    // Asked before the building's overlays are drawn; returns working by
    // default.
    bool activityTest() const { return mActivityTest ? mActivityTest() : false; }
    void setActivityTest(const std::function<bool()>& test) { mActivityTest = test; }

    // Kept by the board's lists of buildings and of ticked buildings.
    uint64_t& boardListKey() { return mBoardListKey; }
    uint64_t& tickedListKey() { return mTickedListKey; }
    // Kept by its city's lists of all buildings and of buildings.
    uint64_t& cityAllListKey() { return mCityAllListKey; }
    uint64_t& cityListKey() { return mCityListKey; }
    // Its place in its city's summaries of the goods buildings; -1 without.
    int goodsEntry() const { return mGoodsEntry; }
    void setGoodsEntry(int entry) { mGoodsEntry = entry; }

protected:
    // A house's residents changed to people (the house classes call it).
    void housePeopleChanged(int people) { mEmptyHouse = isHouseType(mType) && people <= 0; }

private:
    static bool isHouseType(eBuildingType type) {
        return type == eBuildingType::commonHouse || type == eBuildingType::eliteHousing;
    }
    // The board's list of burning buildings takes the fire flag's change.
    void fireListChanged(eGameBoard& board);

    eTile* mCentreTile = nullptr;
    std::vector<eTile*> mUnderTiles;
    SDL_Rect mTileRect{0, 0, 0, 0};
    int mIoId = -1;
    int mSeed = 0;
    int mDistrictId = -1;
    const eBuildingType mType;
    bool mAtlantean = false;
    // Until a house class says otherwise, a house has no residents.
    bool mEmptyHouse = isHouseType(mType);
    const int mWidth;
    const int mHeight;
    eCityId mCityId;
    double mHitPoints = 1000.;
    int mMaintenance = 100;
    bool mOnFire = false;
    int64_t mTime = 0;
    int mFrameShift = 0;
    bool mWorking = false;
    std::function<bool()> mActivityTest;
    double mBlessing = 0.;
    int mBlessingTime = 0;
    mutable std::shared_ptr<const eThreadBuilding> mCopyRecord;
    uint64_t mBoardListKey = 0;
    uint64_t mTickedListKey = 0;
    uint64_t mCityAllListKey = 0;
    uint64_t mCityListKey = 0;
    int mGoodsEntry = -1;
    eBurningBuildings::eSpan mTileSpan;
};

// True for the types that never run the per-tick update.
bool isUntickedBuildingType(eBuildingType type);
// A common or elite house (type 2 or 3) without residents.
bool isEmptyHouse(const eBuilding* building);
// A risk period: top (a real that may exceed any integer) truncated and
// kept within 0 .. 2,147,483,647, then divided by divisor (integer
// division); 0 for a divisor of 0 or less.
int64_t riskPeriod(double top, int64_t divisor);
