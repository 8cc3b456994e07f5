/*
 * Runs a city's tick through incTime(10) and checks its effects: milestone messages, famine, the
 * city status with its tips, the clean-up of finished events and the check of the way from entry
 * to exit. House statistics are tested by a direct call. The calendar is set by hand with setDate,
 * so a test decides how many years lie between two ticks. Callbacks installed on the board collect
 * messages, tips and blocked tiles, and these lists are compared after each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eplayercitytarget.h"
#include "board/etile.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "events/egameevent.h"
#include "support/gametextsfill.h"
#include "text/eeventmessages.h"
#include "worldtestutil.h"

namespace {
// City 0 of player 1, the human player, on a small board.
class eCityTickTest : public ::testing::Test, public eWorldTestBase {
protected:
    eCityTickTest() {
        world.setActivePlayerId(1);
        city = addCity(0, 1);
        player = board->addBoardPlayer(1);
    }
    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
};

// Restores the population milestone messages after a test renames them.
class eMilestoneTitles {
public:
    // The copy is taken in the initialiser, before the body changes any title, so it holds the
    // original messages. They are global, and other tests must find them as they were.
    eMilestoneTitles() : mSaved(eventMessages) {
        eMessageType* const m[10] = {
            &eventMessages.population100,   &eventMessages.population500,
            &eventMessages.population1000,  &eventMessages.population2000,
            &eventMessages.population3000,  &eventMessages.population5000,
            &eventMessages.population10000, &eventMessages.population15000,
            &eventMessages.population20000, &eventMessages.population25000};
        const char* const titles[10] = {"100",  "500",   "1000",  "2000",  "3000",
                                        "5000", "10000", "15000", "20000", "25000"};
        for(int i = 0; i < 10; i++) m[i]->title = titles[i];
    }
    // Restoring in the destructor also covers a test that leaves early through a failed assertion.
    ~eMilestoneTitles() { eventMessages = mSaved; }

private:
    const eEventMessages mSaved;
};
}

TEST_F(eCityTickTest, OneMilestonePerTick) {
    // Each title becomes its threshold, so the list collected by the handler shows which
    // milestones came and in what order.
    const eMilestoneTitles titles;
    std::vector<std::string> shown;
    board->setMessageHandler([&](eEventData& ed, eMessageType& m) {
        EXPECT_EQ(ed.targetKind, 1);
        EXPECT_EQ(ed.cityId, 0);
        shown.push_back(m.title);
    });
    int changed = 0;
    board->setAvailableBuildingsChanged([&]() { changed++; });
    // 1,200 people pass the thresholds 100, 500 and 1,000 in one go. They are still announced one
    // for each tick, and the fourth tick below has nothing left to announce.
    city->changePopulation(1200);
    city->incTime(10);
    EXPECT_EQ(shown, std::vector<std::string>{"100"});
    city->incTime(10);
    city->incTime(10);
    city->incTime(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "500", "1000"}));
    // Of the three milestones so far, just the one for 1,000, index 2, allows a commemorative, and
    // the change callback runs for that one alone.
    EXPECT_EQ(city->available().commemorativeCount(0), 1);
    EXPECT_EQ(changed, 1);

    // Every further threshold once; indices 2, 3 and 5-9 allow one more
    // commemorative of kind 0 each.
    city->changePopulation(30000);
    // Seven thresholds remain, from 2,000 to 25,000, so three of these ten ticks must show
    // nothing.
    for(int i = 0; i < 10; i++) city->incTime(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "500", "1000", "2000", "3000", "5000",
                                               "10000", "15000", "20000", "25000"}));
    // Indices 2, 3, 5, 6, 7, 8 and 9 make seven. The milestone for 3,000, index 4, shows its
    // message without adding one.
    EXPECT_EQ(city->available().commemorativeCount(0), 7);
    EXPECT_EQ(changed, 7);
}

TEST_F(eCityTickTest, FamineCountsCalendarYears) {
    board->setDate(eDate(1, 0, -2));
    // Ten residents without food are still tolerated and the eleventh starts the famine, which is
    // why one more person is added below.
    city->changePopulation(10);
    city->incTime(10);
    EXPECT_FALSE(city->starving());
    city->changePopulation(1);
    city->incTime(10);
    EXPECT_TRUE(city->starving());
    // The start of the famine is the board's date at the tick that noticed it, and the years are
    // counted from there.
    EXPECT_EQ(city->starvingSince(), eDate(1, 0, -2));
    // From year -2 to year 1 is two calendar years (there is no year 0).
    board->setDate(eDate(1, 0, -1));
    city->incTime(10);
    EXPECT_NE(city->status(), 4);
    // Almost two full years have passed since 1 January of year -2, but the calendar has changed
    // year just once, so the status must hold. Months count from 0, so 11 is December.
    board->setDate(eDate(31, 11, -1));
    city->incTime(10);
    EXPECT_NE(city->status(), 4);
    board->setDate(eDate(1, 0, 1));
    city->incTime(10);
    // Plain subtraction would give 1 - (-2) = 3. Without a year 0 the count is 2, which is enough
    // for status 4.
    EXPECT_EQ(city->status(), 4);
    // The famine ends when residents leave.
    city->changePopulation(-1);
    city->incTime(10);
    // Back at ten residents the city is no longer starving, and the status leaves 4 in the same
    // tick.
    EXPECT_FALSE(city->starving());
    EXPECT_NE(city->status(), 4);
}

// When several problems exist at once, the first matching rule decides the status. The cases start
// with all problems and remove the leading one each time, which brings the next rule to the front.
TEST(eCityStatusTest, RulesInOrderWithATipOnEveryChange) {
    // Each condition is a separate bit, so a case can combine them with | and the set-up below can
    // test them one by one.
    enum eCondition { famine = 1, debt = 2, wages = 4, jobless = 8, taxes = 16, unrest = 32,
                      vacancies = 64 };
    struct eCase {
        int conditions;
        int status;
    };
    const std::vector<eCase> cases = {
        {0, 1},
        {famine | debt | wages | jobless | taxes | unrest | vacancies, 4},
        {debt | wages | jobless | taxes | unrest | vacancies, 6},
        {wages | jobless | taxes | unrest | vacancies, 2},
        {jobless | taxes | unrest | vacancies, 3},
        {taxes | unrest | vacancies, 5},
        {unrest | vacancies, 7},
        {vacancies, 0},
    };
    // The position is the status and the number is its text in group 19. Filling each text with
    // its own status makes a tip reveal which status it was shown for.
    const int texts[8] = {124, 111, 115, 113, 112, 114, 116, 117};
    eGameTextsFill fill;
    for(int i = 0; i < 8; i++) fill.set(19, texts[i], "status " + std::to_string(i));
    for(const auto& c : cases) {
        // Each case gets a world of its own, so status, treasury and tips of one case cannot carry
        // over into the next.
        eWorldTestBase w;
        w.world.setActivePlayerId(1);
        eBoardCity* const city = w.addCity(0, 1);
        eBoardPlayer* const player = w.board->addBoardPlayer(1);
        w.board->setDate(eDate(1, 0, 5));
        std::vector<std::string> tips;
        w.board->setShowTip([&](const ePlayerCityTarget& target, const std::string& text) {
            EXPECT_EQ(target.kind, 1);
            EXPECT_EQ(target.cityId, 0);
            tips.push_back(text);
        });
        // The famine began in year 3 and it is now year 5, two calendar years. The 20 residents
        // are needed because the tick would end a famine in a city of ten or fewer.
        if(c.conditions & famine) {
            city->setStarving(true);
            city->setStarvingSince(eDate(1, 0, 3));
            city->changePopulation(20);
        }
        if(c.conditions & debt) {
            // The debt needs both a negative treasury and a start two calendar years back; the
            // amount alone does not set the status.
            player->setTreasury(-5);
            player->setDebtDate(eDate(1, 0, 3));
        }
        if(c.conditions & wages) city->setWageLevel(1);
        // 1,000 people give 520 workers and no jobs.
        if(c.conditions & jobless) city->changePopulation(1000);
        if(c.conditions & taxes) city->setTaxLevel(5);
        if(c.conditions & unrest) city->setArmyUnrest(1);
        if(c.conditions & vacancies) city->changeVacancies(3);
        // The 1,000 residents of the jobless cases have no food either, but a famine that starts
        // in this tick is zero years old and does not give status 4.
        city->incTime(10);
        EXPECT_EQ(city->status(), c.status) << c.conditions;
        // A city starts with status 1, so reaching 1 is no change and gives no tip. Any other
        // status gives one tip, and the second tick must not repeat it.
        const std::vector<std::string> once =
            c.status == 1 ? std::vector<std::string>{}
                          : std::vector<std::string>{"status " + std::to_string(c.status)};
        EXPECT_EQ(tips, once) << c.conditions;
        city->incTime(10);
        EXPECT_EQ(tips, once) << c.conditions;
    }
}

TEST_F(eCityTickTest, DebtRuleSkipsACityWithoutItsPlayer) {
    board->setDate(eDate(1, 0, 5));
    // City 2 gets no board player, so there is no treasury to look at. Its tick has to get past
    // the debt rule and end with status 1.
    eBoardCity* const free = board->addBoardCity(2);
    free->incTime(10);
    EXPECT_EQ(free->status(), 1);
    player->setTreasury(-1);
    // From year -1 to year 5 is five calendar years, well past the limit, so even a debt of 1 is
    // enough.
    player->setDebtDate(eDate(1, 0, -1));
    city->incTime(10);
    EXPECT_EQ(city->status(), 6);
    // One calendar year of debt is not enough.
    player->setDebtDate(eDate(1, 0, 4));
    // The treasury is still negative. Just the start of the debt has moved to year 4, one calendar
    // year back, and that alone returns the status to 1.
    city->incTime(10);
    EXPECT_EQ(city->status(), 1);
}

namespace {
// An event that counts its effects.
class eCityTickEvent : public eGameEvent {
public:
    eCityTickEvent(eCityId cityId, eGameBoard* board, int repeats, const eDate& date)
        : eGameEvent(cityId, 0, 0, board) {
        setRepeats(repeats);
        setDate(date);
    }
    // Counting is the whole effect, so a test can tell an event that ran once from one that ran
    // twice or not at all.
    void trigger() override { triggers++; }
    std::string longName() const override { return "tick event"; }
    int triggers = 0;
};
}

// An event with no repeats left is finished, but it may be removed only when nothing below it, at
// any depth, is still waiting to run.
TEST_F(eCityTickTest, FinishedRootEventsWaitForTheirSubEvents) {
    board->setDate(eDate(10, 0, 5));
    const eDate yesterday(9, 0, 5);
    // The chain is two finished events over a grandchild with one repeat left. The waiting event
    // sits two levels down, so looking at direct sub-events alone would drop the chain too early.
    auto done = makeSelfRef<eCityTickEvent>(0, board.get(), 0, yesterday);
    auto child = makeSelfRef<eCityTickEvent>(0, board.get(), 0, yesterday);
    auto grandChild = makeSelfRef<eCityTickEvent>(0, board.get(), 1, yesterday);
    done->addSubEvent(child);
    child->addSubEvent(grandChild);
    // Finished and without sub-events, this one goes in the first tick. It stands between two
    // events that stay, which shows that removal keeps the order of the rest.
    auto lone = makeSelfRef<eCityTickEvent>(0, board.get(), 0, yesterday);
    auto running = makeSelfRef<eCityTickEvent>(0, board.get(), 2, yesterday);
    city->rootEvents().push_back(done);
    city->rootEvents().push_back(lone);
    city->rootEvents().push_back(running);

    city->incTime(10);
    // The finished event without waiting sub-events left; the other
    // finished one passed the new date on to its grandchild.
    ASSERT_EQ(city->rootEvents().size(), 2u);
    EXPECT_EQ(city->rootEvents()[0], done);
    EXPECT_EQ(city->rootEvents()[1], running);
    EXPECT_EQ(grandChild->triggers, 1);
    EXPECT_EQ(running->triggers, 1);

    city->incTime(10);
    // The grandchild used its one repeat in the first tick, so nothing waits below the finished
    // event and it goes now. The running event still has a repeat but does not trigger again on
    // the same date.
    ASSERT_EQ(city->rootEvents().size(), 1u);
    EXPECT_EQ(city->rootEvents()[0], running);
    EXPECT_EQ(running->triggers, 1);
}

namespace {
// A board of 30 columns x 80 rows (tiles with x in 15..30 and y in 0..10
// exist) owned by city 0 of the human player 0. All water but the dry
// rows given; the entry point stands at (15, 5), the exit point at (25, 5).
class eRouteCheckTest : public ::testing::Test {
protected:
    // Called by each test itself and not by the framework, because the dry rows differ from test
    // to test.
    void setUp(const std::vector<int>& dryRows) {
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(30, 80);
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setCityPlayer(0, 0);
        world.setActivePlayerId(0);
        city = board->addBoardCity(0);
        board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
        for(int x = 10; x <= 30; x++) {
            for(int y = 0; y <= 10; y++) {
                eTile* const t = at(x, y);
                if(!t) continue;
                // Dry land lies only between the two markers, x from 15 to 25. With water around
                // it, the listed rows are the whole way from entry to exit.
                const bool dry = x >= 15 && x <= 25 &&
                                 std::find(dryRows.begin(), dryRows.end(), y) != dryRows.end();
                t->setTerrain(dry ? eTerrain::dry : eTerrain::water);
            }
        }
        for(const auto& [x, type] : {std::pair{15, 3}, std::pair{25, 4}}) {
            markers.push_back(std::make_shared<eBanner>(type, 0, at(x, 5), board.get()));
            // The city stores plain pointers, so the fixture's own list has to keep the banners
            // alive.
            city->markers().push_back(markers.back().get());
        }
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            if(e == eEvent::roadBlocked) blocked.push_back(ed.tile);
        });
    }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }

    // Goes through the board's normal placement. If the board refuses the spot, the factory is not
    // run and the result stays null, which is why the tests check it before going on.
    std::shared_ptr<eBuilding> place(int x, int y, eCityId cityId = 0) {
        std::shared_ptr<eBuilding> made;
        board->placeBuilding(x, y, x, y, [&]() {
            made = makeSelfRef<eBuilding>(board.get(), eBuildingType::fountain, 1, 1, cityId);
            return made;
        }, 0, cityId);
        return made;
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eBanner>> markers;
    std::vector<eTile*> blocked;
};
}

TEST_F(eRouteCheckTest, ABuildingOnTheOnlyWayCollapses) {
    setUp({5});
    // This tick comes before the fountain is placed, with the way open, so the block is found in a
    // later tick.
    city->incTime(10);
    const auto b = place(20, 5);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(at(20, 5)->building(), b);
    city->incTime(10);
    EXPECT_EQ(blocked, std::vector<eTile*>{at(20, 5)});
    // The collapsed fountain leaves its ruin on the tile.
    ASSERT_NE(at(20, 5)->building(), nullptr);
    EXPECT_EQ(at(20, 5)->building()->type(), eBuildingType::ruins);
    // The test still holds the fountain, so it can be asked for its state after the ruin has taken
    // its place on the tile.
    EXPECT_TRUE(b->deleted());
    // Nothing changed since: no further check.
    city->incTime(10);
    EXPECT_EQ(blocked.size(), 1u);
}

TEST_F(eRouteCheckTest, AWayAroundKeepsTheBuilding) {
    setUp({5, 6});
    // Row 6 is dry as well, so the way can step around (20, 5) and nothing has to collapse.
    const auto b = place(20, 5);
    ASSERT_NE(b, nullptr);
    city->incTime(10);
    EXPECT_TRUE(blocked.empty());
    EXPECT_EQ(at(20, 5)->building(), b);
}

TEST_F(eRouteCheckTest, TheWayIsCheckedOnlyAfterABuildingChange) {
    // Row 8 is dry but cut off from the way.
    setUp({5, 8});
    city->incTime(10);
    EXPECT_TRUE(blocked.empty());
    // A building off the way changes the city: the check runs and finds
    // the way open.
    const auto other = place(18, 8);
    ASSERT_NE(other, nullptr);
    city->incTime(10);
    EXPECT_TRUE(blocked.empty());
    // A building of another city set on a tile of this city changes this
    // city's tiles too: the next tick checks the way again.
    auto stray = makeSelfRef<eBuilding>(board.get(), eBuildingType::fountain, 1, 1, 3);
    // Set straight on the tile and not through placeBuilding, so the change must be noticed from
    // the tile itself, whichever city owns the building.
    at(20, 5)->setBuilding(stray);
    city->incTime(10);
    EXPECT_EQ(blocked, std::vector<eTile*>{at(20, 5)});
}

// Shares are weighted by residents and not by houses, so one house of 1 and one of 7 give eighths
// that fall on exact halves.
TEST_F(eCityTickTest, HouseStatisticsRoundHalfAwayFromZero) {
    // Without houses every share is 0 and the averages are 100.
    city->updateHouseStatistics();
    EXPECT_EQ(city->cultureShareA(), 0);
    EXPECT_EQ(city->houseFlagShare(), 0);
    EXPECT_EQ(city->smallHouseFlagShare(), 0);
    EXPECT_EQ(city->houseAverageA(), 100);
    EXPECT_EQ(city->houseAverageB(), 100);
    EXPECT_EQ(city->maintenanceAverage(), 100);

    auto a = std::make_shared<eSmallHouse>(board.get(), 0);
    auto b = std::make_shared<eSmallHouse>(board.get(), 0);
    // The mill is no house. It counts for the maintenance average but has to stay out of the
    // shares and the house averages.
    auto mill = addBuilding(eBuildingType::timberMill, 0);
    a->setPeople(1);
    a->setPhilosophy(1);
    a->setTaxesPaidThisMonth(5);
    b->setPeople(7);
    b->setAthletics(2);
    b->setDisgruntled(true);
    b->setSatisfaction(99);
    b->setHygiene(96);
    mill->setMaintenance(51);
    city->updateHouseStatistics();
    // 1 of 8 residents has philosophy: 12.5 gives 13.
    EXPECT_EQ(city->cultureShareA(), 13);
    EXPECT_EQ(city->cultureShareB(), 0);
    // 7 of 8 residents have athletics: 87.5 gives 88.
    EXPECT_EQ(city->cultureShareC(), 88);
    // The average of the three shares is a plain integer division: 101 / 3 gives 33, with the rest
    // cut off and not rounded.
    EXPECT_EQ(city->cultureShareAverage(), (13 + 0 + 88) / 3);
    EXPECT_EQ(city->houseFlagShare(), 13);
    EXPECT_EQ(city->smallHouseFlagShare(), 88);
    // (100 + 7 x 99) / 8 = 99.125 and (100 + 7 x 96) / 8 = 96.5.
    EXPECT_EQ(city->houseAverageA(), 99);
    EXPECT_EQ(city->houseAverageB(), 97);
    // (100 + 100 + 51) / 3 = 83.67
    EXPECT_EQ(city->maintenanceAverage(), 84);

    // Elite residents count for the shares, not for the common averages.
    a.reset();
    b.reset();
    // The two common houses are gone by now, so any average other than 100 below would have to
    // come from the elite residents.
    auto elite = std::make_shared<eEliteHousing>(board.get(), 0);
    elite->setPeople(4);
    elite->setDrama(1);
    city->updateHouseStatistics();
    EXPECT_EQ(city->cultureShareB(), 100);
    EXPECT_EQ(city->houseAverageA(), 100);
    EXPECT_EQ(city->houseAverageB(), 100);
    EXPECT_EQ(city->smallHouseFlagShare(), 0);
}
