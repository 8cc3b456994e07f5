/*
 * Maps a building mode to its building type and, where several modes share a type, to a sub-kind.
 * Modes 0 to 76 use the table, and later runs share a type or shift by a constant. Modes outside
 * the runs give type -1.
 */
#include "buildings/ebuildingmode.h"

namespace {
// The building type of each single mode 0-76; the later modes form runs.
const int gModeTypes[77] = {
    -1, 0, 1, -1, 2, 3, 24, 25, 26, 22,        // 0-9
    21, 23, 33, 32, 31, 18, 30, 19, 20, 28,    // 10-19
    29, 27, 34, 51, 52, 49, 50, 125, 126, 54,  // 20-29
    53, 55, 56, 64, 61, 63, 60, 57, 58, 59,    // 30-39
    7, 5, 8, 6, 4, 9, 10, 11, 12, 13,          // 40-49
    14, 15, 35, 36, 37, 38, 39, 40, 42, 43,    // 50-59
    44, 45, 46, 47, 48, 65, 16, 17, 67, 66,    // 60-69
    68, 70, 71, 72, 73, 74, 75                 // 70-76
};
}

eBuildingType buildingTypeOfMode(eBuildingMode mode) {
    const int m = static_cast<int>(mode);
    int t = -1;
    // The first matching bound wins, so order matters: 100 gives 79, 131 gives 115.
    if(m < 0) t = -1;
    else if(m <= 76) t = gModeTypes[m];
    else if(m <= 85) t = 76;
    else if(m <= 99) t = 77;
    else if(m <= 130) t = m - 21;
    else if(m <= 138) t = m - 16;
    else if(m <= 192) t = m - 12;
    else if(m <= 194) t = m - 2;
    return static_cast<eBuildingType>(t);
}

int buildingSubKindOfMode(eBuildingMode mode) {
    const int m = static_cast<int>(mode);
    if(m >= 77 && m <= 85) return m - 77;
    if(m >= 86 && m <= 99) return m - 86;
    return -1;
}
