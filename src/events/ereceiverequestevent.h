#pragma once

#include <memory>

#include "board/eevent.h"
#include "board/eresourcetype.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"

class eEventTrigger;
class eWorldCity;
struct eMessagePair;

// What a world city asks for.
enum class eRequestKind {
    tributeDue = 0,
    famineRelief = 1,
    generalRequest = 2,
    buildingProject = 3,
    greatFestival = 4,
    financialWoes = 5
};

// A world city asks a city of a player for goods or drachmas (event type
// 8). While open it shows up to four messages, each offering to dispatch
// the goods, postpone (the first three) or refuse; the city reacts later.
// Its outcome triggers are "early" (never fired), "comply", "too_late"
// and "refuse"; they fire on the root request of a chain of follow-ups.
class eReceiveRequestEvent : public eGameEvent,
                             public eResourceEventValue,
                             public eCountEventValue,
                             public eCityEventValue,
                             public eGodEventValue {
public:
    static constexpr int sType = 8;

    eReceiveRequestEvent(eCityId cityId, int branch, eGameBoard* board);
    // Also leaves its player's request list.
    ~eReceiveRequestEvent() override;

    // A new request (not a follow-up) draws its city, resource and count
    // and joins its player's request list; then the open request, the
    // reaction to goods sent or the reaction to a refusal is shown.
    void trigger() override;
    std::string longName() const override;
    // An open request (in its player's request list) has not finished:
    // its messages' buttons and its follow-ups live on until it is
    // answered.
    bool finished() const override;
    // After the base: the resource, count and city values, int32 god,
    // int32 request kind, a byte dispatched and int32 stage. Reading fails
    // for a god outside 0-13, a kind outside 0-5, a stage outside 0-5, a
    // count outside 0-1,000,000 or a chosen resource that is not one
    // good, the food mask or drachmas.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    const std::shared_ptr<eEventTrigger>& earlyTrigger() const { return mEarlyTrigger; }
    const std::shared_ptr<eEventTrigger>& complyTrigger() const { return mComplyTrigger; }
    const std::shared_ptr<eEventTrigger>& tooLateTrigger() const { return mTooLateTrigger; }
    const std::shared_ptr<eEventTrigger>& refuseTrigger() const { return mRefuseTrigger; }

    // A request of exactly these goods from the city: the only choices
    // are the resource, the count and the city, so the draw when the
    // request fires keeps them.
    void setRequest(eResourceType resource, int count, const std::shared_ptr<eWorldCity>& city);

    int requestKind() const { return mRequestKind; }
    void setRequestKind(int kind) { mRequestKind = kind; }
    bool dispatched() const { return mDispatched; }
    void setDispatched(bool d) { mDispatched = d; }
    // 0-3 open, one more per postponement; 4 and above refused.
    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    // The months left of the time allotted when the message of the current
    // stage shows: all of them at the announcement; none later, since each
    // postponement waits the whole time allotted (31 days a month).
    int monthsLeft() const;

    // The base message code of the request's kind and of the requesting
    // city's variant; the stages add 0-3, complied in time 4, too late 5,
    // refused 6.
    int baseCode() const;

    // The goods are taken from the board city and the request counts as
    // sent. Nothing when the event's board, the city or the root request
    // is gone.
    void dispatchFrom(eCityId cityId);
    // The request counts as sent without taking any goods: its pending
    // follow-ups are dropped, it leaves the request list and the reaction
    // comes 93 days later.
    void followUp();
    // The request comes back one stage higher after the time allotted.
    void postpone();
    // The refusal reaction comes 31 days later.
    void refuse();

private:
    // Takes the other request's time allotted, goods, kind, god and city
    // and the given state.
    void copyRequestFrom(const eReceiveRequestEvent& other, int stage, bool dispatched);
    // Fires the root request's trigger named like the given one, with
    // the reason phrase as the name of the events it makes.
    void fireOutcome(const std::shared_ptr<eEventTrigger>& trigger, const eMessagePair& reason);
    // The root request of the chain, when it still exists.
    eReceiveRequestEvent* rootRequest();
    // Makes a follow-up request dated days from today with the state.
    void planFollowUp(int days, int stage, bool dispatched);

    std::shared_ptr<eEventTrigger> mEarlyTrigger;
    std::shared_ptr<eEventTrigger> mComplyTrigger;
    std::shared_ptr<eEventTrigger> mTooLateTrigger;
    std::shared_ptr<eEventTrigger> mRefuseTrigger;
    int mRequestKind = 2;
    bool mDispatched = false;
    int mStage = 0;
};

// After loading: every root request of the board's cities that has
// fired (no occurrence left) and was neither sent nor refused, at any
// depth of its follow-ups, joins its player's request list again, in the
// order of the cities and their root events.
void registerOpenRequests(eGameBoard& board);

// The variant of a requesting city: 0 other, 1 rival, 2 vassal or colony,
// 3 parent city; the index of the request message sets.
int requestVariant(const eWorldCity* city);
