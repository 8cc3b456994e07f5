/*
 * Checks what game events have in common: which class each type number creates, how dates are
 * worked out, when an event fires and what it passes on to its sub-events. The tests build events
 * on a shared board, call setDateFrom or handleNewDate with chosen dates, and compare the event's
 * state, or the log its eLoggingEvent objects append to, with expected values. Months count from
 * 0, and year 1 follows year -1. Where a delay or period is random, many seeds are tried and the
 * set of outcomes is compared, so a missing value fails as well as an extra one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/erandom.h"
#include "events/earmyreturnevent.h"
#include "events/eeventtrigger.h"
#include "events/egifttoevent.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/egodvisitevent.h"
#include "events/einvasionevent.h"
#include "events/emarketchangeevents.h"
#include "events/emonsterevents.h"
#include "events/enaturaldisasterevents.h"
#include "events/epaytributeevent.h"
#include "events/eplayerconquestevent.h"
#include "events/eplayerraidevent.h"
#include "events/ereceiverequestevent.h"
#include "events/ereinforcementsevent.h"
#include "events/erequestaidevent.h"
#include "events/erequeststrikeevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "events/etroopsrequestevent.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "events/eworldchangeevents.h"
#include "events/ewarning.h"
#include "eventtestutil.h"

// The event base: the factory, the defaults, dating, the firing check and
// the small helpers around them.

namespace {
class GameEventTest : public ::testing::Test, public eEventWorld {};

// The cast also accepts classes derived from T, so the factory test compares type() as well.
template <typename T>
std::function<bool(eGameEvent*)> is() {
    return [](eGameEvent* e) { return dynamic_cast<T*>(e) != nullptr; };
}
}

TEST_F(GameEventTest, TheFactoryMakesEachNumbersClassAndNothingElse) {
    // The trigger names compared below are these texts, not their keys, so the table has to be in
    // place before the loop reads a name.
    const eLanguageTextsFill texts({{"base_trigger", "Base"},
                                    {"killed_trigger", "Killed"},
                                    {"fulfilled_trigger", "Fulfilled"},
                                    {"early", "Early"},
                                    {"comply", "Comply"},
                                    {"too_late", "Too late"},
                                    {"refuse", "Refuse"},
                                    {"lost_battle", "Lost battle"}});
    struct eCase {
        int type;
        std::function<bool(eGameEvent*)> isClass;
        std::vector<std::string> triggers;
    };
    const std::vector<std::string> base{"Base"};
    const std::vector<std::string> monster{"Base", "Killed"};
    // A new type number needs a row here with its triggers in order, the base trigger first. If it
    // takes 4, 6 or 41, it must also leave the list of refused numbers below.
    const eCase cases[] = {
        {0, is<eGodVisitEvent>(), base},
        {1, is<eGodAttackEvent>(), base},
        {2, is<eMonsterUnleashedEvent>(), monster},
        {3, is<eMonsterInvasionEvent>(), monster},
        {5, is<eInvasionEvent>(), base},
        {7, is<ePayTributeEvent>(), base},
        {8, is<eReceiveRequestEvent>(), {"Base", "Early", "Comply", "Too late", "Refuse"}},
        {9, is<eMakeRequestEvent>(), base},
        {10, is<eGiftToEvent>(), base},
        {11, is<eGiftFromEvent>(), base},
        {12, is<eGodQuestEvent>(), {"Base", "Fulfilled"}},
        {13, is<eGodQuestFulfilledEvent>(), base},
        {14, is<ePlayerConquestEvent>(), base},
        {15, is<ePlayerRaidEvent>(), base},
        {16, is<eRaidResourceEvent>(), base},
        {17, is<eArmyReturnEvent>(), base},
        {18, is<eMilitaryChangeEvent>(), base},
        {19, is<eEconomicChangeEvent>(), base},
        {20, is<eTroopsRequestEvent>(),
         {"Base", "Early", "Comply", "Too late", "Refuse", "Lost battle"}},
        {21, is<eTroopsRequestFulfilledEvent>(), base},
        {22, is<eGodDisasterEvent>(), base},
        {23, is<eGodTradeResumesEvent>(), base},
        {24, is<eRequestAidEvent>(), base},
        {25, is<eRequestStrikeEvent>(), base},
        {26, is<eRivalArmyAwayEvent>(), base},
        {27, is<eEarthquakeEvent>(), base},
        {28, is<eCityBecomesEvent>(), base},
        {29, is<eTradeShutDownEvent>(), base},
        {30, is<eTradeOpenUpEvent>(), base},
        {31, is<eSupplyChangeEvent>(), base},
        {32, is<eDemandChangeEvent>(), base},
        {33, is<ePriceChangeEvent>(), base},
        {34, is<eWageChangeEvent>(), base},
        {35, is<eMonsterInCityEvent>(), monster},
        {36, is<eTidalWaveEvent>(), base},
        {37, is<eLavaEvent>(), base},
        {38, is<eSinkLandEvent>(), base},
        {39, is<eLandSlideEvent>(), base},
        {40, is<eReinforcementsEvent>(), base},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto e = createGameEvent(0, c.type, 1, board.get());
        ASSERT_TRUE(e);
        EXPECT_TRUE(c.isClass(e.get()));
        EXPECT_EQ(e->type(), c.type);
        EXPECT_EQ(e->branch(), 1);
        EXPECT_EQ(e->cityId(), 0);
        EXPECT_EQ(e->ref<eGameEvent>(), e);
        std::vector<std::string> names;
        for(const auto& t : e->triggers()) names.push_back(t->name());
        EXPECT_EQ(names, c.triggers);
        EXPECT_EQ(e->triggers().front(), e->baseTrigger());
    }
    // A refused number must leave no half-made event in the board's list. The numbers tried are
    // the gaps in the table, 4 and 6, the neighbours of its two ends, -1 and 41, and the largest
    // int.
    const size_t before = board->events().size();
    for(const int type : {-1, 4, 6, 41, INT_MAX}) {
        EXPECT_FALSE(createGameEvent(0, type, 0, board.get())) << type;
    }
    EXPECT_EQ(board->events().size(), before);
}

TEST_F(GameEventTest, ANewEventHasTheDefaultsAndIsListedWhileItLives) {
    auto e = make(0);
    // Kept only to compare addresses. After the reset below it points at a destroyed event and
    // must not be dereferenced.
    eGameEvent* const raw = e.get();
    EXPECT_EQ(e->date(), eDate(1, 0, 1));
    EXPECT_EQ(e->warningMonths(), 2);
    EXPECT_EQ(e->delayDays(), 0);
    EXPECT_EQ(e->delayMonths(), 0);
    EXPECT_EQ(e->delayYearsMin(), 0);
    EXPECT_EQ(e->delayYearsMax(), 0);
    EXPECT_EQ(e->periodMin(), 100);
    EXPECT_EQ(e->periodMax(), 100);
    EXPECT_EQ(e->repeats(), 0);
    EXPECT_EQ(e->ioId(), -1);
    EXPECT_TRUE(e->name().empty());
    EXPECT_FALSE(e->disabled());
    EXPECT_FALSE(e->episodeBound());
    EXPECT_TRUE(e->subEvents().empty());
    EXPECT_TRUE(e->warnings().empty());
    EXPECT_EQ(e->triggers().size(), 1u);
    EXPECT_TRUE(e->finished());
    // With no repeats it never fires, however late it gets.
    e->handleNewDate(eDate(1, 0, 9999));
    EXPECT_EQ(e->date(), eDate(1, 0, 1));
    EXPECT_EQ(std::count(board->events().begin(), board->events().end(), raw), 1);
    // The board lists the event without owning it: dropping the last shared pointer both destroys
    // the event and takes it off the list.
    e.reset();
    EXPECT_EQ(std::count(board->events().begin(), board->events().end(), raw), 0);
}

TEST_F(GameEventTest, DatingAddsYearsMonthsAndDaysWithoutAYearZero) {
    struct eCase {
        const char* name;
        eDate start;
        // Same order as the arguments of setDelay.
        int days, months, yearsMin, yearsMax;
        std::set<eDate> expected;
    };
    // Dates read day, month, year. The maximum of a year range is left out, so 1 to 3 gives 1 or
    // 2, while a maximum equal to or below the minimum gives the minimum. Two years from -2 pass
    // -1 and land on 1. Day 31 of month 0 plus a month is cut to day 28 of month 1, and three more
    // days make day 3 of month 2. Day 20 of month 11 plus 20 days is day 40, less 31, so day 9 of
    // the next year.
    const eCase cases[] = {
        {"no delay", {10, 4, 5}, 0, 0, 0, 0, {{10, 4, 5}}},
        {"two years always", {10, 4, 5}, 0, 0, 2, 2, {{10, 4, 7}}},
        {"one or two years, never three", {10, 4, 5}, 0, 0, 1, 3, {{10, 4, 6}, {10, 4, 7}}},
        {"a maximum below the minimum", {10, 4, 5}, 0, 0, 2, 1, {{10, 4, 7}}},
        {"years across the era", {10, 4, -2}, 0, 0, 2, 2, {{10, 4, 1}}},
        {"a month across the era", {10, 11, -1}, 0, 1, 0, 0, {{10, 0, 1}}},
        {"the day kept within the month", {31, 0, 3}, 0, 1, 0, 0, {{28, 1, 3}}},
        {"months then days", {31, 0, 3}, 3, 1, 0, 0, {{3, 2, 3}}},
        {"days across a year", {20, 11, 3}, 20, 0, 0, 0, {{9, 0, 4}}},
        {"fifty years of months", {1, 0, 1}, 0, 600, 0, 0, {{1, 0, 51}}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = make(0);
        e->setDelay(c.days, c.months, c.yearsMin, c.yearsMax);
        std::set<eDate> seen;
        // Forty seeds give a random range ample chance to show each of its values. The fixed
        // delays must give the same date for every seed, so their set holds one entry.
        for(uint32_t seed = 1; seed <= 40; seed++) {
            seedRandom(seed);
            e->setDateFrom(c.start);
            seen.insert(e->date());
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(GameEventTest, TheLongestDelaysTakeNoTimeAndGiveADateThatCanBeSaved) {
    auto e = make(0);
    // A loop that stepped one month or one day at a time would go round about two billion times
    // here, and plain addition would overflow. The year has to stop at INT_MAX - 1, with a day
    // that exists in its month.
    e->setDelay(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    e->setDateFrom(eDate(1, 0, 1));
    EXPECT_EQ(e->date().year, INT_MAX - 1);
    EXPECT_GE(e->date().day, 1);
    EXPECT_LE(e->date().day, daysInMonth(e->date().month));
}

TEST_F(GameEventTest, FiringOrder) {
    // Declared before the events because they hold a plain pointer to it, so it has to outlive
    // them.
    std::vector<std::string> log;
    auto root = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "root");
    auto first = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "first");
    auto second = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "second");
    struct eLogWarning : public eWarning {
        eLogWarning(eGameEvent* e, std::vector<std::string>* log)
            : eWarning(e, 0, nullptr, true, 3), fLog(log) {}
        void fire() override { fLog->push_back("warning"); }
        std::vector<std::string>* fLog;
    };
    root->addWarning(std::make_shared<eLogWarning>(root.get(), &log));
    root->setWarningMonths(3);
    // All three share a date, so the order in the log comes from the tree and not from the
    // calendar.
    for(const auto& e : {root, first, second}) {
        e->setDateAndRepeats(eDate(5, 2, 1), 30, 1);
    }
    root->addSubEvent(first);
    root->addSubEvent(second);
    // The warning lies three months before day 5 of month 2, in month 11 of
    // year -1; the board's date is before it.
    board->setDate(eDate(1, 6, -1));
    root->scheduleWarnings();
    // Makes sure the log entry below comes from handleNewDate and not from the scheduling itself.
    ASSERT_FALSE(root->warnings()[0]->fired());

    // On the date itself only the overdue warning goes off; the events wait for the following day.
    root->handleNewDate(eDate(5, 2, 1));
    EXPECT_EQ(log, std::vector<std::string>{"warning"});
    log.clear();
    // Sub-events run in the order they were added and before their parent. The warning is not
    // given a second time.
    root->handleNewDate(eDate(6, 2, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "root"}));

    // A disabled event passes nothing on, not even to its sub-events.
    log.clear();
    // Firing used up the single repeat and moved the dates on. Without this renewal the log would
    // stay empty for that reason, and the check of the disabled flag would prove nothing.
    for(const auto& e : {root, first, second}) e->setDateAndRepeats(eDate(5, 2, 1), 30, 1);
    root->setDisabled(true);
    root->handleNewDate(eDate(1, 0, 9));
    EXPECT_TRUE(log.empty());
    // An unspent repeat shows that the sub-event was not reached at all.
    EXPECT_EQ(first->repeats(), 1);
}

TEST_F(GameEventTest, AnEventFiresTheDayAfterItsDateAndIsDatedAgainFromThatDay) {
    std::vector<std::string> log;
    auto e = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "e");
    e->setRepeats(2);
    e->setDate(eDate(5, 2, -1400));
    e->setPeriod(30, 30);
    e->handleNewDate(eDate(5, 2, -1400));
    EXPECT_TRUE(log.empty());
    e->handleNewDate(eDate(6, 2, -1400));
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(e->repeats(), 1);
    // Counted from the day of firing, not from the old date: day 6 of month 2 plus 30 days is day
    // 36, less the 31 days of that month, so day 5 of month 3.
    EXPECT_EQ(e->date(), eDate(5, 3, -1400));
    // Checked late: the next date counts from the day of firing, also when
    // no repeat is left.
    e->handleNewDate(eDate(20, 3, -1400));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(e->repeats(), 0);
    EXPECT_EQ(e->date(), eDate(20, 4, -1400));
    // A century after the next date, but with no repeat left nothing fires.
    e->handleNewDate(eDate(1, 0, -1300));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GameEventTest, ARandomPeriodStaysBelowItsMaximum) {
    std::vector<std::string> log;
    auto e = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "e");
    e->setPeriod(10, 13);
    std::set<int> periods;
    for(uint32_t seed = 1; seed <= 60; seed++) {
        seedRandom(seed);
        e->setDateAndRepeats(eDate(1, 0, 1), 0, 1);
        // Has to follow setDateAndRepeats, whose second argument has just set the period to 0.
        e->setPeriod(10, 13);
        e->handleNewDate(eDate(2, 0, 1));
        // The event fires on day 2 and month 0 has 31 days, so the new date stays in the month and
        // its day less 2 is the period drawn: day 12 means 10, day 14 means 12.
        periods.insert(e->date().day - 2);
    }
    EXPECT_EQ(periods, (std::set<int>{10, 11, 12}));
}

TEST_F(GameEventTest, AfterEachOccurrenceTheBaseTriggerHangsNamelessClones) {
    auto e = make(0);
    e->setName("X");
    // A template hung on a trigger is never dated or fired itself; each occurrence copies it into
    // a new sub-event.
    auto tmpl = make(34, 2);
    tmpl->setDelay(3, 0, 0, 0);
    e->baseTrigger()->addEvent(tmpl);
    // Differs on purpose from the day given to handleNewDate, so the clone's date shows which of
    // the two it counts from: 10 plus a delay of 3 is 13, where the other day would give 5.
    board->setDate(eDate(10, 5, 2));
    e->setDateAndRepeats(eDate(1, 5, 2), 0, 2);
    e->handleNewDate(eDate(2, 5, 2));
    ASSERT_EQ(e->subEvents().size(), 1u);
    const auto clone = e->subEvents()[0];
    EXPECT_NE(clone, tmpl);
    EXPECT_EQ(clone->type(), 34);
    EXPECT_EQ(clone->branch(), 2);
    EXPECT_EQ(clone->name(), "");
    // The template has no repeats, as for any new event, so the clone must be given one or it
    // could never fire.
    EXPECT_EQ(clone->repeats(), 1);
    // Dated from the board's date plus the clone's own delay.
    EXPECT_EQ(clone->date(), eDate(13, 5, 2));
    EXPECT_EQ(clone->parent(), e.get());
}

TEST_F(GameEventTest, DelayTextCityPlayerAndMainEvent) {
    const eLanguageTextsFill texts({{"god_visit", "A god visits"}});
    auto e = make(0);
    // The text lists years, months and days, the reverse of the argument order here, and then the
    // event's long name.
    e->setDelay(10, 2, 1, 3);
    EXPECT_EQ(e->delayText(), "+1-3  +2  +10  |  A god visits");

    EXPECT_EQ(e->cityPlayer(), 1);
    // City 3 gives -1, while the negative ids -2 and -1 come back as they are.
    EXPECT_EQ(createGameEvent(2, 0, 0, board.get())->cityPlayer(), 2);
    EXPECT_EQ(createGameEvent(3, 0, 0, board.get())->cityPlayer(), -1);
    EXPECT_EQ(createGameEvent(-2, 0, 0, board.get())->cityPlayer(), -2);
    EXPECT_EQ(createGameEvent(-1, 0, 0, board.get())->cityPlayer(), -1);
    EXPECT_EQ(e->worldBoard(), &world);

    // Branch 1 marks a follow-up, which climbs through its parents to the main event. Branch 2
    // marks a clone, which is its own main event even though it has a parent.
    auto follow = make(0, 1);
    auto followFollow = make(0, 1);
    auto clone = make(0, 2);
    e->addSubEvent(follow);
    follow->addSubEvent(followFollow);
    follow->addSubEvent(clone);
    EXPECT_EQ(e->mainEvent(), e.get());
    EXPECT_EQ(followFollow->mainEvent(), e.get());
    EXPECT_EQ(clone->mainEvent(), clone.get());
    auto orphan = make(0, 1);
    EXPECT_EQ(orphan->mainEvent(), nullptr);
    // The parent still holds follow after this first reset; dropping e then frees both. The link
    // from child to parent must therefore neither keep the parent alive nor dangle, and
    // followFollow finds no main event.
    follow.reset();
    e.reset();
    EXPECT_EQ(followFollow->mainEvent(), nullptr);
}

TEST_F(GameEventTest, LoadingReachesSubEventsThenTemplates) {
    std::vector<std::string> log;
    auto root = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "root");
    auto quest = make(12);
    root->addSubEvent(makeSelfRef<eLoggingEvent>(0, board.get(), &log, "sub"));
    root->baseTrigger()->addEvent(makeSelfRef<eLoggingEvent>(0, board.get(), &log, "template"));
    auto nested = makeSelfRef<eLoggingEvent>(0, board.get(), &log, "nested");
    nested->baseTrigger()->addEvent(
        makeSelfRef<eLoggingEvent>(0, board.get(), &log, "inner template"));
    root->addSubEvent(nested);
    // Each event loads its sub-events, then the templates on its triggers, then itself. The same
    // rule applies one level down, so nested comes after its inner template but before the
    // template of root.
    root->loadResources();
    EXPECT_EQ(log, (std::vector<std::string>{"load sub", "load inner template", "load nested",
                                             "load template", "load root"}));
    EXPECT_EQ(quest->subEventCount(), 0);
    // subEventCount adds up the templates of all triggers: two on the second trigger and one on
    // the base trigger make 3.
    quest->triggers()[1]->addEvent(make(34, 2));
    quest->baseTrigger()->addEvent(make(34, 2));
    quest->triggers()[1]->addEvent(make(33, 2));
    EXPECT_EQ(quest->subEventCount(), 3);
}

// Zero is a regular answer here, given for none and allBasic among others, so code that divides by
// the unit size has to check for it first.
TEST(ResourceUnitSize, BatchesByResource) {
    const std::pair<int, int> cases[] = {
        {eResourceType::urchin, 8},  {eResourceType::oranges, 8},  {eResourceType::food, 8},
        {eResourceType::grapes, 8},  {eResourceType::bronze, 8},   {eResourceType::fleece, 8},
        {eResourceType::marble, 4},  {eResourceType::armor, 4},    {eResourceType::sculpture, 1},
        {eResourceType::drachmas, 500}, {eResourceType::orichalc, 0},
        {eResourceType::blackMarble, 0}, {eResourceType::horse, 0}, {eResourceType::chariot, 0},
        {eResourceType::silver, 0},  {eResourceType::none, 0},     {0x3, 0},
        {eResourceType::allBasic, 0},
    };
    for(const auto& [r, size] : cases) EXPECT_EQ(resourceUnitSize(r), size) << r;
}
