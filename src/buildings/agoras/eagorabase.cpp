#include "buildings/agoras/eagorabase.h"

#include "board/estdselfref.h"
#include "buildings/agoras/evendor.h"
#include "characters/actions/epatrolaction.h"
#include "characters/citizens/epeddler.h"

namespace {
// The agora's walker: a peddler with provide kind 8 and amount 10,000.
// The agora stores itself in the peddler's agora pointer once the peddler
// can take it. // not yet available: wire in here
ePatrolBuildingBase::eCharacterGenerator agoraPeddlerMaker(eGameBoard* board) {
    return [board]() -> std::shared_ptr<eCharacter> {
        auto peddler = makeSelfRef<ePeddler>(board);
        peddler->setProvide(8, 10000);
        return peddler;
    };
}

std::shared_ptr<eCharacterAction> agoraPatrolAction(
        eCharacter* walker, ePatrolBuildingBase* building,
        const std::vector<eOrientation>& route,
        const std::shared_ptr<eTileIntListMap>& exitMemory) {
    return makeSelfRef<ePatrolAction>(walker, building, route, exitMemory);
}

// Size of an agora of the given long side and short side by orientation;
// 0 x 0 outside 0-3.
int agoraWidth(int orientation, int shortSide, int longSide) {
    if(orientation < 0 || orientation > 3) return 0;
    return orientation <= 1 ? shortSide : longSide;
}

int agoraHeight(int orientation, int shortSide, int longSide) {
    if(orientation < 0 || orientation > 3) return 0;
    return orientation <= 1 ? longSide : shortSide;
}
}

eAgoraBase::eAgoraBase(eGameBoard* board, eBuildingType type, int width, int height,
                       int spaceCount, int orientation, eCityId cityId)
    : ePatrolBuildingBase(board, agoraPeddlerMaker(board), agoraPatrolAction, type, width,
                          height, 0, cityId),
      mSpaceCount(spaceCount), mOrientation(orientation),
      mSpaces(static_cast<size_t>(spaceCount)) {
    setSpawnEnabled(false);
}

eBuilding* eAgoraBase::space(int i) const {
    if(i < 0 || i >= static_cast<int>(mSpaces.size())) return nullptr;
    return mSpaces[i].get();
}

eVendor* eAgoraBase::vendor(eResourceType resource) const {
    for(const auto& s : mSpaces) {
        auto* const v = dynamic_cast<eVendor*>(s.get());
        if(v && v->resource() == resource) return v;
    }
    return nullptr;
}

int eAgoraBase::planDirection() const {
    switch(mOrientation) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 2;
    default: return 0;
    }
}

eCommonAgora::eCommonAgora(int orientation, eGameBoard* board, eCityId cityId)
    : eAgoraBase(board, eBuildingType::commonAgora, agoraWidth(orientation, 3, 6),
                 agoraHeight(orientation, 3, 6), 3, orientation, cityId) {}

std::pair<int, int> eCommonAgora::spacePosition(int i) const {
    const int x = tileRect().x;
    const int y = tileRect().y;
    switch(orientation()) {
    case 0: return {x + 1, y + 1 + 2 * i};
    case 1: return {x, y + 1 + 2 * i};
    case 2: return {x + 2 * i, y + 2};
    case 3: return {x + 2 * i, y + 1};
    default: return {0, 0};
    }
}

eGrandAgora::eGrandAgora(int orientation, eGameBoard* board, eCityId cityId)
    : eAgoraBase(board, eBuildingType::grandAgora, agoraWidth(orientation, 5, 6),
                 agoraHeight(orientation, 5, 6), 6, orientation, cityId) {}

std::pair<int, int> eGrandAgora::spacePosition(int i) const {
    const int x = tileRect().x;
    const int y = tileRect().y;
    const int o = orientation();
    if(o == 0 || o == 1) {
        if(i < 3) return {x, y + 1 + 2 * i};
        return {x + 3, y + 1 + 2 * (i - 3)};
    }
    if(o == 2 || o == 3) {
        if(i < 3) return {x + 2 * i, y + 1};
        return {x + 2 * (i - 3), y + 4};
    }
    return {0, 0};
}
