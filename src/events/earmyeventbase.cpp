/*
 * Keeps an army's forces and its world city together while they travel, and turns them into
 * homecoming events. The constructor puts a raw pointer to the event on the board's army list, so
 * the destructor has to take it off again. Reading follows the order of writing: base, forces,
 * city.
 */
#include "events/earmyeventbase.h"

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/earmyreturnevent.h"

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

void eArmyEventBase::planReturn(int days) {
    eGameBoard* const b = board();
    if(!b) return;
    // std::map: the owners in ascending id.
    for(const auto& [owner, share] : mForces.splitByOwner()) {
        // The date and the period both come from days: with 12, the event is dated today plus 12
        // and carries this owner's share alone.
        auto e = makeSelfRef<eArmyReturnEvent>(owner, 0, b);
        eDate date = b->date();
        date.addDays(days);
        e->setDate(date);
        e->scheduleWarnings();
        e->setPeriod(days, days);
        e->setRepeats(1);
        e->setForcesAndCity(date, share, mCity);
        addSubEvent(e);
    }
}

void eArmyEventBase::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    mForces.write(dst);
    // The city is saved by io id, which reading resolves through the world board.
    dst.writeInt(mCity ? mCity->ioId() : -1);
}

void eArmyEventBase::read(eReadStream& src) {
    eGameEvent::read(src);
    mForces.read(board(), src);
    eWorldBoard* const world = worldBoard();
    src.readWorldCityRef(world, [this](const std::shared_ptr<eWorldCity>& c) { mCity = c; });
}
