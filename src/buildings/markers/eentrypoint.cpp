/*
 * Lets settlers into the marker's city at a pace that follows the city's immigration value. update
 * sets the period afresh before the spawn check, and spawn goes through the city's reasons to
 * refuse before it makes a settler.
 */
#include "buildings/markers/eentrypoint.h"

#include <algorithm>
#include <climits>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "characters/actions/esettleraction.h"
#include "characters/citizens/esettler.h"

eEntryPoint::eEntryPoint(int id, eTile* tile, eGameBoard* board)
    : eSpawner(3, id, tile, INT_MAX, 500, board) {}

void eEntryPoint::update(int ms) {
    eGameBoard* const b = board();
    const eTile* const t = tile();
    const eBoardCity* const city = b && t ? b->boardCity(t->cityId()) : nullptr;
    const int v = city ? city->houseAverageA() : 0;
    addTime(ms);
    // Set before spawnIfDue so that the current value decides this step: 70 gives 45 x 500 / 15 =
    // 1,500 ms.
    setPeriod((115 - v) * 500 / 15);
    spawnIfDue();
}

void eEntryPoint::spawn(eTile* tile) {
    eGameBoard* const b = board();
    if(!b || !tile) return;
    const eCityId cityId = tile->cityId();
    eBoardCity* const city = b->boardCity(cityId);
    if(!city) return;
    if(!city->invasionHandlers().empty()) return;
    if(city->status() > 1) return;
    const int vacancies = city->vacancies();
    const int underWay = city->houseCounter();
    if(underWay >= vacancies) return;
    const auto settler = makeSettler(b);
    settler->setCityId(cityId);
    settler->setBoardCityId(cityId);
    settler->setVisible(false);
    settler->changeTile(tile);
    const auto action = makeSelfRef<eSettlerAction>(settler.get());
    // At least 1, since the check above left room: 20 vacancies with 15 under way give 5, 30 with
    // 15 give 8.
    action->setPeople(std::min(vacancies - underWay, 8));
    settler->setAction(action);
}
