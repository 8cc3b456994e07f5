#pragma once

#include "events/earmyeventbase.h"

// An army comes back into its home city (event type 17).
class eArmyReturnEvent : public eArmyEventBase {
public:
    static constexpr int sType = 17;

    eArmyReturnEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
