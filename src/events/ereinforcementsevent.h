#pragma once

#include "events/earmyeventbase.h"

// Soldiers a player sent to another of their cities on the board arrive
// there (event type 40).
class eReinforcementsEvent : public eArmyEventBase {
public:
    static constexpr int sType = 40;

    eReinforcementsEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
