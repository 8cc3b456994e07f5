#pragma once

#include "buildings/services/epatrolbuilding.h"

// A venue whose walkers leave only while a visit from a culture source is
// in effect: each visit lasts visitDuration milliseconds. A venue that was
// never visited sends nobody.
class ePatrolTarget : public ePatrolBuilding {
public:
    using ePatrolBuilding::ePatrolBuilding;

    // The visit's time runs down (real time); once it is over the walkers
    // stop; then the patrol building's spawn timer.
    void timeChanged(int ms) override;
    // The patrol building's record, then the visit time left.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // A visitor has arrived: the venue may send walkers for a full visit.
    void startVisit();

    int visitTimeLeft() const { return mVisitTimeLeft; }
    void setVisitTimeLeft(int t) { mVisitTimeLeft = t; }
    int visitDuration() const { return mVisitDuration; }

private:
    int mVisitTimeLeft = -1;
    int mVisitDuration = 100000;
};
