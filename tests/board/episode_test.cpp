/*
 * Checks how the board starts, measures and loses an episode, and the city-level queries around
 * it. Most tests share a fixture that puts three cities and two players on a small board and
 * prepares an episode; a test adjusts that episode, hands it to startEpisode() and reads the
 * result back from the board, its cities and its players. Starting an episode turns relative day,
 * month and year offsets into calendar dates, which checkGoals() later measures against the
 * board's date. The remaining tests call the board directly for income, enlistment, requesters and
 * look-ups, and the last one uses a bare board without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/ecolonymonumentaction.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/markers/eanimalspawner.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "events/egodvisitevent.h"
#include "worldtestutil.h"

namespace {
// An animal spawner that counts where it would put its animals.
class eEpisodeTestSpawner : public eAnimalSpawner {
public:
    eEpisodeTestSpawner(int type, eTile* tile, eGameBoard* board)
        : eAnimalSpawner(type, 0, tile, 3, 4000, board) {}
    // Records the tile and creates nothing. The spawner's count is not touched here, so a count
    // that rises during startEpisode() is kept by the code that calls spawn().
    void spawn(eTile* tile) override { spawned.push_back(tile); }
    std::shared_ptr<eWildAnimal> makeAnimal(eGameBoard*) override { return nullptr; }
    std::vector<eTile*> spawned;
};

// An event of any type that counts how often it loaded its resources.
class eEpisodeTestEvent : public eGameEvent {
public:
    eEpisodeTestEvent(eCityId cityId, int type, eGameBoard* board)
        : eGameEvent(cityId, type, 0, board) {}
    void trigger() override {}
    std::string longName() const override { return "episode event"; }
    void loadResources() override {
        // The base class still does its own loading; the counter only adds a record, so a test can
        // tell one load from none or several.
        eGameEvent::loadResources();
        loads++;
    }
    int loads = 0;
};

// Cities 0 (home) and 1 of the human player 1 and city 2 of player 2 are on
// a 20 x 20 board; world city 3 is a colony, 4 an ally. Players 1 and 2
// are of team 1, player 3 of team 2.
class eEpisodeTest : public ::testing::Test, public eWorldTestBase {
protected:
    // The base gets five world cities and a board side of 20. Only cities 0 to 2 get a board city,
    // so ids 3 and 4 serve as cities that exist in the world but not on the board.
    eEpisodeTest() : eWorldTestBase(5, 20) {
        eNumbers::setDefaults();
        world.setActivePlayerId(1);
        world.setPlayerTeam(1, 1);
        // Players 1 and 2 share a team although they own different cities. City 2 therefore
        // belongs to an ally of the active player, yet still counts as a computer city for the
        // conquest date.
        world.setPlayerTeam(2, 1);
        world.setPlayerTeam(3, 2);
        world.city(0)->setHome(true);
        world.city(3)->setType(eWorldCityType::colony);
        home = addCity(0, 1);
        second = addCity(1, 1);
        rival = addCity(2, 2);
        for(int i = 0; i < 3; i++) world.city(i)->setIsOnBoard(true);
        p1 = board->addBoardPlayer(1);
        p2 = board->addBoardPlayer(2);
        // The calendar has no year 0: year -1 is followed by year 1. Starting on day 30 of month
        // 11 means that one month on is already month 0 of year 1.
        episode.date = eDate(30, 11, -1);
        // Keyed by player id. Player 2 has no entry, and a player without one keeps the treasury
        // it had.
        episode.drachmas[1] = 5000;
        episode.wageMultiplier = 1.5;
        episode.prices[eResourceType::wheat] = 7;
    }
    // The numbers are set through a static call and outlive the fixture, so they are put back for
    // whichever test runs next.
    ~eEpisodeTest() override { eNumbers::setDefaults(); }

    template <typename T>
    std::vector<T*> eventsOf(eBoardCity* c) const {
        // The result holds plain pointers into the city's root events. They stay valid only while
        // those events live, so fetch them again after starting another episode.
        std::vector<T*> result;
        for(const auto& e : c->rootEvents()) {
            if(auto* const t = dynamic_cast<T*>(e.get())) result.push_back(t);
        }
        return result;
    }

    // What the numbers mean depends on the type and the moment. For the date goals 9 and 10 they
    // are days, months and years to add while they sit in an episode, and a day, month and year
    // once they are on the board. Goals put straight into board->goals() must therefore already
    // hold a calendar date.
    static std::shared_ptr<eEpisodeGoal> goal(int type, int target, int secondary,
                                              int required) {
        auto g = std::make_shared<eEpisodeGoal>();
        g->type = type;
        g->target = target;
        g->secondary = secondary;
        g->required = required;
        return g;
    }

    eBoardCity* home = nullptr;
    eBoardCity* second = nullptr;
    eBoardCity* rival = nullptr;
    eBoardPlayer* p1 = nullptr;
    eBoardPlayer* p2 = nullptr;
    eEpisode episode;
};
}

TEST_F(eEpisodeTest, StartingAnEpisodePutsItOntoTheBoard) {
    // Events of the last episode: bound ones end, finished ones go, god
    // quests and unfinished ones stay.
    auto bound = makeSelfRef<eEpisodeTestEvent>(0, 3, board.get());
    bound->setEpisodeBound(true);
    bound->setRepeats(3);
    auto running = makeSelfRef<eEpisodeTestEvent>(0, 3, board.get());
    running->setRepeats(2);
    auto done = makeSelfRef<eEpisodeTestEvent>(0, 3, board.get());
    // Bound to the episode just like the first event, but of type 12, which startEpisode() spares:
    // it stays in the list and keeps its one repeat.
    auto quest = makeSelfRef<eEpisodeTestEvent>(0, 12, board.get());
    quest->setEpisodeBound(true);
    quest->setRepeats(1);
    auto waiting = makeSelfRef<eEpisodeTestEvent>(0, 3, board.get());
    auto follow = makeSelfRef<eEpisodeTestEvent>(0, 3, board.get());
    follow->setRepeats(1);
    // The waiting event has no repeats set for itself. The repeat left on its sub-event is what
    // separates it from the finished one, so the clean-up has to look below the root.
    waiting->addSubEvent(follow);
    for(const auto& e : {bound, running, done, quest, waiting}) home->rootEvents().push_back(e);

    board->yearlyRequesters()[0].push_back(world.city(2));
    // A leftover goal from the previous episode. Starting replaces the list instead of adding to
    // it, so two goals remain afterwards and not three.
    board->goals().push_back(goal(0, 0, 0, 1));
    p2->setTreasury(123);
    home->setSanctuaryLimit(16);
    // Keyed by city id. City 0 drops from 16 to 4, while city 1 has no entry and keeps its 16.
    episode.maxSanctuaries[0] = 4;
    // The list belongs to city 1 alone, so the wheat farm must become available there and stay
    // unavailable in city 0.
    episode.availableBuildings[1].allow(eBuildingType::wheatFarm);
    episode.friendlyGods[0] = {2, 14};
    episode.goals = {goal(10, 5, 1, 0), goal(9, 0, 0, 2)};
    int changed = 0;
    board->setAvailableBuildingsChanged([&changed]() { changed++; });

    // The second argument is the colony of the episode. It yields one planned monument action;
    // with a null colony no action is planned.
    board->startEpisode(episode, world.city(3));

    EXPECT_TRUE(board->yearlyRequesters().empty());
    // A copy of the list, taken after the start, so the searches below work on a fixed snapshot.
    const auto events = home->rootEvents();
    const auto holds = [&events](const std::shared_ptr<eEpisodeTestEvent>& e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    };
    EXPECT_FALSE(holds(bound));
    // An ended event is not just dropped from the list: its three repeats are cleared too, which
    // shows through the pointer the test still holds.
    EXPECT_EQ(bound->repeats(), 0);
    EXPECT_TRUE(holds(running));
    EXPECT_FALSE(holds(done));
    EXPECT_TRUE(holds(quest));
    EXPECT_EQ(quest->repeats(), 1);
    EXPECT_TRUE(holds(waiting));
    // Every root event loaded its resources once, at the end.
    EXPECT_EQ(running->loads, 1);
    EXPECT_EQ(quest->loads, 1);

    EXPECT_EQ(board->date(), eDate(30, 11, -1));
    EXPECT_EQ(board->highestYear(), -1);
    EXPECT_EQ(p1->treasury(), 5000);
    EXPECT_EQ(p2->treasury(), 123);
    EXPECT_DOUBLE_EQ(board->wageMultiplier(), 1.5);
    EXPECT_EQ(board->prices(), episode.prices);

    EXPECT_EQ(home->sanctuaryLimit(), 4);
    EXPECT_EQ(second->sanctuaryLimit(), 16);
    EXPECT_TRUE(second->available().isAvailable(eBuildingType::wheatFarm));
    EXPECT_FALSE(home->available().isAvailable(eBuildingType::wheatFarm));
    // A computer city attacks five calendar years after the start at the
    // earliest.
    EXPECT_TRUE(rival->conquestPlanned());
    // Year -1 plus 5 gives 4, and passing the missing year 0 adds one more: year 5.
    EXPECT_EQ(rival->conquestDate(), eDate(30, 11, 5));

    // The deadline of 0 years, 1 month and 5 days from day 30 of month 11
    // of year -1: month 0 of year 1, and 30 + 5 overflows its 31 days by 4.
    ASSERT_EQ(board->goals().size(), 2u);
    const auto& deadline = *board->goals()[0];
    EXPECT_EQ(deadline.target, 4);
    EXPECT_EQ(deadline.secondary, 1);
    EXPECT_EQ(deadline.required, 1);
    // Measured once: the deadline has not passed.
    EXPECT_EQ(deadline.value, 1);
    const auto& survive = *board->goals()[1];
    // Two years from day 30 of month 11 of year -1: -1 plus 2 is 1, and the missing year 0 moves
    // it to 2. Day and month stay as they were.
    EXPECT_EQ(survive.target, 30);
    EXPECT_EQ(survive.secondary, 11);
    EXPECT_EQ(survive.required, 2);
    EXPECT_EQ(survive.value, 0);
    // The episode's own goals are left as they were.
    EXPECT_EQ(episode.goals[0]->target, 5);

    ASSERT_EQ(board->plannedActions().size(), 1u);
    const auto monument = dynamic_cast<eColonyMonumentAction*>(board->plannedActions()[0].get());
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->colony(), world.city(3));
    EXPECT_EQ(monument->period(), 1000);

    // The friendly gods' sanctuaries and a visit event for every city.
    EXPECT_EQ(*home->available().stateOf(static_cast<eBuildingType>(98)), 1);
    EXPECT_GE(changed, 2);
    for(eBoardCity* const c : {home, second, rival}) {
        const auto visits = eventsOf<eGodVisitEvent>(c);
        ASSERT_EQ(visits.size(), 1u);
        const eGodVisitEvent* const v = visits[0];
        EXPECT_TRUE(v->episodeBound());
        EXPECT_EQ(v->repeats(), 10000);
        EXPECT_EQ(v->periodMin(), 450);
        EXPECT_EQ(v->periodMax(), 450);
        EXPECT_EQ(v->nextGodIndex(), 0);
        // The first visit comes after the period of 450 days plus a delay of 0 to 59 days, so only
        // a range can be checked.
        const int days = eDate(30, 11, -1).daysBetween(v->date());
        EXPECT_GE(days, 450);
        EXPECT_LE(days, 509);
    }
    EXPECT_EQ(eventsOf<eGodVisitEvent>(home)[0]->gods(), (std::vector<int>{2, 14}));
    // City 1 has no entry in friendlyGods. It still gets its visit event, with an empty list of
    // gods.
    EXPECT_TRUE(eventsOf<eGodVisitEvent>(second)[0]->gods().empty());
}

TEST_F(eEpisodeTest, ConquestAndDeadlinesSkipYearZero) {
    struct eCase {
        eDate start;
        int days, months, years;
        eDate deadline;
        eDate conquest;
    };
    // The last row shows the order of the steps: two months from month 11 of year -1 give month 1
    // of year 1, the day stays 31, and 31 + 28 = 59 less that month's 28 days leaves day 31 of
    // month 2. Years are added first to last without ever landing on 0, as in -5 + 5, which
    // becomes 1.
    const eCase cases[] = {
        {eDate(30, 11, -1), 5, 1, 0, eDate(4, 1, 1), eDate(30, 11, 5)},
        {eDate(10, 3, -5), 0, 0, 5, eDate(10, 3, 1), eDate(10, 3, 1)},
        // Without days the month step keeps the day within the new month.
        {eDate(31, 0, 100), 0, 1, 0, eDate(28, 1, 100), eDate(31, 0, 105)},
        {eDate(31, 2, -3), 0, 1, 0, eDate(30, 3, -3), eDate(31, 2, 3)},
        {eDate(15, 6, 1), 40, 0, 0, eDate(24, 7, 1), eDate(15, 6, 6)},
        // With days the day is left as it is and the days carry over.
        {eDate(31, 0, 100), 5, 1, 0, eDate(8, 2, 100), eDate(31, 0, 105)},
        {eDate(31, 2, -3), 1, 1, 0, eDate(2, 4, -3), eDate(31, 2, 3)},
        {eDate(31, 11, -1), 28, 2, 0, eDate(31, 2, 1), eDate(31, 11, 5)},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.start.toString());
        episode.date = c.start;
        episode.goals = {goal(10, c.days, c.months, c.years)};
        // The same board is started again for every row, so date, goals and conquest date must
        // each be replaced and not carried over from the row before.
        board->startEpisode(episode, nullptr);
        const auto& g = *board->goals()[0];
        EXPECT_EQ(eDate(g.target, g.secondary, g.required), c.deadline);
        EXPECT_EQ(rival->conquestDate(), c.conquest);
    }
    EXPECT_TRUE(board->plannedActions().empty());
}

TEST_F(eEpisodeTest, SpawnersFillOnlyOnAFreshMap) {
    eTile* const t = board->tileAtCell(5, 5);
    auto boar = std::make_shared<eEpisodeTestSpawner>(0, t, board.get());
    auto wolf = std::make_shared<eEpisodeTestSpawner>(7, t, board.get());
    auto other = std::make_shared<eEpisodeTestSpawner>(2, t, board.get());
    // One animal already counts towards the limit of 3, so the start adds only two more.
    wolf->incCount();
    board->startEpisode(episode, nullptr);
    EXPECT_EQ(boar->spawned.size(), 3u);
    EXPECT_EQ(boar->count(), 3);
    EXPECT_EQ(wolf->spawned.size(), 2u);
    // Filling at the start depends on the type: type 2 gets nothing even though the map is fresh
    // and its count is zero.
    EXPECT_TRUE(other->spawned.empty());
    // Animals are placed 0 to 4 cells from the spawner's tile along both axes, never towards
    // smaller coordinates.
    for(eTile* const s : boar->spawned) {
        EXPECT_GE(s->x() - t->x(), 0);
        EXPECT_LE(s->x() - t->x(), 4);
        EXPECT_GE(s->y() - t->y(), 0);
        EXPECT_LE(s->y() - t->y(), 4);
    }

    // With a building on the board the map is not fresh.
    auto fresh = std::make_shared<eEpisodeTestSpawner>(1, t, board.get());
    // The building is kept in a local so that it is still there when the episode starts.
    const auto b = addBuilding(eBuildingType::wheatFarm, 0);
    board->startEpisode(episode, nullptr);
    EXPECT_TRUE(fresh->spawned.empty());
}

TEST_F(eEpisodeTest, CheckGoalsMeasuresEveryGoal) {
    // With no goals at all the answer is false, so an episode without goals is not won by default.
    EXPECT_FALSE(board->checkGoals());
    EXPECT_FALSE(board->checkGoals());

    board->setDate(eDate(1, 0, 10));
    // An unmet goal first, then a passed deadline: both are measured.
    board->goals() = {goal(0, 0, 0, 100), goal(10, 1, 0, 5)};
    EXPECT_FALSE(board->checkGoals());
    EXPECT_TRUE(board->episodeLost());

    // The flag stays set once an episode is lost, so it has to be cleared by hand before the next
    // round.
    board->setEpisodeLost(false);
    // A deadline on its own date is not met.
    const auto met = goal(9, 1, 0, 5);
    board->goals() = {met, goal(10, 1, 0, 10)};
    EXPECT_FALSE(board->checkGoals());
    EXPECT_EQ(met->value, 1);
    EXPECT_EQ(board->goals()[1]->value, 0);
    // A date goal is met by its value, whatever year its required amount
    // holds: before the era both are met.
    board->setDate(eDate(1, 0, -10));
    board->goals() = {goal(9, 1, 0, -20), goal(10, 1, 0, -5)};
    EXPECT_TRUE(board->checkGoals());
    EXPECT_FALSE(board->episodeLost());
}

// Years before the era are negative: a date goal is met by its value 1,
// never by comparing the value with the year its required field holds.
TEST_F(eEpisodeTest, DateGoalsInPlay) {
    int finished = 0;
    board->setEpisodeFinished([&finished]() { finished++; });
    // Time advances in steps of 50 ticks. A stretch of 5100 ticks is taken to contain at least one
    // goal check, so what a check decides is visible after it.
    const auto play = [&](int ticks) {
        for(int i = 0; i < ticks; i += 50) board->incTime(50);
    };
    episode.date = eDate(1, 0, -1400);

    // Survive one month: not won at the first check, won at the first check
    // after the date.
    episode.goals = {goal(9, 0, 1, 0)};
    board->startEpisode(episode, nullptr);
    // Fetched from the board after the start, since the goal in the episode keeps its offsets and
    // is not the one being measured.
    const auto survive = board->goals()[0];
    EXPECT_FALSE(survive->met());
    play(5100);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(survive->met());
    // The converted date: day 1 of month 1 of year -1400. A plain comparison of the value 0 with
    // -1400 would have counted the goal as met from the start.
    const eDate due(survive->target, survive->secondary, survive->required);
    while(!(board->date() > due)) play(50);
    // Passing the date does not end the episode by itself; the next goal check does.
    EXPECT_EQ(finished, 0);
    play(5100);
    EXPECT_TRUE(survive->met());
    EXPECT_EQ(finished, 1);

    // A deadline one month on beside a goal not yet reached: met until its
    // date, and the episode is lost at the first check after it.
    finished = 0;
    board->setEpisodeLost(false);
    // The first goal is out of reach, so the episode cannot be won while the deadline still counts
    // as met.
    episode.goals = {goal(0, 0, 0, 1000000), goal(10, 0, 1, 0)};
    board->startEpisode(episode, nullptr);
    const auto deadline = board->goals()[1];
    EXPECT_TRUE(deadline->met());
    const eDate end(deadline->target, deadline->secondary, deadline->required);
    while(!(board->date() > end)) {
        play(50);
        ASSERT_FALSE(board->episodeLost());
    }
    play(5100);
    EXPECT_TRUE(board->episodeLost());
    EXPECT_EQ(finished, 0);
}

TEST_F(eEpisodeTest, DifficultyFollowsTheAlliances) {
    eBoardPlayer* const p3 = board->addBoardPlayer(3);
    struct eCase {
        int set;
        int active, ally, rivalPlayer;
    };
    // The active player takes the set difficulty as it is, even outside 0 to 4. A team mate gets
    // the same number and a rival the mirrored one, 4 minus it: 1 gives 3 and 4 gives 0. Results
    // outside the range become 0, so setting 7 gives the ally 0, and the rival's 4 - 7 = -3
    // becomes 0 as well.
    const eCase cases[] = {{1, 1, 1, 3}, {0, 0, 0, 4}, {2, 2, 2, 2}, {4, 4, 4, 0},
                           {7, 7, 0, 0}, {-1, -1, 0, 0}};
    for(const auto& c : cases) {
        board->setDifficulty(c.set);
        EXPECT_EQ(p1->difficulty(), c.active) << c.set;
        EXPECT_EQ(p2->difficulty(), c.ally) << c.set;
        EXPECT_EQ(p3->difficulty(), c.rivalPlayer) << c.set;
    }
    EXPECT_EQ(static_cast<int>(board->playerDifficulty(1)), -1);
    // No player 9 is on the board; the query answers 0 instead of failing.
    EXPECT_EQ(static_cast<int>(board->playerDifficulty(9)), 0);
}

TEST_F(eEpisodeTest, ADifficultyOutsideTheTableStillGivesWorkers) {
    home->changePopulation(1000);
    board->setDifficulty(0);
    const int atZero = home->workforce().workers();
    EXPECT_GT(atZero, 0);
    board->setDifficulty(7);
    // The active player really holds 7 here, so the worker table must treat an index outside it
    // like 0, both above and below its range.
    EXPECT_EQ(home->workforce().workers(), atZero);
    EXPECT_EQ(workerFraction(3, 7), workerFraction(3, 0));
    EXPECT_EQ(workerFraction(3, -2), workerFraction(3, 0));
}

TEST_F(eEpisodeTest, TaxIncome) {
    board->addCityIncome(0, 40, 8);
    EXPECT_EQ(home->taxesThisYear(), 40);
    EXPECT_EQ(home->taxpayersThisYear(), 8);
    // The treasury starts at 2500, and the 40 drachmas are added on top. The 8 is a count of
    // taxpayers and never reaches the money.
    EXPECT_EQ(p1->treasury(), 2540);
    EXPECT_EQ(p1->thisYearFinances()[0], 40);
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, 40);

    // A city without an owner: only its own counters.
    eBoardCity* const free = board->addBoardCity(4);
    board->addCityIncome(4, 30, 6);
    EXPECT_EQ(free->taxesThisYear(), 30);
    EXPECT_EQ(free->taxpayersThisYear(), 6);
    EXPECT_EQ(p1->treasury(), 2540);
    EXPECT_EQ(p2->treasury(), 2500);
    // Player 2's income is not the active player's statistics.
    board->addCityIncome(2, 10, 1);
    EXPECT_EQ(p2->treasury(), 2510);
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, 40);
    // City 3 has no board city, so this call has nothing to book the income on and must simply
    // return.
    board->addCityIncome(3, 10, 1);
    EXPECT_EQ(board->playerPopulation(1), 0);
    home->changePopulation(10);
    second->changePopulation(5);
    rival->changePopulation(7);
    // The sum runs over the cities of player 1 only: 10 + 5, without the 7 of the allied city 2.
    EXPECT_EQ(board->playerPopulation(1), 15);
    board->yearlyStatistics()[eResourceType::wheat].maximum = 64;
    EXPECT_EQ(board->yearlyMaximum(eResourceType::wheat), 64);
    EXPECT_EQ(board->yearlyMaximum(eResourceType::wine), 0);
}

TEST_F(eEpisodeTest, EnlistingForces) {
    const auto banner = [this](eCityId id, int count) {
        auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
        b->setCityId(id);
        b->setCurrentCityId(id);
        b->setCount(count);
        board->boardCity(id)->registerBanner(b);
        return b;
    };
    const auto b0 = banner(0, 8);
    const auto b1 = banner(1, 8);
    auto hall = makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0);
    hall->setState(2);
    auto awayHall = makeSelfRef<eHerosHall>(board.get(), eHeroType::perseus, 1);
    awayHall->setState(2);
    // An away hero is still listed among the heroes but also reported as absent, which is why two
    // heroes and one absentee are expected below.
    awayHall->setAway(true);
    world.city(4)->setRelationship(eWorldCityRelationship::ally);

    // No dialog: nothing.
    board->requestEnlistForces(nullptr, {}, {}, false);

    struct eSeen {
        eEnlistedForces forces;
        std::vector<eCityId> cities;
        std::vector<std::string> names;
        std::vector<eHeroType> absent;
        std::vector<eResourceType> extra;
    } seen;
    int calls = 0;
    board->setEnlistForcesCallback([&](eEnlistedForces& f, std::vector<eCityId>& c,
                                       std::vector<std::string>& n, std::vector<eHeroType>& h,
                                       eGameBoard::eEnlistAction&,
                                       std::vector<eResourceType>& extra) {
        calls++;
        // The callback gets references, so the contents are copied here to be examined once the
        // request has returned.
        seen = {f, c, n, h, extra};
    });
    world.city(1)->setName("Second");
    board->requestEnlistForces(nullptr, {eResourceType::wine}, {}, false);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(seen.cities, (std::vector<eCityId>{0, 1}));
    // Names run parallel to the cities: entry 1 names the city at index 1.
    EXPECT_EQ(seen.names[1], "Second");
    EXPECT_EQ(seen.forces.banners.size(), 2u);
    EXPECT_EQ(seen.forces.heroes.size(), 2u);
    EXPECT_EQ(seen.absent, std::vector<eHeroType>{eHeroType::perseus});
    EXPECT_FALSE(seen.forces.allies.empty());
    EXPECT_EQ(seen.extra, std::vector<eResourceType>{eResourceType::wine});

    // Excluded cities: neither offered nor their banners nor as allies.
    board->requestEnlistForces(nullptr, {}, {world.city(1), world.city(4)}, false);
    EXPECT_EQ(seen.cities, std::vector<eCityId>{0});
    EXPECT_EQ(seen.forces.banners, std::vector<std::shared_ptr<eSoldierBanner>>{b0});
    for(const auto& a : seen.forces.allies) {
        EXPECT_NE(a, world.city(4));
        EXPECT_NE(a, world.city(1));
    }

    // Banners only: no heroes, no allies.
    board->requestEnlistForces(nullptr, {}, {}, true);
    EXPECT_EQ(seen.forces.banners.size(), 2u);
    EXPECT_TRUE(seen.forces.heroes.empty());
    EXPECT_TRUE(seen.forces.allies.empty());
    EXPECT_FALSE(seen.forces.aresGoes);
    EXPECT_TRUE(seen.absent.empty());
}

TEST_F(eEpisodeTest, ASecondSuccessAgainstHomeLosesTheEpisode) {
    const auto invader = world.city(2);
    board->addYearlyRequester(1, invader);
    // City 1 is not the home city, so a repeated success neither adds a second entry nor loses the
    // episode.
    board->addYearlyRequester(1, invader);
    EXPECT_EQ(board->yearlyRequesters()[1].size(), 1u);
    EXPECT_FALSE(board->episodeLost());
    board->addYearlyRequester(0, invader);
    board->addYearlyRequester(0, world.city(4));
    EXPECT_FALSE(board->episodeLost());
    EXPECT_EQ(board->yearlyRequesters()[0].size(), 2u);
    // Only the same city succeeding twice against home counts. Two different requesters were
    // harmless above, and the list does not grow on the repeat.
    board->addYearlyRequester(0, invader);
    EXPECT_TRUE(board->episodeLost());
    EXPECT_EQ(board->yearlyRequesters()[0].size(), 2u);
}

TEST_F(eEpisodeTest, LookUpsByCity) {
    // A city not on the board answers the defaults.
    EXPECT_EQ(board->palaceOf(4), nullptr);
    EXPECT_FALSE(board->cityHasPalace(4));
    EXPECT_EQ(board->cityResourceCount(4, eResourceType::wheat), 0);
    EXPECT_EQ(board->citySanctuaryLimit(4), 0);
    EXPECT_TRUE(board->citySanctuaries(4).empty());
    EXPECT_EQ(board->citySanctuaryOf(4, 2), nullptr);
    EXPECT_EQ(board->herosHallOf(4, eHeroType::jason), nullptr);
    EXPECT_TRUE(board->cityBanners(4).empty());
    EXPECT_EQ(board->cityBannerCount(eBannerType::hoplite, 4), 0);
    EXPECT_EQ(board->citySoldierCount(eBannerType::hoplite, 4), 0);
    EXPECT_EQ(board->cityStatus(4), 0);
    EXPECT_EQ(board->cityFoodRecord(4), nullptr);
    EXPECT_EQ(board->cityWorkforce(4), nullptr);
    EXPECT_EQ(board->militaryAidOf(4, world.city(3).get()), nullptr);
    // Removing aid from a city that is not on the board must do nothing.
    board->removeMilitaryAid(4, world.city(3).get());

    const auto palace = makeSelfRef<eBuilding>(board.get(), eBuildingType::palace, 1, 1, 0);
    // The city is given a plain pointer, so the local has to keep the palace alive for the
    // look-ups that follow.
    home->setPalace(palace.get());
    EXPECT_EQ(board->palaceOf(0), palace.get());
    EXPECT_TRUE(board->cityHasPalace(0));
    EXPECT_FALSE(board->cityHasPalace(1));
    EXPECT_EQ(board->citySanctuaryLimit(0), 16);
    EXPECT_EQ(board->cityStatus(0), home->status());
    EXPECT_EQ(board->cityWorkforce(0), &home->workforce());
    EXPECT_EQ(board->cityFoodRecord(0), &home->foodRecord());
    auto hall = makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0);
    EXPECT_EQ(board->herosHallOf(0, eHeroType::jason), hall.get());
    EXPECT_EQ(board->herosHallOf(0, eHeroType::perseus), nullptr);

    // Two banners of type 0 and one of type 1. Banners and soldiers are counted separately: type 0
    // gives 2 banners but 8 + 5 = 13 soldiers.
    for(const auto& [type, count] : {std::pair{0, 8}, {0, 5}, {1, 3}}) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(0);
        b->setCount(count);
        home->registerBanner(b);
    }
    EXPECT_EQ(board->cityBanners(0).size(), 3u);
    EXPECT_EQ(board->cityBannerCount(eBannerType::hoplite, 0), 2);
    EXPECT_EQ(board->citySoldierCount(eBannerType::hoplite, 0), 13);
    EXPECT_EQ(board->citySoldierCount(eBannerType::horseman, 0), 3);

    auto aid = std::make_shared<eMilitaryAid>();
    aid->city = world.city(3);
    home->militaryAid().push_back(aid);
    EXPECT_EQ(board->militaryAidOf(0, world.city(3).get()), aid);
    EXPECT_EQ(board->militaryAidOf(0, world.city(4).get()), nullptr);
    board->removeMilitaryAid(0, world.city(3).get());
    EXPECT_TRUE(home->militaryAid().empty());
}

TEST(eBoardEdgesTest, EdgesGiveTheirAltitudeRange) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    // With no tiles the range keeps its starting values, minimum above maximum, so callers can
    // recognise an empty edge by that order.
    EXPECT_EQ(board->firstRowAltitudes(), std::make_pair(10000, -10000));
    board->resize(4, 6);
    // Edge ranges are in half altitudes, rounded by whole-number division: 6 gives 3, -4 gives -2
    // and 5 gives 2. The untouched tiles at 0 supply the other end of each range.
    board->tileAtCell(2, 0)->setAltitude(6);
    board->tileAtCell(0, 3)->setAltitude(-4);
    // The corner cell of a board 4 wide and 6 high, so it counts for both the last row and the
    // last column.
    board->tileAtCell(3, 5)->setAltitude(5);
    EXPECT_EQ(board->firstRowAltitudes(), std::make_pair(0, 3));
    EXPECT_EQ(board->lastRowAltitudes(), std::make_pair(0, 2));
    EXPECT_EQ(board->firstColumnAltitudes(), std::make_pair(-2, 0));
    EXPECT_EQ(board->lastColumnAltitudes(), std::make_pair(0, 2));
}
