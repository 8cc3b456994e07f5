#include "board/erandom.h"

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace {
// The draws are a few nanoseconds and the main thread makes thousands of
// them a step: a spin lock costs a fraction of a mutex's lock and unlock.
// A waiter yields, so a drawing thread that was descheduled gets the core.
class eSpinLock {
public:
    void lock() {
        while(mLocked.exchange(true, std::memory_order_acquire)) {
            while(mLocked.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
    }
    void unlock() { mLocked.store(false, std::memory_order_release); }

private:
    std::atomic<bool> mLocked{false};
};

struct eGenerator {
    eGenerator() : fEngine(std::random_device()()) {}

    eSpinLock fMutex;
    std::mt19937 fEngine;
};

// Uniform in [0, 2147483647]: the top 31 bits of one 32-bit output, which
// is what std::uniform_int_distribution<int32_t>(0, 2147483647) gives for
// it (its downscaling multiplies by 2^31 and never rejects), without the
// distribution's arithmetic.
int topBits31(std::mt19937& engine) { return static_cast<int>(engine() >> 1); }

eGenerator& generator() {
    static eGenerator gen;
    return gen;
}
}

int randomInt() {
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    return topBits31(g.fEngine);
}

void randomInts(int* out, size_t count) {
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    for(size_t i = 0; i < count; i++) out[i] = topBits31(g.fEngine);
}

int randomIntIn(int minimum, int maximum) {
    if(minimum > maximum) std::swap(minimum, maximum);
    std::uniform_int_distribution<int> dist(minimum, maximum);
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    return dist(g.fEngine);
}

uint32_t randomBits32() {
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    return static_cast<uint32_t>(g.fEngine());
}

uint32_t randomBelow(uint32_t n) {
    if(n == 0) return 0;
    std::uniform_int_distribution<uint32_t> dist(0, n - 1);
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    return dist(g.fEngine);
}

void seedRandom(uint32_t seed) {
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    g.fEngine.seed(seed);
}
