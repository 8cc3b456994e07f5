/*
 * Carries a request for soldiers from its first message to its outcome. trigger() shows a message
 * with its choices or, with mResolving set, applies the outcome. Postponing and refusing copy the
 * request into a dated follow-up below this event; sending troops puts the army's event there,
 * which later calls applyComplied() or applyLost() on the main event. The whole chain shares one
 * entry in the player's open list, the main event, added at stage 0. Each answer checks isOpen()
 * first, so sending or refusing from one message closes the request for the others.
 */
#include "events/etroopsrequestevent.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eenlistedforces.h"
#include "events/eeventactions.h"
#include "events/eeventtrigger.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"

namespace {
// The first-request codes by kind and city class (other, vassal, colony,
// parent city); the reminders follow, and for kinds 0 and 2 the lost
// outcome three codes on.
constexpr int sTroopsRequestCodes[3][4] = {
        {254, 242, 246, 250}, {276, 280, 276, 276}, {271, 259, 263, 267}};

bool troopsIsForeign(const eWorldCity& c, eWorldCityRelationship r) {
    return c.type() == eWorldCityType::foreignCity && c.relationship() == r;
}

eBoardPlayer* troopsOwnerOf(eGameBoard* board, const eGameEvent& e) {
    return board ? board->boardPlayer(playerOfCity(board, e.cityId())) : nullptr;
}

// Puts the request last in the open list of the player owning its city
// (once) and tells the list's viewers.
void addOpenTroopsRequest(eGameBoard* board, eGameEvent* e) {
    eBoardPlayer* const p = e ? troopsOwnerOf(board, *e) : nullptr;
    if(!p) return;
    auto& list = p->troopsRequests();
    if(std::find(list.begin(), list.end(), e) == list.end()) list.push_back(e);
    if(const auto& changed = board->requestsChanged()) changed();
}

// Stores the team for the owner of the city; a city without an owner has
// no team to change.
void troopsSetOwnerTeam(const eGameEvent& e, const eWorldCity& c, int team) {
    eWorldBoard* const world = e.worldBoard();
    const int player = world ? world->cityPlayer(c.cityId()) : -1;
    if(player >= 0) world->setPlayerTeam(player, team);
}
}

eTroopsRequestEvent::eTroopsRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {
    mEarlyTrigger = addNamedTrigger("early");
    mComplyTrigger = addNamedTrigger("comply");
    mTooLateTrigger = addNamedTrigger("too_late");
    mRefuseTrigger = addNamedTrigger("refuse");
    mLostBattleTrigger = addNamedTrigger("lost_battle");
    // The predicate reads mKind when it is asked, so a later setKind() changes which cities pass.
    setCityPredicate([this](eWorldCity& c) { return acceptsCity(c); });
}

eTroopsRequestEvent::~eTroopsRequestEvent() {
    // The open list holds plain pointers, so a request has to leave it before it is destroyed. A
    // board that is no longer alive is left untouched.
    eGameBoard* const b = board();
    if(b && b->alive()) b->removeTroopsRequest(this);
}

bool eTroopsRequestEvent::acceptsCity(const eWorldCity& c) const {
    const bool friendly = troopsIsForeign(c, eWorldCityRelationship::vassal) ||
                          troopsIsForeign(c, eWorldCityRelationship::ally);
    // Kinds 0 and 2 also accept a colony or a parent city; kind 1 needs a foreign vassal or ally.
    switch(mKind) {
    case 0:
    case 2: return c.isParentCity() || c.isColony() || friendly;
    case 1: return friendly;
    default: return false;
    }
}

int eTroopsRequestEvent::cityClass(const eWorldCity* c) {
    // An ally has no class of its own and falls to 0, like a null city. The result indexes the
    // columns of sTroopsRequestCodes and the message groups, so a new class needs an entry in
    // both.
    if(!c) return 0;
    if(troopsIsForeign(*c, eWorldCityRelationship::vassal)) return 1;
    if(c->isColony()) return 2;
    if(c->isParentCity()) return 3;
    return 0;
}

bool eTroopsRequestEvent::finished() const {
    if(!eGameEvent::finished()) return false;
    eBoardPlayer* const p = troopsOwnerOf(board(), *this);
    if(!p) return true;
    // The list holds main events, so this search can hold back the main event of a chain; a
    // follow-up goes by the base's answer.
    const auto& list = p->troopsRequests();
    return std::find(list.begin(), list.end(), this) == list.end();
}

bool eTroopsRequestEvent::isOpen() {
    // Looks for the main event, not this one: a reminder is never listed itself, yet it can be
    // answered as long as its chain is open.
    eGameEvent* const main = mainEvent();
    eBoardPlayer* const p = main ? troopsOwnerOf(board(), *main) : nullptr;
    if(!p) return false;
    const auto& list = p->troopsRequests();
    return std::find(list.begin(), list.end(), main) != list.end();
}

eEventData eTroopsRequestEvent::record() {
    eEventData ed(2, -1, cityPlayer());
    ed.worldCity = city();
    ed.rivalCity = attackingCity();
    ed.time = warningMonths();
    if(mKind == 2) ed.monster = static_cast<eMonsterType>(monster());
    return ed;
}

const eTroopsRequestMessages& eTroopsRequestEvent::messageGroup() const {
    // Kind 1 has just two groups, vassal and everything else, while the other kinds have one for
    // each city class.
    const int c = cityClass(city().get());
    switch(mKind) {
    case 1: return eventMessages.attacksRival[c == 1 ? 1 : 0];
    case 2: return eventMessages.terrorized[c];
    default: return eventMessages.underAttack[c];
    }
}

void eTroopsRequestEvent::trigger() {
    eGameBoard* const b = board();
    // The city has to be chosen before anything reads city(): the class, the message and the
    // outcome all depend on it.
    eCityEventValue::choose();
    if(!city() || !b) return;
    if(mResolving) {
        // refuse() plans its follow-up with stage 5, which leads to applyLost(); a resolving
        // request of stage 0-2 counts as complied.
        if(mStage <= 2) applyComplied();
        else applyLost();
        return;
    }
    eEventData ed = record();
    ed.boxKind = 6;
    ed.firstChoice = weakEventAction(this, [](eTroopsRequestEvent& e) { e.dispatch(); });
    // The message can outlive the event, so the choice holds a weak reference and does nothing
    // once the event is gone.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    ed.deferredFirstChoice = [self, this](const std::function<void()>& done) {
        if(self.lock()) dispatch(done);
    };
    // The second reminder (stage 2) is the last message, so it offers no postponing.
    if(mStage < 2) {
        ed.secondChoice = weakEventAction(this, [](eTroopsRequestEvent& e) { e.postpone(); });
    }
    ed.thirdChoice = weakEventAction(this, [](eTroopsRequestEvent& e) { e.refuse(); });
    // Listed before the message goes out, because every choice does nothing unless isOpen() finds
    // the main event. Reminders rely on the entry made here at stage 0.
    if(mStage == 0) addOpenTroopsRequest(b, mainEvent());
    // Keeps the table index in range, and keeps a stage above 2 from reaching codes that belong to
    // other messages.
    if(mKind < 0 || mKind > 2 || mStage < 0 || mStage > 2) return;
    // The stage counts on from the first code: kind 2 from a vassal at stage 1 gives 259 + 1 =
    // 260.
    const int code = sTroopsRequestCodes[mKind][cityClass(city().get())] + mStage;
    sendEventMessage(b, static_cast<eEvent>(code), ed);
}

void eTroopsRequestEvent::fireOutcome(bool complied, const std::string& reason) {
    eGameBoard* const b = board();
    // The outcome may be applied to a follow-up deep in the chain, but the triggers that fire are
    // those of the main event.
    auto* const main = dynamic_cast<eTroopsRequestEvent*>(mainEvent());
    if(!b || !main) return;
    const auto& t = complied ? main->mComplyTrigger : main->mLostBattleTrigger;
    t->fire(main, b->date(), reason);
}

void eTroopsRequestEvent::applyComplied() {
    eGameBoard* const b = board();
    const auto c = city();
    if(!b || !c) return;
    eEventData ed = record();
    const auto& a = attackingCity();
    // The complied code follows the block of its kind: 254-257 for kind 0 and then 258, 271-274
    // for kind 2 and then 275. Kind 1 has no lost code, so 279 and 283 come straight after its
    // second reminders, 278 and 282.
    int code = 258;
    if(mKind == 1) {
        code = cityClass(c.get()) == 1 ? 283 : 279;
        // In kind 1 the requester is the attacker, so the effect falls on the other city. In the
        // other kinds a success changes neither city's standing.
        if(a && mEffect == 1) {
            a->setVisible(false);
        } else if(a && mEffect == 2) {
            a->setRelationship(eWorldCityRelationship::ally);
            troopsSetOwnerTeam(*this, *a, 0);
        }
    } else if(mKind == 2) {
        code = 275;
    }
    sendEventMessage(b, static_cast<eEvent>(code), ed);
    c->changeAttitude(10, cityPlayer());
    fireOutcome(true, messageGroup().complyReason.text);
}

void eTroopsRequestEvent::applyLost() {
    eGameBoard* const b = board();
    const auto c = city();
    // Kind 1 has no lost outcome: adding 3 to its first code, 276 + 3 = 279, would send its
    // complied message.
    if(!b || !c || mKind == 1 || mKind < 0 || mKind > 2) return;
    const auto& a = attackingCity();
    // Changing hands needs a city to take over. Leaving here, before the message, keeps the player
    // from hearing of a loss that is not applied.
    if(mKind == 0 && mEffect == 2 && !a) return;
    eEventData ed = record();
    const int cls = cityClass(c.get());
    sendEventMessage(b, static_cast<eEvent>(sTroopsRequestCodes[mKind][cls] + 3), ed);
    // Losing a parent city loses the episode, whatever the effect is.
    if(cls == 3) b->setEpisodeLost(true);
    if(mEffect == 1) {
        c->setVisible(false);
    } else if(mEffect == 2 && mKind == 0) {
        // A colony stays a colony and records its conqueror; another city becomes a rival, and its
        // owner moves to team 1.
        if(c->isColony()) {
            c->setConqueror(a);
        } else {
            c->setRelationship(eWorldCityRelationship::rival);
            troopsSetOwnerTeam(*this, *a, 1);
        }
    }
    c->changeAttitude(-25, cityPlayer());
    fireOutcome(false, messageGroup().lostBattleReason.text);
}

void eTroopsRequestEvent::dispatch(const std::function<void()>& done) {
    eGameBoard* const b = board();
    if(!b || !isOpen()) return;
    std::vector<std::shared_ptr<eWorldCity>> excluded{city()};
    // In kinds 0 and 1 the opposing city is left out of the choice as well as the requester. For a
    // monster there is no such city.
    if(mKind != 2) excluded.push_back(attackingCity());
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const auto accept = [self, this, done](eEnlistedForces& forces, eResourceType) {
        // The request may be gone or answered while the player chose.
        if(!self.lock() || !isOpen()) return;
        sendForces(forces);
        if(done) done();
    };
    b->requestEnlistForces(accept, {}, excluded, false);
}

void eTroopsRequestEvent::sendForces(const eEnlistedForces& forces) {
    eGameBoard* const b = board();
    b->sendForcesAbroad(forces);
    // Closing the request first makes isOpen() false, so a message still on screen can no longer
    // send a second army or refuse.
    b->removeTroopsRequest(mainEvent());
    const auto e = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(
            createGameEvent(cityId(), eTroopsRequestFulfilledEvent::sType,
                            static_cast<int>(eGameEventBranch::followUp), b));
    if(!e) return;
    e->setForcesAndCity(b->date(), forces, city());
    e->setAttackingCity(attackingCity());
    e->setDateAndRepeats(eventDateIn(b, 93), 0, 1);
    // The old follow-ups go before the army's event is added; the other way round the army's event
    // would be removed with them.
    removeSubEvents();
    addSubEvent(e);
}

void eTroopsRequestEvent::postpone() {
    if(mAnswered || mStage >= 2 || !board() || !isOpen()) return;
    mAnswered = true;
    // Months count as 30 days, so 6 months give 180. The product is taken in 64 bits and capped,
    // since from 71,582,789 months on it no longer fits an int.
    const int64_t days = std::min<int64_t>(30LL * warningMonths(), INT_MAX);
    planFollowUp(static_cast<int>(days), mStage + 1, false);
}

void eTroopsRequestEvent::refuse() {
    if(mAnswered || !board() || !isOpen()) return;
    mAnswered = true;
    // The request is closed now, though its outcome comes 31 days later: from here on the refusal
    // can't be taken back by sending troops.
    board()->removeTroopsRequest(mainEvent());
    planFollowUp(31, 5, true);
}

void eTroopsRequestEvent::planFollowUp(int days, int stage, bool resolving) {
    eGameBoard* const b = board();
    const auto e = std::dynamic_pointer_cast<eTroopsRequestEvent>(
            createGameEvent(cityId(), sType, static_cast<int>(eGameEventBranch::followUp), b));
    if(!e) return;
    e->copyFrom(*this, stage, resolving);
    e->setDateAndRepeats(eventDateIn(b, days), 0, 1);
    // The follow-up hangs below the event that planned it, so two postponements give a chain three
    // deep: first request, reminder, last reminder.
    addSubEvent(e);
}

void eTroopsRequestEvent::copyFrom(const eTroopsRequestEvent& other, int stage,
                                   bool resolving) {
    mKind = other.mKind;
    mEffect = other.mEffect;
    setCity(other.city());
    setAttackingCity(other.attackingCity());
    setMonster(other.monster());
    // The reminders keep the time allotted that the first request told.
    setWarningMonths(other.warningMonths());
    // mAnswered is not copied: the follow-up shows its own message, which can be answered afresh.
    mStage = stage;
    mResolving = resolving;
}

std::string eTroopsRequestEvent::longName() const { return gameText(290, 6); }

void eTroopsRequestEvent::write(eWriteStream& dst) const {
    // The order is the saved format; read() has to take the values in the same order.
    eGameEvent::write(dst);
    eCityEventValue::write(dst);
    dst.writeInt(monster());
    eAttackingCityEventValue::write(dst);
    dst.writeInt(mKind);
    dst.writeInt(mEffect);
    dst.writeBool(mResolving);
    dst.writeInt(mStage);
}

void eTroopsRequestEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eCityEventValue::read(src, board());
    int m = 0;
    readEventInt(src, m, 0, 16, "troops request monster");
    setMonster(m);
    eAttackingCityEventValue::read(src, board());
    readEventInt(src, mKind, 0, 2, "troops request kind");
    readEventInt(src, mEffect, 0, 2, "troops request effect");
    src.readBool(mResolving);
    // Read into a local first, so a failed stream leaves mStage as it was. The range check lets 3
    // and 4 through, which stand for no stage, so they are turned down separately.
    int stage = 0;
    readEventInt(src, stage, 0, 5, "troops request stage");
    if(src.failed()) return;
    if(stage == 3 || stage == 4) {
        src.fail("event troops request stage " + std::to_string(stage) + " is not 0-2 or 5");
        return;
    }
    mStage = stage;
}

namespace {
// Troops were sent or refused at some depth of the follow-ups.
bool troopsAnswered(const eGameEvent& e) {
    // The search has to go deep: after one postponement the army's event or the refusal hangs
    // below the reminder, not below the root request.
    for(const auto& sub : e.subEvents()) {
        if(sub->type() == eTroopsRequestFulfilledEvent::sType) return true;
        const auto r = dynamic_cast<const eTroopsRequestEvent*>(sub.get());
        if(r && r->resolving()) return true;
        if(troopsAnswered(*sub)) return true;
    }
    return false;
}
}

void registerOpenTroopsRequests(eGameBoard& board) {
    for(const auto& c : board.cities()) {
        if(!c) continue;
        for(const auto& e : c->rootEvents()) {
            const auto r = dynamic_cast<eTroopsRequestEvent*>(e.get());
            // The base's finished() is asked directly, because the class's own answer also depends
            // on the open list that is being rebuilt here.
            if(!r || r->branch() != 0 || !r->eGameEvent::finished()) continue;
            if(!r->city() || r->resolving() || troopsAnswered(*r)) continue;
            addOpenTroopsRequest(&board, r);
        }
    }
}
