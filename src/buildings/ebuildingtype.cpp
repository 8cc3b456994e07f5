/*
 * Answers questions about building types from their numbers: names come from the type's table row,
 * and the yes/no tests compare the number with fixed ranges. The ranges repeat the enum's values
 * as literals, so a type that is added or renumbered must be checked against each test. Passable
 * follows walkable and blessable follows burnable, so a change to one changes its pair.
 */
#include "buildings/ebuildingtype.h"

#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/ebuilding.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"

std::string buildingTypeName(eBuildingType type) {
    const int t = static_cast<int>(type);
    const eBuildingTypeInfo* const info = buildingTypeInfo(type);
    if(!info || t == -1 || t == 0 || info->textIndex == -1) return "";
    const std::string& word = gameText(info->textGroup, info->textIndex);
    if(t >= 134 && t <= 175) {
        // Small, medium and large god pyramids, each in god order.
        const auto god = static_cast<eGodType>((t - 134) % 14);
        // Each size has 14 gods: type 150 gives (150 - 134) % 14 = 2, the same god as 136 and 164.
        return godName(god) + " " + word;
    }
    return word;
}

std::string buildingName(const eBuilding* building) {
    if(!building) return "";
    if(building->type() == eBuildingType::commemorative) {
        // An object of this type that is not an eCommemorative falls through to the plain type
        // name.
        if(const auto c = dynamic_cast<const eCommemorative*>(building)) {
            const int kind = c->kind();
            if(kind < 0 || kind > 8) return "";
            return gameText(198, kind + 1);
        }
    }
    return buildingTypeName(building->type());
}

bool isWalkableBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t == -1 || t == 1) return true;
    if(t >= 18 && t <= 23) return true;
    if(t == 69 || t == 70 || t == 71 || t == 75 || t == 78) return true;
    if(t >= 96 && t <= 109) return true;
    return t == 111 || t == 123 || t == 124;
}

bool isPassableBuildingType(eBuildingType type) { return isWalkableBuildingType(type); }

bool isSanctuaryBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    return (t >= 96 && t <= 114) || (t >= 127 && t <= 190);
}

bool canBurnBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    // The pens 18-20 are excluded, but the trees 21-23 can burn.
    if(t == -1 || t == 1 || t == 18 || t == 19 || t == 20 || t == 41) return false;
    if(t >= 57 && t <= 59) return false;
    if(t >= 69 && t <= 124) return false;
    return !(t >= 127 && t <= 190);
}

bool isBlessableBuildingType(eBuildingType type) { return canBurnBuildingType(type); }

bool isAttackableBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t == -1 || t == 1 || (t >= 18 && t <= 23) || t == 41) return false;
    if(t == 69 || t == 70 || t == 71 || t == 75 || t == 78) return false;
    // The heroes' halls 115-122 lie outside this range: they can be attacked although they cannot
    // burn.
    if(t >= 96 && t <= 114) return false;
    if(t == 123 || t == 124) return false;
    return !(t >= 127 && t <= 190);
}

bool isPyramidBuildingType(eBuildingType type) {
    return type >= eBuildingType::pyramid1 && type <= eBuildingType::pyramidMuseum;
}
