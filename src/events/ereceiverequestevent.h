#pragma once

#include <memory>

#include "board/eresourcetype.h"
#include "events/egameevent.h"

class eEventTrigger;
class eWorldCity;

// A world city asks a city of a player for goods or drachmas. Its outcome
// triggers are "early" (never fired), "comply", "too_late" and "refuse".
class eReceiveRequestEvent : public eGameEvent {
public:
    static constexpr int sType = 8;

    eReceiveRequestEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;

    const std::shared_ptr<eEventTrigger>& earlyTrigger() const { return mEarlyTrigger; }
    const std::shared_ptr<eEventTrigger>& complyTrigger() const { return mComplyTrigger; }
    const std::shared_ptr<eEventTrigger>& tooLateTrigger() const { return mTooLateTrigger; }
    const std::shared_ptr<eEventTrigger>& refuseTrigger() const { return mRefuseTrigger; }

    // Sets what is asked, by whom, and the request's state.
    void initialize(int stage, eResourceType resource, int count,
                    const std::shared_ptr<eWorldCity>& city, bool dispatched);

    eResourceType resource() const { return mResource; }
    int count() const { return mCount; }
    const std::shared_ptr<eWorldCity>& city() const { return mCity; }
    eCityId requesterId() const { return mRequesterId; }
    int requestKind() const { return mRequestKind; }
    void setRequestKind(int kind) { mRequestKind = kind; }
    bool dispatched() const { return mDispatched; }
    int stage() const { return mStage; }
    int god() const { return mGod; }

private:
    std::shared_ptr<eEventTrigger> mEarlyTrigger;
    std::shared_ptr<eEventTrigger> mComplyTrigger;
    std::shared_ptr<eEventTrigger> mTooLateTrigger;
    std::shared_ptr<eEventTrigger> mRefuseTrigger;
    eResourceType mResource = eResourceType::drachmas;
    int mMinCount = 8;
    int mMaxCount = 16;
    int mCount = 16;
    std::shared_ptr<eWorldCity> mCity;
    eCityId mRequesterId = -1;
    int mGod = 13;
    int mRequestKind = 2;
    bool mDispatched = false;
    int mStage = 0;
};
