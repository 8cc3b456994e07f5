/*
 * Carries a computer-run city's building plan between a stream and the board: it loads and saves
 * the plan, prices its districts and tries to put up its buildings. Loading nests plan, districts
 * and buildings, clears each list before filling it and leaves the loops once the stream has
 * failed; saving writes the same fields in the same order. Building in play moves the district
 * index on by one and queues what could not be built, and a later pass retries that queue. The
 * board's current district number is shared state, set before the attempts and put back
 * afterwards.
 */
#include "campaign/eaicityplan.h"

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/eaibuild.h"
#include "campaign/edifficulty.h"
#include "campaign/eworldboard.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"

namespace {
// An empty rectangle is no site; any other must lie on the board.
void checkOnBoard(eReadStream& src, const eGameBoard* board, const SDL_Rect& r,
                  const std::string& field) {
    // Without a board nothing is checked here, not even the size limits, so a plan can be read
    // before its board exists.
    if(src.failed() || !board) return;
    // These limits come first so that the corner sums below cannot overflow: the largest is 100000
    // + 1000 - 1 = 100999.
    if(r.w < 0 || r.h < 0 || r.w > 1000 || r.h > 1000 || r.x < -100000 || r.y < -100000 ||
       r.x > 100000 || r.y > 100000) {
        src.fail(field + " has a size outside 0-1000");
        return;
    }
    if(r.w == 0 || r.h == 0) return;
    // The four corners on the board: the board's tiles form a diamond, so
    // every tile between them is on it too.
    const eGameBoard* const b = board;
    // The last tile of a side is start + size - 1: x 10 with width 3 covers 10, 11 and 12, so 12
    // is tested and not 13.
    const bool on = tileAtXY(b, r.x, r.y) && tileAtXY(b, r.x + r.w - 1, r.y) &&
                    tileAtXY(b, r.x, r.y + r.h - 1) && tileAtXY(b, r.x + r.w - 1, r.y + r.h - 1);
    if(!on) src.fail(field + " lies off the board");
}

// The board's current district number set for the board and every city
// while the plan builds, and restored afterwards.
class eDistrictScope {
public:
    // The old number is taken on construction, so the scope must be created before the first
    // set().
    explicit eDistrictScope(eGameBoard& board) : mBoard(board), mOld(board.currentDistrict()) {}
    // Runs on every way out of the enclosing function, so no return path can leave the board on a
    // plan's district.
    ~eDistrictScope() { mBoard.setCurrentDistrict(mOld); }
    void set(int d) { mBoard.setCurrentDistrict(d); }

private:
    eGameBoard& mBoard;
    int mOld;
};
}

bool eAIBuilding::hasSite() const {
    if(rect.w <= 0 || rect.h <= 0) return false;
    const int t = static_cast<int>(type);
    // Type 61 needs the second rectangle in every case, type 37 only when tradePostKind is 1. With
    // kind 0 an empty otherRect still leaves type 37 with a full site.
    const bool second = t == 61 || (t == 37 && tradePostKind == 1);
    return !second || (otherRect.w > 0 && otherRect.h > 0);
}

// Reads the fields in exactly the order write() puts them out; a field added to one must be added
// at the same place in the other. A value out of range fails the stream but does not return, so
// after a failure the building is only partly meaningful and the caller has to look at
// src.failed() before using it.
void eAIBuilding::read(eReadStream& src, const eGameBoard* board) {
    int t = 0;
    src.readInt(t);
    readFailOutside(src, "planned building type", t, 0, 192);
    type = static_cast<eBuildingType>(t);
    src.readRect(rect);
    checkOnBoard(src, board, rect, "planned building site");
    src.readInt(getMask);
    src.readInt(emptyMask);
    src.readInt(acceptMask);
    maxCounts.clear();
    guides.clear();
    // One entry is a resource and its maximum, two ints or 8 bytes, which is the figure given to
    // readCount; the guides below are pairs of the same size.
    const int32_t maxima = src.readCount(8);
    for(int32_t i = 0; i < maxima && !src.failed(); i++) {
        int32_t resource = 0;
        int max = 0;
        src.readInt(resource);
        src.readInt(max);
        readFailOutside(src, "planned maximum count", max, 0, 1000000);
        // A resource that occurs twice keeps its last maximum: 100 followed by 200 for the same
        // resource leaves one entry of 200.
        maxCounts[static_cast<eResourceType>(resource)] = max;
    }
    const int32_t guideCount = src.readCount(8);
    for(int32_t i = 0; i < guideCount && !src.failed(); i++) {
        int32_t x = 0;
        int32_t y = 0;
        src.readInt(x);
        src.readInt(y);
        guides.emplace_back(x, y);
    }
    src.readBool(bothDirections);
    src.readInt(parameter);
    readFailOutside(src, "planned building parameter", parameter, 0, 3);
    int32_t city = -1;
    src.readInt(city);
    cityId = static_cast<eCityId>(city);
    src.readInt(tradePostKind);
    readFailOutside(src, "planned trade post kind", tradePostKind, 0, 1);
    src.readRect(otherRect);
    checkOnBoard(src, board, otherRect, "planned second site");
    // A building placed on no tile would stand nowhere.
    if(!src.failed() && board && (rect.w <= 0 || rect.h <= 0)) {
        src.fail("planned building site covers no tile");
    }
}

void eAIBuilding::write(eWriteStream& dst) const {
    dst.writeInt(static_cast<int32_t>(type));
    dst.writeRect(rect);
    dst.writeInt(getMask);
    dst.writeInt(emptyMask);
    dst.writeInt(acceptMask);
    dst.writeInt(static_cast<int32_t>(maxCounts.size()));
    // The map iterates in key order, so equal plans give equal output whatever order the maxima
    // were entered in.
    for(const auto& [resource, max] : maxCounts) {
        dst.writeInt(static_cast<int32_t>(resource));
        dst.writeInt(max);
    }
    dst.writeInt(static_cast<int32_t>(guides.size()));
    for(const auto& [x, y] : guides) {
        dst.writeInt(x);
        dst.writeInt(y);
    }
    dst.writeBool(bothDirections);
    dst.writeInt(parameter);
    dst.writeInt(static_cast<int32_t>(cityId));
    dst.writeInt(tradePostKind);
    dst.writeRect(otherRect);
}

// Takes the translated template of the kind and fills its placeholders. Resource kinds use %1 for
// the resource and %2 for the amount, population kinds use %1 for the amount, and the sanctuary
// kind uses %1 for the god found through id.
std::string eDistrictReadyCondition::text() const {
    std::string s;
    switch(type) {
    case eType::districtResourceCount:
    case eType::totalResourceCount:
        s = languageText(type == eType::districtResourceCount ? "district_resource_count"
                                                              : "total_resource_count");
        replaceFirst(s, "%1", eResourceType::name(resource));
        replaceFirst(s, "%2", std::to_string(value));
        return s;
    case eType::districtPopulation:
    case eType::totalPopulation:
        s = languageText(type == eType::districtPopulation ? "district_population"
                                                           : "total_population");
        replaceFirst(s, "%1", std::to_string(value));
        return s;
    case eType::sanctuaryReady:
        s = languageText("sanctuary_ready");
        replaceFirst(s, "%1", gameText(157, godTextIndex(static_cast<eGodType>(id))));
        return s;
    }
    // Reached only when type holds none of the five kinds; the text is then empty.
    return s;
}

std::string districtConditionTypeName(eDistrictReadyCondition::eType type) {
    using eType = eDistrictReadyCondition::eType;
    switch(type) {
    case eType::districtResourceCount: return languageText("district_resource_count_type");
    case eType::totalResourceCount: return languageText("total_resource_count_type");
    case eType::districtPopulation: return languageText("district_population_type");
    case eType::totalPopulation: return languageText("total_population_type");
    case eType::sanctuaryReady: return languageText("sanctuary_ready_type");
    }
    return {};
}

bool districtConditionResourceTaken(int32_t resource) {
    // Food is a mask of several bits and would fail the single-bit test below, so it is let
    // through first.
    if(resource == eResourceType::none || resource == eResourceType::food) return true;
    // One bit of the goods and drachmas the condition editor offers.
    const uint32_t r = static_cast<uint32_t>(resource);
    // The first test refuses bits outside the mask: 0x100000 is refused, 0x800000 passes. The
    // second clears the lowest set bit and wants nothing left: 4 & 3 is 0 and passes, 6 & 5 is 4
    // and is refused as two goods at once.
    return (r & ~0x8fffffu) == 0 && (r & (r - 1)) == 0;
}

void eAIDistrict::read(eReadStream& src, const eGameBoard* board) {
    buildings.clear();
    readyConditions.clear();
    const int32_t n = src.readCount(4);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eAIBuilding b;
        b.read(src, board);
        buildings.push_back(b);
    }
    const int32_t c = src.readCount(16);
    for(int32_t i = 0; i < c && !src.failed(); i++) {
        eDistrictReadyCondition cond;
        int kind = 0;
        int32_t resource = 0;
        src.readInt(kind);
        readFailOutside(src, "district condition kind", kind, 0, 4);
        src.readInt(resource);
        src.readInt(cond.id);
        // The god id is checked for every kind of condition, even those whose text does not use
        // it, so an unused id must still be within 0-13.
        readFailOutside(src, "district condition god", cond.id, 0, 13);
        src.readInt(cond.value);
        readFailOutside(src, "district condition value", cond.value, 0, 99999);
        // Skipped once the stream has failed, since the resource may then not have been read at
        // all.
        if(!src.failed() && !districtConditionResourceTaken(resource)) {
            src.fail("district condition resource " + std::to_string(resource) +
                     " is neither none, any food nor one good");
        }
        cond.type = static_cast<eDistrictReadyCondition::eType>(kind);
        cond.resource = static_cast<eResourceType>(resource);
        readyConditions.push_back(cond);
    }
}

void eAIDistrict::write(eWriteStream& dst) const {
    dst.writeInt(static_cast<int32_t>(buildings.size()));
    for(const auto& b : buildings) b.write(dst);
    dst.writeInt(static_cast<int32_t>(readyConditions.size()));
    for(const auto& c : readyConditions) {
        dst.writeInt(static_cast<int32_t>(c.type));
        dst.writeInt(static_cast<int32_t>(c.resource));
        dst.writeInt(c.id);
        dst.writeInt(c.value);
    }
}

void eAICityPlan::read(eReadStream& src, const eGameBoard* board) {
    int32_t city = 0;
    src.readInt(city);
    mCityId = static_cast<eCityId>(city);
    // Held in a local because the index is stored ahead of the districts and can be checked only
    // when their number is known.
    int current = -1;
    src.readInt(current);
    mDistricts.clear();
    mPending.clear();
    const int32_t n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eAIDistrict d;
        d.read(src, board);
        mDistricts.push_back(std::move(d));
    }
    // With three districts -2 to 2 is accepted; with none only -2 and -1 are left.
    readFailOutside(src, "plan's current district", current, -2, districtCount() - 1);
    mCurrentDistrict = current;
    const int32_t p = src.readCount(4);
    for(int32_t i = 0; i < p && !src.failed(); i++) {
        int district = 0;
        src.readInt(district);
        // Entries index into the districts just read, so those must come first in the stream. For
        // a refused index the building behind it is not read, and the failed stream ends the loop.
        if(src.checkRange(district, 0, districtCount() - 1, "pending district")) {
            eAIBuilding b;
            b.read(src, board);
            mPending.emplace_back(district, b);
        }
    }
}

void eAICityPlan::write(eWriteStream& dst) const {
    dst.writeInt(static_cast<int32_t>(mCityId));
    dst.writeInt(mCurrentDistrict);
    dst.writeInt(static_cast<int32_t>(mDistricts.size()));
    for(const auto& d : mDistricts) d.write(dst);
    dst.writeInt(static_cast<int32_t>(mPending.size()));
    for(const auto& [district, b] : mPending) {
        dst.writeInt(district);
        b.write(dst);
    }
}

int eAICityPlan::districtCost(eGameBoard& board, int district, int* sanctuaryMarble) const {
    // Cleared before the index test, so a district that does not exist reports 0 marble as well as
    // cost 0.
    if(sanctuaryMarble) *sanctuaryMarble = 0;
    if(district < 0 || district >= districtCount()) return 0;
    const eBoardPlayer* const owner = board.boardPlayer(playerOfCity(&board, mCityId));
    // A city whose owner has no board player is priced at difficulty 0.
    const auto difficulty = static_cast<eDifficulty>(owner ? owner->difficulty() : 0);
    int cost = 0;
    for(const auto& b : mDistricts[district].buildings) {
        cost += buildingCost(difficulty, b.type);
        const int t = static_cast<int>(b.type);
        // Types 96 to 109 become sanctuary numbers 0 to 13: type 98 asks for the marble of number
        // 2. Several sanctuaries in one district add up.
        if(sanctuaryMarble && t >= 96 && t <= 109) *sanctuaryMarble += sanctuaryMarbleCost(t - 96);
    }
    return cost;
}

void eAICityPlan::buildPending(eGameBoard& board) {
    if(mPending.empty()) return;
    const int owner = playerOfCity(&board, mCityId);
    eDistrictScope scope(board);
    // The index moves on only when nothing was erased. If the first of A, B, C is built, B slides
    // to index 0 and is tried next; stepping on as well would skip it.
    for(size_t i = 0; i < mPending.size();) {
        scope.set(mPending[i].first);
        if(tryBuildAIBuilding(board, owner, mCityId, false, mPending[i].second)) {
            mPending.erase(mPending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            i++;
        }
    }
}

// Advances the plan by one district and tries its buildings in list order. The district's
// readyConditions are not tested here. True means a district was begun, even if none of its
// buildings could be placed.
bool buildNextDistrict(eAICityPlan& plan, eGameBoard& board) {
    const int c = plan.currentDistrict();
    // With three districts, index 1 goes on to build district 2 and index 2 stops. An empty plan
    // stops too, as -1 >= 0 - 1.
    if(c == -2 || c >= plan.districtCount() - 1) return false;
    plan.setCurrentDistrict(c + 1);
    const int owner = playerOfCity(&board, plan.cityId());
    eDistrictScope scope(board);
    scope.set(c + 1);
    // A copy: the district's list stays put while buildings are queued.
    const std::vector<eAIBuilding> buildings = plan.districts()[static_cast<size_t>(c + 1)].buildings;
    for(const auto& b : buildings) {
        // addPending drops a building without a full site, so such a failure is not retried.
        if(!tryBuildAIBuilding(board, owner, plan.cityId(), false, b)) plan.addPending(c + 1, b);
    }
    return true;
}

void buildAllDistricts(const eAICityPlan& plan, eGameBoard& board) {
    const int owner = playerOfCity(&board, plan.cityId());
    eDistrictScope scope(board);
    const auto& districts = plan.districts();
    for(size_t n = 0; n < districts.size(); n++) {
        scope.set(static_cast<int>(n));
        for(const auto& b : districts[n].buildings) {
            // The true argument makes this the free build, where the paths above pass false. The
            // result is ignored: the plan is const, so a building that fails here is not queued.
            tryBuildAIBuilding(board, owner, plan.cityId(), true, b);
        }
    }
}
