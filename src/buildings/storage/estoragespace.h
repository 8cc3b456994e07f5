#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "board/eresourcetype.h"

// Units of the goods one space of a store holds: 1 sculpture, else 4.
inline int storageSpaceCapacity(eResourceType goods) {
    return goods == eResourceType::sculpture ? 1 : 4;
}

// The room a store has for goods, the one rule of the store and of the
// workers' copy of it. Nothing for goods it does not accept. Otherwise
// every empty space (a count of 0 or less) holds a full space of them and
// a space holding them the rest of it; never more than the limits of the
// goods minus what the spaces already hold of them. slotAt(i) gives the
// count and the goods of space i; maxima iterates {goods, limit} pairs.
template <typename SlotAt, typename Maxima>
int storageSpaceFor(eResourceType goods, int32_t acceptedMask, int spaces,
                    const SlotAt& slotAt, const Maxima& maxima) {
    if((goods & acceptedMask) == 0) return 0;
    const int64_t cap = storageSpaceCapacity(goods);
    int64_t room = 0;
    int64_t stored = 0;
    for(int i = 0; i < spaces; i++) {
        const auto [count, type] = slotAt(i);
        if(count <= 0) {
            room += cap;
        } else if(eResourceType(type) & goods) {
            room += cap - count;
            stored += count;
        }
    }
    int64_t maximum = 0;
    for(const auto& [type, limit] : maxima) {
        if(eResourceType(type) & goods) maximum += limit;
    }
    const int64_t space = std::min(room, std::max<int64_t>(maximum - stored, 0));
    return static_cast<int>(std::clamp<int64_t>(space, INT_MIN, INT_MAX));
}
