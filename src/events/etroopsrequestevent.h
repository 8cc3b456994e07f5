#pragma once

#include <memory>

#include "events/eeventvalues.h"
#include "events/egameevent.h"

class eEventTrigger;

// A friendly world city asks the player for soldiers (event type 20). Of
// its outcome triggers only "comply" and "lost_battle" ever fire.
class eTroopsRequestEvent : public eGameEvent,
                            public eCityEventValue,
                            public eMonsterEventValue,
                            public eAttackingCityEventValue {
public:
    static constexpr int sType = 20;

    eTroopsRequestEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;

    const std::shared_ptr<eEventTrigger>& earlyTrigger() const { return mEarlyTrigger; }
    const std::shared_ptr<eEventTrigger>& complyTrigger() const { return mComplyTrigger; }
    const std::shared_ptr<eEventTrigger>& tooLateTrigger() const { return mTooLateTrigger; }
    const std::shared_ptr<eEventTrigger>& refuseTrigger() const { return mRefuseTrigger; }
    const std::shared_ptr<eEventTrigger>& lostBattleTrigger() const { return mLostBattleTrigger; }

private:
    std::shared_ptr<eEventTrigger> mEarlyTrigger;
    std::shared_ptr<eEventTrigger> mComplyTrigger;
    std::shared_ptr<eEventTrigger> mTooLateTrigger;
    std::shared_ptr<eEventTrigger> mRefuseTrigger;
    std::shared_ptr<eEventTrigger> mLostBattleTrigger;
};
