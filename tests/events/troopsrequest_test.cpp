/*
 * Drives troops requests through the board's clock and checks the steps a request can take. A root
 * request shows its message when it fires and enters the player's open list. Each answer plans the
 * next step as a sub-event: postponing plans a reminder, refusing a loss that resolves later, and
 * sending troops an army event that fights. The end is a complied or a lost outcome, which changes
 * the world and hangs the events of the matching trigger under the main request. Time moves only
 * through days(), so a planned step has to be waited out or triggered by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/eeventtrigger.h"
#include "events/etroopsrequestevent.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "offertestutil.h"
#include "text/eeventmessages.h"

// Troops requests of world cities: the cities that may ask, the messages
// by kind, city class and stage, postponing, refusing and sending troops,
// the battle of the army sent, the two outcomes and the open list.

namespace {
using T = eWorldCityType;
using R = eWorldCityRelationship;

// World city 3 asks, world city 4 is the attacker and player 1 answers. The board's callbacks are
// replaced by recorders, so that tests can see list changes and run the choice of forces
// themselves.
class TroopsRequestTest : public ::testing::Test, public eMessageWorld {
protected:
    // mSaved copies the global texts in the initializer, before the body overwrites them.
    TroopsRequestTest() : mSaved(eventMessages.underAttack[0]) {
        // An outcome trigger names its event after the reason, so the two texts tell the outcomes
        // apart: "34 saved" for a complied request, "33 fallen" for a lost one. Only entry 0 is
        // changed, which serves kind 0 requests of city class 0; other requests give events with
        // an empty name.
        eventMessages.underAttack[0].complyReason.text = "saved";
        eventMessages.underAttack[0].lostBattleReason.text = "fallen";
        board->setRequestsChanged([this]() { listChanges++; });
        // No dialog opens here. The action that would run once the player has chosen forces is
        // kept, and the test calls it with forces of its own.
        board->setEnlistForcesCallback(
                [this](eEnlistedForces&, std::vector<eCityId>&, std::vector<std::string>&,
                       std::vector<eHeroType>&, eGameBoard::eEnlistAction& chosen,
                       std::vector<eResourceType>&) { enlist = chosen; });
        requester(T::foreignCity, R::ally);
        world.setCityPlayer(4, 4);
        world.city(4)->setType(T::foreignCity);
        world.city(4)->setRelationship(R::rival);
    }
    // The texts are global, so without this the changed ones would leak into tests that run later
    // in the same process.
    ~TroopsRequestTest() override { eventMessages.underAttack[0] = mSaved; }

    // World city 3 as the requesting city.
    std::shared_ptr<eWorldCity> requester(T type, R relationship) {
        // There is only one city 3, so a call also changes the city that earlier requests point
        // to.
        const auto c = world.city(3);
        c->setType(type);
        c->setRelationship(relationship);
        return c;
    }
    // A root request of city 3 against city 4, in city 0's root events,
    // with templates in its comply and lost-battle triggers.
    std::shared_ptr<eTroopsRequestEvent> request(int kind = 0) {
        auto e = std::dynamic_pointer_cast<eTroopsRequestEvent>(make(20));
        e->setKind(kind);
        e->setCity(world.city(3));
        e->setAttackingCity(world.city(4));
        e->setMonster(5);
        e->setWarningMonths(3);
        e->setDateAndRepeats(board->date(), 0, 1);
        // The templates have branch 2, while reminders and armies have branch 1. That is how
        // outcomes() picks out the events the triggers added.
        e->complyTrigger()->addEvent(make(34, 2));
        e->lostBattleTrigger()->addEvent(make(33, 2));
        // The root events own the request. The open list holds plain pointers, valid only as long
        // as the request stays here.
        city->rootEvents().push_back(e);
        return e;
    }
    static std::shared_ptr<eGameEvent> last(const eGameEvent& e) {
        return e.subEvents().empty() ? nullptr : e.subEvents().back();
    }
    // Null also when the last sub-event is of another type, such as an army, so a caller's
    // ASSERT_TRUE checks the type as well.
    static std::shared_ptr<eTroopsRequestEvent> next(const eGameEvent& e) {
        return std::dynamic_pointer_cast<eTroopsRequestEvent>(last(e));
    }
    // The names of the events the outcome triggers hung under the event.
    static std::vector<std::string> outcomes(const eGameEvent& e) {
        std::vector<std::string> names;
        for(const auto& s : e.subEvents()) {
            if(s->branch() == 2) names.push_back(std::to_string(s->type()) + " " + s->name());
        }
        return names;
    }
    // A reference to the player's own list, so tests can clear it as well as read it.
    std::vector<eGameEvent*>& open() { return board->boardPlayer(1)->troopsRequests(); }
    // Advances one day at a time. Callers wait slightly longer than the delay they test, for
    // example 92 days for a reminder due in 90.
    void days(int n) {
        for(int i = 0; i < n; i++) board->incTime(eNumbers::day_length_i);
    }

    int listChanges = 0;
    // Empty until a request opens the choice of forces, so a false value proves that no such
    // choice was offered.
    eGameBoard::eEnlistAction enlist;

private:
    eTroopsRequestMessages mSaved;
};
}

TEST_F(TroopsRequestTest, TheCitiesThatMayAskByKind) {
    struct eCase {
        T type;
        R relationship;
        bool underAttack; // kinds 0 and 2
        bool rival;       // kind 1
        int cityClass;
    };
    // Kinds 0 and 2 take a parent city or colony even as a rival, but a foreign city only as
    // vassal or ally. Kind 1 takes foreign cities alone, under the same condition. The class looks
    // at the type first: 3 for a parent city, 2 for a colony, then 1 for a vassal and 0 for the
    // rest.
    for(const eCase c : {eCase{T::parentCity, R::rival, true, false, 3},
                         eCase{T::colony, R::rival, true, false, 2},
                         eCase{T::foreignCity, R::vassal, true, true, 1},
                         eCase{T::foreignCity, R::ally, true, true, 0},
                         eCase{T::foreignCity, R::rival, false, false, 0},
                         eCase{T::distantCity, R::ally, false, false, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " +
                     std::to_string(static_cast<int>(c.relationship)));
        // Hides the fixture's board city of the same name. request() is a member function and
        // still adds to the root events of the board city.
        const auto city = requester(c.type, c.relationship);
        auto e = request();
        for(const int kind : {0, 1, 2, 3}) {
            e->setKind(kind);
            // Kind 3 lies outside the known kinds and must be refused for every city here.
            const bool expected = kind == 1 ? c.rival : kind == 3 ? false : c.underAttack;
            EXPECT_EQ(e->acceptsCity(*city), expected) << kind;
        }
        EXPECT_EQ(eTroopsRequestEvent::cityClass(city.get()), c.cityClass);
    }
}

TEST_F(TroopsRequestTest, MessagesByKindCityClassAndStage) {
    struct eCase {
        int kind;
        T type;
        R relationship;
        int code; // of stage 0; the stages add 0-2
    };
    // Codes come in groups of four, three stages and then an outcome. For kinds 0 and 2 the fourth
    // is the lost outcome, as 254 + 3 = 257; for kind 1 it is the complied one, as 276 + 3 = 279.
    for(const eCase c : {eCase{0, T::foreignCity, R::vassal, 242},
                         eCase{0, T::colony, R::ally, 246},
                         eCase{0, T::parentCity, R::ally, 250},
                         eCase{0, T::foreignCity, R::ally, 254},
                         eCase{1, T::foreignCity, R::vassal, 280},
                         eCase{1, T::foreignCity, R::ally, 276},
                         eCase{2, T::foreignCity, R::vassal, 259},
                         eCase{2, T::colony, R::ally, 263},
                         eCase{2, T::parentCity, R::ally, 267},
                         eCase{2, T::foreignCity, R::ally, 271}}) {
        requester(c.type, c.relationship);
        for(const int stage : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(stage));
            messages.clear();
            auto e = request(c.kind);
            e->setStage(stage);
            e->trigger();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(code(0), c.code + stage);
            EXPECT_EQ(data(0).targetKind, 2);
            EXPECT_EQ(data(0).playerId, 1);
            EXPECT_EQ(data(0).boxKind, 6);
            EXPECT_EQ(data(0).worldCity, world.city(3));
            EXPECT_EQ(data(0).rivalCity, world.city(4));
            EXPECT_EQ(data(0).time, 3);
            // request() sets monster 5 for every kind, but only kind 2 may pass it on to the
            // message.
            EXPECT_EQ(static_cast<int>(data(0).monster), c.kind == 2 ? 5 : 0);
            EXPECT_TRUE(data(0).firstChoice);
            EXPECT_TRUE(data(0).deferredFirstChoice);
            // Stage 2 is the last reminder, so it can only be answered by sending troops or
            // refusing.
            EXPECT_EQ(static_cast<bool>(data(0).secondChoice), stage < 2);
            EXPECT_TRUE(data(0).thirdChoice);
            // Only the first showing opens the request.
            EXPECT_EQ(e->isOpen(), stage == 0);
            // A request shown at stage 0 stays open without an answer, so its entry is removed by
            // hand before the next case.
            open().clear();
        }
    }
}

TEST_F(TroopsRequestTest, WithoutAnAcceptableCityNothingIsShown) {
    requester(T::foreignCity, R::rival);
    auto e = request(0);
    // A foreign rival fails kind 0, and the parent city set further down fails kind 1. Both times
    // the trigger ends without a message.
    e->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(open().empty());
    requester(T::parentCity, R::ally);
    e->setKind(1);
    e->trigger();
    EXPECT_TRUE(messages.empty());
}

TEST_F(TroopsRequestTest, PostponedTwiceTheLastReminderHasNoPostpone) {
    const auto root = request();
    days(2);
    // The request is dated to the board's current day, so two days are enough to show it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(open(), std::vector<eGameEvent*>{root.get()});
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(code(0), 254);

    std::shared_ptr<eTroopsRequestEvent> at = root;
    for(const int stage : {1, 2}) {
        const auto postpone = messages.back().second.secondChoice;
        ASSERT_TRUE(postpone);
        const eDate asked = board->date();
        postpone();
        // A second answer to the same message does nothing.
        postpone();
        ASSERT_EQ(at->subEvents().size(), 1u);
        // Each reminder hangs under the one before it, so `at` walks down a chain from the root to
        // stage 1 and then stage 2.
        at = next(*at);
        ASSERT_TRUE(at);
        eDate due = asked;
        // Three warning months make 90 days, counted from the day of the answer and not from the
        // day the message appeared.
        due.addDays(90);
        EXPECT_EQ(at->date(), due);
        EXPECT_EQ(at->stage(), stage);
        EXPECT_EQ(at->branch(), 1);
        // Reminders and the planned loss after a refusal are events of the same type; this flag
        // tells them apart.
        EXPECT_FALSE(at->resolving());
        EXPECT_EQ(at->warningMonths(), 3);
        EXPECT_EQ(at->attackingCity(), world.city(4));
        days(92);
        ASSERT_EQ(messages.size(), static_cast<size_t>(stage + 1));
        EXPECT_EQ(code(static_cast<size_t>(stage)), 254 + stage);
        EXPECT_EQ(open(), std::vector<eGameEvent*>{root.get()}) << "still the main event";
    }
    EXPECT_FALSE(messages.back().second.secondChoice);
    EXPECT_EQ(city->rootEvents().size(), 1u) << "an open request stays";
}

TEST_F(TroopsRequestTest, ARefusalIsLostThirtyOneDaysLater) {
    const auto root = request();
    // A known starting attitude towards player 1 makes the drop to 25 measurable.
    world.city(3)->setAttitude(50, 1);
    days(2);
    ASSERT_EQ(messages.size(), 1u);
    const auto refuse = data(0).thirdChoice;
    const eDate asked = board->date();
    refuse();
    EXPECT_TRUE(open().empty());
    // Refusing does not apply the loss at once. It plans a request event at stage 5 that is marked
    // as resolving, and the loss follows when that event comes due.
    const auto outcome = next(*root);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->stage(), 5);
    EXPECT_TRUE(outcome->resolving());
    eDate due = asked;
    due.addDays(31);
    EXPECT_EQ(outcome->date(), due);
    // Late answers do nothing.
    data(0).secondChoice();
    data(0).firstChoice();
    // An accepted firstChoice would have filled `enlist`, and an accepted secondChoice would have
    // planned a second sub-event.
    EXPECT_FALSE(enlist);
    EXPECT_EQ(root->subEvents().size(), 1u);

    days(33);
    ASSERT_EQ(messages.size(), 2u);
    // 254 + 3, the lost code of a kind 0 request from a foreign ally.
    EXPECT_EQ(code(1), 257);
    EXPECT_DOUBLE_EQ(world.city(3)->attitude(1), 25);
    EXPECT_EQ(outcomes(*root), std::vector<std::string>{"33 fallen"});
}

TEST_F(TroopsRequestTest, SendingTroopsReplacesThePendingReminders) {
    const auto root = request();
    days(2);
    // Postponing first leaves a reminder pending, and the troops are then sent from the same,
    // older message.
    data(0).secondChoice();
    ASSERT_EQ(root->subEvents().size(), 1u);

    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::rockThrower, board.get());
    banner->setCityId(0);
    banner->setCurrentCityId(0);
    banner->setCount(12);
    int done = 0;
    // The deferred form takes a function to run when the choice is complete. It must run exactly
    // once, even though the action is called twice below.
    data(0).deferredFirstChoice([&done]() { done++; });
    ASSERT_TRUE(enlist);
    eEnlistedForces forces;
    forces.banners.push_back(banner);
    const eDate sent = board->date();
    enlist(forces, eResourceType::none);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(banner->isAbroad());
    EXPECT_TRUE(open().empty());
    // One and not two: the army event has taken the place of the pending reminder.
    ASSERT_EQ(root->subEvents().size(), 1u);
    const auto army = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(last(*root));
    ASSERT_TRUE(army);
    EXPECT_EQ(army->type(), 21);
    EXPECT_EQ(army->branch(), 1);
    eDate due = sent;
    // The army is due three days after the 90 of the warning time.
    due.addDays(93);
    EXPECT_EQ(army->date(), due);
    EXPECT_EQ(army->worldCity(), world.city(3));
    EXPECT_EQ(army->attackingCity(), world.city(4));
    EXPECT_EQ(army->forces().banners.size(), 1u);
    // Choosing again from an old dialog sends nothing more.
    enlist(forces, eResourceType::none);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(root->subEvents().size(), 1u);
    // No reminder comes any more.
    days(100);
    // Starts at 1 to skip the request itself, which has code 254. Codes 254 to 256 further on
    // would mean that a reminder survived, while the outcome of the battle may well appear.
    for(size_t i = 1; i < messages.size(); i++) {
        EXPECT_FALSE(code(i) >= 254 && code(i) <= 256) << code(i);
    }
}

TEST_F(TroopsRequestTest, TheBattleOfTheArmySent) {
    struct eCase {
        int kind;
        int city;     // a
        int attacker; // b; -1 for none
        int sent;     // c, as rock throwers
        int kept;
        int survivors;
        int code;
    };
    // An attacker of 40 beats the city's 10 with 20 throwers sent, while one of 20 does not. With
    // no strength on any side, as in the fourth case, the request still counts as lost. Without an
    // attacking city there are no casualties: 30 and 8 stay whole.
    for(const eCase c : {eCase{0, 10, 40, 20, 6, 7, 257}, eCase{0, 10, 20, 20, 8, 8, 258},
                         eCase{0, 0, 10, 0, 0, 0, 257}, eCase{0, 0, 0, 0, 0, 0, 257},
                         eCase{2, 30, -1, 8, 30, 8, 275}, eCase{1, 50, 30, 10, 43, 8, 279}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.city) + " " +
                     std::to_string(c.attacker));
        messages.clear();
        board->setEpisodeLost(false);
        world.city(3)->setArmyStrength(c.city);
        // The marker -1 becomes strength 0 here. Whether the army event gets an attacking city at
        // all is decided further down.
        world.city(4)->setArmyStrength(std::max(c.attacker, 0));
        auto root = request(c.kind);
        root->setRepeats(0);
        auto army = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(make(21, 1));
        eEnlistedForces forces;
        if(c.sent > 0) {
            // Each case needs a new banner, because a battle can lower its count.
            auto banner =
                    makeSelfRef<eSoldierBanner>(eSoldierBannerType::rockThrower, board.get());
            banner->setCityId(0);
            banner->setCurrentCityId(0);
            banner->setCount(c.sent);
            forces.banners.push_back(banner);
        }
        army->setForcesAndCity(board->date(), forces, world.city(3));
        if(c.attacker >= 0) army->setAttackingCity(world.city(4));
        // The army is given no kind of its own. It has to hang under the request, whose kind
        // decides the code expected below.
        root->addSubEvent(army);
        army->trigger();
        EXPECT_EQ(world.city(3)->armyStrength(), c.kept);
        if(c.sent > 0) {
            // The army works on the same banner objects as this local list, so its casualties show
            // here.
            EXPECT_EQ(forces.banners[0]->count(), c.survivors);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        // The army goes home in any case.
        ASSERT_EQ(army->subEvents().size(), c.sent > 0 ? 1u : 0u);
        // With nobody sent there is no return event, and the checks below have nothing to look at.
        if(c.sent == 0) continue;
        const auto back = std::dynamic_pointer_cast<eArmyReturnEvent>(army->subEvents()[0]);
        ASSERT_TRUE(back);
        eDate home = board->date();
        // The way home takes the army's travel time, counted from the day of the battle.
        home.addDays(eNumbers::army_travel_time_i);
        EXPECT_EQ(back->date(), home);
        EXPECT_EQ(back->cityId(), 0);
        EXPECT_EQ(back->forces().banners, forces.banners);
        EXPECT_EQ(back->worldCity(), world.city(3));
    }
}

TEST_F(TroopsRequestTest, OutcomesComplied) {
    struct eCase {
        int kind;
        R relationship;
        int effect;
        int code;
        bool attackerVisible;
        R attackerRelationship;
        int attackerTeam;
    };
    world.setPlayerTeam(4, 4);
    // The effect counts for kind 1 only: 0 leaves the attacker as it was, 1 hides it, and 2 makes
    // it an ally and moves its player to team 0. The first and last cases carry effects 2 and 1
    // with other kinds, and the attacker stays unchanged.
    for(const eCase c : {eCase{0, R::ally, 2, 258, true, R::rival, 4},
                         eCase{1, R::vassal, 0, 283, true, R::rival, 4},
                         eCase{1, R::ally, 1, 279, false, R::rival, 4},
                         eCase{1, R::ally, 2, 279, true, R::ally, 0},
                         eCase{2, R::ally, 1, 275, true, R::rival, 4}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.effect));
        messages.clear();
        // Effects change the shared world, so team, visibility and relationship are set back
        // before each case.
        world.setPlayerTeam(4, 4);
        const auto a = world.city(4);
        a->setVisible(true);
        a->setRelationship(R::rival);
        const auto city = requester(T::foreignCity, c.relationship);
        city->setAttitude(50, 1);
        auto e = request(c.kind);
        e->setEffect(c.effect);
        e->applyComplied();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).worldCity, city);
        EXPECT_EQ(data(0).rivalCity, a);
        EXPECT_EQ(a->visible(), c.attackerVisible);
        EXPECT_EQ(a->relationship(), c.attackerRelationship);
        EXPECT_EQ(world.playerTeam(4), c.attackerTeam);
        // Complying raises the attitude from 50 to 60, whatever the kind or effect.
        EXPECT_DOUBLE_EQ(city->attitude(1), 60);
        // Only the first case uses the text entry the fixture filled, so the other names are empty
        // after the type number.
        EXPECT_EQ(outcomes(*e), std::vector<std::string>{"34 " + std::string(
                                        c.kind == 0 && c.relationship == R::ally ? "saved" : "")});
    }
}

TEST_F(TroopsRequestTest, OutcomesLost) {
    struct eCase {
        int kind;
        T type;
        R relationship;
        int effect;
        bool attacker;
        int code; // -1: nothing at all happens
        bool lost;
        bool visible;
        R relationshipAfter;
        bool conquered;
        int attackerTeam;
    };
    // Effect 1 hides the asking city. Effect 2 works for kind 0: a colony gets city 4 as
    // conqueror, while a foreign ally turns rival and city 4's player moves to team 1. Losing a
    // parent city loses the episode under either effect tried. Kind 1, and kind 0 without an
    // attacking city, do nothing at all, not even send a message.
    for(const eCase c : {
                eCase{0, T::foreignCity, R::vassal, 0, true, 245, false, true, R::vassal, false, 4},
                eCase{0, T::colony, R::ally, 1, true, 249, false, false, R::ally, false, 4},
                eCase{0, T::parentCity, R::ally, 0, true, 253, true, true, R::ally, false, 4},
                eCase{0, T::foreignCity, R::ally, 2, true, 257, false, true, R::rival, false, 1},
                eCase{0, T::colony, R::ally, 2, true, 249, false, true, R::ally, true, 4},
                eCase{0, T::foreignCity, R::ally, 2, false, -1, false, true, R::ally, false, 4},
                eCase{1, T::foreignCity, R::ally, 1, true, -1, false, true, R::ally, false, 4},
                eCase{2, T::foreignCity, R::vassal, 0, true, 262, false, true, R::vassal, false, 4},
                eCase{2, T::colony, R::ally, 2, true, 266, false, true, R::ally, false, 4},
                eCase{2, T::parentCity, R::ally, 1, true, 270, true, false, R::ally, false, 4},
                eCase{2, T::foreignCity, R::ally, 0, true, 274, false, true, R::ally, false, 4}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.code));
        messages.clear();
        world.setPlayerTeam(4, 4);
        board->setEpisodeLost(false);
        const auto city = requester(c.type, c.relationship);
        city->setVisible(true);
        // The same city object serves all cases, so a conqueror or hidden state left by one would
        // spoil the checks of the next.
        city->setConqueror(nullptr);
        city->setAttitude(50, 1);
        auto e = request(c.kind);
        e->setEffect(c.effect);
        if(!c.attacker) e->setAttackingCity(nullptr);
        e->applyLost();
        ASSERT_EQ(messages.size(), c.code < 0 ? 0u : 1u);
        if(c.code >= 0) {
            EXPECT_EQ(code(0), c.code);
            EXPECT_EQ(static_cast<int>(data(0).monster), c.kind == 2 ? 5 : 0);
        }
        EXPECT_EQ(board->episodeLost(), c.lost);
        EXPECT_EQ(city->visible(), c.visible);
        EXPECT_EQ(city->relationship(), c.relationshipAfter);
        EXPECT_EQ(city->conqueror() == world.city(4), c.conquered);
        EXPECT_EQ(world.playerTeam(4), c.attackerTeam);
        // A loss lowers the attitude from 50 to 25; where nothing happens it stays at 50.
        EXPECT_DOUBLE_EQ(city->attitude(1), c.code < 0 ? 50 : 25);
        EXPECT_EQ(outcomes(*e).size(), c.code < 0 ? 0u : 1u);
        city->setConqueror(nullptr);
    }
}

TEST_F(TroopsRequestTest, OutcomesFireOnTheMainEvent) {
    const auto root = request();
    days(2);
    data(0).secondChoice();
    const auto reminder = next(*root);
    ASSERT_TRUE(reminder);
    // The outcome is applied to the reminder, yet the triggers that fire are those of the main
    // request, and their events hang under it.
    reminder->applyComplied();
    EXPECT_EQ(outcomes(*root), std::vector<std::string>{"34 saved"});
    EXPECT_TRUE(outcomes(*reminder).empty());
}

TEST_F(TroopsRequestTest, TheOpenListIsRebuiltAfterLoading) {
    // Of the five requests only this one belongs on the rebuilt list. The others are refused,
    // answered with an army, not shown yet, or without a city. The plain pointers are usable
    // because the root events own the requests.
    eTroopsRequestEvent* const shown = request().get();
    eTroopsRequestEvent* const refused = request().get();
    eTroopsRequestEvent* const sent = request().get();
    eTroopsRequestEvent* const waiting = request().get();
    eTroopsRequestEvent* const nobody = request().get();
    days(2);
    nobody->setCity(nullptr);
    // A request starts with one repeat, so setting it back to 1 makes this one look as if its
    // showing were still ahead.
    waiting->setRepeats(1);
    refused->addSubEvent(make(20, 1));
    // Without the flag the sub-event would be an ordinary reminder, which leaves a request open.
    std::dynamic_pointer_cast<eTroopsRequestEvent>(refused->subEvents()[0])->setResolving(true);
    sent->addSubEvent(make(20, 1));
    // The army hangs under a reminder, so looking only at the direct sub-events of the request
    // would miss it.
    sent->subEvents()[0]->addSubEvent(make(21, 1));
    // Emptying the list by hand gives the state after loading: the events exist, but nothing is
    // registered.
    open().clear();
    listChanges = 0;
    registerOpenTroopsRequests(*board);
    EXPECT_EQ(open(), std::vector<eGameEvent*>{shown});
    // One rebuild reports one change, however many requests it looked at.
    EXPECT_EQ(listChanges, 1);
    registerOpenTroopsRequests(*board);
    EXPECT_EQ(open().size(), 1u) << "once only";
    // A request that goes leaves the list.
    city->rootEvents().clear();
    // Clearing the root events destroys the requests. Each has to take itself off the list, or the
    // list would be left with pointers to destroyed events.
    EXPECT_TRUE(open().empty());
}
