#pragma once

#include "buildings/services/epatrolbuilding.h"

// A venue whose walkers leave only while a visit from a culture source is
// in effect: each visit lasts visitDuration milliseconds.
class ePatrolTarget : public ePatrolBuilding {
public:
    ePatrolTarget(eGameBoard* board, const eCharacterGenerator& charGen,
                  const eActionGenerator& actGen, eBuildingType type,
                  int width, int height, int maxEmployees, eCityId cityId);

    // A visitor has arrived: the venue may send walkers for a full visit.
    void startVisit();

    int visitTimeLeft() const { return mVisitTimeLeft; }
    void setVisitTimeLeft(int t) { mVisitTimeLeft = t; }
    int visitDuration() const { return mVisitDuration; }

private:
    int mVisitTimeLeft = -1;
    int mVisitDuration = 100000;
};
