/*
 * Drives a world city's request for goods or drachmas from the first message to the final
 * reaction. The root event draws the city, good and count, joins the player's open requests and
 * offers to send, postpone or refuse. Each answer plans a follow-up that copies the request and
 * carries a stage and a dispatched flag; its trigger reads these to choose between asking again,
 * thanking, complaining or reacting to a refusal. Outcomes fire the root's triggers, not the
 * follow-up's own. The root stays on the list until goods are sent or the request is refused.
 */
#include "events/ereceiverequestevent.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "events/eeventactions.h"
#include "events/eeventtrigger.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"

namespace {
// First code of each block, by request kind and city variant. Added to it are 0-3 for the stage of
// asking, 4 for goods in time, 5 for late goods and 6 for a refusal. Kind 1 from a rival starts at
// 98, so its refusal is 104.
constexpr int sRequestCodes[6][4] = {
        // other, rival, vassal or colony, parent
        {203, 203, 203, 203}, {91, 98, 105, 112},  {63, 70, 77, 84},
        {119, 126, 133, 140}, {147, 154, 161, 168}, {175, 182, 189, 196}};

const eRequestMessages& requestMessages(int kind, int variant) {
    eEventMessages& m = eventMessages;
    switch(kind) {
    case 1: return m.famineRelief[variant];
    case 2: return m.generalRequest[variant];
    case 3: return m.buildingProject[variant];
    case 4: return m.greatFestival[variant];
    case 5: return m.financialWoes[variant];
    default: return m.tributeDue;
    }
}
}

// The result is the column of sRequestCodes and the index into the message tables. The order of
// the tests decides: parent city and colony win over the relationship, which counts only for
// foreign cities.
int requestVariant(const eWorldCity* city) {
    if(!city) return 0;
    if(city->isParentCity()) return 3;
    if(city->isColony()) return 2;
    if(city->type() == eWorldCityType::foreignCity) {
        if(city->relationship() == eWorldCityRelationship::rival) return 1;
        if(city->relationship() == eWorldCityRelationship::vassal) return 2;
    }
    return 0;
}

eReceiveRequestEvent::eReceiveRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCountEventValue(8, 16, 16),
      eCityEventValue(board), eGodEventValue(13) {
    mEarlyTrigger = addNamedTrigger("early");
    mComplyTrigger = addNamedTrigger("comply");
    mTooLateTrigger = addNamedTrigger("too_late");
    mRefuseTrigger = addNamedTrigger("refuse");
}

eReceiveRequestEvent::~eReceiveRequestEvent() {
    eGameBoard* const b = board();
    // The player's list refers to this event by plain pointer, so it must leave the list, but only
    // while the board reports itself alive.
    if(b && b->alive()) b->removeRequestEvent(this);
}

// Fixes the request: one possible good, and a count range of n to n, so the draws in trigger have
// nothing else to pick.
void eReceiveRequestEvent::setRequest(eResourceType r, int n,
                                      const std::shared_ptr<eWorldCity>& c) {
    setResources({r, eResourceType::none, eResourceType::none});
    setResource(r);
    setCountRange(n, n);
    setCount(n);
    setCity(c);
}

// An open request is kept beyond its last repeat, as its follow-ups still need the root. Without a
// player there is no list to wait for.
bool eReceiveRequestEvent::finished() const {
    if(!eGameEvent::finished()) return false;
    eGameBoard* const b = board();
    eBoardPlayer* const p = b ? b->boardPlayer(cityPlayer()) : nullptr;
    if(!p) return true;
    const auto& list = p->receivedRequests();
    return std::find(list.begin(), list.end(), this) == list.end();
}

namespace {
// A follow-up at any depth reacts to goods sent or to a refusal.
bool answered(const eGameEvent& e) {
    for(const auto& sub : e.subEvents()) {
        const auto r = dynamic_cast<const eReceiveRequestEvent*>(sub.get());
        if(r && (r->dispatched() || r->stage() > 3)) return true;
        if(answered(*sub)) return true;
    }
    return false;
}
}

// Rebuilds the lists from the events themselves: a root request that has fired its last repeat and
// has no answer at any depth is still open.
void registerOpenRequests(eGameBoard& board) {
    for(const auto& c : board.cities()) {
        if(!c) continue;
        for(const auto& e : c->rootEvents()) {
            const auto r = dynamic_cast<eReceiveRequestEvent*>(e.get());
            // The base's finished() is called by name because the override looks in the very list
            // being rebuilt here.
            if(!r || r->branch() != 0 || !r->eGameEvent::finished()) continue;
            if(r->dispatched() || r->stage() > 3 || answered(*r)) continue;
            board.addRequestEvent(r);
        }
    }
}

int eReceiveRequestEvent::baseCode() const {
    const int kind = std::clamp(mRequestKind, 0, 5);
    return sRequestCodes[kind][requestVariant(city().get())];
}

// None when the main event is not a request; callers must test it.
eReceiveRequestEvent* eReceiveRequestEvent::rootRequest() {
    return dynamic_cast<eReceiveRequestEvent*>(mainEvent());
}

void eReceiveRequestEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    // Only a request that is not a follow-up draws its values. A follow-up keeps the copied ones,
    // or the player would be asked for something new after postponing.
    if(branch() != static_cast<int>(eGameEventBranch::followUp)) {
        mStage = 0;
        eCityEventValue::choose();
        if(!city()) return;
        eResourceEventValue::choose();
        eCountEventValue::choose();
        b->addRequestEvent(this);
    }
    if(!city()) return;
    const eResourceType r = resource();
    const int n = count();
    const int player = cityPlayer();
    eEventData ed(2, -1, player);
    ed.worldCity = city();
    ed.resourceType = r;
    ed.amount = n;
    ed.time = monthsLeft();
    ed.god = static_cast<eGodType>(god());
    const int base = baseCode();
    const eRequestMessages& messages =
            requestMessages(std::clamp(mRequestKind, 0, 5), requestVariant(city().get()));

    // The goods sent earlier have arrived. The stage is the one at which they were sent: 0 or 1 is
    // in time and gains 10 attitude, 2 or 3 is late and costs 5.
    if(mDispatched) {
        ed.boxKind = 3;
        const bool inTime = mStage <= 1;
        sendEventMessage(b, static_cast<eEvent>(base + (inTime ? 4 : 5)), ed);
        city()->changeAttitude(inTime ? 10 : -5, player);
        if(inTime) fireOutcome(mComplyTrigger, messages.complyReason);
        else fireOutcome(mTooLateTrigger, messages.tooLateReason);
        return;
    }
    // refuse() plans its follow-up with stage 5, which ends up here; asking goes no further than
    // stage 3.
    if(mStage > 3) {
        ed.boxKind = 3;
        sendEventMessage(b, static_cast<eEvent>(base + 6), ed);
        city()->changeAttitude(-15, player);
        fireOutcome(mRefuseTrigger, messages.refuseReason);
        b->removeRequestEvent(mainEvent());
        return;
    }

    const std::vector<eCityId> ids = b->cityIdsOfPlayer(player);
    const eWorldBoard* const world = worldBoard();
    const auto dispatch = [this](eCityId id) {
        return weakEventAction(this, [id](eReceiveRequestEvent& e) { e.dispatchFrom(id); });
    };
    // Drachmas belong to the player, not to a city, so the first city stands in for all.
    if(r == eResourceType::drachmas) {
        if(!ids.empty() && b->playerDrachmas(player) >= n) ed.firstChoice = dispatch(ids.front());
    } else {
        for(const eCityId id : ids) {
            const eBoardCity* const c = b->boardCity(id);
            const int stock = c ? c->resourceCount(r) : 0;
            ed.cityNames[id] = world ? world->cityName(id) : std::string();
            ed.cityCounts[id] = stock;
            // Every city is listed with its stock, but only one that can cover the whole count
            // gets a choice; shares from several cities are not combined.
            if(stock >= n) ed.cityChoices[id] = dispatch(id);
        }
    }
    // Three postponements are possible, from stages 0, 1 and 2; at stage 3 only sending and
    // refusing remain.
    if(mStage < 3) {
        ed.secondChoice = weakEventAction(this, [](eReceiveRequestEvent& e) { e.postpone(); });
    }
    ed.thirdChoice = weakEventAction(this, [](eReceiveRequestEvent& e) { e.refuse(); });
    ed.boxKind = 4;
    sendEventMessage(b, static_cast<eEvent>(base + mStage), ed);
}

int eReceiveRequestEvent::monthsLeft() const {
    return mStage == 0 ? std::max(0, warningMonths()) : 0;
}

void eReceiveRequestEvent::fireOutcome(const std::shared_ptr<eEventTrigger>& trigger,
                                       const eMessagePair& reason) {
    eGameBoard* const b = board();
    eReceiveRequestEvent* const root = rootRequest();
    if(!b || !root) return;
    std::string text = reason.text;
    replaceAll(text, "[amount]", std::to_string(count()));
    replaceAll(text, "[item]", eResourceType::namePlural(resource()));
    // Every request creates its own four triggers, so the one passed in is matched by identity
    // against this event's and swapped for the root's counterpart.
    const std::shared_ptr<eEventTrigger>* rootTrigger = &root->mComplyTrigger;
    if(trigger == mTooLateTrigger) rootTrigger = &root->mTooLateTrigger;
    else if(trigger == mRefuseTrigger) rootTrigger = &root->mRefuseTrigger;
    else if(trigger == mEarlyTrigger) rootTrigger = &root->mEarlyTrigger;
    (*rootTrigger)->fire(root, b->date(), text);
}

// The root is tested before anything is taken, so goods do not leave the city without a follow-up
// to report them.
void eReceiveRequestEvent::dispatchFrom(eCityId cityId) {
    eGameBoard* const b = board();
    eBoardCity* const c = b ? b->boardCity(cityId) : nullptr;
    if(!c || !rootRequest()) return;
    c->takeResource(resource(), count());
    followUp();
}

void eReceiveRequestEvent::followUp() {
    eGameBoard* const b = board();
    if(!b) return;
    // A postponed request still waiting must not come back.
    for(const auto& e : subEvents()) e->setRepeats(0);
    b->removeRequestEvent(mainEvent());
    // The stage is passed on unchanged, so the arrival 93 days later can still tell whether the
    // goods were sent in time.
    planFollowUp(93, mStage, true);
}

void eReceiveRequestEvent::postpone() {
    eReceiveRequestEvent* const root = rootRequest();
    if(!board() || !root) return;
    // The root may be this request itself.
    const int stage = mStage + 1;
    root->mStage = stage;
    // 31 days per month allotted, today when none is.
    const int64_t days = std::min<int64_t>(31LL * warningMonths(), INT_MAX);
    // Uses the saved stage, since adding 1 to mStage again would count twice when the root is this
    // request. With 6 warning months the next message comes after 186 days; the 64-bit product is
    // capped before it is narrowed to int.
    planFollowUp(static_cast<int>(days), stage, false);
}

// The request leaves the open list at once, while the city's reaction follows 31 days later.
void eReceiveRequestEvent::refuse() {
    eGameBoard* const b = board();
    eReceiveRequestEvent* const root = rootRequest();
    if(!b || !root) return;
    b->removeRequestEvent(root);
    planFollowUp(31, 5, false);
}

void eReceiveRequestEvent::planFollowUp(int days, int stage, bool dispatched) {
    eGameBoard* const b = board();
    const auto e = std::dynamic_pointer_cast<eReceiveRequestEvent>(
            createGameEvent(cityId(), sType, static_cast<int>(eGameEventBranch::followUp), b));
    if(!e) return;
    e->copyRequestFrom(*this, stage, dispatched);
    e->setDateAndRepeats(eventDateIn(b, days), 0, 1);
    // The follow-up hangs under the request that planned it, not under the root, so repeated
    // postponements form a chain. That is why answered() searches at every depth.
    addSubEvent(e);
}

// Everything that trigger would otherwise draw must be copied here, because follow-ups skip the
// draws. The warning months go along so that the next postponement lasts as long.
void eReceiveRequestEvent::copyRequestFrom(const eReceiveRequestEvent& other, int stage,
                                           bool dispatched) {
    setWarningMonths(other.warningMonths());
    setResource(other.resource());
    setCount(other.count());
    mRequestKind = other.mRequestKind;
    setGod(other.god());
    setCity(other.city());
    mDispatched = dispatched;
    mStage = stage;
}

std::string eReceiveRequestEvent::longName() const {
    std::string text = languageText("receive_request_long_name");
    replaceCountPlaceholder("%1", text);
    replaceResourcesPlaceholder("%2", text);
    return text;
}

void eReceiveRequestEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eResourceEventValue::write(dst);
    eCountEventValue::write(dst);
    eCityEventValue::write(dst);
    dst.writeInt(god());
    dst.writeInt(mRequestKind);
    dst.writeBool(mDispatched);
    dst.writeInt(mStage);
}

// Reads in the order of write. Kind and stage are range-checked because they select message codes,
// and the count and good are checked once all fields are in.
void eReceiveRequestEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eResourceEventValue::read(src);
    eCountEventValue::read(src);
    eCityEventValue::read(src, board());
    int g = 13;
    readEventInt(src, g, 0, 13, "request god");
    setGod(g);
    readEventInt(src, mRequestKind, 0, 5, "request kind");
    src.readBool(mDispatched);
    readEventInt(src, mStage, 0, 5, "request stage");
    checkEventCounts(src, *this, "request");
    checkEventResource(src, resource(), true, "request resource");
}
