#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

// The one random generator of the program: an MT19937 seeded once from the
// system's random device. Draws are guarded by a lock, so worker threads and
// the main thread may draw at the same time.

// Uniform in [0, 2147483647]; callers take it modulo n.
int randomInt();
// count draws of randomInt at once, under one lock.
void randomInts(int* out, size_t count);
// Uniform in [minimum, maximum], both included (the bounds may come in
// either order).
int randomIntIn(int minimum, int maximum);
// 32 random bits.
uint32_t randomBits32();
// Uniform in [0, n); 0 when n is 0.
uint32_t randomBelow(uint32_t n);

// Reseeds the generator: for tests and tools that need a repeatable sequence.
void seedRandom(uint32_t seed);

// Shuffles a random-access range with the shared generator: for i from 1 to
// n - 1, element i is exchanged with one drawn uniformly from 0..i.
template <typename It>
void randomShuffle(It first, It last) {
    using eDiff = typename std::iterator_traits<It>::difference_type;
    const eDiff n = std::distance(first, last);
    for(eDiff i = 1; i < n; i++) {
        const auto j = static_cast<eDiff>(
            randomBelow(static_cast<uint32_t>(i + 1)));
        if(j != i) {
            using std::swap;
            swap(first[i], first[j]);
        }
    }
}

template <typename Container>
void randomShuffle(Container& c) {
    randomShuffle(std::begin(c), std::end(c));
}
