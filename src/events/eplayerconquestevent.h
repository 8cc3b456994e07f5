#pragma once

#include "board/estdpointer.h"
#include "events/eplayerconquesteventbase.h"

// A player's army marches against a world city to take it (event type
// 14); against a city of the same board it brings an invasion there.
class ePlayerConquestEvent : public ePlayerConquestEventBase {
public:
    static constexpr int sType = 14;

    ePlayerConquestEvent(eCityId cityId, int branch, eGameBoard* board);

    void setForcesAndCity(const eDate& date, const eEnlistedForces& forces,
                          const std::shared_ptr<eWorldCity>& city) override;
    void trigger() override;
    std::string longName() const override;

    eGameEvent* invasion() const { return mInvasion.get(); }

private:
    eStdPointer<eGameEvent> mInvasion;
};
