#include "events/earmyeventbase.h"

#include <algorithm>

#include "board/egameboard.h"

eArmyEventBase::eArmyEventBase(eCityId cityId, int type, int branch, eGameBoard* board)
    : eGameEvent(cityId, type, branch, board) {
    if(board) board->armyEvents().push_back(this);
}

eArmyEventBase::~eArmyEventBase() {
    if(!board()) return;
    auto& list = board()->armyEvents();
    const auto it = std::find(list.begin(), list.end(), this);
    if(it != list.end()) list.erase(it);
}
