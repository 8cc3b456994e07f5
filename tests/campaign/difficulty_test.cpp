/*
 * Pins the values that depend on difficulty: building costs, fire and collapse risks, housing
 * values and names. Small helpers turn plain integers into the enums, so loops can run over
 * difficulties 0 to 4 and out-of-range values can be passed too. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "campaign/edifficulty.h"

namespace {

eBuildingType bt(int t) { return static_cast<eBuildingType>(t); }
eDifficulty df(int d) { return static_cast<eDifficulty>(d); }

TEST(eDifficultyTest, BuildingCostRoundsHalfAwayFromZero) {
    struct eCase {
        int type;
        int costs[5];
    };
    // Columns are difficulties 0 to 4, with multipliers 1, 1.8, 2.25, 2.75 and 3.25. Type 15 gives
    // 225 * 2.75 = 618.75, so 619. Rounding halves to even would fail here, turning 4.5 into 4.
    const eCase cases[] = {
        {2, {10, 18, 23, 28, 33}},     // common housing, 22.5 -> 23
        {3, {100, 180, 225, 275, 325}}, // elite housing
        {57, {2, 4, 5, 6, 7}},          // wall: 3.6 -> 4, 4.5 -> 5, 5.5 -> 6, 6.5 -> 7
        {0, {1, 2, 2, 3, 3}},
        {15, {225, 405, 506, 619, 731}},
        {191, {30, 54, 68, 83, 98}},
        {192, {25, 45, 56, 69, 81}},
        {41, {0, 0, 0, 0, 0}}, // not listed
        {124, {0, 0, 0, 0, 0}},
        {127, {0, 0, 0, 0, 0}},
    };
    for(const auto& c : cases) {
        for(int d = 0; d < 5; d++) {
            EXPECT_EQ(buildingCost(df(d), bt(c.type)), c.costs[d]) << c.type << " at " << d;
        }
    }
    // Other difficulty values use the multiplier 1; types outside 0-192 cost 0.
    EXPECT_EQ(buildingCost(df(7), bt(2)), 10);
    // A negative difficulty must fall back to the base cost as well.
    EXPECT_EQ(buildingCost(df(-1), bt(3)), 100);
    EXPECT_EQ(buildingCost(df(2), bt(193)), 0);
    EXPECT_EQ(buildingCost(df(2), bt(-1)), 0);
}

// Types 96 to 109 skip the multiplier: 720 stays 720 at difficulty 2, where scaling would give
// 1620.
TEST(eDifficultyTest, SanctuariesKeepTheirCost) {
    const int costs[14] = {720, 920, 960, 1520, 2160, 1760, 840,
                           400, 1320, 760, 1760, 640, 2480, 2920};
    for(int g = 0; g < 14; g++) {
        for(int d = 0; d < 5; d++) EXPECT_EQ(buildingCost(df(d), bt(96 + g)), costs[g]) << g;
    }
}

TEST(eDifficultyTest, Risks) {
    // Fire risk 5 (the dairy).
    const int fire5[5] = {5, 8, 9, 11, 13};
    // Collapse risk 8 (the stadium).
    const int collapse8[5] = {8, 10, 12, 16, 20};
    // The two risks scale differently: at difficulty 1 a fire risk of 5 rises to 8, but a collapse
    // risk of 8 only to 10. A base of 0 stays 0.
    for(int d = 0; d < 5; d++) {
        EXPECT_EQ(buildingFireRisk(df(d), bt(31)), fire5[d]) << d;
        EXPECT_EQ(buildingCollapseRisk(df(d), bt(9)), collapse8[d]) << d;
        EXPECT_EQ(buildingCollapseRisk(df(d), bt(10)), 0) << d;
        EXPECT_EQ(buildingFireRisk(df(d), bt(1)), 0) << d;
    }
    EXPECT_EQ(buildingFireRisk(df(4), bt(55)), 3);
    EXPECT_EQ(buildingFireRisk(df(0), bt(49)), 10);
    EXPECT_EQ(buildingCollapseRisk(df(4), bt(126)), 25);
    // A type beyond the known range has no risk.
    EXPECT_EQ(buildingFireRisk(df(1), bt(500)), 0);
}

TEST(eDifficultyTest, HousingValue) {
    EXPECT_EQ(difficultyHousingValue(df(2), bt(2), 3), 2);
    EXPECT_EQ(difficultyHousingValue(df(3), bt(2), 3), 1);
    EXPECT_EQ(difficultyHousingValue(df(4), bt(2), 3), 1);
    EXPECT_EQ(difficultyHousingValue(df(3), bt(2), 4), 2);
    // Common housing never drops below 1, even when the last argument is 0.
    for(int d = 0; d < 5; d++) EXPECT_EQ(difficultyHousingValue(df(d), bt(2), 0), 1);
    const int elite[5] = {22, 18, 16, 14, 12};
    for(int d = 0; d < 5; d++) EXPECT_EQ(difficultyHousingValue(df(d), bt(3), 2), elite[d]);
    // Unlike buildingCost, an unknown difficulty gives 0 here instead of the base value, and so
    // does a type that is not housing.
    EXPECT_EQ(difficultyHousingValue(df(5), bt(3), 2), 0);
    EXPECT_EQ(difficultyHousingValue(df(1), bt(4), 2), 0);
}

TEST(eDifficultyTest, Names) {
    EXPECT_EQ(difficultyName(df(0)), "beginner");
    EXPECT_EQ(difficultyName(df(1)), "mortal");
    EXPECT_EQ(difficultyName(df(2)), "hero");
    EXPECT_EQ(difficultyName(df(3)), "titan");
    EXPECT_EQ(difficultyName(df(4)), "olympian");
    // An unknown difficulty has an empty name.
    EXPECT_EQ(difficultyName(df(9)), "");
}

} // namespace
