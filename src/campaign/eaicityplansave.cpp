/*
 * Turns a city plan into stream data and back. The plan's methods call those of its districts,
 * which call those of their buildings, and every list is preceded by its length. Reading must
 * follow the order of writing field by field, because the stream data carries no field names. A
 * range error fails the stream and ends the loops, so callers have to check the stream before they
 * use the plan.
 */
#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eaicityplan.h"

namespace {
// A planned rectangle: corners and sizes play adds to and walks over.
constexpr int sMaxPlanCoordinate = 100000;

// Reads into a local and copies it out only when all four numbers pass, so after a failure rect
// keeps the value it had. Negative corners are allowed, negative sizes are not, and an empty
// rectangle passes.
void readPlanRect(eReadStream& src, SDL_Rect& rect, const char* field) {
    SDL_Rect r{0, 0, 0, 0};
    src.readRect(r);
    if(src.failed()) return;
    const std::string name(field);
    // The || chain stops at the first number out of range, which is then named in the error, as in
    // "planned building rect width". Within these limits x + w is at most 200000 and cannot
    // overflow an int.
    if(!src.checkRange(r.x, -sMaxPlanCoordinate, sMaxPlanCoordinate, (name + " x").c_str()) ||
       !src.checkRange(r.y, -sMaxPlanCoordinate, sMaxPlanCoordinate, (name + " y").c_str()) ||
       !src.checkRange(r.w, 0, sMaxPlanCoordinate, (name + " width").c_str()) ||
       !src.checkRange(r.h, 0, sMaxPlanCoordinate, (name + " height").c_str())) {
        return;
    }
    rect = r;
}
}

void eAIBuilding::write(eWriteStream& dst) const {
    dst.writeInt(type);
    dst.writeRect(rect);
    dst.writeInt(getMask);
    dst.writeInt(emptyMask);
    dst.writeInt(acceptMask);
    // The length goes out before the entries, since read() needs it to know where the maxima end
    // and the guides begin.
    dst.writeInt(static_cast<int32_t>(maxCounts.size()));
    for(const auto& [resource, count] : maxCounts) {
        dst.writeInt(resource);
        dst.writeInt(count);
    }
    dst.writeInt(static_cast<int32_t>(guides.size()));
    for(const auto& [x, y] : guides) {
        dst.writeInt(x);
        dst.writeInt(y);
    }
    dst.writeBool(bothDirections);
    dst.writeInt(parameter);
    dst.writeInt(cityId);
    dst.writeInt(tradePostKind);
    dst.writeRect(otherRect);
}

void eAIBuilding::read(eReadStream& src) {
    src.readIntInRange(type, -1, 192, "planned building type");
    readPlanRect(src, rect, "planned building rect");
    src.readInt(getMask);
    src.readInt(emptyMask);
    src.readInt(acceptMask);
    // Cleared before filling, so reading into a building already in use does not mix old maxima
    // with new ones.
    maxCounts.clear();
    const int32_t counts = src.readCount(8);
    for(int32_t i = 0; i < counts && !src.failed(); i++) {
        int32_t resource = 0;
        int32_t count = 0;
        src.readInt(resource);
        src.readInt(count);
        // A repeated resource overwrites its earlier count, so the map may end up with fewer
        // entries than were read.
        maxCounts[eResourceType(resource)] = count;
    }
    guides.clear();
    const int32_t points = src.readCount(8);
    for(int32_t i = 0; i < points && !src.failed(); i++) {
        int32_t x = 0;
        int32_t y = 0;
        src.readIntInRange(x, -sMaxPlanCoordinate, sMaxPlanCoordinate, "planned guide x");
        src.readIntInRange(y, -sMaxPlanCoordinate, sMaxPlanCoordinate, "planned guide y");
        guides.emplace_back(x, y);
    }
    src.readBool(bothDirections);
    src.readInt(parameter);
    src.readInt(cityId);
    src.readIntInRange(tradePostKind, 0, 1, "planned trade post kind");
    readPlanRect(src, otherRect, "planned second rect");
}

void eAIDistrict::write(eWriteStream& dst) const {
    dst.writeInt(static_cast<int32_t>(buildings.size()));
    for(const eAIBuilding& b : buildings) b.write(dst);
    dst.writeInt(static_cast<int32_t>(readyConditions.size()));
    for(const eDistrictReadyCondition& c : readyConditions) {
        dst.writeInt(static_cast<int32_t>(c.type));
        dst.writeInt(c.resource);
        dst.writeInt(c.id);
        dst.writeInt(c.value);
    }
}

void eAIDistrict::read(eReadStream& src) {
    buildings.clear();
    readyConditions.clear();
    // A planned building is at least 75 bytes.
    const int32_t n = src.readCount(75);
    // Each building is created in the list and read in place. One that fails midway stays as the
    // last element, and the loop ends there.
    for(int32_t i = 0; i < n && !src.failed(); i++) buildings.emplace_back().read(src);
    const int32_t m = src.readCount(16);
    for(int32_t i = 0; i < m && !src.failed(); i++) {
        eDistrictReadyCondition c;
        src.readIntInRange(c.type, 0, 4, "district condition kind");
        int32_t resource = c.resource;
        src.readInt(resource);
        c.resource = eResourceType(resource);
        src.readInt(c.id);
        src.readInt(c.value);
        // Only the sanctuary kind uses id as a god, so the range is enforced for that kind alone
        // and other kinds keep whatever id was stored.
        if(!src.failed() && c.type == eDistrictReadyCondition::eType::sanctuaryReady) {
            src.checkRange(c.id, 0, 13, "district condition god");
        }
        readyConditions.push_back(c);
    }
}

void eAICityPlan::write(eWriteStream& dst) const {
    dst.writeInt(mCityId);
    dst.writeInt(mCurrentDistrict);
    dst.writeInt(static_cast<int32_t>(mDistricts.size()));
    for(const eAIDistrict& d : mDistricts) d.write(dst);
    dst.writeInt(static_cast<int32_t>(mPending.size()));
    for(const auto& [district, building] : mPending) {
        dst.writeInt(district);
        building.write(dst);
    }
}

void eAICityPlan::read(eReadStream& src) {
    src.readInt(mCityId);
    int32_t current = -1;
    src.readInt(current);
    mDistricts.clear();
    mPending.clear();
    const int32_t n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) mDistricts.emplace_back().read(src);
    // The highest valid district index, shared by both checks below. For a plan without districts
    // it is -1: the current district may then be only -2 or -1, and no pending entry can pass 0 to
    // -1.
    const int32_t last = static_cast<int32_t>(mDistricts.size()) - 1;
    // Returning here leaves mCurrentDistrict at its former value and the pending list empty.
    if(!src.checkRange(current, -2, last, "plan current district")) return;
    mCurrentDistrict = current;
    const int32_t m = src.readCount(79);
    for(int32_t i = 0; i < m && !src.failed(); i++) {
        int32_t district = 0;
        src.readIntInRange(district, 0, last, "plan pending district");
        eAIBuilding b;
        b.read(src);
        // Unlike the districts, a pending entry is kept only when it was read completely.
        if(!src.failed()) mPending.emplace_back(district, b);
    }
}
