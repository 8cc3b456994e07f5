/*
 * Holds the settings events draw their targets and amounts from: a range or a list of choices, and
 * the value last picked from it. An event's choose call picks the value, and its text placeholders
 * are filled from the settings or the pick. Each write has a read that must take the same fields
 * in the same order. Predicates are not saved, so the owning event has to set them again, and city
 * references are filled in only when the stream resolves them.
 */
#include "events/eeventvalues.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"

void eCityEventValue::setCity(const std::shared_ptr<eWorldCity>& city) {
    mCity = city;
    const eCityId id = city ? city->cityId() : -1;
    // Narrowing the range makes a later choose consider this city alone. With -1 at both ends
    // chooseCityId finds no ids, so choose leaves no city.
    mMinId = id;
    mMaxId = id;
}

int eCityEventValue::chooseCityId() const {
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    if(!world) return -1;
    const auto& cities = world->cities();
    // Only the ids that name a city are listed, so a range of any width
    // costs no more than the world's cities.
    const int64_t first = std::max<int64_t>(mMinId, 0);
    // With 12 cities, a range of -5 to 100 becomes 0 to 11. An empty world gives a last id of -1,
    // and the loop does not run.
    const int64_t last = std::min<int64_t>(mMaxId, static_cast<int64_t>(cities.size()) - 1);
    std::vector<int> ids;
    for(int64_t id = first; id <= last; id++) ids.push_back(static_cast<int>(id));
    // Taking the first accepted id after a shuffle gives every acceptable city the same chance,
    // without running the predicate on all of them.
    randomShuffle(ids);
    for(const int id : ids) {
        const auto& c = cities[static_cast<size_t>(id)];
        if(!c) continue;
        if(mPredicate && !mPredicate(*c)) continue;
        return id;
    }
    return -1;
}

void eCityEventValue::choose() {
    const int id = chooseCityId();
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    // A failed choice clears the previous city, unlike the monster and resource values, which keep
    // their old pick.
    mCity = id == -1 || !world ? nullptr : world->city(id);
}

void eCityEventValue::replaceCityPlaceholder(const std::string& placeholder,
                                             std::string& text) const {
    replaceFirst(text, placeholder, mCity ? mCity->name() : languageText("none"));
}

void eCityEventValue::write(eWriteStream& dst) const {
    dst.writeWorldCityRef(mCity.get());
    dst.writeInt(mMinId);
    dst.writeInt(mMaxId);
}

void eCityEventValue::read(eReadStream& src, eGameBoard* board) {
    // The callback writes through this value's address; until it runs, city() still returns what
    // was there before.
    src.readWorldCityRef(board ? board->worldBoard() : nullptr,
                         [this](const std::shared_ptr<eWorldCity>& c) { mCity = c; });
    src.readInt(mMinId);
    src.readInt(mMaxId);
}

void eAttackingCityEventValue::write(eWriteStream& dst) const {
    dst.writeWorldCityRef(mAttackingCity.get());
}

void eAttackingCityEventValue::read(eReadStream& src, eGameBoard* board) {
    src.readWorldCityRef(board ? board->worldBoard() : nullptr,
                         [this](const std::shared_ptr<eWorldCity>& c) {
                             mAttackingCity = c;
                         });
}

// A range of 3 to 7 has width 4 and gives 3, 4, 5 or 6. Equal or reversed ends give the minimum,
// which also avoids a remainder by zero.
void eCountEventValue::choose() {
    if(mMin < mMax) {
        // The width of two int32 ends needs 64 bits; the result lies in
        // [min, max) and so within int.
        const int64_t width = static_cast<int64_t>(mMax) - mMin;
        mCount = static_cast<int>(mMin + randomInt() % width);
    } else {
        mCount = mMin;
    }
}

void eCountEventValue::replaceCountPlaceholder(const std::string& placeholder,
                                               std::string& text) const {
    // Shows the range and not the drawn count, so the text can be filled in before choose.
    replaceFirst(text, placeholder, std::to_string(mMin) + "-" + std::to_string(mMax));
}

void eCountEventValue::write(eWriteStream& dst) const {
    dst.writeInt(mCount);
    dst.writeInt(mMin);
    dst.writeInt(mMax);
}

void eCountEventValue::read(eReadStream& src) {
    // The count comes first here, while the constructor takes it last. No range is checked;
    // checkEventCounts does that for the events that call it.
    src.readInt(mCount);
    src.readInt(mMin);
    src.readInt(mMax);
}

namespace {
// Whether the marker is one that a point value of the kind reaches.
bool reachesMarker(int kind, const eBanner& m) {
    // Has to agree with the switch in pointTile: a kind known there but not here would never be
    // chosen.
    switch(kind) {
    case 2:
    case 8:
        return (m.type() == 2 && m.id() < 8) || (m.type() == 8 && m.id() >= 8);
    case 5:
    case 6:
    case 13:
        return m.type() == kind;
    default:
        return false;
    }
}
}

eTile* ePointEventValue::pointTile(int id) const {
    if(!mBoard) return nullptr;
    switch(mKind) {
    case 2:
    case 8: return mBoard->invasionPointTile(mCityId, id);
    case 5: return mBoard->monsterPointTile(mCityId, id);
    case 6: return mBoard->disasterPointTile(mCityId, id);
    case 13: return mBoard->landslidePointTile(mCityId, id);
    default: return nullptr;
    }
}

void ePointEventValue::choose() {
    // Reset first, so that every way out without a match leaves 0 rather than an earlier pick.
    mPointId = 0;
    eBoardCity* const city = mBoard ? mBoard->boardCity(mCityId) : nullptr;
    if(!city) return;
    // Only ids that some marker of the city carries can give a tile, so a
    // range of any width costs no more than the city's markers.
    std::vector<int> ids;
    for(const eBanner* const m : city->markers()) {
        if(!m || !reachesMarker(mKind, *m)) continue;
        if(m->id() < mMinId || m->id() > mMaxId) continue;
        ids.push_back(m->id());
    }
    std::sort(ids.begin(), ids.end());
    // Unique removes only neighbours, hence the sort. Ids 4, 2, 4 become 2, 4; without this, an id
    // shared by several markers would be drawn more often.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    randomShuffle(ids);
    for(const int id : ids) {
        eTile* const t = pointTile(id);
        if(!t) continue;
        if(mPredicate && !mPredicate(t)) continue;
        mPointId = id;
        return;
    }
}

void ePointEventValue::write(eWriteStream& dst) const {
    // Kind and city are not saved, as they are fixed when the value is constructed.
    dst.writeInt(mPointId);
    dst.writeInt(mMinId);
    dst.writeInt(mMaxId);
}

void ePointEventValue::read(eReadStream& src) {
    src.readInt(mPointId);
    src.readInt(mMinId);
    src.readInt(mMaxId);
}

eMonstersEventValue::eChoice eMonstersEventValue::choice(int index) const {
    if(index < 0 || index >= static_cast<int>(mChoices.size())) return {};
    return mChoices[static_cast<size_t>(index)];
}

void eMonstersEventValue::setChoice(int index, int type, bool enabled) {
    // An index past the end is ignored and the list does not grow; entries are added through
    // choices().
    if(index < 0 || index >= static_cast<int>(mChoices.size())) return;
    mChoices[static_cast<size_t>(index)] = {type, enabled};
}

bool eMonstersEventValue::choose(const std::vector<int>& excluded) {
    std::vector<int> candidates;
    for(const auto& c : mChoices) {
        if(!c.enabled) continue;
        // A type enabled in two entries stays twice among the candidates and is twice as likely as
        // a type listed once.
        if(std::find(excluded.begin(), excluded.end(), c.type) != excluded.end()) continue;
        candidates.push_back(c.type);
    }
    if(candidates.empty()) {
        printf("No monster types to choose from\n");
        return false;
    }
    // The empty case has returned above, so the remainder never divides by zero.
    mMonster = candidates[static_cast<size_t>(randomInt()) % candidates.size()];
    return true;
}

void eResourceEventValue::choose() {
    std::vector<eResourceType> candidates;
    for(const eResourceType r : mResources) {
        // Empty slots are left out, but repeats are not: a good in two of the three slots is drawn
        // two times in three.
        if(r != eResourceType::none) candidates.push_back(r);
    }
    if(candidates.empty()) {
        printf("No resource types to choose from\n");
        return;
    }
    mResource = candidates[static_cast<size_t>(randomInt()) % candidates.size()];
}

void eResourceEventValue::replaceResourcesPlaceholder(const std::string& placeholder,
                                                      std::string& text) const {
    std::string names;
    for(const eResourceType r : mResources) {
        if(r == eResourceType::none) continue;
        if(!names.empty()) names += "/";
        names += eResourceType::name(r);
    }
    // With every slot empty, the placeholder is replaced by an empty text.
    replaceFirst(text, placeholder, names);
}

void eResourceEventValue::write(eWriteStream& dst) const {
    dst.writeInt(mResource);
    // Empty slots are written as well, so there are always four numbers and no count is needed.
    for(const eResourceType r : mResources) dst.writeInt(r);
}

namespace {
// Nothing, one good, or the food mask that requests for food carry.
bool isResourceChoice(int32_t v) {
    if(v == eResourceType::none || v == eResourceType::food) return true;
    const uint32_t u = static_cast<uint32_t>(v);
    // A single good is one bit: 8 & 7 is 0 and passes, 12 & 11 is 8 and fails. The food mask has
    // to be let through above because it is not one good.
    return u <= static_cast<uint32_t>(eResourceType::drachmas) && (u & (u - 1)) == 0;
}

void readResourceChoice(eReadStream& src, eResourceType& r, const char* field) {
    // Read into a local first, so the caller's resource changes only once the number has been
    // accepted.
    int32_t v = 0;
    src.readInt(v);
    if(src.failed()) return;
    if(!isResourceChoice(v)) {
        src.fail(std::string("event ") + field + " " + std::to_string(v) +
                 " is not a resource");
        return;
    }
    r = eResourceType(v);
}
}

void eResourceEventValue::read(eReadStream& src) {
    readResourceChoice(src, mResource, "resource");
    // The loop needs no test of its own: after a failure, readResourceChoice returns early and
    // leaves the remaining slots as they were.
    for(eResourceType& r : mResources) readResourceChoice(src, r, "resource choice");
}
