/*
 * Draws a warehouse: a base picture for the asked texture size, and over it the working animation
 * and the storage bays. getOverlays pairs the good and count of a space with a bay position and
 * lets storageSpaceSprite pick the picture. That function is shared through the header, so it
 * takes its texture set as an argument instead of looking it up.
 */
#include "buildings/storage/ewarehouse.h"

#include <algorithm>

#include "board/egameboard.h"
#include "textures/egametextures.h"

namespace {
// A good without a case gives null, which storageSpaceSprite turns into no sprite; sculpture is
// handled there before this lookup.
const eTextureCollection* warehousePiles(const eBuildingTextures& t, eResourceType r) {
    switch(r) {
    case eResourceType::urchin: return &t.urchinStorage;
    case eResourceType::fish: return &t.fishStorage;
    case eResourceType::meat: return &t.meatStorage;
    case eResourceType::cheese: return &t.cheeseStorage;
    case eResourceType::carrots: return &t.carrotsStorage;
    case eResourceType::onions: return &t.onionsStorage;
    case eResourceType::wheat: return &t.wheatStorage;
    case eResourceType::oranges: return &t.orangesStorage;
    case eResourceType::grapes: return &t.grapesStorage;
    case eResourceType::olives: return &t.olivesStorage;
    case eResourceType::wine: return &t.wineStorage;
    case eResourceType::oliveOil: return &t.oliveOilStorage;
    case eResourceType::fleece: return &t.fleeceStorage;
    case eResourceType::wood: return &t.woodStorage;
    case eResourceType::bronze: return &t.bronzeStorage;
    case eResourceType::marble: return &t.marbleStorage;
    case eResourceType::armor: return &t.armorStorage;
    case eResourceType::orichalc: return &t.orichalcStorage;
    case eResourceType::blackMarble: return &t.blackMarbleStorage;
    default: return nullptr;
    }
}

// The bays of the 3 x 3 square; (-1, -3) is the warehouse itself.
constexpr double kWarehouseSpaces[8][2] = {{-1, -2}, {-1, -1}, {0, -3}, {0, -2},
                                           {0, -1},  {1, -3},  {1, -2}, {1, -1}};
}

std::shared_ptr<eTexture> storageSpaceSprite(const eBuildingTextures& t, eResourceType r,
                                             int count) {
    if(r == eResourceType::none || count <= 0) return t.emptyStorage;
    if(r == eResourceType::sculpture) return t.sculptureStorage;
    const eTextureCollection* const piles = warehousePiles(t, r);
    // Pictures are indexed from 0: 1 unit shows picture 0, 3 units picture 2, and 4 or more stay
    // at picture 3. A shorter sheet yields no sprite instead of an index past its end.
    const int stack = std::min(count - 1, 3);
    if(!piles || stack >= piles->size()) return nullptr;
    return piles->getTexture(stack);
}

eWarehouse::eWarehouse(eGameBoard* board, eCityId cityId)
    : eWarehouseBase(board, eBuildingType::warehouse, 3, 3, 12, 0xfff40, cityId, 8) {
    setActivityTest([]() { return true; });
    eGameTextures::loadStorage();
}

std::shared_ptr<eTexture> eWarehouse::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    return texs->warehouse;
}

std::vector<eBuilding::eOverlay> eWarehouse::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const auto& containers = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(containers.size())) return result;
    const eBuildingTextures& t = containers[static_cast<size_t>(size)];
    const eTextureCollection& anim = t.warehouseOverlay;
    if(working() && !anim.empty()) {
        const eGameBoard* const board = getBoard();
        // The remainder keeps the sign of the sum, so -1 with 10 frames gives -1 and is lifted to
        // 9. The empty test above keeps the divisor from being zero.
        int frame = ((board ? board->frameCounter() : 0) + frameShift()) % anim.size();
        if(frame < 0) frame += anim.size();
        result.push_back({-1.24, -4.32, anim.getTexture(frame), false});
    }
    // Space i is drawn at entry i of the position table, so the 8 must follow the table's length.
    for(int i = 0; i < 8 && i < spaceCount(); i++) {
        auto tex = storageSpaceSprite(t, resources()[i], counts()[i]);
        if(!tex) continue;
        result.push_back({kWarehouseSpaces[i][0], kWarehouseSpaces[i][1], tex, true});
    }
    return result;
}
