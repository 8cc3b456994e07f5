/*
 * Sorts selected buildings by how much care erasing them needs, then erases the sets. Each piece
 * is first traced to its owner, so several pieces of one building become one entry. The sets hold
 * plain pointers and are emptied before their buildings are erased. An inhabited house sends its
 * people out as a walker before it goes.
 */
#include "ui/game/eeraseselection.h"

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/emonument.h"
#include "buildings/eroad.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/esettleraction.h"
#include "characters/citizens/ehomeless.h"

namespace {

// The first matching kind decides, and a road tries a crossing piece, then a gatehouse, then an
// agora before standing for itself. A part without an owner is returned as it is, so a building
// given here does not turn into null.
eBuilding* ownerOf(eBuilding* b) {
    if(const auto road = dynamic_cast<eRoad*>(b)) {
        if(eBuilding* const piece = road->crossedPiece()) return piece;
        if(eBuilding* const gate = road->coveringGatehouse()) return gate;
        if(eBuilding* const agora = road->agora()) return agora;
        return road;
    }
    if(const auto space = dynamic_cast<eAgoraSpace*>(b)) {
        return space->agora() ? static_cast<eBuilding*>(space->agora()) : b;
    }
    if(const auto tile = dynamic_cast<ePalaceTile*>(b)) {
        return tile->palace() ? static_cast<eBuilding*>(tile->palace()) : b;
    }
    if(const auto tile = dynamic_cast<eGodMonumentTile*>(b)) {
        return tile->monument() ? static_cast<eBuilding*>(tile->monument()) : b;
    }
    if(const auto pier = dynamic_cast<ePier*>(b)) {
        return pier->tradePost() ? static_cast<eBuilding*>(pier->tradePost()) : b;
    }
    if(const auto part = dynamic_cast<eSanctBuilding*>(b)) {
        return part->monument() ? static_cast<eBuilding*>(part->monument()) : b;
    }
    return b;
}

// The count is taken before clearing and covers the selected entries, including those that went
// with another owner.
int eraseSet(std::set<eBuilding*>& set) {
    const int n = static_cast<int>(set.size());
    // Erasing one owner may take others of the set with it: each is
    // erased through a copy, and erase does nothing twice.
    const std::set<eBuilding*> copy = set;
    set.clear();
    for(eBuilding* const b : copy) eraseSelectedBuilding(b);
    return n;
}

} // namespace

void addToEraseSets(eEraseSelection& sel, eBuilding* b) {
    if(!b) return;
    eBuilding* const owner = ownerOf(b);
    const int t = static_cast<int>(owner->type());
    // One space of another type than agoraSpace is enough to need confirmation; an agora with
    // nothing but empty spaces falls through to the plain buildings.
    if(t == 39 || t == 40) {
        if(const auto agora = dynamic_cast<eAgoraBase*>(owner)) {
            for(const auto& s : agora->spaces()) {
                if(s && s->type() != eBuildingType::agoraSpace) {
                    sel.agorasWithVendors.insert(owner);
                    return;
                }
            }
        }
    }
    // The owner's type is tested, not that of the piece, and both ends of the range count: 96 and
    // 109 belong here, 95 and 110 do not.
    if(t == 68 || (t >= 96 && t <= 109)) {
        sel.palaceAndSanctuaries.insert(owner);
        return;
    }
    sel.plainBuildings.insert(owner);
}

// With five plain buildings, one palace and two agoras, a call without all returns 5 and leaves
// the other sets filled; a following call with all returns 3.
int eraseBuildingSets(eEraseSelection& sel, bool all) {
    int n = eraseSet(sel.plainBuildings);
    if(all) {
        n += eraseSet(sel.palaceAndSanctuaries);
        n += eraseSet(sel.agorasWithVendors);
    }
    return n;
}

std::shared_ptr<eCharacter> eraseSelectedBuilding(eBuilding* b) {
    if(!b) return nullptr;
    std::shared_ptr<eCharacter> walker;
    const eBuildingType type = b->type();
    const auto house = dynamic_cast<eHouseBase*>(b);
    eGameBoard* const board = b->getBoard();
    eTile* const centre = b->centreTile();
    // An empty house, or one without a board or centre tile, is erased without a walker.
    if(house && board && centre && house->people() > 0 &&
       (type == eBuildingType::commonHouse || type == eBuildingType::eliteHousing)) {
        const auto homeless = makeSelfRef<eHomeless>(board);
        homeless->setCityId(-1);
        homeless->setBoardCityId(centre->cityId());
        homeless->changeTile(centre);
        const auto done = makeKillCharacterFinishFail(*board, homeless.get());
        const auto action = makeSelfRef<eSettlerAction>(homeless.get());
        action->setPeople(house->people());
        action->setFailAction(done);
        action->setFinishAction(done);
        action->setDeleteAction(done);
        homeless->setAction(action);
        walker = homeless;
    }
    // Erasing comes last because the resident count and the tile are read from the building above.
    b->erase();
    return walker;
}
