#pragma once

#include <map>
#include <vector>

#include "buildings/ebuildingtype.h"

class eReadStream;
class eWriteStream;

// Which building types a city may build: switchable types by flag,
// sanctuaries and heroes' halls by state (0 not allowed, 1 allowed, 2
// built), commemorative and god monuments by how many more may be placed,
// pyramid parts by entry.
class eAvailableBuildings {
public:
    static constexpr int sFlagCount = 27;
    static constexpr int sStateCount = 22;
    static constexpr int sCommemorativeCount = 9;
    static constexpr int sGodCount = 14;
    // Highest commemorative or god-monument count a saved file may hold.
    static constexpr int sMaxMonumentCount = 10000;

    struct ePyramidEntry {
        int state = 0;
        std::vector<bool> flags;
    };

    eAvailableBuildings();

    // The flag of a switchable type, or null.
    bool* flagOf(eBuildingType type);
    // The state of a sanctuary (96-109) or heroes' hall (115-122), or null.
    int* stateOf(eBuildingType type);
    const int* stateOf(eBuildingType type) const {
        return const_cast<eAvailableBuildings*>(this)->stateOf(type);
    }

    // subKind: the commemorative kind for type 76, the god for type 77.
    bool isAvailable(eBuildingType type, int subKind = 0) const;
    void allow(eBuildingType type, int subKind = 0);
    // A sanctuary or heroes' hall goes back to state 0, a switchable type
    // loses its flag, a pyramid type that has an entry gets state 0; other
    // types are left alone.
    void disallow(eBuildingType type);
    void setBuilt(eBuildingType type, int subKind = 0);

    // Takes the pyramid entries, flags and sanctuary states of other,
    // except where this record already has them built.
    void takeFrom(const eAvailableBuildings& other);

    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

    bool flag(int i) const { return mFlags[i]; }
    void setFlag(int i, bool v) { mFlags[i] = v; }
    int state(int i) const { return mStates[i]; }
    int commemorativeCount(int kind) const { return mCommemorative[kind]; }
    // The count of the god's monument; 0 for a god without an entry.
    int godMonumentCount(int god) const;
    const std::map<eBuildingType, ePyramidEntry>& pyramidEntries() const {
        return mPyramids;
    }
    // The pyramid entry of the type, or null when the record has none.
    ePyramidEntry* pyramidEntryOf(eBuildingType type) {
        const auto it = mPyramids.find(type);
        return it == mPyramids.end() ? nullptr : &it->second;
    }
    // The pyramid entry of the type, made with state 0 and no entries when
    // the record has none.
    ePyramidEntry& pyramidEntry(eBuildingType type) { return mPyramids[type]; }
    // Removes every pyramid entry.
    void clearPyramids() { mPyramids.clear(); }

private:
    bool flagSet(int i) const { return mFlags[i]; }
    bool sanctuaryBuilt(int type) const;

    bool mFlags[sFlagCount] = {};
    int mStates[sStateCount] = {};
    int mCommemorative[sCommemorativeCount] = {};
    std::map<int, int> mGodMonuments;
    std::map<eBuildingType, ePyramidEntry> mPyramids;
};
