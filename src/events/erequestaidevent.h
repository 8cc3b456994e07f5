#pragma once

#include <memory>

#include "board/edate.h"
#include "events/egameevent.h"

class eWorldCity;

// A request for military aid from a world city (event type 24): the aid
// arrives at the entry point and later leaves again.
class eRequestAidEvent : public eGameEvent {
public:
    static constexpr int sType = 24;

    eRequestAidEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;

    const eDate& arrivedOn() const { return mArrivedOn; }
    bool present() const { return mPresent; }
    const std::shared_ptr<eWorldCity>& aidingCity() const { return mCity; }
    void setAidingCity(const std::shared_ptr<eWorldCity>& city) { mCity = city; }

private:
    eDate mArrivedOn;
    bool mPresent = false;
    std::shared_ptr<eWorldCity> mCity;
};
