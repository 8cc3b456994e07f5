#pragma once

#include <memory>

#include "events/egameevent.h"

class eEventTrigger;

// Base of a god's quest and of its fulfilment: the god, which of its two
// quests and the hero the quest needs.
class eGodQuestEventBase : public eGameEvent {
public:
    eGodQuestEventBase(eCityId cityId, int type, int branch, eGameBoard* board);

    // The player sends the hero: nothing until the city's hall of the hero
    // has him (stage 2); then he leaves, the quest leaves the open list
    // and the fulfilment follows 150 days later.
    void fulfil();

    // After the base: god, quest, hero. A god outside 0-13, a quest other
    // than 0 and 1 or a hero outside 0-7 fails the read.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    int god() const { return mGod; }
    void setGod(int g) { mGod = g; }
    int quest() const { return mQuest; }
    void setQuest(int q) { mQuest = q; }
    int hero() const { return mHero; }
    void setHero(int h) { mHero = h; }

private:
    int mGod = 13;
    int mQuest = 0;
    int mHero;
};

// A god sets the player a quest for a hero (event type 12); its fulfilled
// trigger fires when the quest is done. The quest stays in its city's list
// until then.
class eGodQuestEvent : public eGodQuestEventBase {
public:
    static constexpr int sType = 12;

    eGodQuestEvent(eCityId cityId, int branch, eGameBoard* board);
    // Takes the quest off its player's open quests.
    ~eGodQuestEvent() override;

    void trigger() override;
    std::string longName() const override;
    bool finished() const override { return mFulfilled; }
    // After the base's fields: fulfilled as a byte.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // Fires the fulfilled trigger named by the god's fulfilled phrase (the
    // hero's name in it) and marks the quest fulfilled.
    void setFulfilled();
    bool fulfilled() const { return mFulfilled; }

    const std::shared_ptr<eEventTrigger>& fulfilledTrigger() const { return mFulfilledTrigger; }

private:
    std::shared_ptr<eEventTrigger> mFulfilledTrigger;
    bool mFulfilled = false;
};

// A hero has done a god's quest (event type 13): the reward, the hero's
// return and the quest's end.
class eGodQuestFulfilledEvent : public eGodQuestEventBase {
public:
    static constexpr int sType = 13;

    eGodQuestFulfilledEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
