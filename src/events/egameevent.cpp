#include "events/egameevent.h"

#include <algorithm>

#include "board/egameboard.h"

eGameEvent::eGameEvent(eCityId cityId, int type, int branch, eGameBoard* board)
    : mCityId(cityId), mType(type), mBranch(branch), mBoard(board) {
    if(board) board->events().push_back(this);
}

eGameEvent::~eGameEvent() {
    if(!mBoard) return;
    auto& list = mBoard->events();
    const auto it = std::find(list.begin(), list.end(), this);
    if(it != list.end()) list.erase(it);
}
