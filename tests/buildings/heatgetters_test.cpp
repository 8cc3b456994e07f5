/*
 * Pins down the functions that turn a building type into a heat and a range, then feeds their
 * results to a heat map. The first two tests compare ratings by type number; the last follows the
 * whole path from type to getter to addHeat to the cells read back. The two ratings treat an
 * unlisted number such as -7 in opposite ways: appeal gives 0 and 0, while the invader rating
 * gives 2 and 5.
 */
#include <gtest/gtest.h>

#include "board/eboardgeometry.h"
#include "board/eheatmap.h"
#include "buildings/eheatgetters.h"

namespace {

// The cast lets the tables use plain numbers, negative ones included, so that the fallback can be
// tested as well.
eBuildingType type(int t) { return static_cast<eBuildingType>(t); }

TEST(HeatGettersTest, AppealRatings) {
    const struct {
        int type;
        int heat;
        int range;
    } cases[] = {
        {77, 35, 7},  {162, 35, 6}, {175, 35, 6}, {76, 30, 6},  {130, 30, 6}, {176, 30, 6},
        {178, 30, 6}, {133, 25, 6}, {179, 25, 6}, {180, 25, 6}, {129, 25, 5}, {148, 25, 5},
        {161, 25, 5}, {177, 25, 5}, {95, 24, 4},  {96, 20, 6},  {109, 20, 6}, {132, 20, 5},
        {128, 20, 4}, {134, 20, 4}, {147, 20, 4}, {68, 18, 6},  {83, 18, 6},  {131, 16, 4},
        {94, 15, 6},  {115, 15, 6}, {122, 15, 6}, {127, 15, 4}, {93, 15, 3},  {15, 12, 4},
        {82, 12, 4},  {90, 12, 4},  {92, 10, 5},  {91, 9, 6},   {80, 8, 3},   {87, 8, 2},
        {11, 7, 4},   {89, 7, 4},   {81, 6, 6},   {8, 6, 3},    {86, 6, 2},   {88, 5, 5},
        {84, 5, 4},   {16, 4, 4},   {54, 4, 4},   {72, 4, 3},   {73, 4, 3},   {74, 4, 3},
        {7, 3, 3},    {10, 3, 3},   {71, 3, 3},   {75, 3, 3},   {85, 3, 3},   {79, 2, 4},
        {33, 2, 2},   {42, 2, 2},   {46, 2, 2},   {23, 1, 2},   {21, 1, 1},   {22, 1, 1},
        {17, -2, 4},  {36, -2, 4},  {26, -2, 2},  {47, -2, 2},  {48, -2, 2},  {55, -2, 2},
        {67, -2, 2},  {24, -3, 3},  {32, -3, 2},  {53, -4, 4},  {58, -4, 4},  {25, -4, 3},
        {66, -4, 2},  {49, -5, 4},  {12, -5, 3},  {30, -5, 3},  {31, -5, 3},  {5, -5, 2},
        {27, -6, 4},  {50, -6, 4},  {126, -6, 4}, {56, -6, 3},  {64, -8, 4},  {51, -10, 6},
        {52, -10, 6}, {125, -10, 6}, {61, -10, 4}, {62, -10, 4}, {63, -10, 4}, {34, -12, 5},
        {35, -12, 4}, {60, -12, 4}, {28, -15, 4}, {29, -15, 4},
        // Every other type rates nothing.
        {-1, 0, 0},   {0, 0, 0},    {1, 0, 0},    {2, 0, 0},    {3, 0, 0},    {4, 0, 0},
        {6, 0, 0},    {9, 0, 0},    {13, 0, 0},   {14, 0, 0},   {18, 0, 0},   {20, 0, 0},
        {37, 0, 0},   {38, 0, 0},   {39, 0, 0},   {41, 0, 0},   {57, 0, 0},   {59, 0, 0},
        {65, 0, 0},   {69, 0, 0},   {70, 0, 0},   {78, 0, 0},   {110, 0, 0},  {114, 0, 0},
        {123, 0, 0},  {124, 0, 0},  {181, 0, 0},  {192, 0, 0},  {-7, 0, 0},
    };
    for(const auto& c : cases) {
        const eHeat h = appealHeatGetter(type(c.type));
        // The streamed type number names the failing row, since the loop alone would not show it.
        EXPECT_EQ(h.heat, c.heat) << c.type;
        EXPECT_EQ(h.range, c.range) << c.type;
    }
}

TEST(HeatGettersTest, InvaderRatings) {
    // The exceptions come first; the second loop takes their neighbours, such as 17 and 24 around
    // 18 to 23, so a range that is one too wide fails.
    for(const int t : {1, 18, 19, 20, 21, 22, 23, 57, 58, 59, 69, 123, 124}) {
        const eHeat h = invaderHeatGetter(type(t));
        EXPECT_EQ(h.heat, 0) << t;
        EXPECT_EQ(h.range, 0) << t;
    }
    for(const int t : {-1, 0, 2, 17, 24, 56, 60, 68, 70, 122, 125, 180, 192, -7}) {
        const eHeat h = invaderHeatGetter(type(t));
        EXPECT_EQ(h.heat, 2) << t;
        EXPECT_EQ(h.range, 5) << t;
    }
}

TEST(HeatGettersTest, MapsFilledWithTheRatings) {
    // A 4 x 4 palace: 9 on every tile inside, nothing left at six tiles.
    eHeatMap map;
    map.reset(-40, 0, 90, 90);
    map.addHeat(appealHeatGetter(eBuildingType::palace), 10, 10, 4, 4);
    // The map is indexed by column and row, so board x and y must go through boardToGrid first.
    const auto cell = [&](int x, int y) -> const eHeatMap::eCell& {
        int c;
        int r;
        boardToGrid(x, y, c, r);
        return map.cell(c, r);
    };
    for(int x = 10; x < 14; x++) {
        for(int y = 10; y < 14; y++) EXPECT_DOUBLE_EQ(cell(x, y).heat, 9.) << x << ", " << y;
    }
    // The palace ends at x 13, so x 17 has three tiles between: 9 * (6 - 3) / 6 = 4.5.
    EXPECT_DOUBLE_EQ(cell(17, 12).heat, 9. * 3. / 6.); // distance 3
    EXPECT_DOUBLE_EQ(cell(10, 20).heat, 0.);            // 6 tiles beyond
    // A cell at the very edge of the range is still marked as set, although its heat has fallen to
    // 0.
    EXPECT_TRUE(cell(10, 20).set);

    // Roads, walls and towers draw no invader.
    eHeatMap invaders;
    invaders.reset(-40, 0, 90, 90);
    for(const auto t : {eBuildingType::road, eBuildingType::wall, eBuildingType::tower}) {
        invaders.addHeat(invaderHeatGetter(t), 20, 5, 2, 2);
    }
    // A heat of 0 with a range of 0 must leave no hot spot behind.
    EXPECT_TRUE(invaders.hotSpots().empty());
}

} // namespace
