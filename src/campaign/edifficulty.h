#pragma once

#include <string>

#include "buildings/ebuildingtype.h"

// The difficulty a campaign is played at; chosen per campaign and handed to
// every board player.
enum class eDifficulty {
    beginner = 0,
    mortal = 1,
    hero = 2,
    titan = 3,
    olympian = 4
};

// "beginner" ... "olympian" for 0-4; empty for any other value.
std::string difficultyName(eDifficulty difficulty);

// Drachmas one building of the type costs: the base cost times the
// difficulty's multiplier, rounded half away from zero. Sanctuaries (96-109)
// cost the same at every difficulty; types outside 0-192 cost 0. A
// difficulty outside 0-4 uses the multiplier 1.
int buildingCost(eDifficulty difficulty, eBuildingType type);
// The odds divisors of the building tick: 0 means never.
int buildingFireRisk(eDifficulty difficulty, eBuildingType type);
int buildingCollapseRisk(eDifficulty difficulty, eBuildingType type);
// Tax paid per resident of a house of the type and level; 0 for types other
// than common (2) and elite (3) housing.
int difficultyHousingValue(eDifficulty difficulty, eBuildingType type, int level);
