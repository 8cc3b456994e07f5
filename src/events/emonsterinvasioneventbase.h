#pragma once

#include <memory>
#include <vector>

#include "events/egameevent.h"

class eEventTrigger;

// Base of the events that bring a monster into a city: it keeps the types
// of its monsters that heroes have killed and the trigger that fires on
// each kill.
class eMonsterInvasionEventBase : public eGameEvent {
public:
    eMonsterInvasionEventBase(eCityId cityId, int type, int branch, eGameBoard* board);

    const std::shared_ptr<eEventTrigger>& killedTrigger() const { return mKilledTrigger; }
    const std::vector<int>& killedMonsters() const { return mKilledMonsters; }
    // Records a killed monster of this event.
    void addKilledMonster(int monsterType) { mKilledMonsters.push_back(monsterType); }

private:
    std::shared_ptr<eEventTrigger> mKilledTrigger;
    std::vector<int> mKilledMonsters;
};
