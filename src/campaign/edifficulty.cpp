/*
 * Turns a difficulty and a building type into price, fire risk, collapse risk and housing value.
 * The price and the two risks share one path: a base table indexed by the type's number is
 * multiplied by a factor indexed by the difficulty's number, and the product is rounded. Sanctuary
 * prices and housing values leave that path and come straight from fixed numbers. Nothing here
 * keeps state, so the functions can be called in any order.
 */
#include "campaign/edifficulty.h"

#include <cmath>

namespace {
// Per building type 0-192.
const int gBaseCost[193] = {
    1, 2, 10, 100, 30, 30, 16, 15, 60, 200,  // 0-9
    18, 75, 30, 65, 40, 225, 16, 35, 4, 4,  // 10-19
    8, 3, 3, 3, 20, 20, 20, 20, 30, 30,  // 20-29
    16, 16, 25, 20, 75, 50, 25, 100, 100, 25,  // 30-39
    50, 0, 10, 10, 10, 10, 10, 10, 10, 35,  // 40-49
    75, 100, 60, 45, 45, 100, 35, 2, 50, 20,  // 50-59
    75, 100, 0, 110, 40, 10, 25, 20, 125, 0,  // 60-69
    5, 6, 8, 8, 8, 10, 0, 0, 0, 6,  // 70-79
    20, 24, 40, 60, 16, 6, 10, 12, 20, 20,  // 80-89
    40, 40, 40, 38, 60, 60, 0, 0, 0, 0,  // 90-99
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 100-109
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 110-119
    0, 0, 0, 0, 0, 65, 75, 0, 0, 0,  // 120-129
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 130-139
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 140-149
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 150-159
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 160-169
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 170-179
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 180-189
    0, 30, 25,  // 190-192
};

// A 0 stays 0 under every multiplier, so a type without a base risk has none at any difficulty. No
// type above 68 has a fire risk.
const int gBaseFireRisk[193] = {
    0, 0, 8, 8, 0, 0, 0, 0, 0, 0,  // 0-9
    5, 0, 0, 8, 8, 4, 0, 5, 0, 0,  // 10-19
    0, 0, 0, 0, 5, 5, 5, 8, 5, 5,  // 20-29
    5, 5, 5, 8, 8, 8, 5, 0, 0, 0,  // 30-39
    0, 0, 6, 6, 6, 6, 6, 6, 6, 10,  // 40-49
    0, 0, 0, 0, 0, 1, 5, 0, 0, 0,  // 50-59
    5, 5, 0, 6, 8, 3, 5, 0, 3, 0,  // 60-69
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 70-79
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 80-89
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 90-99
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 100-109
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 110-119
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 120-129
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 130-139
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 140-149
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 150-159
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 160-169
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 170-179
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 180-189
    0, 0, 0,  // 190-192
};

const int gBaseCollapseRisk[193] = {
    0, 0, 0, 0, 5, 6, 8, 5, 8, 8,  // 0-9
    0, 8, 6, 0, 0, 8, 8, 5, 0, 0,  // 10-19
    0, 0, 0, 0, 5, 5, 5, 5, 5, 5,  // 20-29
    0, 0, 0, 0, 5, 8, 0, 0, 0, 0,  // 30-39
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 40-49
    10, 10, 10, 8, 5, 2, 0, 0, 0, 0,  // 50-59
    5, 0, 0, 6, 0, 0, 0, 5, 5, 0,  // 60-69
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 70-79
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 80-89
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 90-99
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 100-109
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 110-119
    0, 0, 0, 0, 0, 10, 10, 0, 0, 0,  // 120-129
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 130-139
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 140-149
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 150-159
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 160-169
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 170-179
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 180-189
    0, 0, 0,  // 190-192
};

// Sanctuaries 96-109 in god order.
const int gSanctuaryCost[14] = {720, 920, 960, 1520, 2160, 1760, 840,
                                400, 1320, 760, 1760, 640, 2480, 2920};

// The first factor is 1 in all three tables, so the base tables hold the beginner values.
// Positions are eDifficulty numbers, so the enum's order and these lists must change together.
const double gCostMultiplier[5] = {1., 1.8, 2.25, 2.75, 3.25};
const double gFireMultiplier[5] = {1., 1.5, 1.875, 2.25, 2.5};
const double gCollapseMultiplier[5] = {1., 1.25, 1.5, 2., 2.5};

// Taking the table as a reference to an array of five makes the compiler refuse a table of another
// length, which the fixed bound below relies on.
double multiplier(const double (&table)[5], eDifficulty difficulty) {
    const int d = static_cast<int>(difficulty);
    if(d < 0 || d > 4) return 1.;
    return table[d];
}

// base x the difficulty's multiplier, rounded half away from zero.
int scaled(const int (&base)[193], const double (&mult)[5],
           eDifficulty difficulty, eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t < 0 || t > 192) return 0;
    // Base 30 at hero gives 30 x 2.25 = 67.5, which becomes 68; the cast alone would cut it to 67.
    return static_cast<int>(std::round(base[t] * multiplier(mult, difficulty)));
}
}

std::string difficultyName(eDifficulty difficulty) {
    switch(difficulty) {
    case eDifficulty::beginner: return "beginner";
    case eDifficulty::mortal: return "mortal";
    case eDifficulty::hero: return "hero";
    case eDifficulty::titan: return "titan";
    case eDifficulty::olympian: return "olympian";
    }
    // Reached only with a number that is no enumerator, since all five return above.
    return "";
}

int buildingCost(eDifficulty difficulty, eBuildingType type) {
    const int t = static_cast<int>(type);
    // Has to come before the shared path: the base table holds 0 for 96-109, so a sanctuary would
    // cost nothing there. Type 96 reads entry 0 (720), type 109 entry 13 (2920).
    if(t >= 96 && t <= 109) return gSanctuaryCost[t - 96];
    return scaled(gBaseCost, gCostMultiplier, difficulty, type);
}

int buildingFireRisk(eDifficulty difficulty, eBuildingType type) {
    return scaled(gBaseFireRisk, gFireMultiplier, difficulty, type);
}

int buildingCollapseRisk(eDifficulty difficulty, eBuildingType type) {
    return scaled(gBaseCollapseRisk, gCollapseMultiplier, difficulty, type);
}

// Common housing yields 1 below level 3 and 2 above it; level 3 itself yields 2 up to hero and 1
// at titan and olympian. Elite housing ignores the level and falls with the difficulty from 22 to
// 12.
int difficultyHousingValue(eDifficulty difficulty, eBuildingType type, int level) {
    const int d = static_cast<int>(difficulty);
    if(type == eBuildingType::commonHouse) {
        if(level < 3) return 1;
        if(level == 3 && (d == 3 || d == 4)) return 1;
        return 2;
    }
    if(type == eBuildingType::eliteHousing) {
        const int values[5] = {22, 18, 16, 14, 12};
        if(d < 0 || d > 4) return 0;
        return values[d];
    }
    return 0;
}
