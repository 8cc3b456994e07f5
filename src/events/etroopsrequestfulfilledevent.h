#pragma once

#include "events/eplayerconquesteventbase.h"

// The army the player sent on a troops request reaches the requesting
// city and fights (event type 21).
class eTroopsRequestFulfilledEvent : public ePlayerConquestEventBase {
public:
    static constexpr int sType = 21;

    eTroopsRequestFulfilledEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
