/*
 * Keeps and answers what a city may build, with the type number choosing between a flag, a state,
 * a count and a pyramid entry. flagIndexOf and stateIndexOf turn type numbers into array slots for
 * allow, disallow and setBuilt, while isAvailable names its flag numbers directly, so the two must
 * agree. State 2 outlasts allow and takeFrom; disallow clears it. write and read go through the
 * fields in one fixed order, which is the saved format.
 */
#include "board/eavailablebuildings.h"

#include <climits>
#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingtype.h"

namespace {
constexpr int gCommemorativeType = 76;
constexpr int gGodMonumentType = 77;

// Flag index of each switchable building type; -1 for other types.
int flagIndexOf(int type) {
    // These numbers are also positions in the saved order, so renumbering them changes what
    // existing saves mean. Type 24, for example, has flag 1, which isAvailable reads as
    // flagSet(1).
    switch(type) {
    case 3: return 0;
    case 24: return 1;
    case 25: return 2;
    case 26: return 3;
    case 22: return 4;
    case 21: return 5;
    case 23: return 6;
    case 31: return 7;
    case 30: return 8;
    case 28: return 9;
    case 29: return 10;
    case 27: return 11;
    case 34: return 12;
    case 51: return 13;
    case 52: return 14;
    case 49: return 15;
    case 50: return 16;
    case 126: return 17;
    case 125: return 18;
    case 54: return 19;
    case 53: return 20;
    case 55: return 21;
    case 64: return 22;
    case 61: return 23;
    case 63: return 24;
    case 60: return 25;
    // One flag serves both types, so allowing or disallowing either changes both.
    case 191:
    case 192: return 26;
    default: return -1;
    }
}

// State index of a sanctuary (0-13) or heroes' hall (14-21); -1 otherwise.
int stateIndexOf(int type) {
    if(type >= 96 && type <= 109) return type - 96;
    // The halls follow the fourteen sanctuaries: 115 gives 14 and 122 gives 21, the last slot of
    // mStates.
    if(type >= 115 && type <= 122) return 14 + type - 115;
    return -1;
}

// The order in which the flags are saved; flag 12 is not saved.
const int gSavedFlagOrder[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
    13, 14, 15, 16, 18, 17,
    19, 20, 21, 22, 23, 24, 25, 26
};
}

eAvailableBuildings::eAvailableBuildings() {
    for(int g = 0; g < sGodCount; g++) mGodMonuments[g] = 0;
}

bool* eAvailableBuildings::flagOf(eBuildingType type) {
    const int i = flagIndexOf(static_cast<int>(type));
    return i < 0 ? nullptr : &mFlags[i];
}

int* eAvailableBuildings::stateOf(eBuildingType type) {
    const int i = stateIndexOf(static_cast<int>(type));
    return i < 0 ? nullptr : &mStates[i];
}

bool eAvailableBuildings::sanctuaryBuilt(int type) const {
    // The type must be one that stateIndexOf knows, since -1 would index outside the array. Type
    // 102, for example, reads mStates[6].
    return mStates[stateIndexOf(type)] == 2;
}

int eAvailableBuildings::godMonumentCount(int god) const {
    // Uses find because asking must not add an entry to the map.
    const auto it = mGodMonuments.find(god);
    return it == mGodMonuments.end() ? 0 : it->second;
}

bool eAvailableBuildings::isAvailable(eBuildingType bt, int subKind) const {
    const int type = static_cast<int>(bt);
    switch(type) {
    case 3: return flagSet(0);
    // Types 18, 19 and 20 have no entry in flagIndexOf. They follow the flags of 31, 30 and 34,
    // and passing them to allow changes nothing.
    case 18:
    case 31: return flagSet(7);
    case 19:
    case 30: return flagSet(8);
    case 20:
    case 34: return flagSet(12);
    case 21: return flagSet(5);
    case 22: return flagSet(4);
    case 23: return flagSet(6);
    case 25: return flagSet(2);
    case 26: return flagSet(3);
    case 27: return flagSet(11);
    case 28: return flagSet(9);
    case 29: return flagSet(10);
    case 49: return flagSet(15);
    case 50: return flagSet(16);
    case 55: return flagSet(21);
    case 60: return flagSet(25);
    case 61: return flagSet(23);
    case 63: return flagSet(24);
    case 64: return flagSet(22);
    case 125: return flagSet(18);
    case 126: return flagSet(17);
    case 191:
    case 192: return flagSet(26);

    // Either the flag or a finished sanctuary is enough. A sanctuary that is merely allowed, in
    // state 1, does not count.
    case 24: return flagSet(1) || sanctuaryBuilt(102);
    case 33: return flagSet(6) || sanctuaryBuilt(106);
    case 51: return flagSet(13) || sanctuaryBuilt(104);
    case 52: return flagSet(14) || sanctuaryBuilt(105);
    case 53: return flagSet(20) || sanctuaryBuilt(100);
    case 54: return flagSet(19) || sanctuaryBuilt(103);
    // Four ways lead to this type: the flag of type 22 or 21, or a finished sanctuary 100 or 103.
    case 32: return flagSet(4) || flagSet(5) ||
                    sanctuaryBuilt(100) || sanctuaryBuilt(103);

    case gCommemorativeType:
        if(subKind < 0 || subKind >= sCommemorativeCount) return true;
        return mCommemorative[subKind] != 0;
    case gGodMonumentType:
        return godMonumentCount(subKind) != 0;
    default:
        break;
    }
    // State 2 gives false as well, so a sanctuary or hall that stands cannot be built again.
    if(const int s = stateIndexOf(type); s >= 0) return mStates[s] == 1;
    if(isPyramidBuildingType(bt)) {
        const auto it = mPyramids.find(bt);
        return it != mPyramids.end() && it->second.state == 1;
    }
    // A type that no rule above covers is unrestricted.
    return true;
}

void eAvailableBuildings::allow(eBuildingType bt, int subKind) {
    const int type = static_cast<int>(bt);
    if(type == gCommemorativeType) {
        if(subKind >= 0 && subKind < sCommemorativeCount) {
            int& c = mCommemorative[subKind];
            // Stops at the largest int, since going past it would be undefined behaviour.
            if(c < INT_MAX) c++;
        }
        return;
    }
    if(type == gGodMonumentType) {
        // A god without an entry gets one at 0, which then becomes 1.
        int& c = mGodMonuments[subKind];
        if(c < INT_MAX) c++;
        return;
    }
    if(int* s = stateOf(bt)) {
        // A built one stays built. To go from 2 to 1, disallow must come first.
        if(*s != 2) *s = 1;
        return;
    }
    if(bool* f = flagOf(bt)) *f = true;
}

void eAvailableBuildings::disallow(eBuildingType bt) {
    if(int* s = stateOf(bt)) {
        *s = 0;
        return;
    }
    if(bool* f = flagOf(bt)) {
        *f = false;
        return;
    }
    if(ePyramidEntry* const e = pyramidEntryOf(bt)) e->state = 0;
}

void eAvailableBuildings::setBuilt(eBuildingType bt, int subKind) {
    const int type = static_cast<int>(bt);
    if(type == gCommemorativeType) {
        if(subKind >= 0 && subKind < sCommemorativeCount) {
            int& c = mCommemorative[subKind];
            // The count stops at zero: with two allowed, three calls leave 1, 0 and 0.
            if(c > 0) c--;
        }
        return;
    }
    if(type == gGodMonumentType) {
        const auto it = mGodMonuments.find(subKind);
        if(it != mGodMonuments.end() && it->second > 0) it->second--;
        return;
    }
    if(int* s = stateOf(bt)) {
        *s = 2;
        return;
    }
    if(isPyramidBuildingType(bt)) {
        const auto it = mPyramids.find(bt);
        // A pyramid type without an entry stays without one.
        if(it != mPyramids.end()) it->second.state = 2;
    }
}

void eAvailableBuildings::takeFrom(const eAvailableBuildings& other) {
    for(const auto& [type, entry] : other.mPyramids) {
        // A type that this record lacks starts at state 0 and so takes over the other's values.
        // Entries found only here are kept.
        auto& mine = mPyramids[type];
        if(mine.state != 2) {
            mine.state = entry.state;
            mine.flags = entry.flags;
        }
    }
    for(int i = 0; i < sFlagCount; i++) mFlags[i] = other.mFlags[i];
    for(int i = 0; i < sGodCount; i++) {
        // Slots 0-13 are the sanctuaries. Hall states and monument counts are not taken over.
        if(mStates[i] != 2) mStates[i] = other.mStates[i];
    }
}

void eAvailableBuildings::write(eWriteStream& dst) const {
    for(const int i : gSavedFlagOrder) dst.writeBool(mFlags[i]);
    for(const int s : mStates) dst.writeInt(s);
    for(const int c : mCommemorative) dst.writeInt(c);
    // Goes through godMonumentCount so that fourteen numbers are written even if a god has no
    // entry.
    for(int g = 0; g < sGodCount; g++) dst.writeInt(godMonumentCount(g));
    dst.writeInt(static_cast<int32_t>(mPyramids.size()));
    for(const auto& [type, entry] : mPyramids) {
        dst.writeInt(type);
        dst.writeInt(entry.state);
        dst.writeInt(static_cast<int32_t>(entry.flags.size()));
        for(const bool b : entry.flags) dst.writeBool(b);
    }
}

void eAvailableBuildings::read(eReadStream& src) {
    // Flag 12 is not in the order, so it keeps the value it had before reading.
    for(const int i : gSavedFlagOrder) src.readBool(mFlags[i]);
    for(int& s : mStates) src.readInt(s);
    // Counts of monuments still to build: far fewer than this in any game.
    const auto readMonumentCount = [&src](int& count, const char* what, int index) {
        int32_t c = 0;
        src.readInt(c);
        // A failed read leaves the count as it was, so the zero in c is not taken for a saved
        // value.
        if(src.failed()) return;
        if(c < 0 || c > sMaxMonumentCount) {
            src.fail(std::string(what) + " count " + std::to_string(c) + " of kind " +
                     std::to_string(index) + " outside 0-" + std::to_string(sMaxMonumentCount));
            return;
        }
        count = c;
    };
    for(int k = 0; k < sCommemorativeCount; k++) {
        readMonumentCount(mCommemorative[k], "commemorative", k);
    }
    for(int g = 0; g < sGodCount; g++) readMonumentCount(mGodMonuments[g], "god monument", g);
    if(src.failed()) return;
    // Each entry takes at least twelve bytes: type, state and count.
    const int n = src.readCount(12);
    for(int i = 0; i < n && !src.failed(); i++) {
        int32_t type = 0;
        int32_t state = 0;
        src.readInt(type);
        src.readInt(state);
        const int nb = src.readCount(1);
        // Checked before the map is touched, so a broken header adds no entry.
        if(src.failed()) return;
        auto& entry = mPyramids[static_cast<eBuildingType>(type)];
        entry.state = state;
        for(int j = 0; j < nb && !src.failed(); j++) {
            bool b = false;
            src.readBool(b);
            // Flags are appended, so the entry is expected to be empty before reading.
            entry.flags.push_back(b);
        }
    }
}
