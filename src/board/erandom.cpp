#include "board/erandom.h"

#include <mutex>
#include <random>

namespace {
struct eGenerator {
    eGenerator() : fEngine(std::random_device()()) {}

    std::mutex fMutex;
    std::mt19937 fEngine;
};

eGenerator& generator() {
    static eGenerator gen;
    return gen;
}
}

int randomInt() {
    static const std::uniform_int_distribution<int32_t> range(0, 2147483647);
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    auto dist = range;
    return dist(g.fEngine);
}

void randomInts(int* out, size_t count) {
    static const std::uniform_int_distribution<int32_t> range(0, 2147483647);
    auto& g = generator();
    std::lock_guard lock(g.fMutex);
    for(size_t i = 0; i < count; i++) {
        auto dist = range;
        out[i] = dist(g.fEngine);
    }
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
