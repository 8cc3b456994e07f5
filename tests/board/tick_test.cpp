/*
 * Drives a game board's incTime() with chosen millisecond steps and checks what one call advances:
 * clock and calendar, periodic timers, planned actions, goals, monthly and yearly work, and the
 * objects on the board. Small subclasses replace the per-tick work with counters or logs, so a
 * test sees how often and in what order the board called them. Many tests set the date to the last
 * day of a month or year and then step 350 ms, one day, so that a single call crosses the
 * boundary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eplannedaction.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/markers/espawner.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/emissile.h"
#include "events/egameevent.h"
#include "events/ereceiverequestevent.h"
#include "text/eeventmessages.h"
#include "worldtestutil.h"

namespace {
// A building that counts its updates.
class eCountingBuilding : public eBuilding {
public:
    eCountingBuilding(eGameBoard* board, eCityId cityId)
        : eBuilding(board, eBuildingType::wheatFarm, 3, 3, cityId) {}
    void timeChanged(int) override { ticks++; }
    void nextMonth() override { months++; }
    int ticks = 0;
    int months = 0;
};

// A walker that counts its updates.
class eCountingCharacter : public eCharacter {
public:
    eCountingCharacter(eGameBoard* board, int type) : eCharacter(board, type) {}
    void incTime(int) override { ticks++; }
    int ticks = 0;
};

// A planned action that logs its runs.
class eLoggingAction : public ePlannedAction {
public:
    eLoggingAction(bool repeat, int period, int id, std::vector<int>& log)
        : ePlannedAction(0, repeat, period), mId(id), mLog(log) {}
    void run(eGameBoard&) override { mLog.push_back(mId); }

private:
    const int mId;
    // Held by reference, so the vector has to outlive each run of the action. The action itself
    // sits in the board's list, and the board lives on past the test body.
    std::vector<int>& mLog;
};

// A root event that counts its effects.
class eCountingEvent : public eGameEvent {
public:
    eCountingEvent(eCityId cityId, eGameBoard* board) : eGameEvent(cityId, 0, 0, board) {}
    void trigger() override { triggers++; }
    std::string longName() const override { return "counting event"; }
    int triggers = 0;
};

class eCountingMissile : public eMissile {
public:
    explicit eCountingMissile(eGameBoard* board) : eMissile(board, eMissileType::arrow) {}
    void incTime(int ms) override { time += ms; }
    int time = 0;
};

class eTestSpawner : public eSpawner {
public:
    eTestSpawner(eTile* tile, eGameBoard* board) : eSpawner(0, 0, tile, 8, 4000, board) {}
    void spawn(eTile*) override {}
};

class eBoardTickTest : public ::testing::Test, public eWorldTestBase {
protected:
    eBoardTickTest() { world.setActivePlayerId(0); }
    // The day length is a global that outlives a test, so it goes back to the 350 ms a day that
    // the dates expected here are worked out with.
    ~eBoardTickTest() override { eNumbers::day_length_i = 350; }
};
}

TEST_F(eBoardTickTest, OneDayAtATime) {
    ASSERT_EQ(eNumbers::day_length_i, 350);
    board->incTime(350);
    EXPECT_EQ(board->date(), eDate(2, 0, -1500));
    EXPECT_EQ(board->dayTime(), 0);
    EXPECT_EQ(board->totalTime(), 350);
    board->incTime(100);
    board->incTime(100);
    EXPECT_EQ(board->dayTime(), 200);
    // 200 + 200 = 400 ms is one day of 350 and a remainder of 50, which the three full days of the
    // next call leave untouched.
    board->incTime(200);
    EXPECT_EQ(board->date(), eDate(3, 0, -1500));
    EXPECT_EQ(board->dayTime(), 50);
    // Several days in one call.
    board->incTime(350 * 3);
    EXPECT_EQ(board->date(), eDate(6, 0, -1500));
    EXPECT_EQ(board->dayTime(), 50);
}

TEST_F(eBoardTickTest, TheBoardClockStopsAtTheIntLimit) {
    // About seventeen game years of play take the clock to the limit.
    board->setTotalTime(INT_MAX - 100);
    board->incTime(50);
    EXPECT_EQ(board->totalTime(), INT_MAX - 50);
    // INT_MAX - 50 plus 100 would overflow a signed int, which is undefined behaviour, so the
    // clock has to see the limit before the sum is stored and stay there.
    board->incTime(100);
    EXPECT_EQ(board->totalTime(), INT_MAX);
    board->incTime(100);
    EXPECT_EQ(board->totalTime(), INT_MAX);
}

TEST_F(eBoardTickTest, NewYearAcrossTheEra) {
    // Months count from 0, so 11 is December. There is no year 0: the day after 31 December of
    // year -1 falls in year 1.
    board->setDate(eDate(31, 11, -1));
    auto& stats = board->yearlyStatistics();
    // The second figure of each triple is this year's and becomes last year's. The maximum ends as
    // the largest of the three: 50 from {30, 50, 10} and 80 from {80, 20, 70}.
    stats[eResourceType::drachmas] = {30, 50, 10};
    stats[eResourceType::wood] = {80, 20, 70};
    std::vector<eDate> autosaves;
    board->setNewYearReached([&]() { autosaves.push_back(board->date()); });
    board->incTime(350);
    EXPECT_EQ(board->date(), eDate(1, 0, 1));
    // The autosave sees the board of the old year, once.
    ASSERT_EQ(autosaves.size(), 1u);
    EXPECT_EQ(autosaves[0], eDate(31, 11, -1));
    EXPECT_EQ(board->highestYear(), 1);
    EXPECT_EQ(stats[eResourceType::drachmas].lastYear, 50);
    EXPECT_EQ(stats[eResourceType::drachmas].thisYear, 0);
    EXPECT_EQ(stats[eResourceType::drachmas].maximum, 50);
    EXPECT_EQ(stats[eResourceType::wood].lastYear, 20);
    EXPECT_EQ(stats[eResourceType::wood].maximum, 80);
    // The same year reached again saves nothing.
    board->setDate(eDate(31, 11, -1));
    board->incTime(350);
    EXPECT_EQ(autosaves.size(), 1u);
}

TEST_F(eBoardTickTest, CrossingTwoYearEndsRollsTheYearOnce) {
    board->setDate(eDate(31, 11, -3));
    auto& stats = board->yearlyStatistics();
    stats[eResourceType::drachmas] = {0, 50, 10};
    int autosaves = 0;
    board->setNewYearReached([&]() { autosaves++; });
    // The first of the 366 days enters year -2, and the other 365 pass through it to 1 January of
    // -1. The yearly work runs once for the whole call, so the year in between gets no roll of its
    // own.
    board->incTime(350 * 366);
    EXPECT_EQ(board->date(), eDate(1, 0, -1));
    EXPECT_EQ(autosaves, 1);
    EXPECT_EQ(board->highestYear(), -1);
    // Rolled once: a second roll would have cleared last year's figure.
    EXPECT_EQ(stats[eResourceType::drachmas].lastYear, 50);
    EXPECT_EQ(stats[eResourceType::drachmas].thisYear, 0);
}

TEST_F(eBoardTickTest, CrossingTwoMonthEndsRunsTheMonthOnce) {
    addCity(0, 0);
    eBoardPlayer* const p = board->addBoardPlayer(1);
    board->incTime(1);  // the first tick runs the players' monthly update
    p->setMonthsWithoutProgress(2);
    p->setTreasury(p->treasury() + 100);
    auto b = std::make_shared<eCountingBuilding>(board.get(), 0);
    board->setDate(eDate(30, 0, -1500));
    // 31 days from 30 January: two days reach 1 February, 28 more reach 1 March, and the last
    // gives 2 March.
    board->incTime(350 * 31);
    EXPECT_EQ(board->date(), eDate(2, 2, -1500));
    EXPECT_EQ(b->months, 1);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(p->monthsWithoutProgress(), 1);
    board->incTime(350);
    EXPECT_EQ(b->months, 1);
    EXPECT_EQ(b->ticks, 2);
}

TEST_F(eBoardTickTest, FirstTickRunsTheCityUpdatesAndThePlayersMonth) {
    eBoardPlayer* const p = board->addBoardPlayer(1);
    EXPECT_EQ(board->cityUpdateTime(), 10000);
    board->incTime(10);
    // The timer starts far above its period, which makes the first tick due at once. One period of
    // 1000 is taken off, so 10000 + 10 leaves 9010.
    EXPECT_EQ(board->cityUpdateTime(), 9010);
    EXPECT_EQ(p->monthsWithoutProgress(), 0);
    p->setMonthsWithoutProgress(2);
    board->incTime(10);
    EXPECT_EQ(p->monthsWithoutProgress(), 2);
    EXPECT_EQ(p->ticksSinceGodHelpAttack(), 10000020);
}

TEST_F(eBoardTickTest, FirstTickInJanuaryKeepsWhatWasBookedBeforeItInThisYear) {
    // A game that starts on 1 January: what the player builds while it is
    // still paused belongs to this year, and only the next new year moves
    // it to last year's record.
    eBoardPlayer* const p = board->addBoardPlayer(1);
    ASSERT_EQ(board->date().month, 0);
    p->addDrachmas(-300, 8);
    // This first tick runs the monthly update while the month is January. That must not be taken
    // for a change of year, or the 300 would move to last year's record at once.
    board->incTime(10);
    EXPECT_EQ(p->thisYearFinances()[8], 300);
    EXPECT_EQ(p->lastYearFinances()[8], 0);
    board->setDate(eDate(31, 11, board->date().year));
    board->incTime(350);
    EXPECT_EQ(board->date().month, 0);
    EXPECT_EQ(p->lastYearFinances()[8], 300);
    EXPECT_EQ(p->thisYearFinances()[8], 0);
}

TEST_F(eBoardTickTest, PlannedActions) {
    std::vector<int> log;
    auto& actions = board->plannedActions();
    actions.push_back(std::make_unique<eLoggingAction>(true, 100, 1, log));
    actions.push_back(std::make_unique<eLoggingAction>(false, 100, 2, log));
    actions.push_back(std::make_unique<eLoggingAction>(false, 300, 3, log));
    // The action with period 300 only collects 250. The single one fires once and is removed, with
    // no second run for the time left. The repeating one fires for 100 and 200 and keeps 50. Going
    // from last to first means a removal does not shift the entries still to be visited.
    board->incTime(250);
    // From the last to the first; the single run ends the second.
    EXPECT_EQ(log, (std::vector<int>{2, 1, 1}));
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->elapsed(), 50);
    EXPECT_EQ(actions[1]->elapsed(), 250);
    // Now 250 + 60 = 310 passes 300, so the third action runs and is removed, and 50 + 60 = 110
    // gives the repeating one a run with 10 left over.
    board->incTime(60);
    EXPECT_EQ(log, (std::vector<int>{2, 1, 1, 3, 1}));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->elapsed(), 10);

    // A repeating action without a period runs once a tick.
    log.clear();
    actions.clear();
    // A loop that takes off the period while enough time is left would never end with a period of
    // 0, so this case needs its own single run.
    actions.push_back(std::make_unique<eLoggingAction>(true, 0, 4, log));
    board->incTime(50);
    board->incTime(50);
    EXPECT_EQ(log, (std::vector<int>{4, 4}));
}

TEST_F(eBoardTickTest, TimersKeepTheirRemainders) {
    board->incTime(300);
    EXPECT_EQ(board->earthquakeTime(), 300);
    // 300 ms is past the 250 of this timer and the two below it, which keep 50. The others have
    // not reached their periods and just add up.
    EXPECT_EQ(board->tidalWaveTime(), 50);
    EXPECT_EQ(board->lavaTime(), 50);
    EXPECT_EQ(board->landslideTime(), 50);
    EXPECT_EQ(board->employmentTime(), 300);
    EXPECT_EQ(board->goalsTime(), 300);
    board->incTime(260);
    EXPECT_EQ(board->earthquakeTime(), 60);
    EXPECT_EQ(board->tidalWaveTime(), 60);
    // A timer fires only above its period.
    board->incTime(190);
    EXPECT_EQ(board->tidalWaveTime(), 250);
}

TEST_F(eBoardTickTest, EmploymentMessagesOnEveryChange) {
    eBoardCity* const c = addCity(0, 0);
    auto mill = std::make_shared<eEmployingBuilding>(board.get(), eBuildingType::timberMill, 2,
                                                     2, 100, 0);
    // The message texts are globals, so they are copied here and put back at the end. The checks
    // in between are EXPECT, not ASSERT, because leaving the test early would skip the restore.
    const auto saved = std::make_pair(eventMessages.unemployment, eventMessages.employeesNeeded);
    eventMessages.unemployment.title = "idle";
    eventMessages.employeesNeeded.title = "need";
    std::vector<std::string> shown;
    board->setMessageHandler([&](eEventData& ed, eMessageType& m) {
        EXPECT_EQ(ed.targetKind, 1);
        EXPECT_EQ(ed.cityId, 0);
        // The city's own population milestones come with empty titles.
        if(!m.title.empty()) shown.push_back(m.title);
    });
    // Against the mill's 100 jobs, population 0 shows "need", 200 shows nothing, the fall to 0
    // shows "need" again, the second 0 is no change, and 1000 shows "idle".
    const int populations[] = {0, 200, 0, 0, 1000};
    for(const int p : populations) {
        c->changePopulation(p - c->population());
        board->incTime(5001);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"need", "need", "idle"}));
    EXPECT_EQ(board->employmentStates()[0], -1);
    eventMessages.unemployment = saved.first;
    eventMessages.employeesNeeded = saved.second;
}

TEST_F(eBoardTickTest, ALostEpisodeFreezesTheBoard) {
    board->setEpisodeLost(true);
    // Without the freeze 1000 ms would be two days and 300 ms, and the city timer would leave its
    // starting value.
    board->incTime(1000);
    EXPECT_EQ(board->date(), eDate(1, 0, -1500));
    EXPECT_EQ(board->totalTime(), 0);
    EXPECT_EQ(board->dayTime(), 0);
    EXPECT_EQ(board->cityUpdateTime(), 10000);
}

TEST_F(eBoardTickTest, GoalsEndTheEpisode) {
    // No goals, no end.
    int finished = 0;
    board->setEpisodeFinished([&]() { finished++; });
    // The goals check fires above 5050 ms, so 5051 is the shortest first step that triggers it.
    // The 1 ms left over makes 5050 enough in the later steps.
    board->incTime(5051);
    // An empty goal list must not pass as "all goals met", although nothing in it is unmet.
    EXPECT_FALSE(board->goalsMet());
    EXPECT_EQ(finished, 0);

    // A set-aside goal: the measure leaves its value to the test.
    auto goal = std::make_shared<eEpisodeGoal>();
    goal->type = 8;
    goal->target = static_cast<int>(eResourceType::wheat);
    goal->required = 2;
    board->goals().push_back(goal);
    board->incTime(5050);
    EXPECT_EQ(finished, 0);
    goal->value = 2;
    board->incTime(5050);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(board->goalsMet());
}

TEST_F(eBoardTickTest, GoalsFireTheEpisodesEventsFirst) {
    eBoardCity* const c = board->addBoardCity(1);
    auto bound = std::make_shared<eCountingEvent>(1, board.get());
    bound->setEpisodeBound(true);
    bound->setRepeats(2);
    auto free = std::make_shared<eCountingEvent>(1, board.get());
    free->setRepeats(2);
    c->rootEvents().push_back(bound);
    c->rootEvents().push_back(free);
    auto goal = std::make_shared<eEpisodeGoal>();
    board->goals().push_back(goal);

    board->incTime(5051);
    EXPECT_TRUE(board->goalsMet());
    EXPECT_EQ(bound->triggers, 1);
    // One firing uses up the whole count, from 2 to 0, so the repeated checks below do not trigger
    // the event again.
    EXPECT_EQ(bound->repeats(), 0);
    EXPECT_EQ(free->triggers, 0);
    // The timer is put at 5050, not at the remainder of 1, so a single further millisecond makes
    // the check due again until a callback takes the result.
    EXPECT_EQ(board->goalsTime(), 5050);

    // Without the view's callback the check repeats on every tick.
    board->incTime(1);
    EXPECT_TRUE(board->goalsMet());
    EXPECT_EQ(board->goalsTime(), 5050);
    int finished = 0;
    board->setEpisodeFinished([&]() { finished++; });
    board->incTime(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(board->goalsMet());
    EXPECT_EQ(bound->triggers, 1);
}

TEST_F(eBoardTickTest, NewYearRequestsOfRivalsAndTaxRoll) {
    eBoardCity* const c = addCity(0, 0);
    eBoardCity* const other = addCity(3, 0);
    eBoardCity* const foreign = addCity(2, 5);
    eBoardCity* const inactive = board->addBoardCity(-1);
    for(eBoardCity* const city : {c, foreign, inactive}) city->addTaxes(40, 7);
    const auto rival = world.cities()[1];
    rival->setRelationship(eWorldCityRelationship::rival);
    rival->setDemand(eResourceType::wood, 24);
    const auto friendly = std::make_shared<eWorldCity>(9);
    // City 0 lists two world cities but gets one request, since only the first was made a rival.
    // City 2 lists the rival too and still gets nothing, because player 5 owns it.
    board->yearlyRequesters()[0] = {rival, friendly};
    board->yearlyRequesters()[2] = {rival};

    board->setDate(eDate(31, 11, -1300));
    board->incTime(350);
    ASSERT_EQ(c->rootEvents().size(), 1u);
    const auto request = std::dynamic_pointer_cast<eReceiveRequestEvent>(c->rootEvents()[0]);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->type(), 8);
    EXPECT_EQ(request->cityId(), 0);
    EXPECT_EQ(request->resource(), eResourceType::wood);
    EXPECT_EQ(request->count(), 24);
    EXPECT_EQ(request->city(), rival);
    EXPECT_EQ(request->minCityId(), 1);
    EXPECT_EQ(request->resources()[1], eResourceType::none);
    EXPECT_EQ(request->maxCount(), 24);
    EXPECT_EQ(request->date(), eDate(1, 0, -1299));
    EXPECT_EQ(request->repeats(), 1);
    EXPECT_EQ(request->periodMin(), 0);
    EXPECT_FALSE(request->dispatched());
    // Only the human player's cities are asked; a city without an entry
    // gets an empty one.
    EXPECT_TRUE(foreign->rootEvents().empty());
    EXPECT_EQ(board->yearlyRequesters().count(3), 1u);
    EXPECT_TRUE(other->rootEvents().empty());

    EXPECT_EQ(c->taxesLastYear(), 40);
    EXPECT_EQ(c->taxesThisYear(), 0);
    EXPECT_EQ(c->taxpayersLastYear(), 7);
    EXPECT_EQ(foreign->taxesLastYear(), 40);
    EXPECT_EQ(inactive->taxesThisYear(), 40);
    EXPECT_EQ(inactive->taxesLastYear(), 0);
}

TEST_F(eBoardTickTest, WorldArmiesGrowMonthly) {
    struct eCase {
        int difficulty;
        int military;
        int economic;
        int strength;
        int after;
    };
    // limit = round(military x f x sqrt(economic + 1)), f = 3, 4, 4.5, 5, 6.
    const eCase cases[] = {
        {0, 2, 3, 11, 12}, {0, 2, 3, 12, 12}, {1, 2, 3, 15, 16},
        {2, 1, 1, 6, 6},   {4, 1, 2, 10, 10}, {4, 1, 2, 9, 10},
        // The strongest army play makes, the most a saved world holds.
        {4, 6, 5, 87, 88}, {4, 6, 5, 88, 88},
    };
    EXPECT_EQ(worldArmyStrengthMax(), 88);
    eBoardPlayer* const human = board->addBoardPlayer(0);
    const auto wc = world.cities()[3];
    // Worked limits: 2 x 3 x 2 = 12 at difficulty 0, 4.5 x 1.41 = 6.4, rounded to 6, at 2, and 6 x
    // 6 x 2.45 = 88.2, rounded to 88, at 4. An army one below its limit grows to it, and one at
    // the limit stays.
    for(const auto& k : cases) {
        SCOPED_TRACE(k.difficulty * 1000 + k.strength);
        human->setDifficulty(k.difficulty);
        wc->setMilitaryLevel(k.military);
        wc->setEconomicLevel(k.economic);
        wc->setArmyStrength(k.strength);
        board->setDate(eDate(28, 1, -1500));
        board->incTime(350);
        EXPECT_EQ(wc->armyStrength(), k.after);
        board->incTime(350);
        EXPECT_EQ(wc->armyStrength(), k.after);
    }
}

TEST_F(eBoardTickTest, NewYearResetsTheWorldsTrade) {
    const auto wc = world.cities()[2];
    wc->buys().push_back({eResourceType::wood, {{0, 5}}, 10});
    wc->received()[eResourceType::wood] = 16;
    board->setDate(eDate(31, 11, -1300));
    board->incTime(350);
    // The entry for city 0 stays in the map with its count set to 0, as at() would throw if it had
    // been removed. The received goods are emptied altogether.
    EXPECT_EQ(wc->buys()[0].used.at(0), 0);
    EXPECT_TRUE(wc->received().empty());
    EXPECT_EQ(wc->years(), 1);
}

TEST_F(eBoardTickTest, EveryKindOfObjectIsAdvanced) {
    addCity(0, 0);
    auto walker = std::make_shared<eCountingCharacter>(board.get(), 17);
    auto soldier = std::make_shared<eCountingCharacter>(board.get(), 45);
    auto idle = std::make_shared<eCountingCharacter>(board.get(), 60);
    // Being listed here must still give the soldier one update per tick, not two. The character of
    // type 60, built the same way but not listed, gets none.
    board->soldiers().push_back(soldier.get());
    auto building = std::make_shared<eCountingBuilding>(board.get(), 0);
    auto spawner = std::make_shared<eTestSpawner>(board->tileAtCell(1, 1), board.get());
    auto missile = std::make_shared<eCountingMissile>(board.get());
    board->incTime(100);
    EXPECT_EQ(missile->time, 100);
    EXPECT_EQ(walker->ticks, 1);
    EXPECT_EQ(soldier->ticks, 1);
    EXPECT_EQ(idle->ticks, 0);
    EXPECT_EQ(building->ticks, 1);
    EXPECT_EQ(spawner->time(), 100);
    // The list holds a raw pointer and the board outlives this test body, so the entry has to go
    // before the shared pointer frees the soldier.
    std::erase(board->soldiers(), soldier.get());
}

TEST_F(eBoardTickTest, FirstTickStaffsTheActiveCities) {
    eBoardCity* const c = addCity(0, 0);
    eBoardCity* const inactive = board->addBoardCity(1);
    auto mill = std::make_shared<eEmployingBuilding>(board.get(), eBuildingType::timberMill, 2,
                                                     2, 10, 0);
    EXPECT_EQ(mill->employees(), 0);
    c->changePopulation(100);
    board->incTime(10);
    EXPECT_EQ(c->staffingTimer(), 0);
    EXPECT_EQ(mill->employees(), 10);
    EXPECT_TRUE(mill->working());
    EXPECT_EQ(inactive->staffingTimer(), 100000);
    // 5678 ms is not yet over the limit, but one more millisecond is. The timer then goes to 0 and
    // drops the excess of 1, unlike the timers that keep their remainders.
    board->incTime(5678);
    EXPECT_EQ(c->staffingTimer(), 5678);
    board->incTime(1);
    EXPECT_EQ(c->staffingTimer(), 0);
}

TEST_F(eBoardTickTest, ObjectsMadeDuringTheTickWaitForTheNext) {
    addCity(0, 0);
    // Each new building makes another on its first update: the lists grow
    // while the tick walks them.
    struct eBreedingBuilding : public eCountingBuilding {
        using eCountingBuilding::eCountingBuilding;
        void timeChanged(int ms) override {
            eCountingBuilding::timeChanged(ms);
            // This runs inside the board's own walk over its buildings. The new entry can move the
            // list's storage, so the walk cannot rely on iterators taken before the call, and it
            // has to stop at the entries it began with.
            if(!child) child = std::make_shared<eBreedingBuilding>(getBoard(), 0);
        }
        std::shared_ptr<eBreedingBuilding> child;
    };
    auto first = std::make_shared<eBreedingBuilding>(board.get(), 0);
    board->incTime(10);
    ASSERT_NE(first->child, nullptr);
    EXPECT_EQ(first->child->ticks, 0);
    board->incTime(10);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(first->child->ticks, 1);
    ASSERT_NE(first->child->child, nullptr);
    EXPECT_EQ(first->child->child->ticks, 0);
}
