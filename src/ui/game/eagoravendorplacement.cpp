// The vendor tools (build modes 58-64): a vendor put into an empty space
// of an agora on the release tile.

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "campaign/edifficulty.h"
#include "ui/game/ebuildtools.h"

template <typename T>
bool placeAgoraVendor(eGameBoard& board, int x, int y, eResourceType resource, eCityId city) {
    eTile* const tile = tileAtXY(&board, x, y);
    if(!tile) return false;
    const auto space = dynamic_cast<eAgoraSpace*>(tile->building().get());
    if(!space || space->type() != eBuildingType::agoraSpace) return false;
    // Only the space's centre tile takes a vendor.
    if(space->centreTile() != tile) return false;
    eAgoraBase* const agora = space->agora();
    // A vendor goes only into an agora of the city it is built for.
    if(!agora || agora->cityId() != city) return false;
    if(agora->vendor(resource)) return false;
    const auto agoraRef = agora->template ref<eAgoraBase>();
    if(!agoraRef) return false;
    const int index = agora->spaceIndexOf(space);
    // A space its agora does not list is no place for a vendor.
    if(index < 0) return false;
    const auto vendor = makeSelfRef<T>(&board, city);
    vendor->setAgora(agoraRef);
    agora->setSpace(index, vendor);
    // The scenario editor places for free.
    if(!board.editorMode()) {
        const int player = board.activePlayerId();
        const int cost = buildingCost(board.playerDifficulty(player), vendor->type());
        board.addPlayerDrachmas(player, -cost, 8);
    }
    return true;
}

template bool placeAgoraVendor<eFoodVendor>(eGameBoard&, int, int, eResourceType, eCityId);
template bool placeAgoraVendor<eFleeceVendor>(eGameBoard&, int, int, eResourceType, eCityId);
template bool placeAgoraVendor<eOilVendor>(eGameBoard&, int, int, eResourceType, eCityId);
template bool placeAgoraVendor<eWineVendor>(eGameBoard&, int, int, eResourceType, eCityId);
template bool placeAgoraVendor<eArmsVendor>(eGameBoard&, int, int, eResourceType, eCityId);
template bool placeAgoraVendor<eHorseVendor>(eGameBoard&, int, int, eResourceType, eCityId);
template bool placeAgoraVendor<eChariotVendor>(eGameBoard&, int, int, eResourceType, eCityId);

bool placeAgoraVendorOfMode(eGameBoard& board, eBuildingMode mode, int x, int y, eCityId city) {
    switch(static_cast<int>(mode)) {
    case 58: return placeAgoraVendor<eFoodVendor>(board, x, y, eResourceType::food, city);
    case 59: return placeAgoraVendor<eFleeceVendor>(board, x, y, eResourceType::fleece, city);
    case 60: return placeAgoraVendor<eOilVendor>(board, x, y, eResourceType::oliveOil, city);
    case 61: return placeAgoraVendor<eWineVendor>(board, x, y, eResourceType::wine, city);
    case 62: return placeAgoraVendor<eArmsVendor>(board, x, y, eResourceType::armor, city);
    case 63: return placeAgoraVendor<eHorseVendor>(board, x, y, eResourceType::horse, city);
    case 64: return placeAgoraVendor<eChariotVendor>(board, x, y, eResourceType::chariot, city);
    default: return false;
    }
}
