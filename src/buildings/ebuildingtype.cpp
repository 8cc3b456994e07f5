#include "buildings/ebuildingtype.h"

bool isWalkableBuildingType(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t == -1 || t == 1) return true;
    if(t >= 18 && t <= 23) return true;
    if(t == 69 || t == 70 || t == 71 || t == 75 || t == 78) return true;
    if(t >= 96 && t <= 109) return true;
    return t == 111 || t == 123 || t == 124;
}

bool isPyramidBuildingType(eBuildingType type) {
    return type >= eBuildingType::pyramid1 && type <= eBuildingType::pyramidMuseum;
}
