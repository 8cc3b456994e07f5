/*
 * Checks the events in which gods visit a city, attack it, halt its trade or strike a world city,
 * and how these events are saved and read back. The fixture's message handler notes each message
 * together with the state of the god at that moment, since that state can change once the event is
 * done. Tests fire an event with trigger(), or let days pass so that the follow-up it hung as a
 * sub-event fires, and then compare the notes with the city's trade flags. The saving tests write
 * an event to bytes, sometimes overwrite one number, and read it into a new event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "events/eeventactions.h"
#include "events/egodevents.h"
#include "events/egodvisitevent.h"
#include "offertestutil.h"
#include "support/gametextsfill.h"

// Gods visiting and attacking a city, the trade they cut and give back,
// and the disasters they send to world cities.

namespace {
// What the message handler saw of the god while it was being announced.
struct eGodSeen {
    // The starting values differ from those a god brings: visits expect owner -1 and role 0,
    // attacks owner -2 and role 1. A message that carries no god therefore cannot pass for either.
    int code = -1;
    int god = -1;
    int owner = 0;
    int role = -1;
    bool attacking = false;
};

class GodEventTest : public ::testing::Test, public eMessageWorld {
protected:
    GodEventTest() {
        // Runs inside trigger(), while the god is being announced. It fills seen and messages
        // together, so the same index in both means the same message as long as a test has not
        // cleared just one of them.
        board->setEventHandler([this](eEvent code, eEventData& ed) {
            eGodSeen s;
            s.code = static_cast<int>(code);
            s.god = static_cast<int>(ed.god);
            if(auto* const g = dynamic_cast<eGod*>(ed.character.get())) {
                s.owner = g->cityId();
                s.role = g->role();
                // Looked up now rather than after the trigger, because the point is that the god
                // is already on the list when the message goes out.
                const auto& list = city->attackingGods();
                s.attacking = std::any_of(list.begin(), list.end(),
                                          [g](const auto& p) { return p.get() == g; });
            }
            seen.push_back(s);
            messages.emplace_back(code, ed);
        });
    }

    // A sanctuary of the god in city 0, complete or not.
    std::shared_ptr<eSanctuary> sanctuary(int god, bool complete) {
        // The caller has to hold the result for as long as the sanctuary should stand; the saving
        // test lets it go to get a demolished one.
        return makeTestSanctuary(*board, god, complete);
    }

    template <typename T>
    std::shared_ptr<T> make(int branch = 0) {
        // Comes back null if the factory makes another class for T's number.
        return std::dynamic_pointer_cast<T>(createGameEvent(0, T::sType, branch, board.get()));
    }

    // Moves the board and the event on to the day after `days` from now.
    void passDays(eGameEvent& e, int days) {
        eDate d = board->date();
        // An event fires the day after its date, hence the extra day: passDays(e, 0) moves on by
        // one day, and passDays(e, 30) is enough for something due in 30 days.
        d.addDays(days + 1);
        // The board moves first, so that whatever the event dates from the board counts from the
        // same day it is handed.
        board->setDate(d);
        e.handleNewDate(d);
    }

    std::vector<int> gods() const {
        std::vector<int> r;
        for(const auto& s : seen) r.push_back(s.god);
        return r;
    }

    std::vector<eGodSeen> seen;
};

// The handler casts the god of a message to int and the tests compare it with these, so they must
// keep the values used by the game's god type.
constexpr int sTestAres = 2;
constexpr int sTestAthena = 4;
constexpr int sTestHermes = 11;
constexpr int sTestKoralith = 12;
constexpr int sTestTesk = 13;
} // namespace

TEST_F(GodEventTest, VisitsAlternateAndSkipGodsWithACompleteSanctuary) {
    struct eCase {
        const char* name;
        // -1 builds no sanctuary and -2 builds one for both gods; other values name the single god
        // who gets one.
        int sanctuaryGod;
        bool complete;
        std::vector<int> expected;
    };
    for(const eCase& c : {eCase{"no sanctuary", -1, false, {sTestAthena, sTestHermes, sTestAthena}},
                          eCase{"Athena's unfinished", sTestAthena, false, {sTestAthena, sTestHermes, sTestAthena}},
                          eCase{"Athena's complete", sTestAthena, true, {sTestHermes, sTestHermes, sTestHermes}},
                          eCase{"both complete", -2, true, {}}}) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Lives for one case only, so its sanctuaries are gone before the next case starts.
        std::vector<std::shared_ptr<eSanctuary>> built;
        if(c.sanctuaryGod == -2) {
            built.push_back(sanctuary(sTestAthena, true));
            built.push_back(sanctuary(sTestHermes, true));
        } else if(c.sanctuaryGod >= 0) {
            built.push_back(sanctuary(c.sanctuaryGod, c.complete));
        }
        const auto e = make<eGodVisitEvent>();
        e->setGods({sTestAthena, sTestHermes});
        // With both gods free the three visits go Athena, Hermes, Athena. A god with a complete
        // sanctuary is passed over and the other takes each turn; if both have one, no message is
        // sent.
        for(int i = 0; i < 3; i++) e->trigger();
        EXPECT_EQ(gods(), c.expected);
        for(const auto& s : seen) {
            EXPECT_EQ(s.code, 2);
            EXPECT_EQ(s.owner, -1);
            EXPECT_EQ(s.role, 0);
        }
        for(const auto& m : messages) {
            EXPECT_EQ(m.second.targetKind, 1);
            EXPECT_EQ(m.second.cityId, 0);
        }
        messages.clear();
    }
}

TEST_F(GodEventTest, AVisitIndexBeyondTheListStartsAgain) {
    const auto e = make<eGodVisitEvent>();
    e->setGods({sTestAthena, sTestHermes});
    // The turn starts again at 0 rather than at the remainder: 7 modulo 2 would be 1 and bring
    // Hermes first. After Athena and Hermes the index is back at 0.
    e->setNextGodIndex(7);
    e->trigger();
    e->trigger();
    EXPECT_EQ(gods(), (std::vector<int>{sTestAthena, sTestHermes}));
    EXPECT_EQ(e->nextGodIndex(), 0);
}

TEST_F(GodEventTest, AttacksCutTradeByGodAndGiveItBackAYearLater) {
    struct eCase {
        int god;
        bool land;
        bool sea;
    };
    // Ares comes last and halts nothing. His two false flags also rely on the cases before him
    // having given their trade back.
    for(const eCase& c : {eCase{sTestHermes, true, false}, eCase{sTestKoralith, false, true},
                          eCase{sTestTesk, true, true}, eCase{sTestAres, false, false}}) {
        SCOPED_TRACE(c.god);
        seen.clear();
        board->setDate(eDate(1, 0, 1));
        const auto e = make<eGodAttackEvent>();
        e->setGods({c.god});
        e->trigger();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].code, 3);
        EXPECT_EQ(seen[0].god, c.god);
        EXPECT_EQ(seen[0].owner, -2);
        EXPECT_EQ(seen[0].role, 1);
        EXPECT_TRUE(seen[0].attacking) << "the god joins the city's attackers before the message";
        EXPECT_EQ(city->landTradeHalted(), c.land);
        EXPECT_EQ(city->seaTradeHalted(), c.sea);
        if(!c.land && !c.sea) {
            EXPECT_TRUE(e->subEvents().empty());
            continue;
        }
        ASSERT_EQ(e->subEvents().size(), 1u);
        // The follow-up is hung on the attack as a sub-event, so the attack has to stay alive and
        // be handed the new days for trade to resume.
        const auto resumes = std::dynamic_pointer_cast<eGodTradeResumesEvent>(e->subEvents()[0]);
        ASSERT_TRUE(resumes);
        EXPECT_EQ(resumes->god(), c.god);
        EXPECT_EQ(resumes->branch(), 1);
        EXPECT_EQ(resumes->date(), eventDateIn(board.get(), 365));
        // Moves the board 364 days on, one short of the date. The next call adds three days, which
        // makes 367 and takes it past day 365, when the follow-up is due.
        passDays(*e, 363);
        EXPECT_EQ(seen.size(), 1u) << "the trade stays cut for the whole year";
        EXPECT_EQ(city->seaTradeHalted(), c.sea);
        passDays(*e, 2);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].code, 286);
        EXPECT_EQ(seen[1].god, c.god);
        EXPECT_FALSE(city->landTradeHalted());
        EXPECT_FALSE(city->seaTradeHalted());
    }
}

TEST_F(GodEventTest, ResumedTradeOnlyGivesBackWhatTheGodCut) {
    // Both routes are halted by hand. Koralith halts only the sea route, so the land route must
    // stay as it is, even though nothing else here will reopen it.
    city->setLandTradeHalted(true);
    city->setSeaTradeHalted(true);
    const auto e = make<eGodTradeResumesEvent>(1);
    e->setGod(sTestKoralith);
    e->trigger();
    EXPECT_TRUE(city->landTradeHalted());
    EXPECT_FALSE(city->seaTradeHalted());
}

TEST_F(GodEventTest, AnAttackFromALiveSanctuaryShowsTheOwnerTheAttack) {
    // The sanctuary of player 1's city sends Ares against its own city 0:
    // the owner is the human player and gets the view message.
    const auto s = sanctuary(sTestAres, true);
    const auto e = make<eGodAttackEvent>();
    e->setGods({sTestAres});
    // s has to stay in scope until the trigger has run, as the event does not keep the sanctuary
    // alive.
    e->sanctuary = s.get();
    e->trigger();
    // The attack is announced first and the view message for the owner follows.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].code, 3);
    EXPECT_EQ(seen[1].code, 44);
    EXPECT_EQ(messages[1].second.cityId, 0);
}

TEST_F(GodEventTest, AnAttackWithoutGodsOrWithAStaleIndexStaysSafe) {
    const auto e = make<eGodAttackEvent>();
    e->trigger();
    EXPECT_TRUE(seen.empty());
    // An index read from a file may lie beyond the list.
    e->setGods({sTestAres});
    // The field is set directly, after setGods, because setGods would correct it. With one god in
    // the list, 9 falls back to 0 and Ares still comes.
    e->nextGodIndex = 9;
    e->trigger();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].god, sTestAres);
    // setGods brings an index beyond the new list back to 0.
    e->nextGodIndex = 3;
    e->setGods({sTestAres, sTestAthena});
    EXPECT_EQ(e->nextGodIndex, 0);
}

TEST_F(GodEventTest, ADisasterShutsTradeForItsDurationAndNamesTheSameCityAtTheEnd) {
    const auto e = make<eGodDisasterEvent>();
    e->setGod(sTestHermes);
    e->setCity(world.city(3));
    e->setDuration(30);
    e->trigger();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, 284);
    EXPECT_TRUE(world.city(3)->tradeShutDown());
    // Day 29 of 30, so trade is still shut. The call below reaches day 32, past the end date, and
    // the closing message must name the same world city.
    passDays(*e, 28);
    EXPECT_TRUE(world.city(3)->tradeShutDown());
    passDays(*e, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].code, 285);
    EXPECT_EQ(seen[1].god, sTestHermes);
    EXPECT_EQ(messages[1].second.worldCity, world.city(3));
    EXPECT_FALSE(world.city(3)->tradeShutDown());
}

TEST_F(GodEventTest, OverlappingDisastersEndWithTheFirst) {
    const auto first = make<eGodDisasterEvent>();
    first->setCity(world.city(3));
    first->setDuration(10);
    first->trigger();
    board->setDate(eventDateIn(board.get(), 5));
    const auto second = make<eGodDisasterEvent>();
    second->setCity(world.city(3));
    second->setDuration(100);
    second->trigger();
    // The first disaster ends on day 10 and the second would last until day 105. The board stands
    // at day 5 and moves seven days to day 12, where the end of the first reopens trade: the
    // shutdown is one flag, not a count of disasters.
    passDays(*first, 6);
    EXPECT_FALSE(world.city(3)->tradeShutDown());
}

TEST_F(GodEventTest, ADisasterWithoutACityDoesNothing) {
    const auto e = make<eGodDisasterEvent>();
    // No city is found for this range, so the event sends no message and hangs no ending.
    e->setCityRange(40, 50);
    e->trigger();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(e->subEvents().empty());
}

TEST_F(GodEventTest, LongNames) {
    eLanguageTextsFill texts({{"god_visit", "Visit"},
                              {"god_trade_resumes_long_name", "Trade back"}});
    eGameTextsFill game;
    // The attack and the disaster take their names from the game's numbered texts, by group and
    // index, while the other two use keys of the language texts.
    game.set(156, 27, "Attack").set(35, 13, "Disaster");
    EXPECT_EQ(make<eGodVisitEvent>()->longName(), "Visit");
    EXPECT_EQ(make<eGodAttackEvent>()->longName(), "Attack");
    EXPECT_EQ(make<eGodTradeResumesEvent>()->longName(), "Trade back");
    EXPECT_EQ(make<eGodDisasterEvent>()->longName(), "Disaster");
}

TEST_F(GodEventTest, SavedFormsRoundTrip) {
    const auto visit = make<eGodVisitEvent>();
    visit->setGods({sTestAthena, sTestHermes, sTestTesk});
    visit->setRandom(true);
    // The values set before each write differ from those of a new event, so a field that was
    // skipped in saving or reading would show up.
    visit->setNextGodIndex(2);
    eEventBytes bytes;
    bytes.write(*visit);
    const auto visitBack = make<eGodVisitEvent>();
    // read returns an error text, which is empty on success.
    ASSERT_EQ(bytes.read(*visitBack), "");
    EXPECT_EQ(visitBack->gods(), visit->gods());
    EXPECT_TRUE(visitBack->random());
    EXPECT_EQ(visitBack->nextGodIndex(), 2);

    // A sanctuary demolished before saving is written as -1.
    const auto attack = make<eGodAttackEvent>();
    attack->setGods({sTestAres, sTestHermes});
    attack->nextGodIndex = 1;
    {
        const auto s = sanctuary(sTestAres, true);
        attack->sanctuary = s.get();
    }
    bytes.write(*attack);
    const auto raw = bytes.bytes();
    ASSERT_GE(raw.size(), 4u);
    // The sanctuary is the last field of an attack, and an int32 of -1 is four bytes with all bits
    // set.
    EXPECT_EQ(std::vector<char>(raw.end() - 4, raw.end()), std::vector<char>(4, char(-1)));
    const auto attackBack = make<eGodAttackEvent>();
    ASSERT_EQ(bytes.read(*attackBack), "");
    EXPECT_EQ(attackBack->gods, attack->gods);
    EXPECT_EQ(attackBack->nextGodIndex, 1);
    EXPECT_EQ(attackBack->sanctuary.get(), nullptr);

    const auto disaster = make<eGodDisasterEvent>();
    disaster->setGod(sTestKoralith);
    disaster->setCity(world.city(2));
    disaster->setDuration(45);
    disaster->setEnds(true);
    world.city(2)->setIoId(2);
    bytes.write(*disaster);
    const auto disasterBack = make<eGodDisasterEvent>();
    ASSERT_EQ(bytes.read(*disasterBack), "");
    EXPECT_EQ(disasterBack->god(), sTestKoralith);
    EXPECT_EQ(disasterBack->duration(), 45);
    EXPECT_TRUE(disasterBack->ends());

    const auto resumes = make<eGodTradeResumesEvent>();
    resumes->setGod(sTestHermes);
    bytes.write(*resumes);
    const auto resumesBack = make<eGodTradeResumesEvent>();
    ASSERT_EQ(bytes.read(*resumesBack), "");
    EXPECT_EQ(resumesBack->god(), sTestHermes);
}

TEST_F(GodEventTest, ReadingRefusesValuesLaterPlayWouldFollow) {
    // Each case damages the last int32 of a saved event: the read fails
    // naming the field.
    const size_t base = [&] {
        eEventBytes b;
        b.write(*make<eGodTradeResumesEvent>());
        return b.fLength - 4;
    }();
    struct eCase {
        const char* field;
        std::shared_ptr<eGameEvent> event;
        size_t offset;
        int32_t value;
    };
    const auto visit = make<eGodVisitEvent>();
    visit->setGods({sTestAthena});
    const auto disaster = make<eGodDisasterEvent>();
    // Offsets count from there. In a visit with one god, the god is 4 bytes in and the next index
    // 9 bytes in; a second god in the list would push the index 4 bytes further. Poking changes
    // only the written bytes, so visit and disaster can serve several cases.
    for(const eCase& c : {eCase{"god", visit, base + 4, 14},
                          eCase{"next god index", visit, base + 9, -1},
                          eCase{"trade resumes god", make<eGodTradeResumesEvent>(), base, -1},
                          eCase{"disaster god", disaster, base, 20},
                          eCase{"disaster duration", disaster, base + 16, -5}}) {
        SCOPED_TRACE(c.field);
        eEventBytes bytes;
        bytes.write(*c.event);
        bytes.poke(c.offset, c.value);
        const auto back = createGameEvent(0, c.event->type(), 0, board.get());
        const std::string error = bytes.read(*back);
        // The text has to name the damaged field. A read that succeeds, or one that fails over
        // something else, does not pass.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST_F(GodEventTest, ALoadedIndexBeyondTheListIsWrappedWhenTheGodComes) {
    // The next index is the last int32 of a visit and the one before the
    // sanctuary of an attack; a file may hold one beyond the list.
    const auto visit = make<eGodVisitEvent>();
    visit->setGods({sTestHermes});
    const auto attack = make<eGodAttackEvent>();
    attack->setGods({sTestAres});
    struct eCase {
        std::shared_ptr<eGameEvent> event;
        size_t fromEnd;
        int god;
    };
    for(const eCase& c : {eCase{visit, 4, sTestHermes}, eCase{attack, 8, sTestAres}}) {
        SCOPED_TRACE(c.god);
        seen.clear();
        // Due in 2 days with a period of 10, so the event fires on day 3 and is not due again
        // within the four days played below. Exactly one message is expected.
        c.event->setDateAndRepeats(eventDateIn(board.get(), 2), 10, 3);
        eEventBytes bytes;
        bytes.write(*c.event);
        // Index 5 lies beyond a list of one god. Unlike -1 it is accepted on reading and is put
        // right only when the event fires.
        bytes.poke(bytes.fLength - c.fromEnd, 5);
        const auto back = createGameEvent(0, c.event->type(), 0, board.get());
        ASSERT_EQ(bytes.read(*back), "");
        // Each call moves one day, so the loaded event is checked daily as in play.
        for(int day = 0; day < 4; day++) passDays(*back, 0);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].god, c.god);
    }
}
