#pragma once

#include "board/estdpointer.h"
#include "events/eplayerconquesteventbase.h"

class eInvasionEvent;

// numerator / denominator within 0-1; for a denominator of 0 or less, 1
// when the numerator is positive, else 0.
double armyFraction(double numerator, double denominator);
// An attack on an ally of the event's player: every ally likes the player
// less and message 235 tells the player.
void warnAlliesOfAttack(const eGameEvent& e, const std::shared_ptr<eWorldCity>& target);

// The arrival of an army abroad: the event leaves the lists of armies;
// without a board nothing follows, without a target the army turns home.
// The target, or none.
std::shared_ptr<eWorldCity> arriveAbroad(ePlayerConquestEventBase& e);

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
    // While repeats are left, false; then finished with its invasion (at
    // once without one).
    bool finished() const override;
    // After the army: the invasion's io id (-1 for none). Reading fails
    // when the reference names an event that is not an invasion.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    eInvasionEvent* invasion() const { return mInvasion.get(); }

private:
    eStdPointer<eInvasionEvent> mInvasion;
};
