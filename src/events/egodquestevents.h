#pragma once

#include <memory>

#include "events/egameevent.h"

class eEventTrigger;

// Base of a god's quest and of its fulfilment.
class eGodQuestEventBase : public eGameEvent {
public:
    eGodQuestEventBase(eCityId cityId, int type, int branch, eGameBoard* board);
};

// A god sets the player a quest for a hero (event type 12); its fulfilled
// trigger fires when the quest is done.
class eGodQuestEvent : public eGodQuestEventBase {
public:
    static constexpr int sType = 12;

    eGodQuestEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;

    const std::shared_ptr<eEventTrigger>& fulfilledTrigger() const { return mFulfilledTrigger; }

private:
    std::shared_ptr<eEventTrigger> mFulfilledTrigger;
};

// A hero has done a god's quest (event type 13).
class eGodQuestFulfilledEvent : public eGodQuestEventBase {
public:
    static constexpr int sType = 13;

    eGodQuestFulfilledEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
