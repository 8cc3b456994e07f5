/*
 * Limits a venue's walkers to the time of a visit by switching the base class's spawn flag:
 * startVisit turns it on, and timeChanged turns it off once the countdown falls below zero.
 */
#include "buildings/services/epatroltarget.h"

#include <climits>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

void ePatrolTarget::startVisit() {
    mVisitTimeLeft = mVisitDuration;
    setSpawnEnabled(true);
}

void ePatrolTarget::timeChanged(int ms) {
    // In 64 bits: the time left may come from a damaged file.
    const long long left = static_cast<long long>(mVisitTimeLeft) - ms;
    mVisitTimeLeft = static_cast<int>(left < INT_MIN ? INT_MIN : left);
    if(mVisitTimeLeft < 0) setSpawnEnabled(false);
    // Called last, so a visit that has just run out already stops the spawn timer.
    ePatrolBuilding::timeChanged(ms);
}

void ePatrolTarget::write(eWriteStream& dst) const {
    ePatrolBuilding::write(dst);
    dst.writeInt(mVisitTimeLeft);
}

void ePatrolTarget::read(eReadStream& src) {
    ePatrolBuilding::read(src);
    if(src.failed()) return;
    src.readInt(mVisitTimeLeft);
}
