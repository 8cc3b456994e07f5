/*
 * Checks how pixel sizes given at tile height 30 scale to 15, 45 and 60, first on single numbers,
 * then on whole images, then on the widths of building feet.
 */
#include <gtest/gtest.h>

#include "sizes.h"

using namespace artgen;

TEST(ArtSizes, EachDimensionFollowsTheRuleFromTileHeight30) {
    struct Case {
        int at30;
        int at15;
        int at45;
        int at60;
    };
    // Halves round up: 69 gives 34.5, so 35, at height 15 and 103.5, so 104, at 45. Even 1 stays 1
    // at height 15 and never becomes 0.
    const Case cases[] = {
        {69, 35, 104, 138}, {205, 103, 308, 410}, {68, 34, 102, 136}, {118, 59, 177, 236},
        {1, 1, 2, 2},       {2, 1, 3, 4},         {238, 119, 357, 476},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.at30);
        EXPECT_EQ(scaleDimension(c.at30, 15), c.at15);
        EXPECT_EQ(scaleDimension(c.at30, 30), c.at30);
        EXPECT_EQ(scaleDimension(c.at30, 45), c.at45);
        EXPECT_EQ(scaleDimension(c.at30, 60), c.at60);
    }
}

TEST(ArtSizes, WholeImagesAtTheFourHeights) {
    // eliteHouse's first image and hector's first four, as w x h at
    // 15 / 30 / 45 / 60.
    struct Case {
        int w[4];
        int h[4];
    };
    const Case cases[] = {
        {{59, 118, 177, 236}, {35, 69, 104, 138}},
        {{30, 60, 90, 120}, {43, 85, 128, 170}},
        {{39, 77, 116, 154}, {39, 78, 117, 156}},
        {{31, 61, 92, 122}, {46, 92, 138, 184}},
        {{21, 42, 63, 84}, {49, 98, 147, 196}},
    };
    for(const auto& c : cases) {
        for(int i = 0; i < 4; ++i) {
            // Index 1 is the size at tile height 30, the source for all four columns.
            EXPECT_EQ(scaleDimension(c.w[1], kTileHeights[i]), c.w[i]);
            EXPECT_EQ(scaleDimension(c.h[1], kTileHeights[i]), c.h[i]);
        }
    }
}

TEST(ArtSizes, FootWidthsAreOnePixelUnderWholeTilesAtTileHeight15) {
    for(int n = 1; n <= 6; ++n) {
        EXPECT_EQ(footWidth(n), 60 * n - 2);
        // Two tiles are 118 wide at 30 and 59 at 15.
        EXPECT_EQ(scaleDimension(footWidth(n), 15), 30 * n - 1);
    }
}
