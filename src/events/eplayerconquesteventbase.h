#pragma once

#include "events/earmyeventbase.h"

// Base of a player's conquests, raids and fulfilled troop requests: the
// event stays in the list of armies abroad of the player owning its city
// from construction until it triggers or is destroyed.
class ePlayerConquestEventBase : public eArmyEventBase {
public:
    ePlayerConquestEventBase(eCityId cityId, int type, int branch, eGameBoard* board);
    ~ePlayerConquestEventBase() override;

    // Leaves the board's army events and the player's list.
    void unregister();
};
