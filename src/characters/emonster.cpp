/*
 * Takes a dying monster out of the monster list of the city it belongs to, found by id, so that no
 * entry there outlives it. The constructor does not add it to that list.
 */
#include "characters/emonster.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"

eMonster::eMonster(eGameBoard* board, int type) : eCharacter(board, type) {}

eMonster::~eMonster() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    for(const auto& city : board->cities()) {
        if(!city || city->id() != boardCityId()) continue;
        auto& list = city->monsters();
        const auto it = std::find(list.begin(), list.end(), static_cast<eCharacter*>(this));
        if(it != list.end()) list.erase(it);
        break;
    }
}
