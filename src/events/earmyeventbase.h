#pragma once

#include <memory>

#include "events/eenlistedforces.h"
#include "events/egameevent.h"

class eWorldCity;

// Base of the events that carry forces abroad and back; registered with
// the board while it exists and until it triggers.
class eArmyEventBase : public eGameEvent {
public:
    eArmyEventBase(eCityId cityId, int type, int branch, eGameBoard* board);
    ~eArmyEventBase() override;

    // Takes the event off the board's list of army events.
    void unregister();

    // The army and the world city it marches against (or comes back from).
    virtual void setForcesAndCity(const eDate& date, const eEnlistedForces& forces,
                                  const std::shared_ptr<eWorldCity>& city);
    void setWorldCity(const std::shared_ptr<eWorldCity>& city) { mCity = city; }
    // Sends the army home: one return event per owner of a share of the
    // forces (ascending owner id), for that owner's city, dated the days
    // after today with one repeat, added as sub-events. Nothing without a
    // board.
    void planReturn(int days);

    // After the base: the forces, then the world city's io id (-1 none).
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    const eEnlistedForces& forces() const { return mForces; }
    eEnlistedForces& forces() { return mForces; }
    const std::shared_ptr<eWorldCity>& worldCity() const { return mCity; }

private:
    eEnlistedForces mForces;
    std::shared_ptr<eWorldCity> mCity;
};
