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

// A periodic timer: adds ms to the timer (within the int range) and, once
// it exceeds the period, takes one period off it and answers true.
inline bool periodPassed(int& timer, int64_t ms, int period) {
    timer = clampedAdd(timer, ms);
    if(timer <= period) return false;
    timer -= period;
    return true;
}

// A real amount (money, people, a product of counts and factors) as an int:
// beyond the int range it stops at the limit, and what is not a number
// counts as 0, instead of the conversion's undefined result.
inline int clampedInt(double v) {
    if(!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN),
                                       static_cast<double>(INT_MAX)));
}

// value modulo n within 0 .. n - 1 for a negative value too (a seed read
// from a damaged save, a rotation subtracted); 0 for an n of 0 or less.
inline int positiveModulo(int64_t value, int n) {
    if(n <= 0) return 0;
    const int64_t m = value % n;
    return static_cast<int>(m < 0 ? m + n : m);
}
