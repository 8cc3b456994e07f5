#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "board/erandom.h"

namespace {

TEST(Random, SeedMakesSequencesRepeatable) {
    seedRandom(1234);
    std::vector<int> a;
    for(int i = 0; i < 20; i++) a.push_back(randomInt());
    seedRandom(1234);
    std::vector<int> b;
    for(int i = 0; i < 20; i++) b.push_back(randomInt());
    EXPECT_EQ(a, b);
    // A batch draws the same numbers as single draws.
    seedRandom(1234);
    std::vector<int> batch(20);
    randomInts(batch.data(), batch.size());
    EXPECT_EQ(batch, a);
    seedRandom(1235);
    std::vector<int> c;
    for(int i = 0; i < 20; i++) c.push_back(randomInt());
    EXPECT_NE(a, c);
}

// A seeded game replays the same: the draws stay those of the generator
// through the standard distribution of the whole range, whatever makes them
// cheaper.
TEST(Random, DrawsAreTheStandardDistributionsOfTheGenerator) {
    for(const uint32_t seed : {1u, 1234u, 4000000000u}) {
        std::mt19937 engine(seed);
        std::uniform_int_distribution<int32_t> whole(0, 2147483647);
        seedRandom(seed);
        for(int i = 0; i < 5000; i++) ASSERT_EQ(randomInt(), whole(engine)) << "draw " << i;
        std::vector<int> batch(3000);
        randomInts(batch.data(), batch.size());
        for(size_t i = 0; i < batch.size(); i++) ASSERT_EQ(batch[i], whole(engine)) << "batch " << i;
    }
}

TEST(Random, RangesAreRespected) {
    seedRandom(7);
    bool sawMin = false, sawMax = false;
    for(int i = 0; i < 2000; i++) {
        const int v = randomInt();
        EXPECT_GE(v, 0);
        const int r = randomIntIn(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 3);
        sawMin |= r == -3;
        sawMax |= r == 3;
        EXPECT_LT(randomBelow(5), 5u);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(randomIntIn(4, 4), 4);
    const int swapped = randomIntIn(10, 8);
    EXPECT_GE(swapped, 8);
    EXPECT_LE(swapped, 10);
    EXPECT_EQ(randomBelow(0), 0u);
    EXPECT_EQ(randomBelow(1), 0u);
}

TEST(Random, ShuffleIsAPermutation) {
    seedRandom(99);
    std::vector<int> v(50);
    std::iota(v.begin(), v.end(), 0);
    randomShuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(v, expected);
    std::vector<int> empty;
    randomShuffle(empty);
    std::vector<int> one = {5};
    randomShuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(Random, DrawsFromSeveralThreads) {
    // Every thread draws many values at once; a thread-sanitizer build
    // reports a race if the generator were not guarded, and all values stay
    // in range.
    seedRandom(5);
    constexpr int threads = 4;
    constexpr int draws = 20000;
    std::vector<std::vector<int>> results(threads);
    std::vector<std::thread> pool;
    for(int t = 0; t < threads; t++) {
        pool.emplace_back([t, &results] {
            auto& out = results[t];
            out.reserve(draws);
            for(int i = 0; i < draws; i++) {
                switch(i % 4) {
                case 0: out.push_back(randomInt()); break;
                case 1: out.push_back(randomIntIn(0, 100)); break;
                case 2: out.push_back(static_cast<int>(randomBelow(1000))); break;
                default: out.push_back(static_cast<int>(randomBits32() & 0x7fffffff)); break;
                }
            }
        });
    }
    for(auto& th : pool) th.join();
    for(const auto& r : results) {
        ASSERT_EQ(r.size(), static_cast<size_t>(draws));
        for(const int v : r) ASSERT_GE(v, 0);
    }
    // The threads took disjoint parts of one sequence: not all equal.
    EXPECT_NE(results[0], results[1]);
}

}
