#pragma once

#include "events/egameevent.h"

// The player asks an ally to strike a rival (event type 25).
class eRequestStrikeEvent : public eGameEvent {
public:
    static constexpr int sType = 25;

    eRequestStrikeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
