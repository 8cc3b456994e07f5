#pragma once

#include "events/earmyeventbase.h"

// An army comes back into its home city (event type 17).
class eArmyReturnEvent : public eArmyEventBase {
public:
    static constexpr int sType = 17;

    eArmyReturnEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: a return made as a sub-event (one owner's share of an
    // army) is read for its parent's city, so once the references are
    // resolved it takes its owner's city from its forces again.
    void read(eReadStream& src) override;
};
