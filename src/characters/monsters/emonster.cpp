/*
 * Keeps a city's monster list free of pointers to destroyed monsters.
 */
#include "characters/monsters/emonster.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/evectorhelpers.h"

eMonster::eMonster(eGameBoard* board, int type) : eCharacter(board, type) {}

eMonster::~eMonster() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    for(const auto& city : board->cities()) {
        if(!city || city->id() != boardCityId()) continue;
        // The list holds plain eCharacter pointers, so this one must go before the object does.
        eraseFirst(city->monsters(), static_cast<eCharacter*>(this));
        break;
    }
}
