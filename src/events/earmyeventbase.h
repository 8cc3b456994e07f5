#pragma once

#include "events/egameevent.h"

// Base of the events that carry forces abroad and back; registered with
// the board while it exists.
class eArmyEventBase : public eGameEvent {
public:
    eArmyEventBase(eCityId cityId, int type, int branch, eGameBoard* board);
    ~eArmyEventBase() override;
};
