#pragma once

#include <memory>

#include "events/eplayerconquesteventbase.h"

class eWorldCity;

// The army the player sent on a troops request reaches the requesting
// city (the event's world city) and fights its enemy (event type 21).
class eTroopsRequestFulfilledEvent : public ePlayerConquestEventBase {
public:
    static constexpr int sType = 21;

    eTroopsRequestFulfilledEvent(eCityId cityId, int branch, eGameBoard* board);

    // With a the requesting city's army strength, b the enemy's (0 without
    // an enemy, as for a monster) and c the forces': both the forces and
    // the city lose by f = b / 2 / (a + c) (at most 1), the request
    // complies when b < a + c and is lost otherwise, and the army goes
    // home.
    void trigger() override;
    std::string longName() const override;
    // After the army event's part: the enemy's io id. A stream of format
    // version below 3 holds none: the enemy is the event's world city.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    const std::shared_ptr<eWorldCity>& attackingCity() const { return mAttackingCity; }
    void setAttackingCity(const std::shared_ptr<eWorldCity>& c) { mAttackingCity = c; }

private:
    std::shared_ptr<eWorldCity> mAttackingCity;
};
