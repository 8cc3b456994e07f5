/*
 * Draws columns that join up with their neighbours. Each concrete class passes its own sprite
 * member and building type to the shared base, and that type is what getOverlays compares when it
 * decides whether two columns belong together. The two direction helpers turn the view rotation
 * into the neighbours to look at, so beams stay on the same screen sides when the view turns.
 */
#include "buildings/aesthetics/ecolumn.h"

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/eorientation.h"
#include "board/etile.h"
#include "textures/egametextures.h"

eColumn::eColumn(eGameBoard* board, eSpriteMember sprite, eBuildingType type, eCityId cityId)
    : eAestheticsBuilding(board, sprite, &eBuildingTextures::loadColumns, type, 1, 1, cityId) {}

// Any whole number works as a rotation, since it is wrapped to 0-3 first: 5 reads entry 1 and
// gives 2.
int eColumn::firstBeamDirection(int rotation) {
    static const int directions[4] = {4, 2, 0, 6};
    return directions[positiveModulo(rotation, 4)];
}

// The first table moved on by one place, so each rotation yields two different directions.
int eColumn::secondBeamDirection(int rotation) {
    static const int directions[4] = {2, 0, 6, 4};
    return directions[positiveModulo(rotation, 4)];
}

std::vector<eBuilding::eOverlay> eColumn::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eTile* const tile = centreTile();
    const eGameBoard* const board = getBoard();
    if(!t || !tile) return {};
    const int rotation = board ? board->rotation() : 0;
    const auto sameOrder = [&](int direction) {
        const eTile* const n = tile->neighbour(static_cast<eOrientation>(direction));
        const eBuilding* const b = n ? n->building().get() : nullptr;
        return b && b->type() == type();
    };
    std::vector<eOverlay> result;
    // Beams use the Corinthian link images for all three orders.
    if(sameOrder(firstBeamDirection(rotation)) && t->corinthianColumnLink1) {
        result.push_back({-1.95, -1.9, t->corinthianColumnLink1, false});
    }
    if(sameOrder(secondBeamDirection(rotation)) && t->corinthianColumnLink2) {
        result.push_back({-1.45, -2.4, t->corinthianColumnLink2, false});
    }
    return result;
}

eDoricColumn::eDoricColumn(eGameBoard* board, eCityId cityId)
    : eColumn(board, &eBuildingTextures::doricColumn, eBuildingType::doricColumn, cityId) {}

eIonicColumn::eIonicColumn(eGameBoard* board, eCityId cityId)
    : eColumn(board, &eBuildingTextures::ionicColumn, eBuildingType::ionicColumn, cityId) {}

eCorinthianColumn::eCorinthianColumn(eGameBoard* board, eCityId cityId)
    : eColumn(board, &eBuildingTextures::corinthianColumn, eBuildingType::corinthianColumn,
              cityId) {}
