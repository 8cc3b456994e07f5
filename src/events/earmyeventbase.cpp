#include "events/earmyeventbase.h"

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

eArmyEventBase::eArmyEventBase(eCityId cityId, int type, int branch, eGameBoard* board)
    : eGameEvent(cityId, type, branch, board) {
    if(board) board->armyEvents().push_back(this);
}

eArmyEventBase::~eArmyEventBase() {
    unregister();
}

void eArmyEventBase::unregister() {
    if(!board()) return;
    eraseFirst(board()->armyEvents(), this);
}

void eArmyEventBase::setForcesAndCity(const eDate& date, const eEnlistedForces& forces,
                                      const std::shared_ptr<eWorldCity>& city) {
    (void)date;
    mForces.assign(forces);
    mCity = city;
}
