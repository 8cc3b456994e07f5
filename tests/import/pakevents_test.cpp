/*
 * Checks readPakEvents(), which turns a table of event records into the event list of an episode.
 * Tests describe records as ePakEventSpec values; read() packs them into a temporary file, runs
 * the reader with the fixture's opponent gods and monster, and returns the printed text, after
 * which the events are looked up by record index. A refused record leaves a null entry, because
 * follow-ups name records by index and would go astray if the list closed up. Accepted follow-ups
 * become copies inside the triggers of the event that names them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/eeventtrigger.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/einvasionevent.h"
#include "events/emarketchangeevents.h"
#include "events/emonsterevents.h"
#include "events/enaturaldisasterevents.h"
#include "events/ereceiverequestevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "events/eworldchangeevents.h"
#include "import/epakevents.h"
#include "support/pakfixtures.h"

namespace {
using eRange = std::array<uint16_t, 3>;
// In the first place of a range, this value says that the next two hold the lowest and highest
// value; another number there is a single fixed value. {F, 5, 10} gives 5 to 10, while {3, 9, 9}
// gives 3 to 3 and ignores the 9s.
constexpr uint16_t F = 0xFFFF;

// The city list of one episode, read from a table of records.
class PakEventsTest : public ::testing::Test {
protected:
    PakEventsTest() {
        board = makeSelfRef<eGameBoard>(&campaign.worldBoard);
        board->resize(4, 4);
        episode.board = board.get();
        episode.worldBoard = &campaign.worldBoard;
        // Cities 0 to 5 exist, so an attacker of 4 can be looked up and one of 40 cannot.
        for(int i = 0; i < 6; i++) {
            campaign.worldBoard.addCity(std::make_shared<eWorldCity>(
                    eWorldCityType::foreignCity, i, "City" + std::to_string(i), 0.5, 0.5));
        }
        // Only slot 0 holds a god. A quest with selector 0 therefore finds its hero, while one
        // with selector 1 meets an empty slot and is refused.
        opponents[0] = {true, eGodType::hades};   // sends Cerberus
        monster = {true, eMonsterType::medusa};
    }

    // Reads the records as a table of count records; returns what it
    // printed.
    std::string read(const std::vector<ePakEventSpec>& records, int count = -1) {
        ePakBytes bytes;
        for(const auto& r : records) {
            const ePakBytes b = pakEventRecord(r);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        file = std::make_unique<ePakTempFile>(bytes);
        reader = std::make_unique<QFile>(file->path());
        reader->isVersion2 = version2;
        testing::internal::CaptureStdout();
        readPakEvents(episode, *reader, count < 0 ? int(records.size()) : count, 0, opponents,
                      monster);
        return testing::internal::GetCapturedStdout();
    }

    std::vector<std::shared_ptr<eGameEvent>>& list() { return episode.events[0]; }

    template <typename T>
    T* at(size_t i) {
        // Null covers three cases: an index past the end, an empty entry, and an event of another
        // type. One ASSERT_NE on the result rules out all of them before the pointer is used.
        return i < list().size() ? dynamic_cast<T*>(list()[i].get()) : nullptr;
    }

    eCampaign campaign;
    std::shared_ptr<eGameBoard> board;
    eParentCityEpisode episode;
    ePakOpponentGods opponents;
    ePakMonster monster;
    bool version2 = false;
    std::unique_ptr<ePakTempFile> file;
    std::unique_ptr<QFile> reader;
};

ePakEventSpec record(uint8_t type, uint16_t subtype = 0) {
    ePakEventSpec e;
    e.type = type;
    e.subtype = subtype;
    return e;
}
} // namespace

TEST_F(PakEventsTest, RecordsToKindsAndValues) {
    struct eCase {
        ePakEventSpec spec;
        int type;  // the event's type number, -1 for none
        std::function<void(eGameEvent&)> check;
    };
    // These builders return closures that capture by value, since they run long after the case was
    // made. The casts are to references and throw std::bad_cast when the event lacks the
    // interface, so an event of the wrong class fails the test.
    const auto count = [](int lo, int hi) {
        return [lo, hi](eGameEvent& e) {
            auto& c = dynamic_cast<eCountEventValue&>(e);
            EXPECT_EQ(c.minCount(), lo);
            EXPECT_EQ(c.maxCount(), hi);
        };
    };
    const auto cities = [](int lo, int hi) {
        return [lo, hi](eGameEvent& e) {
            auto& c = dynamic_cast<eCityEventValue&>(e);
            EXPECT_EQ(c.minCityId(), lo);
            EXPECT_EQ(c.maxCityId(), hi);
        };
    };
    const auto points = [](int lo, int hi) {
        return [lo, hi](eGameEvent& e) {
            auto& p = dynamic_cast<ePointEventValue&>(e);
            EXPECT_EQ(p.minPointId(), lo);
            EXPECT_EQ(p.maxPointId(), hi);
        };
    };
    const auto all = [](std::vector<std::function<void(eGameEvent&)>> checks) {
        return [checks](eGameEvent& e) {
            for(const auto& c : checks) c(e);
        };
    };
    const eRange fixed3 = {3, 9, 9};
    const eRange range5to10 = {F, 5, 10};
    const eRange place1to4 = {F, 1, 4};

    // push_back() copies s, so changing s afterwards leaves the stored case alone. Fields set
    // earlier in a block stay in s for the cases that follow, and some need that: the price, sink
    // land and gift cases keep the amount of 5 to 10 from the wage cut.
    std::vector<eCase> cases;
    {
        auto s = record(2);
        s.amount = range5to10;
        // For an invasion, place gives the points and secondPlace the cities. In the demand,
        // supply and trade cases below, place gives the cities.
        s.place = {2, 0, 0};
        s.secondPlace = place1to4;
        s.warning = 4;
        cases.push_back({s, eInvasionEvent::sType,
                         all({count(5, 10), points(2, 2), cities(1, 4),
                              [](eGameEvent& e) { EXPECT_EQ(e.warningMonths(), 4); }})});
    }
    {
        auto s = record(3);
        s.place = place1to4;
        cases.push_back({s, eEarthquakeEvent::sType, points(1, 4)});
        s.type = 5;
        cases.push_back({s, eLandSlideEvent::sType, points(1, 4)});
        s.type = 24;
        cases.push_back({s, eLavaEvent::sType, points(1, 4)});
    }
    {
        auto s = record(8);
        s.amount = fixed3;
        cases.push_back({s, eWageChangeEvent::sType, count(3, 3)});
        s.type = 9;
        s.amount = range5to10;
        // Type 9 is a cut: both ends are negated and swapped so that the lower stays first,
        // turning 5 to 10 into -10 to -5. Type 16 does the same to a price, while 15 leaves the
        // range as it is.
        cases.push_back({s, eWageChangeEvent::sType, count(-10, -5)});
        s.type = 16;
        s.items = {18, F, 0};
        cases.push_back({s, ePriceChangeEvent::sType,
                         all({count(-10, -5), [](eGameEvent& e) {
                                  const auto& r = dynamic_cast<eResourceEventValue&>(e);
                                  EXPECT_EQ(r.resources()[0], eResourceType::wine);
                                  EXPECT_EQ(r.resources()[1], eResourceType::none);
                                  EXPECT_EQ(r.resources()[2], eResourceType::none);
                              }})});
        s.type = 15;
        cases.push_back({s, ePriceChangeEvent::sType, count(5, 10)});
        s.type = 28;
        cases.push_back({s, eSinkLandEvent::sType, count(5, 10)});
        s.type = 23;
        s.place = {1, 0, 0};
        cases.push_back({s, eGiftFromEvent::sType, all({count(5, 10), cities(1, 1)})});
    }
    // These specs set no amount: the change is 12, up for types 13 and 21 and down for 14 and 22.
    for(const auto& [type, kind, n] : std::vector<std::tuple<int, int, int>>{
                {13, eDemandChangeEvent::sType, 12},
                {14, eDemandChangeEvent::sType, -12},
                {21, eSupplyChangeEvent::sType, 12},
                {22, eSupplyChangeEvent::sType, -12}}) {
        auto s = record(uint8_t(type));
        s.items = {7, 0, 0};
        s.place = place1to4;
        cases.push_back({s, kind, all({count(n, n), cities(1, 4)})});
    }
    {
        auto s = record(20);
        s.place = place1to4;
        cases.push_back({s, eRivalArmyAwayEvent::sType, cities(1, 4)});
        s = record(25);
        s.wave = 1;
        cases.push_back({s, eTidalWaveEvent::sType, [](eGameEvent& e) {
                             EXPECT_TRUE(dynamic_cast<eTidalWaveEvent&>(e).permanent());
                         }});
    }
    // Requests by subtype.
    for(const auto& [subtype, kind] :
        std::vector<std::pair<int, int>>{{0, 2}, {3, 4}, {4, 3}, {5, 1}, {6, 5}, {9, 2}}) {
        auto s = record(1, uint16_t(subtype));
        // Athena: the god id is the selector's low byte.
        s.selector = subtype == 3 ? 0x0108 : 8;
        s.amount = fixed3;
        s.items = {1, 0, 0};
        s.warning = 5;
        cases.push_back({s, eReceiveRequestEvent::sType, [kind](eGameEvent& e) {
                             auto& r = dynamic_cast<eReceiveRequestEvent&>(e);
                             EXPECT_EQ(r.requestKind(), kind);
                             EXPECT_EQ(r.god(), int(eGodType::athena));
                             EXPECT_EQ(r.resources()[0], eResourceType::urchin);
                             EXPECT_EQ(r.minCount(), 3);
                             EXPECT_EQ(e.warningMonths(), 5);
                         }});
    }
    for(const auto& [subtype, kind] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {7, 2}}) {
        auto s = record(1, uint16_t(subtype));
        s.effect = 2;
        s.attacker = 4;
        s.selector = 2;
        s.place = place1to4;
        cases.push_back({s, eTroopsRequestEvent::sType, [this, kind](eGameEvent& e) {
                             auto& t = dynamic_cast<eTroopsRequestEvent&>(e);
                             EXPECT_EQ(t.kind(), kind);
                             EXPECT_EQ(t.effect(), 2);
                             EXPECT_EQ(t.attackingCity(), campaign.worldBoard.city(4));
                             EXPECT_EQ(t.monster(), int(eMonsterType::medusa));
                             EXPECT_EQ(t.minCityId(), 1);
                         }});
    }
    {
        auto s = record(1, 1);
        // An attacker without a city does not refuse the record; the event is made with no
        // attacking city.
        s.attacker = 40;
        cases.push_back({s, eTroopsRequestEvent::sType, [](eGameEvent& e) {
                             EXPECT_EQ(dynamic_cast<eTroopsRequestEvent&>(e).attackingCity(),
                                       nullptr);
                         }});
    }
    // God quest: god from the subtype's low byte, the hero who slays the
    // selector's monster.
    {
        auto s = record(4, 0x108);
        s.selector = 0;
        s.quest = 1;
        cases.push_back({s, eGodQuestEvent::sType, [](eGameEvent& e) {
                             auto& q = dynamic_cast<eGodQuestEvent&>(e);
                             EXPECT_EQ(q.god(), int(eGodType::athena));
                             EXPECT_EQ(q.quest(), 1);
                             // Selector 0 picks opponent slot 0, Hades, who sends Cerberus, so the
                             // hero is the one who slays Cerberus.
                             EXPECT_EQ(q.hero(), int(monsterSlayer(eMonsterType::cerberus)));
                         }});
    }
    // Trade and world changes.
    {
        // The position in this array is the expected becomesType(), the entry the subtype that
        // leads to it. All nine records carry attacker 3, but only the last, subtype 24 at k = 8,
        // uses it.
        const int becomes[] = {9, 10, 11, 18, 19, 20, 21, 23, 24};
        for(int k = 0; k < 9; k++) {
            auto s = record(19, uint16_t(becomes[k]));
            s.place = place1to4;
            s.attacker = 3;
            cases.push_back({s, eCityBecomesEvent::sType, [this, k](eGameEvent& e) {
                                 auto& c = dynamic_cast<eCityBecomesEvent&>(e);
                                 EXPECT_EQ(c.becomesType(), k);
                                 EXPECT_EQ(c.minCityId(), 1);
                                 EXPECT_EQ(c.attackingCity(),
                                           k == 8 ? campaign.worldBoard.city(3) : nullptr);
                             }});
        }
        auto s = record(19, 2);
        s.place = place1to4;
        cases.push_back({s, eTradeShutDownEvent::sType, cities(1, 4)});
        s.subtype = 3;
        cases.push_back({s, eTradeOpenUpEvent::sType, cities(1, 4)});
        s.amount = fixed3;
        for(const int st : {14, 15}) {
            s.subtype = uint16_t(st);
            cases.push_back({s, eMilitaryChangeEvent::sType, all({cities(1, 4), count(3, 3)})});
        }
        for(const int st : {16, 17}) {
            s.subtype = uint16_t(st);
            cases.push_back({s, eEconomicChangeEvent::sType, all({cities(1, 4), count(3, 3)})});
        }
        s.subtype = 13;
        // 30 is no god id. This event falls back to tesk and is kept, unlike a god quest, which is
        // refused over an invalid god.
        s.selector = 30;
        s.warning = 2;
        cases.push_back({s, eGodDisasterEvent::sType, [](eGameEvent& e) {
                             auto& d = dynamic_cast<eGodDisasterEvent&>(e);
                             EXPECT_EQ(d.god(), int(eGodType::tesk));
                             EXPECT_EQ(d.duration(), 60);
                             EXPECT_EQ(d.minCityId(), 1);
                         }});
        // The god id is the selector's low byte.
        s.selector = 0x0105;
        cases.push_back({s, eGodDisasterEvent::sType, [](eGameEvent& e) {
                             EXPECT_EQ(dynamic_cast<eGodDisasterEvent&>(e).god(),
                                       int(eGodType::ares));
                         }});
        s.subtype = 5;
        cases.push_back({s, -1, nullptr});
    }
    // Monsters and god attacks.
    for(const auto& [subtype, kind] : std::vector<std::pair<int, int>>{
                {0, eMonsterInCityEvent::sType},
                {1, eMonsterUnleashedEvent::sType},
                {2, eMonsterInvasionEvent::sType}}) {
        auto s = record(26, uint16_t(subtype));
        // 2 is Medusa and 5 is Cerberus, while 0 leaves the third choice off. The aggressiveness
        // of 9 below is invalid and becomes 0, but the record is not refused for it.
        s.items = {2, 5, 0};
        s.aggressiveness = 9;
        s.targets = {11, 0, 0};
        cases.push_back({s, kind, [](eGameEvent& e) {
                             auto& m = dynamic_cast<eMonsterInvasionEventBase&>(e);
                             EXPECT_EQ(m.choice(0).type, int(eMonsterType::medusa));
                             EXPECT_TRUE(m.choice(0).enabled);
                             EXPECT_EQ(m.choice(1).type, int(eMonsterType::cerberus));
                             EXPECT_FALSE(m.choice(2).enabled);
                             EXPECT_EQ(m.aggressiveness(), 0);
                             EXPECT_EQ(m.minPointId(), 1);
                             EXPECT_EQ(m.maxPointId(), 3);
                         }});
    }
    cases.push_back({record(26, 3), -1, nullptr});
    {
        auto s = record(27);
        // 0x10C has the low byte 12, which is Hera; 77 is dropped as no god, and the last item
        // moves up to second place. With three bad ids, as in the next case, nothing remains and
        // the record is refused.
        s.items = {0x10C, 77, 1};
        cases.push_back({s, eGodAttackEvent::sType, [](eGameEvent& e) {
                             auto& a = dynamic_cast<eGodAttackEvent&>(e);
                             EXPECT_EQ(a.gods, (std::vector<int>{int(eGodType::hera),
                                                                 int(eGodType::koralith)}));
                             EXPECT_TRUE(a.random);
                         }});
        s.items = {77, 78, 79};
        cases.push_back({s, -1, nullptr});
    }
    for(const int unlisted : {6, 7, 10, 11, 12, 17, 18, 29, 200}) {
        cases.push_back({record(uint8_t(unlisted)), -1, nullptr});
    }

    for(size_t i = 0; i < cases.size(); i++) {
        episode.events.clear();
        const std::string out = read({cases[i].spec});
        // A refused record still takes its entry, so the size is 1 in every case and only the
        // entry tells the two outcomes apart. The ASSERT also keeps the next line from indexing an
        // empty list.
        ASSERT_EQ(list().size(), 1u) << i;
        const auto& e = list()[0];
        if(cases[i].type < 0) {
            EXPECT_EQ(e, nullptr) << i << " type " << int(cases[i].spec.type);
            continue;
        }
        ASSERT_NE(e, nullptr) << i << " type " << int(cases[i].spec.type) << "\n" << out;
        EXPECT_EQ(e->type(), cases[i].type) << i;
        EXPECT_EQ(e->branch(), 0);
        EXPECT_EQ(e->cityId(), 0);
        if(cases[i].check) cases[i].check(*e);
        EXPECT_NE(out.find(e->delayText() + "\n"), std::string::npos) << i;
    }
}

TEST_F(PakEventsTest, MessagesOfRefusedRecords) {
    struct eCase {
        ePakEventSpec spec;
        std::string message;
        // True where the reader corrects the value or falls back and keeps the event, false where
        // it gives the record up. The message alone does not tell which happened.
        bool made;
    };
    auto troops = record(1, 1);
    troops.effect = 3;
    auto hero = record(4, 3);
    hero.selector = 1;  // opponent god 1 is not set
    auto scope = record(4, 3);
    // Slot 3 is beyond what a selector can name, and is reported differently from slot 1, which is
    // in range but empty.
    scope.selector = 3;
    auto badGod = record(4, 40);
    auto request = record(1, 9);
    auto occurrence = record(8);
    occurrence.occurrence = 3;
    auto noMonster = record(26, 0);
    noMonster.items = {1, 7, 9};
    auto wild = record(26, 2);
    wild.items = {2, 0, 0};
    wild.aggressiveness = 9;
    // Copied from wild but given a valid aggressiveness, so that the bad target is what gets
    // reported.
    auto target = wild;
    target.aggressiveness = 1;
    target.targets = {0, 11, 0};
    auto wageCut = record(9);
    // The amount is negated before it is checked: 50 to 500 becomes -500 to -50, and the message
    // names the signed range.
    wageCut.amount = {0xFFFF, 50, 500};
    // An army larger than an invasion brings is cut to the largest.
    auto horde = record(2);
    horde.amount = {0xFFFF, 800, 65535};
    const eCase cases[] = {
        {wageCut, "Wage change -500..-50 outside -100..1000000\n", true},
        {horde, "Invasion army 800..65535 outside 0..1000\n", true},
        {wild, "Invalid monster aggressivness id 9\n", true},
        {target, "Invalid monster target id 11\n", true},
        {troops, "Invalid effect on city id 3\n", false},
        {hero, "No hero with id 1\n", false},
        {scope, "Hero id 3 out of scope\n", false},
        {badGod, "Invalid god id 40\n", false},
        {request, "Invalid receive request type 9\n", true},
        {occurrence, "Invalid occurance type id 3\n", false},
        {noMonster, "No monster types to choose from\n", false},
        {record(19, 5), "Unhandled trade change event type 5\n", false},
        {record(26, 4), "Invalid monster invasion subtype 4\n", false},
        {record(12), "Invalid event type id 12\n", false},
    };
    for(const auto& c : cases) {
        episode.events.clear();
        if(c.spec.type == 26 && c.spec.subtype == 4) {
            // A monster to choose, so the subtype is what is refused.
            auto s = c.spec;
            s.items = {2, 0, 0};
            const std::string out = read({s});
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
            EXPECT_EQ(list()[0], nullptr);
            continue;
        }
        const std::string out = read({c.spec});
        EXPECT_NE(out.find(c.message), std::string::npos) << c.message << " in\n" << out;
        EXPECT_EQ(list()[0] != nullptr, c.made) << c.message;
    }
}

TEST_F(PakEventsTest, ARefusedRecordKeepsTheLaterIndexes) {
    auto troops = record(1, 1);
    troops.effect = 3;
    // Entries 1 and 3 end up null for different reasons: record 1 is refused, and record 3 has
    // type 0, an empty record. The earthquake must still be found at 2.
    const std::string out = read({record(8), troops, record(3), record(0)});
    ASSERT_EQ(list().size(), 4u);
    EXPECT_NE(list()[0], nullptr);
    EXPECT_EQ(list()[1], nullptr);
    EXPECT_NE(at<eEarthquakeEvent>(2), nullptr);
    EXPECT_EQ(list()[3], nullptr);
    EXPECT_EQ(out.substr(0, 9), "4 events\n");
    // Closes the gaps, so four entries become two and indexes no longer match the records. It has
    // to come after everything that finds events by record index, such as follow-ups and quest
    // goals.
    removeEmptyEvents(episode, 0);
    EXPECT_EQ(list().size(), 2u);
}

TEST_F(PakEventsTest, ACountOfZero) {
    const std::string out = read({}, 0);
    // Even an empty table prints its heading and the closing blank line.
    EXPECT_EQ(out, "0 events\n\n");
    EXPECT_TRUE(list().empty());
}

TEST_F(PakEventsTest, MoreRecordsThanASlotHoldsAreCut) {
    // All 160 records are in the file, so the cut at 150 comes from the limit and not from running
    // out of bytes.
    std::vector<ePakEventSpec> records(160, record(8));
    const std::string out = read(records, 160);
    EXPECT_EQ(list().size(), 150u);
    EXPECT_NE(out.find("Event count 160 above 150\n"), std::string::npos);
}

TEST_F(PakEventsTest, ThreeChoicesOfOneMonster) {
    auto s = record(26, 1);
    // A repeated monster stays three separate choices and is not merged into one.
    s.items = {2, 2, 2};
    read({s});
    auto* const m = at<eMonsterUnleashedEvent>(0);
    ASSERT_NE(m, nullptr);
    for(int i = 0; i < 3; i++) {
        EXPECT_EQ(m->choice(i).type, int(eMonsterType::medusa));
        EXPECT_TRUE(m->choice(i).enabled);
    }
}

TEST_F(PakEventsTest, DatesAndRepeats) {
    struct eCase {
        uint16_t occurrence;
        eRange years;
        uint16_t flag;
        int delayYearsMin, delayYearsMax, periodMin, periodMax, repeats;
        bool disabled;
    };
    // Occurrence 0 happens once, with the years as its delay, and 8192 acts like it. Occurrence 2
    // repeats at intervals of 365 days a year, with at least one year: 0 to 3 gives 365 to 1095,
    // though the delay keeps its 0. Occurrence 1 takes the range as months of 31 days, so 0 to 3
    // gives 31 to 93 and a fixed 2 gives 62.
    const eCase cases[] = {
        {0, {F, 1, 4}, 0, 1, 4, 100, 100, 1, false},
        {0, {2, 0, 0}, 2, 2, 2, 100, 100, 1, true},
        {8192, {2, 0, 0}, 2, 2, 2, 100, 100, 1, true},
        {2, {F, 0, 3}, 0, 0, 3, 365, 1095, 99999, false},
        {1, {F, 0, 3}, 2, 0, 0, 31, 93, 99999, false},
        {1, {2, 0, 0}, 0, 0, 0, 62, 62, 99999, false},
    };
    for(const auto& c : cases) {
        episode.events.clear();
        auto s = record(8);
        s.delayMonths = 5;
        s.occurrence = c.occurrence;
        s.years = c.years;
        // The value 2 disables the one-time events, under 0 and 8192 alike, but has no effect on
        // the repeating event with occurrence 1.
        s.disabled = c.flag;
        read({s});
        ASSERT_NE(list()[0], nullptr);
        const eGameEvent& e = *list()[0];
        // With occurrence 1 the range goes into the period and the 5 months of the record are
        // dropped, so no delay remains.
        const int months = c.occurrence == 1 ? 0 : 5;
        EXPECT_EQ(e.delayMonths(), months) << c.occurrence;
        EXPECT_EQ(e.delayDays(), 0);
        EXPECT_EQ(e.delayYearsMin(), c.delayYearsMin) << c.occurrence;
        EXPECT_EQ(e.delayYearsMax(), c.delayYearsMax) << c.occurrence;
        EXPECT_EQ(e.periodMin(), c.periodMin) << c.occurrence;
        EXPECT_EQ(e.periodMax(), c.periodMax) << c.occurrence;
        EXPECT_EQ(e.repeats(), c.repeats) << c.occurrence;
        EXPECT_EQ(e.disabled(), c.disabled) << c.occurrence;
    }
}

TEST_F(PakEventsTest, FollowUpsBecomeTriggerTemplates) {
    // 0: a price change following up with 1, a god quest; 1 follows up with
    // 2, a monster; 2 names itself; 3 names an empty entry.
    auto price = record(15);
    // followUp is the index of a record and may point further down the table, so a link can be
    // made only once its target has been read.
    price.followUp = 1;
    auto quest = record(4, 8);
    quest.followUp = 2;
    auto monsterRecord = record(26, 1);
    monsterRecord.items = {2, 0, 0};
    monsterRecord.followUp = 2;
    auto wage = record(8);
    wage.followUp = 4;
    read({price, quest, monsterRecord, wage, record(0)});
    ASSERT_EQ(list().size(), 5u);
    auto* const q = at<eGodQuestEvent>(1);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(list()[0]->baseTrigger()->events().size(), 1u);
    const auto& copy = list()[0]->baseTrigger()->events()[0];
    EXPECT_NE(copy, list()[1]) << "a copy, not the event of the list";
    EXPECT_EQ(copy->type(), eGodQuestEvent::sType);
    EXPECT_EQ(copy->branch(), 2);
    // The copy carries the quest's own follow-up.
    auto* const qc = dynamic_cast<eGodQuestEvent*>(copy.get());
    ASSERT_NE(qc, nullptr);
    // For the chain to nest like this, event 1 must have its own follow-up before it is copied
    // into event 0, or the copying must itself go down the chain.
    ASSERT_EQ(qc->fulfilledTrigger()->events().size(), 1u);
    EXPECT_EQ(qc->fulfilledTrigger()->events()[0]->type(), eMonsterUnleashedEvent::sType);
    EXPECT_EQ(q->fulfilledTrigger()->events().size(), 1u);
    // A god quest keeps its follow-up in the fulfilled trigger, where the price change uses the
    // base trigger. The base trigger must stay empty, or the follow-up would be there twice.
    EXPECT_TRUE(q->baseTrigger()->events().empty());
    auto* const m = at<eMonsterUnleashedEvent>(2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->subEventCount(), 0) << "no link to itself";
    EXPECT_EQ(list()[3]->subEventCount(), 0) << "no link to an empty entry";
}

// The link from 0 to 1 stands, and the one back from 1 to 0 is refused. As follow-ups are copies
// nested in one another, a loop would have no end.
TEST_F(PakEventsTest, ALinkClosingALoopIsRefused) {
    auto a = record(8);
    a.followUp = 1;
    auto b = record(3);
    b.followUp = 0;
    const std::string out = read({a, b});
    EXPECT_NE(out.find("Follow-up 0 of event 1 closes a loop\n"), std::string::npos) << out;
    EXPECT_EQ(list()[0]->subEventCount(), 1);
    EXPECT_EQ(list()[1]->subEventCount(), 0);
}
