#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "buildings/ebuildingtype.h"

class eGameBoard;
class eReadStream;
class eWriteStream;

// One planned building of a computer-run city.
struct eAIBuilding {
    eBuildingType type = eBuildingType::none;
    SDL_Rect rect{0, 0, 0, 0};
    int getMask = 0;
    int emptyMask = 0;
    int acceptMask = 0;
    std::map<eResourceType, int> maxCounts;
    std::vector<std::pair<int, int>> guides;
    bool bothDirections = false;
    int parameter = 0;
    eCityId cityId = -1;
    int tradePostKind = 0;
    SDL_Rect otherRect{0, 0, 0, 0};

    // The site covers tiles: at least one tile, and the second site too
    // for a horse ranch (its enclosure) and a trade post by sea (its pier).
    bool hasSite() const;

    // Reading fails naming the field for a type outside 0-192, a parameter
    // or orientation outside 0-3, a trade post kind other than 0 or 1, a
    // negative maximum and, with a board, a site that leaves the board or
    // (the first site) covers no tile.
    void read(eReadStream& src, const eGameBoard* board = nullptr);
    void write(eWriteStream& dst) const;
};

// A condition the city must meet before the next district is built.
struct eDistrictReadyCondition {
    enum class eType {
        districtResourceCount = 0,
        totalResourceCount = 1,
        districtPopulation = 2,
        totalPopulation = 3,
        sanctuaryReady = 4
    };

    eType type = eType::districtResourceCount;
    eResourceType resource = eResourceType::drachmas;
    int id = 13;
    int value = 0;

    // The translated text of the condition with its values filled in.
    std::string text() const;
};

// The translated name of a condition kind; empty for any other kind.
std::string districtConditionTypeName(eDistrictReadyCondition::eType type);

// Whether a saved condition's resource is one a condition can hold: none,
// any food (0xff) or a single good or drachmas (one bit of 0x8fffff).
bool districtConditionResourceTaken(int32_t resource);

// One district of a plan: its buildings in building order and its
// conditions.
struct eAIDistrict {
    std::vector<eAIBuilding> buildings;
    std::vector<eDistrictReadyCondition> readyConditions;

    void addBuilding(const eAIBuilding& b) { buildings.push_back(b); }

    // Reading fails naming the field for a condition kind outside 0-4, a
    // god id outside 0-13, a value outside 0-99,999 or a resource that
    // districtConditionResourceTaken refuses.
    void read(eReadStream& src, const eGameBoard* board = nullptr);
    void write(eWriteStream& dst) const;
};

// The building plan of a computer-run city.
class eAICityPlan {
public:
    explicit eAICityPlan(eCityId cityId) : mCityId(cityId) {}

    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    // Index of the district built last; -1 before the first, -2 stops every
    // further district.
    int currentDistrict() const { return mCurrentDistrict; }
    void setCurrentDistrict(int d) { mCurrentDistrict = d; }
    std::vector<eAIDistrict>& districts() { return mDistricts; }
    const std::vector<eAIDistrict>& districts() const { return mDistricts; }
    int districtCount() const { return static_cast<int>(mDistricts.size()); }
    std::vector<std::pair<int, eAIBuilding>>& pending() { return mPending; }
    const std::vector<std::pair<int, eAIBuilding>>& pending() const { return mPending; }

    // City id, current district, the districts and the pending entries.
    // Reading fails naming the field for a current district outside
    // -2 .. districts - 1 or a pending district outside 0 .. districts - 1.
    void read(eReadStream& src, const eGameBoard* board = nullptr);
    void write(eWriteStream& dst) const;

    // Queues a planned building for rebuilding; one whose site covers no
    // tile is never built and is not queued.
    void addPending(int district, const eAIBuilding& building) {
        if(building.hasSite()) mPending.emplace_back(district, building);
    }
    // The cost of the district's buildings at the owner's difficulty; the
    // marble its sanctuaries need goes to sanctuaryMarble when given.
    int districtCost(eGameBoard& board, int district, int* sanctuaryMarble = nullptr) const;
    // Tries every pending rebuild once and drops those that were built.
    void buildPending(eGameBoard& board);

private:
    eCityId mCityId;
    int mCurrentDistrict = -1;
    std::vector<eAIDistrict> mDistricts;
    std::vector<std::pair<int, eAIBuilding>> mPending;
};

// Builds the plan's next district; its buildings that fail are queued for
// rebuilding. False when there is none.
bool buildNextDistrict(eAICityPlan& plan, eGameBoard& board);
// Builds every district of the plan at once, free of charge; the plan's
// current district and pending entries stay as they were.
void buildAllDistricts(const eAICityPlan& plan, eGameBoard& board);
