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
// A tile is listed again only when its last entry was already read by some
// copy or has been dropped: until then every copy still finds it.
// Main thread only.
class eTileChangeLog {
public:
    void add(eTile* tile);

    // The first position still listed and the position after the last.
    int64_t begin() const { return mBegin; }
    int64_t end() const { return mBegin + static_cast<int64_t>(mTiles.size() - mFirst); }
    // The tile at a position in [begin, end).
    eTile* at(int64_t position) const {
        return mTiles[mFirst + static_cast<size_t>(position - mBegin)];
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
        if(mFirst == mTiles.size()) {
            mTiles.clear();
            mFirst = 0;
        } else if(mFirst > 4096 && mFirst * 2 > mTiles.size()) {
            mTiles.erase(mTiles.begin(), mTiles.begin() + static_cast<std::ptrdiff_t>(mFirst));
            mFirst = 0;
        }
    }
    // Drops every entry: the tiles they name are about to be deleted.
    void clear() { dropBefore(end()); }

private:
    std::vector<eTile*> mTiles;
    // Entries before mFirst are dropped; mTiles[mFirst] is at mBegin.
    size_t mFirst = 0;
    int64_t mBegin = 0;
    // The end of the log when a copy last read it.
    mutable int64_t mRead = 0;
};
