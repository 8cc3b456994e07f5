#include "events/earmyeventbase.h"

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

eArmyEventBase::eArmyEventBase(eCityId cityId, int type, int branch, eGameBoard* board)
    : eGameEvent(cityId, type, branch, board) {
    if(board) board->armyEvents().push_back(this);
}

eArmyEventBase::~eArmyEventBase() {
    if(!board()) return;
    eraseFirst(board()->armyEvents(), this);
}
