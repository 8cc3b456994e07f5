#include "events/einvasionevent.h"

#include <algorithm>
#include <cmath>

#include "board/egameboard.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "campaign/eworldcity.h"
#include "events/earmyeventbase.h"
#include "events/einvasionwarning.h"
#include "text/egametexts.h"

eInvasionEvent::eInvasionEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(2, cityId, board),
      eCityEventValue(board), eCountEventValue(8, 16, 16) {
    // The attacker is on another team: two teams that differ, one of them
    // the -2 side or neither the -1 side.
    setCityPredicate([board, cityId](eWorldCity& c) {
        if(!board) return false;
        const int t1 = board->teamOfCity(cityId);
        const int t2 = board->teamOfCity(c.cityId());
        return t1 != t2 && (t1 == -2 || t2 == -2 || (t1 != -1 && t2 != -1));
    });
}

eInvasionEvent::~eInvasionEvent() { removeFromBoardList(); }

void eInvasionEvent::postCreate() {
    eGameEvent::postCreate();
    const int months[5] = {36, 24, 12, 6, 1};
    for(int kind = 0; kind < 5; kind++) {
        const auto w = std::make_shared<eInvasionWarning>(this, cityId(), board(), kind,
                                                          months[kind]);
        if(kind == 0) mFirstWarning = w.get();
        addWarning(w);
    }
}

void eInvasionEvent::trigger() {
    // Planning unless planned, the army size, the bribe offer or the fight
    // at once. // not yet available: wire in here
}

std::string eInvasionEvent::longName() const { return gameText(156, 2); }

void eInvasionEvent::setWarningMonths(int months) {
    eGameEvent::setWarningMonths(months);
    if(mFirstWarning) mFirstWarning->setMonths(months);
}

void eInvasionEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    eCityEventValue::write(dst);
    eCountEventValue::write(dst);
    // The use count flag, the requesting player, the army event, the
    // forces and the plan. // not yet available: wire in here
}

void eInvasionEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    eCityEventValue::read(src, board());
    eCountEventValue::read(src);
    // The use count flag, the requesting player, the army event, the
    // forces and the plan. // not yet available: wire in here
}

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
    return board()->invasionPointTile(cityId(), pointId());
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
