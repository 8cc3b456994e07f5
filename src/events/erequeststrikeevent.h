#pragma once

#include <memory>

#include "events/egameevent.h"

class eWorldCity;

// The player asks an ally to strike a rival (event type 25). The strike
// force is two thirds of the ally's army: against a city of this board it
// comes as an invasion on the player's behalf 100 days on, otherwise a
// follow-up decides the strike on the world map then.
class eRequestStrikeEvent : public eGameEvent {
public:
    static constexpr int sType = 25;

    eRequestStrikeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the ally's and the target's io ids and a byte
    // resolving.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    bool resolving() const { return mResolving; }
    void setResolving(bool r) { mResolving = r; }
    const std::shared_ptr<eWorldCity>& ally() const { return mAlly; }
    void setAlly(const std::shared_ptr<eWorldCity>& c) { mAlly = c; }
    const std::shared_ptr<eWorldCity>& target() const { return mTarget; }
    void setTarget(const std::shared_ptr<eWorldCity>& c) { mTarget = c; }

private:
    bool mResolving = false;
    std::shared_ptr<eWorldCity> mAlly;
    std::shared_ptr<eWorldCity> mTarget;
};
