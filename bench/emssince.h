#pragma once

#include <chrono>

using eClock = std::chrono::steady_clock;

// Milliseconds of wall time since start.
inline double msSince(eClock::time_point start) {
    return std::chrono::duration<double, std::milli>(eClock::now() - start).count();
}
