/*
 * Erases a building, after moving the residents of an occupied common house or elite housing into
 * a homeless walker. The walker takes its tile, city and head count from the house, so it is set
 * up while the house still stands.
 */
#include "support/houseerasetestutil.h"

#include "board/egameboard.h"
#include "buildings/ebuilding.h"
#include "buildings/houses/ehousebase.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/esettleraction.h"
#include "characters/citizens/ehomeless.h"

std::shared_ptr<eCharacter> eraseSelectedBuilding(eBuilding* building) {
    if(!building) return nullptr;
    std::shared_ptr<eCharacter> walker;
    const eBuildingType type = building->type();
    auto* const house = dynamic_cast<eHouseBase*>(building);
    eGameBoard* const board = building->getBoard();
    // An empty house or a building of another type is erased with no walker, and null comes back.
    if(house && board && house->people() > 0 &&
       (type == eBuildingType::commonHouse || type == eBuildingType::eliteHousing)) {
        const auto homeless = makeSelfRef<eHomeless>(board);
        homeless->setCityId(-1);
        homeless->setBoardCityId(house->cityId());
        homeless->changeTile(house->centreTile());
        const auto action = makeSelfRef<eSettlerAction>(homeless.get());
        action->setFinishAction(makeKillCharacterFinishFail(*board, homeless.get()));
        action->setFailAction(makeKillCharacterFinishFail(*board, homeless.get()));
        action->setPeople(house->people());
        homeless->setAction(action);
        walker = homeless;
    }
    building->erase();
    return walker;
}
