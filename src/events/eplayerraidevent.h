#pragma once

#include "events/eplayerconquesteventbase.h"

// A player's army marches against a world city to carry off goods (event
// type 15).
class ePlayerRaidEvent : public ePlayerConquestEventBase {
public:
    static constexpr int sType = 15;

    ePlayerRaidEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
