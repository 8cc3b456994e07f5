#pragma once

#include <memory>

#include "board/edate.h"
#include "events/egameevent.h"

class eTile;
class eWorldCity;

// A request for military aid from a world city (event type 24): a third of
// the aiding city's army arrives at the entry point as its own banners and
// stays while the city is invaded or an invasion is planned (at most 600
// days then); a follow-up 150 days after the arrival checks whether it
// leaves.
class eRequestAidEvent : public eGameEvent {
public:
    static constexpr int sType = 24;

    eRequestAidEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the aiding city's io id, arrived on as three int32
    // and a byte present.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    const eDate& arrivedOn() const { return mArrivedOn; }
    bool present() const { return mPresent; }
    const std::shared_ptr<eWorldCity>& aidingCity() const { return mCity; }
    void setAidingCity(const std::shared_ptr<eWorldCity>& city) { mCity = city; }

private:
    void arrive(eTile* entry);
    void check();

    eDate mArrivedOn;
    bool mPresent = false;
    std::shared_ptr<eWorldCity> mCity;
};
