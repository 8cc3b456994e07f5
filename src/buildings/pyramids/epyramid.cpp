#include "buildings/pyramids/epyramid.h"

namespace {
int familyBase(int t) {
    if(t >= 134 && t <= 147) return 134;
    if(t >= 148 && t <= 161) return 148;
    if(t >= 162 && t <= 175) return 162;
    return -1;
}
}

ePyramid::ePyramid(eGameBoard* board, eBuildingType type, int width, int height,
                   eCityId cityId)
    : eMonument(board, type, width, height, 0, cityId) {}

void ePyramid::buildElements(const std::vector<bool>& levelMaterials) {
    mLevelMaterials = levelMaterials;
    mSelf = ref<ePyramid>();
    const int t = static_cast<int>(type());
    if(t >= 148 && t <= 161) {
        mLevelMaterials.push_back(false);
        mLevelMaterials.push_back(true);
    }
    // Laying out the walls, tops and other elements of the type comes with
    // the pyramids' own behaviour.
}

void ePyramid::erase() {
    eMonument::erase();
    mSelf.reset();
}

bool ePyramid::blackLevel(int level) const {
    if(level < 0 || level >= static_cast<int>(mLevelMaterials.size())) return false;
    return mLevelMaterials[level];
}

std::pair<int, int> pyramidSize(int index) {
    const int t = index + 127;
    if(t == 127 || (t >= 134 && t <= 147)) return {3, 3};
    if(t == 128 || t == 131) return {5, 5};
    if(t == 129) return {7, 7};
    if(t == 130 || t == 179) return {9, 9};
    if(t == 132 || (t >= 148 && t <= 161)) return {6, 6};
    if(t == 133 || (t >= 162 && t <= 175) || t == 177 || t == 178 || t == 180) return {8, 8};
    if(t == 176) return {9, 11};
    return {0, 0};
}

int pyramidClass(eBuildingType type) {
    const int t = static_cast<int>(type);
    switch(t) {
    case 127: return 2;
    case 128: return 3;
    case 129: return 4;
    case 130: return 5;
    case 131: return 2;
    case 132: return 2;
    case 133: return 3;
    case 176: return 2;
    case 177: return 3;
    case 178: return 2;
    case 179: return 2;
    case 180: return 1;
    default: break;
    }
    if(t >= 134 && t <= 147) return 1;
    if(t >= 148 && t <= 175) return 2;
    return 0;
}

eGodType pyramidGodType(eBuildingType type) {
    const int t = static_cast<int>(type);
    const int base = familyBase(t);
    if(base < 0) return eGodType::koralith;
    return static_cast<eGodType>(t - base);
}

eBuildingType pyramidTypeForGod(eBuildingType type, eGodType god) {
    const int base = familyBase(static_cast<int>(type));
    if(base < 0) return type;
    return static_cast<eBuildingType>(base + static_cast<int>(god));
}
