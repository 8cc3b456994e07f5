#pragma once

#include <memory>
#include <vector>

#include "board/egameboard.h"
#include "board/eresourcetype.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/services/epalace.h"
#include "buildings/services/epalacerenderer.h"

// What the game view's build tool makes of buildings placed in pieces.

// A palace on its 8 x 4 (4 x 8 rotated) tiles from (x, y), one palace tile
// on each tile of the row below it (the column right of it when rotated),
// kinds alternating 0, 1, linked to the palace both ways, and the two half
// renderers.
struct eTestPalace {
    std::shared_ptr<ePalace> palace;
    std::vector<std::shared_ptr<ePalaceTile>> tiles;
    std::shared_ptr<ePalace1Renderer> first;
    std::shared_ptr<ePalace2Renderer> second;
};
eTestPalace placeTestPalace(eGameBoard& board, int x, int y, bool rotated, eCityId cityId);

// The agora an empty space belongs to.
eAgoraBase* agoraOfTestSpace(const eBuilding& space);

// An agora with its corner at (x, y), its rectangle linked to its tiles'
// positions (no tile holds the agora: its spaces do) and empty spaces.
template <typename T>
std::shared_ptr<T> placeTestAgora(eGameBoard& board, int x, int y, int orientation,
                                  eCityId cityId) {
    const auto agora = makeSelfRef<T>(orientation, &board, cityId);
    agora->setTileRect({x, y, agora->width(), agora->height()});
    agora->setCentreTile(tileAtXY(&board, x, y));
    agora->fillEmptySpaces();
    return agora;
}

// Puts a vendor of class T into the empty space whose centre tile is (x, y),
// as the build tool does (nothing is charged): null when there is no tile,
// no empty space centred there, or the agora already has a vendor of that
// resource.
template <typename T>
std::shared_ptr<T> placeTestVendor(eGameBoard& board, int x, int y, eResourceType resource,
                                   eCityId cityId) {
    eTile* const tile = tileAtXY(&board, x, y);
    if(!tile) return nullptr;
    const auto& space = tile->building();
    if(!space || space->type() != eBuildingType::agoraSpace || space->centreTile() != tile) {
        return nullptr;
    }
    eAgoraBase* const agora = agoraOfTestSpace(*space);
    if(!agora || agora->vendor(resource)) return nullptr;
    const auto agoraRef = agora->ref<eAgoraBase>();
    const auto vendor = makeSelfRef<T>(&board, cityId);
    vendor->setAgora(agoraRef);
    const int i = agora->spaceIndexOf(space.get());
    if(i < 0) return nullptr;
    agora->setSpace(i, vendor);
    return vendor;
}

// The agora info panel's switch of a vendor's deliveries.
inline void switchTestVendorDeliveries(eVendor& vendor) {
    vendor.setAcceptingDeliveries(!vendor.acceptingDeliveries());
}
