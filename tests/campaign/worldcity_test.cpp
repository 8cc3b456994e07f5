#include <gtest/gtest.h>

#include "campaign/eworldcity.h"

namespace {

TEST(eWorldCityTest, ArmiesSplitByNationalityRoundingUp) {
    struct eCase {
        int nationality;
        int total;
        int infantry;
        int cavalry;
        int ranged;
    };
    const eCase cases[] = {
        {0, 10, 6, 2, 2},  {1, 10, 5, 3, 2},   {2, 7, 3, 3, 3}, // ceil(2.1), ceil(2.8)
        {3, 20, 0, 10, 10}, {4, 13, 10, 0, 4}, {5, 1, 1, 1, 1}, // the parts may exceed it
        {6, 12, 3, 0, 9},  {7, 10, 0, 3, 7},   {8, 9, 5, 0, 5}, {9, 20, 8, 6, 6},
        {0, 0, 0, 0, 0},   {10, 20, 0, 0, 0},  {-1, 20, 0, 0, 0},
    };
    for(const auto& c : cases) {
        eWorldCity city(0);
        city.setNationality(c.nationality);
        int infantry = -1;
        int cavalry = -1;
        int ranged = -1;
        splitArmyByNationality(&city, c.total, infantry, cavalry, ranged);
        EXPECT_EQ(infantry, c.infantry) << c.nationality << " / " << c.total;
        EXPECT_EQ(cavalry, c.cavalry) << c.nationality << " / " << c.total;
        EXPECT_EQ(ranged, c.ranged) << c.nationality << " / " << c.total;
    }
    int infantry = -1;
    int cavalry = -1;
    int ranged = -1;
    splitArmyByNationality(nullptr, 10, infantry, cavalry, ranged);
    EXPECT_EQ(infantry + cavalry + ranged, 0);
}

}
