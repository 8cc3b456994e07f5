#pragma once

#include <functional>
#include <memory>

#include "events/eeventvalues.h"
#include "events/egameevent.h"

class eEnlistedForces;
class eEventData;
class eEventTrigger;
class eWorldCity;
struct eTroopsRequestMessages;

// A friendly world city asks the player for soldiers (event type 20): kind
// 0 it is under attack, 1 it wants to attack a rival, 2 a monster
// terrorises it. The request shows three times (first request, two
// reminders); sending troops, postponing and refusing make follow-ups of
// the request. Of its outcome triggers only "comply" and "lost_battle"
// ever fire, on the main event of the chain.
class eTroopsRequestEvent : public eGameEvent,
                            public eCityEventValue,
                            public eMonsterEventValue,
                            public eAttackingCityEventValue {
public:
    static constexpr int sType = 20;

    eTroopsRequestEvent(eCityId cityId, int branch, eGameBoard* board);
    // Also leaves its player's open troops requests.
    ~eTroopsRequestEvent() override;

    void trigger() override;
    std::string longName() const override;
    // An open request (in its player's list) has not finished: it stays
    // among the city's events while it can still be answered.
    bool finished() const override;
    // After the base: the city value, int32 monster, the attacking city's
    // io id, int32 kind, int32 effect, a byte resolving and int32 stage.
    // Reading fails for a kind or effect outside 0-2, a stage other than
    // 0-2 or 5 and a monster outside 0-16.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    const std::shared_ptr<eEventTrigger>& earlyTrigger() const { return mEarlyTrigger; }
    const std::shared_ptr<eEventTrigger>& complyTrigger() const { return mComplyTrigger; }
    const std::shared_ptr<eEventTrigger>& tooLateTrigger() const { return mTooLateTrigger; }
    const std::shared_ptr<eEventTrigger>& refuseTrigger() const { return mRefuseTrigger; }
    const std::shared_ptr<eEventTrigger>& lostBattleTrigger() const { return mLostBattleTrigger; }

    int kind() const { return mKind; }
    void setKind(int k) { mKind = k; }
    // What the lost side suffers: 0 nothing, 1 it vanishes from the map, 2
    // it changes hands.
    int effect() const { return mEffect; }
    void setEffect(int e) { mEffect = e; }
    bool resolving() const { return mResolving; }
    void setResolving(bool r) { mResolving = r; }
    // 0 first request, 1 and 2 reminders, 5 the outcome of a refusal.
    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }

    // Whether the city may ask for troops of this kind (the city value's
    // predicate).
    bool acceptsCity(const eWorldCity& city) const;
    // 0 other, 1 vassal, 2 colony, 3 parent city.
    static int cityClass(const eWorldCity* city);

    // Offers the player's forces; once chosen they leave for the
    // requesting city, the request leaves the open list and its pending
    // follow-ups give way to the army's event, 93 days on. done runs after
    // the forces leave. Nothing once the request is no longer open.
    void dispatch(const std::function<void()>& done = {});
    // The message's choices: the request comes back one stage higher, or
    // the refusal's outcome comes 31 days on. Each message answers once;
    // nothing once the request is no longer open.
    void postpone();
    void refuse();

    // Takes the other request's kind, effect, cities, monster and time
    // allotted, with the given stage and resolving flag.
    void copyFrom(const eTroopsRequestEvent& other, int stage, bool resolving);
    // The two outcomes, applied to this request.
    void applyComplied();
    void applyLost();

    // Whether the main event of the chain is in its player's open list.
    bool isOpen();

private:
    // The record of the messages to the player owning the event's city.
    eEventData record();
    const eTroopsRequestMessages& messageGroup() const;
    // Fires the main event's trigger named like the given one with the
    // reason as the name of what it makes.
    void fireOutcome(bool complied, const std::string& reason);
    // A follow-up request copied from this one, dated days on.
    void planFollowUp(int days, int stage, bool resolving);
    // The forces chosen for the request leave for the requesting city.
    void sendForces(const eEnlistedForces& forces);

    std::shared_ptr<eEventTrigger> mEarlyTrigger;
    std::shared_ptr<eEventTrigger> mComplyTrigger;
    std::shared_ptr<eEventTrigger> mTooLateTrigger;
    std::shared_ptr<eEventTrigger> mRefuseTrigger;
    std::shared_ptr<eEventTrigger> mLostBattleTrigger;
    int mKind = 0;
    int mEffect = 0;
    bool mResolving = false;
    int mStage = 0;
    // The shown message was answered (not saved: messages are not).
    bool mAnswered = false;
};

// After loading: every root troops request that has shown (no occurrence
// left, a requesting city chosen), is no outcome itself and has neither
// been sent nor refused at any depth of its follow-ups joins its player's
// open list again, in the order of the cities and their root events.
void registerOpenTroopsRequests(eGameBoard& board);
