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

#include <ctime>

// Milliseconds of processor time on a clock: CLOCK_THREAD_CPUTIME_ID for
// the calling thread, CLOCK_PROCESS_CPUTIME_ID for all threads of the
// process (a renderer's own among them).
inline double cpuMsOf(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
