#pragma once

#include <chrono>

using eClock = std::chrono::steady_clock;

// Milliseconds of wall time since start.
inline double msSince(eClock::time_point start) {
    return std::chrono::duration<double, std::milli>(eClock::now() - start).count();
}

#include <algorithm>
#include <vector>

// The p-quantile (0 to 1) of the times, by the nearest rank below; 0 for
// none. The times are sorted in place.
inline double percentileOf(std::vector<double>& times, double p) {
    if(times.empty()) return 0.;
    std::sort(times.begin(), times.end());
    const size_t i = std::min(times.size() - 1, static_cast<size_t>(p * static_cast<double>(times.size())));
    return times[i];
}
