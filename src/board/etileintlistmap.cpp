/*
 * Maps tiles to their counter lists in one flat table with linear probing. A search starts at the
 * slot given by slotOf() and walks on, wrapping at the end, until it meets the tile or a free
 * slot. Entries are not removed singly, only all at once by clear(), so a free slot proves the
 * tile is absent. operator[] grows the table before it gets too full, which also guarantees that
 * each search finds a free slot and ends.
 */
#include "board/etileintlistmap.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {
// A table is at most five eighths full: hits then read about two slots
// (one or two cache lines), misses about four.
bool tooFull(size_t size, size_t slots) { return size * 8 > slots * 5; }
}

void eTileIntListMap::clear() {
    mSlots.clear();
    mSize = 0;
}

size_t eTileIntListMap::slotOf(eTile* tile) const {
    // Multiplicative hashing of the address: tiles of one allocation lie a
    // fixed size apart, which this spreads over the table.
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(tile)) *
                       0x9E3779B97F4A7C15ull;
    // The mask works as a modulo only because the slot count is a power of two. The upper half of
    // the product is used, as its bits depend on more of the address.
    return static_cast<size_t>(h >> 32) & (mSlots.size() - 1);
}

const eTileIntList* eTileIntListMap::find(eTile* tile) const {
    if(mSlots.empty()) return nullptr;
    const size_t mask = mSlots.size() - 1;
    for(size_t i = slotOf(tile);; i = (i + 1) & mask) {
        const eSlot& s = mSlots[i];
        // Tested before the tile, because a free slot holds a null tile and would otherwise match
        // a search for null.
        if(isFree(s)) return nullptr;
        if(s.fTile == tile) return &s.fList;
    }
}

eTileIntList* eTileIntListMap::find(eTile* tile) {
    return const_cast<eTileIntList*>(std::as_const(*this).find(tile));
}

const eTileIntList& eTileIntListMap::at(eTile* tile) const {
    const eTileIntList* const l = find(tile);
    if(!l) throw std::out_of_range("no counters for the tile");
    return *l;
}

eTileIntList& eTileIntListMap::operator[](eTile* tile) {
    // With 8 slots the fifth entry still fits (5 * 8 = 40 = 8 * 5), while the sixth (48 > 40)
    // makes the table grow to 16.
    if(mSlots.empty() || tooFull(mSize + 1, mSlots.size())) {
        // A tile already present needs no room, so looking it up does not grow the table and
        // leaves references valid.
        if(eTileIntList* const l = find(tile)) return *l;
        grow();
    }
    const size_t mask = mSlots.size() - 1;
    for(size_t i = slotOf(tile);; i = (i + 1) & mask) {
        eSlot& s = mSlots[i];
        if(s.fTile == tile && !isFree(s)) return s.fList;
        if(isFree(s)) {
            s.fTile = tile;
            // Raising the count from -1 to 0 is what marks the slot as taken.
            s.fList.mCount = 0;
            mSize++;
            return s.fList;
        }
    }
}

void eTileIntListMap::grow() {
    std::vector<eSlot> old = std::move(mSlots);
    mSlots = std::vector<eSlot>(old.empty() ? 8 : 2 * old.size());
    // New slots start with a count of 0, which means taken, so each must be marked free before
    // anything is inserted.
    for(eSlot& s : mSlots) s.fList.mCount = -1;
    const size_t mask = mSlots.size() - 1;
    for(eSlot& o : old) {
        if(isFree(o)) continue;
        // Each home slot is worked out again, since the mask has one more bit than before.
        size_t i = slotOf(o.fTile);
        while(!isFree(mSlots[i])) i = (i + 1) & mask;
        mSlots[i].fTile = o.fTile;
        mSlots[i].fList = std::move(o.fList);
    }
}

void eTileIntListMap::makeAllEight() {
    for(eSlot& s : mSlots) {
        if(!isFree(s)) s.fList.eight();
    }
}

std::vector<std::pair<eTile*, const eTileIntList*>> eTileIntListMap::inOrder() const {
    // The list pointers lead into the table and end with the next growth or clear().
    std::vector<std::pair<eTile*, const eTileIntList*>> result;
    result.reserve(mSize);
    for(const eSlot& s : mSlots) {
        if(!isFree(s)) result.emplace_back(s.fTile, &s.fList);
    }
    // std::less gives pointers a total order, null first.
    std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return std::less<eTile*>()(a.first, b.first);
    });
    return result;
}

bool eTileIntListMap::operator==(const eTileIntListMap& other) const {
    if(mSize != other.mSize) return false;
    // Slot positions may differ between equal tables, so each entry is looked up by tile. With
    // equal sizes and unique tiles, one direction is enough.
    for(const eSlot& s : mSlots) {
        if(isFree(s)) continue;
        const eTileIntList* const l = other.find(s.fTile);
        if(!l || !(*l == s.fList)) return false;
    }
    return true;
}
