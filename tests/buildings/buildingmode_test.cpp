/*
 * Pins the mapping from a mode number to a building type and a sub-kind with literal numbers. One
 * test looks up chosen modes and compares both results; the other works from the types, counting
 * over modes 0 to 194 how many lead to a given type. Both cast plain integers to eBuildingMode, so
 * numbers past either end, such as -1 and 195, can be tried as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "buildings/ebuildingmode.h"

namespace {
struct eModeCase {
    int mode;
    int type;
    int subKind;
};

TEST(BuildingModes, TypesAndSubKindsAtTheEndsOfEveryRun) {
    const std::vector<eModeCase> cases = {
        {0, -1, -1},   {1, 0, -1},    {2, 1, -1},    {3, -1, -1},   {4, 2, -1},
        {5, 3, -1},    {9, 22, -1},   {10, 21, -1},  {12, 33, -1},  {13, 32, -1},
        {15, 18, -1},  {17, 19, -1},  {18, 20, -1},  {27, 125, -1}, {28, 126, -1},
        {34, 61, -1},  {35, 63, -1},  {40, 7, -1},   {44, 4, -1},   {51, 15, -1},
        {56, 39, -1},  {57, 40, -1},  {58, 42, -1},  {63, 47, -1},  {64, 48, -1},
        {65, 65, -1},  {66, 16, -1},  {68, 67, -1},  {69, 66, -1},  {70, 68, -1},
        {71, 70, -1},  {72, 71, -1},  {76, 75, -1},  {77, 76, 0},   {85, 76, 8},
        {86, 77, 0},   {99, 77, 13},  {100, 79, -1}, {116, 95, -1}, {117, 96, -1},
        {130, 109, -1}, {131, 115, -1}, {138, 122, -1}, {139, 127, -1}, {192, 180, -1},
        {193, 191, -1}, {194, 192, -1},
        // Values no caller passes.
        {-1, -1, -1},  {195, -1, -1},
    };
    for(const auto& c : cases) {
        const auto mode = static_cast<eBuildingMode>(c.mode);
        EXPECT_EQ(static_cast<int>(buildingTypeOfMode(mode)), c.type) << c.mode;
        EXPECT_EQ(buildingSubKindOfMode(mode), c.subKind) << c.mode;
    }
}

TEST(BuildingModes, EveryPlaceableTypeHasOneMode) {
    // The types no mode returns are made by the simulation or come with
    // another building.
    const std::vector<int> unplaced = {41, 62, 69, 78, 110, 111, 112, 113, 114, 123, 124,
                                       181, 182, 183, 184, 185, 186, 187, 188, 189, 190};
    std::vector<int> modesOf(193, 0);
    for(int m = 0; m <= 194; m++) {
        const int t = static_cast<int>(buildingTypeOfMode(static_cast<eBuildingMode>(m)));
        // A mode without a type, such as 0 or 3, gives -1, which must not be used as an index.
        if(t >= 0 && t < 193) modesOf[t]++;
    }
    for(int t = 0; t < 193; t++) {
        const bool none = std::find(unplaced.begin(), unplaced.end(), t) != unplaced.end();
        // Modes 77 to 85 share type 76 with sub-kinds 0 to 8, so it counts nine; modes 86 to 99
        // share type 77 with sub-kinds 0 to 13, so it counts fourteen.
        const int expected = none ? 0 : t == 76 ? 9 : t == 77 ? 14 : 1;
        EXPECT_EQ(modesOf[t], expected) << t;
    }
}
}
