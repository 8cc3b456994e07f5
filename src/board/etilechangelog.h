#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class eTile;

// The live tiles whose copied state changed (what stands on them, who
// stands on them, their ground, their busy flag, the state of their
// building), in the order of the changes, so that the workers' board
// copies take again only what changed since they were last brought up to
// date. Positions count every entry ever listed; a copy remembers the
// position it has read up to.
//
// Each entry says which parts of the tile changed, so that a copy reloads
// only those: a walker's step does not reload the tile's building record,
// a change of stock does not reload the characters on the tile.
//
// A tile is listed again only when its last entry was already read by some
// copy or has been dropped: until then every copy still finds it, and a
// further change only adds its part to that entry. A tile listed again
// while its older entry is still listed takes over that entry's parts and
// leaves it empty, so that a copy reading both reloads the tile once, with
// every part either entry named. Main thread only.
class eTileChangeLog {
public:
    // The parts of a tile that a change concerns (bits).
    enum eChange : uint8_t {
        // The characters on the tile, or the copied state of one of them.
        charactersChange = 1,
        // The building on the tile, its record or its on-fire flag.
        buildingChange = 2,
        // The tile's busy flag, resource and terrain.
        groundChange = 4,
        allChanges = 7
    };

    struct eEntry {
        eTile* tile = nullptr;
        // eChange bits; 0 for an entry taken over by a later one.
        uint8_t changes = 0;
    };

    void add(eTile* tile, uint8_t changes);

    // The first position still listed and the position after the last.
    int64_t begin() const { return mBegin; }
    int64_t end() const { return mBegin + static_cast<int64_t>(mEntries.size() - mFirst); }
    // The entry at a position in [begin, end).
    const eEntry& at(int64_t position) const {
        return mEntries[mFirst + static_cast<size_t>(position - mBegin)];
    }
    int64_t size() const { return end() - mBegin; }

    // A copy has read every entry listed so far (what is listed does not
    // change: a copy that holds the log read-only may say so).
    void markRead() const { mRead = end(); }
    // Drops the entries before the position (no copy needs them any more,
    // or a copy that does copies its whole city instead).
    void dropBefore(int64_t position) {
        if(position <= mBegin) return;
        if(position > end()) position = end();
        mFirst += static_cast<size_t>(position - mBegin);
        mBegin = position;
        if(mFirst == mEntries.size()) {
            mEntries.clear();
            mFirst = 0;
        } else if(mFirst > 4096 && mFirst * 2 > mEntries.size()) {
            mEntries.erase(mEntries.begin(), mEntries.begin() + static_cast<std::ptrdiff_t>(mFirst));
            mFirst = 0;
        }
    }
    // Drops every entry: the tiles they name are about to be deleted.
    void clear() { dropBefore(end()); }

private:
    eEntry& entryAt(int64_t position) {
        return mEntries[mFirst + static_cast<size_t>(position - mBegin)];
    }

    std::vector<eEntry> mEntries;
    // Entries before mFirst are dropped; mEntries[mFirst] is at mBegin.
    size_t mFirst = 0;
    int64_t mBegin = 0;
    // The end of the log when a copy last read it.
    mutable int64_t mRead = 0;
};
