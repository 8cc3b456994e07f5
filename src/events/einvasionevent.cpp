#include "events/einvasionevent.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

namespace {
const int invasionEventType = 5;
}

eInvasionEvent::eInvasionEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, invasionEventType, branch, board) {}

eInvasionEvent::~eInvasionEvent() { removeFromBoardList(); }

void eInvasionEvent::addToBoardList() {
    if(!board()) return;
    auto& list = board()->invasionEvents();
    if(std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void eInvasionEvent::removeFromBoardList() {
    if(!board()) return;
    eraseFirst(board()->invasionEvents(), this);
}
