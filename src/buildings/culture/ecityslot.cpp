/*
 * Keeps a city's single-building slots in step with the buildings that fill them. Member-function
 * pointers choose the slot, so the same two functions serve different slots. Both do nothing
 * without a live board, and both fire the optional buildings-changed callback even when no city
 * was found.
 */
#include "buildings/culture/ecityslot.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/ebuilding.h"

namespace {
void citySlotChanged(eGameBoard& board) {
    if(board.availableBuildingsChanged()) board.availableBuildingsChanged()();
}
}

void fillCitySlot(eBuilding& building, eCitySlotSetter set) {
    eGameBoard* const board = building.getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(building.cityId())) (city->*set)(&building);
    citySlotChanged(*board);
}

void emptyCitySlot(eBuilding& building, eCitySlotGetter get, eCitySlotSetter set) {
    eGameBoard* const board = building.getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(building.cityId())) {
        // The slot's reference to a building being destroyed reads as none.
        eBuilding* const held = (city->*get)();
        if(!held || held == &building) (city->*set)(nullptr);
    }
    citySlotChanged(*board);
}
