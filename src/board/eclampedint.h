#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// a + b kept within the int range. Timers grow by elapsed times that come
// from the tick and from saved games: at the int's limit they stop instead
// of wrapping round.
inline int clampedAdd(int a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT_MIN, INT_MAX));
}
