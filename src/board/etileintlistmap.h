#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/etileintlist.h"

class eTile;

// Counters kept per tile (patrol routes keep one per direction); saved as
// the tile and its list of values, in the order of the tiles' addresses.
// An open-addressing table: a lookup reads one slot holding the tile and
// its values, where a tree would chase a node per level and then the
// list's own allocation (patrols look up two tiles at every step).
class eTileIntListMap {
public:
    eTileIntListMap() = default;

    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    void clear();

    // The tile's list, made empty when missing. References stay valid
    // until the next entry is made.
    eTileIntList& operator[](eTile* tile);
    // Null when the tile has no entry.
    eTileIntList* find(eTile* tile);
    const eTileIntList* find(eTile* tile) const;
    bool contains(eTile* tile) const { return find(tile) != nullptr; }
    // Throws std::out_of_range when the tile has no entry.
    const eTileIntList& at(eTile* tile) const;

    // The tile's first eight values, made (all 0) when missing; an entry
    // of another length is brought to eight.
    std::array<int, 8>& eightOf(eTile* tile) { return (*this)[tile].eight(); }
    // Every entry brought to eight values.
    void makeAllEight();

    // The entries ordered by tile address, the order they are saved in.
    std::vector<std::pair<eTile*, const eTileIntList*>> inOrder() const;

    // The same tiles with the same lists.
    bool operator==(const eTileIntListMap& other) const;

private:
    struct eSlot {
        eTile* fTile = nullptr;
        // A free slot's list has a count below 0.
        eTileIntList fList;
    };

    static bool isFree(const eSlot& s) { return s.fList.mCount < 0; }
    size_t slotOf(eTile* tile) const;
    void grow();

    std::vector<eSlot> mSlots; // a power of two, or empty
    size_t mSize = 0;
};
