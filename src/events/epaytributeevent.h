#pragma once

#include <memory>

#include "events/egameevent.h"

class eWorldCity;

// A world city pays its postponed tribute (event type 7); it cannot be
// postponed again.
class ePayTributeEvent : public eGameEvent {
public:
    static constexpr int sType = 7;

    ePayTributeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the world city's io id.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    const std::shared_ptr<eWorldCity>& worldCity() const { return mCity; }
    void setWorldCity(const std::shared_ptr<eWorldCity>& city) { mCity = city; }

private:
    std::shared_ptr<eWorldCity> mCity;
};
