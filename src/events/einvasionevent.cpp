#include "events/einvasionevent.h"

#include <algorithm>
#include <cmath>

#include "board/egameboard.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"

namespace {
const int invasionEventType = 5;
}

eInvasionEvent::eInvasionEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, invasionEventType, branch, board) {}

eInvasionEvent::~eInvasionEvent() { removeFromBoardList(); }

bool eInvasionEvent::finished() const {
    return mHandlers.empty() && eGameEvent::finished();
}

void eInvasionEvent::addToBoardList() {
    if(!board()) return;
    auto& list = board()->invasionEvents();
    if(std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void eInvasionEvent::removeFromBoardList() {
    if(!board()) return;
    eraseFirst(board()->invasionEvents(), this);
}

eTile* eInvasionEvent::invasionPointTile() const {
    if(!board()) return nullptr;
    return board()->invasionPointTile(cityId(), mInvasionPointIndex);
}

void eInvasionEvent::addHandler(eInvasionHandler* handler) {
    if(!handler) return;
    if(std::find(mHandlers.begin(), mHandlers.end(), handler) != mHandlers.end()) return;
    mHandlers.push_back(handler);
}

void eInvasionEvent::removeHandler(eInvasionHandler* handler) {
    eraseFirst(mHandlers, handler);
}

void eInvasionEvent::setArmyEvent(eArmyEventBase* event) { mArmyEvent = event; }

bool eInvasionEvent::nearestInvader(int x, int y, int& outX, int& outY) const {
    // The nearest soldier of each banner, of each handler, then over the
    // handlers: with ties going to the later one at every level, this is
    // the last of the nearest soldiers in list order.
    int best = 99999;
    const eTile* bestTile = nullptr;
    for(const eInvasionHandler* const h : mHandlers) {
        for(const auto& banner : h->banners()) {
            if(!banner) continue;
            for(const auto& s : banner->soldiers()) {
                const eSoldier* const soldier = s.get();
                const eTile* const t = soldier ? soldier->tile() : nullptr;
                if(!t) continue;
                const double dx = t->x() - x;
                const double dy = t->y() - y;
                const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
                if(d > best) continue;
                best = d;
                bestTile = t;
            }
        }
    }
    if(!bestTile) return false;
    outX = bestTile->x();
    outY = bestTile->y();
    return true;
}

void eInvasionEvent::invasionSucceeded() {
    // The attacker's record, the messages and what the victory brings.
    // not yet available: wire in here
}

void eInvasionEvent::invasionRepelled() {
    // The commemoration, the messages and the losses of an army of the
    // board. // not yet available: wire in here
}
