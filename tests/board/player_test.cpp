/*
 * Exercises a board player: its treasury and yearly books, its debt, and the monthly decisions a
 * computer player takes about gifts, requests to allies and building its city plan. The fixture
 * puts a human and a computer player on one board, with an allied city elsewhere in the world, and
 * records the events sent. Tests usually set up money, dates, attitudes or goods, call
 * monthlyUpdate and compare the state before and after. That call also settles last month's
 * treasury and the month count, so several tests run it once before setting the value they
 * examine. The last tests cover time counting, the saved form and the cost of districts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/edifficulty.h"
#include "events/egameevent.h"
#include "worldtestutil.h"

namespace {
// The human player is 0; player 1 is run by the computer and owns city 0;
// player 2 owns world city 2 off the board and is on player 1's team.
class eBoardPlayerTest : public ::testing::Test, public eWorldTestBase {
protected:
    eBoardPlayerTest() {
        world.setActivePlayerId(0);
        human = board->addBoardPlayer(0);
        computer = board->addBoardPlayer(1);
        city = addCity(0, 1);
        world.setCityPlayer(2, 2);
        world.setPlayerTeam(1, 0);
        // Players 1 and 2 share team 0, which is what makes city 2 an ally of the computer player.
        world.setPlayerTeam(2, 0);
        ally = world.cities()[2];
        // The three lists grow together, so one index describes one event.
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            events.push_back(e);
            eventKinds.push_back(ed.targetKind);
            eventPlayers.push_back(ed.playerId);
        });
        board->setDate(eDate(1, 3, -1400));
    }

    // A warehouse of the city filled with 32 units of the good.
    std::shared_ptr<eStorageBuilding> fullWarehouse(eResourceType good) {
        auto w = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3,
                                                    3, 12, 0xfff40, 0, 8);
        w->add(good, 32);
        // The recount follows the add, so the city's totals include the new goods before a test
        // lets the player give them away.
        city->recountResources();
        // The caller holds the warehouse: a test can drop the pointer and recount to take the
        // goods away again.
        return w;
    }

    eBoardPlayer* human = nullptr;
    eBoardPlayer* computer = nullptr;
    eBoardCity* city = nullptr;
    std::shared_ptr<eWorldCity> ally;
    std::vector<eEvent> events;
    std::vector<int> eventKinds;
    std::vector<int> eventPlayers;
};
}

TEST_F(eBoardPlayerTest, NewPlayerDefaults) {
    const eBoardPlayer p(7, board.get());
    EXPECT_EQ(p.playerId(), 7);
    EXPECT_EQ(p.difficulty(), 0);
    EXPECT_EQ(p.treasury(), 2500);
    EXPECT_EQ(p.lastMonthTreasury(), 2500);
    // -1 stands before the first counted month; an update without growth takes it to 0.
    EXPECT_EQ(p.monthsWithoutProgress(), -1);
    EXPECT_EQ(p.ticksSinceGodHelpAttack(), 10000000);
    for(int i = 0; i < 11; i++) {
        EXPECT_EQ(p.lastYearFinances()[i], 0);
        EXPECT_EQ(p.thisYearFinances()[i], 0);
    }
}

TEST_F(eBoardPlayerTest, BookingCategories) {
    struct eCase {
        int category;
        int amount;
        int booked;
    };
    // Categories 0 and 5 book the amount as it is, while 6, 8 and 10 book it with the sign turned,
    // so spending 30 shows as 30. Money coming in under category 10 therefore books as -5. The
    // treasury takes the amount unchanged in every case.
    const eCase cases[] = {{0, 40, 40}, {5, 7, 7}, {6, -30, 30}, {8, -12, 12}, {10, 5, -5}};
    for(const auto& k : cases) {
        eBoardPlayer p(1, board.get());
        p.addDrachmas(k.amount, k.category);
        EXPECT_EQ(p.thisYearFinances()[k.category], k.booked) << k.category;
        EXPECT_EQ(p.treasury(), 2500 + k.amount);
    }
    // Other categories book nothing but still change the treasury.
    eBoardPlayer p(1, board.get());
    // 11 and -1 lie just outside the eleven categories 0 to 10 and must not reach the array; 2500
    // - 100 - 100 leaves 2300.
    p.addDrachmas(-100, 11);
    p.addDrachmas(-100, -1);
    EXPECT_EQ(p.treasury(), 2300);
    for(const int v : p.thisYearFinances()) EXPECT_EQ(v, 0);
}

TEST_F(eBoardPlayerTest, DebtDateIsSetOnlyWhenGoingIntoDebt) {
    computer->setTreasury(10);
    board->setDate(eDate(4, 2, -1400));
    computer->addDrachmas(-15, 8);
    EXPECT_EQ(computer->treasury(), -5);
    EXPECT_EQ(computer->debtDate(), eDate(4, 2, -1400));
    board->setDate(eDate(9, 6, -1400));
    // Already at -5, so sinking to -20 must keep the first date, from which the year of debt is
    // counted.
    computer->addDrachmas(-15, 8);
    EXPECT_EQ(computer->treasury(), -20);
    EXPECT_EQ(computer->debtDate(), eDate(4, 2, -1400));
    // -20 + 20 brings the treasury to exactly 0, which counts as out of debt, so the next drachma
    // spent starts a new debt with a new date.
    computer->addDrachmas(20, 0);
    computer->addDrachmas(-1, 8);
    EXPECT_EQ(computer->debtDate(), eDate(9, 6, -1400));
}

// Both players book under the same category, yet the board's yearly statistics show 70 and not
// 570.
TEST_F(eBoardPlayerTest, OnlyTheHumanPlayersMoneyIsCounted) {
    human->addDrachmas(70, 1);
    computer->addDrachmas(500, 1);
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, 70);
}

TEST_F(eBoardPlayerTest, StillInDebtIsSentOnceAYearLater) {
    human->setTreasury(-5);
    human->setDebtDate(eDate(12, 3, -1400));
    struct eStep {
        eDate date;
        int sent;
    };
    // sent is the running total of events, not the number per step. The debt began on day 12 of
    // month 3, yet day 1 of month 3 a year later is enough: the month decides, not the day. A year
    // after that the total is still 1.
    const eStep steps[] = {
        {eDate(1, 3, -1400), 0},
        {eDate(1, 2, -1399), 0},
        {eDate(1, 3, -1399), 1},
        {eDate(1, 4, -1399), 1},
        {eDate(1, 3, -1398), 1},
    };
    for(const auto& s : steps) {
        board->setDate(s.date);
        human->monthlyUpdate();
        EXPECT_EQ(static_cast<int>(events.size()), s.sent) << s.date.month << " " << s.date.year;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], eEvent::stillInDebt);
    EXPECT_EQ(eventKinds[0], 2);
    EXPECT_EQ(eventPlayers[0], 0);

    // Twelve months after a debt of year -1 is year 1.
    events.clear();
    // A new debt date lets the message be sent again, though the treasury has stayed at -5
    // throughout.
    human->setDebtDate(eDate(5, 7, -1));
    board->setDate(eDate(1, 7, 1));
    human->monthlyUpdate();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(eBoardPlayerTest, NewYearMovesTheBooksOfEveryPlayer) {
    human->addDrachmas(30, 0);
    computer->addDrachmas(40, 3);
    // The books must move for a player in debt as well.
    computer->setTreasury(-100);
    // Months count from 0, so this is the first month of the year.
    board->setDate(eDate(1, 0, -1399));
    human->monthlyUpdate();
    computer->monthlyUpdate();
    EXPECT_EQ(human->lastYearFinances()[0], 30);
    EXPECT_EQ(human->thisYearFinances()[0], 0);
    EXPECT_EQ(computer->lastYearFinances()[3], 40);
    EXPECT_EQ(computer->thisYearFinances()[3], 0);
    // Only in the first month of a year.
    computer->addDrachmas(5, 3);
    board->setDate(eDate(1, 1, -1399));
    computer->monthlyUpdate();
    EXPECT_EQ(computer->thisYearFinances()[3], 5);
}

TEST_F(eBoardPlayerTest, MonthsWithoutProgress) {
    struct eCase {
        int before;
        int growth;
        int after;
    };
    // Growth of 60 takes one month off the count, but not below 0; growth of 49 or none adds one.
    // So 2 becomes 1 with 60 and 3 with 49.
    const eCase cases[] = {
        {-1, 0, 0},
        {2, 60, 1},
        {0, 60, 0},
        {2, 49, 3},
        {3, 0, 4},
    };
    for(const auto& k : cases) {
        // Puts both inputs in one number: 2 months and a growth of 60 show as 260.
        SCOPED_TRACE(k.before * 100 + k.growth);
        computer->setTreasury(1000);
        computer->monthlyUpdate();  // settles last month's treasury
        // Set after the first update, since that update changes the count too; the second one then
        // sees exactly these inputs.
        computer->setMonthsWithoutProgress(k.before);
        computer->setTreasury(1000 + k.growth);
        computer->monthlyUpdate();
        EXPECT_EQ(computer->monthsWithoutProgress(), k.after);
        EXPECT_EQ(computer->lastMonthTreasury(), 1000 + k.growth);
    }
}

TEST_F(eBoardPlayerTest, AStuckPlayerAsksAnAllyThatLikesIt) {
    ally->setAttitude(40, 1);
    computer->monthlyUpdate();
    // At 4 months the player looks for help. With the ally at 40 no one is asked, the attitudes
    // stay put and the count remains 4 instead of rising.
    computer->setMonthsWithoutProgress(4);
    computer->monthlyUpdate();
    EXPECT_EQ(computer->monthsWithoutProgress(), 4);
    EXPECT_DOUBLE_EQ(ally->attitude(1), 40);
    EXPECT_DOUBLE_EQ(world.cities()[3]->attitude(1), 60);

    // 50 is enough to be asked. The request takes 10 from the other city, 60 to 50, and 20 from
    // the ally, 50 to 30, and the count starts over at 0.
    ally->setAttitude(50, 1);
    computer->monthlyUpdate();
    EXPECT_EQ(computer->monthsWithoutProgress(), 0);
    // Asking costs goodwill everywhere, and twice with the asked city.
    EXPECT_DOUBLE_EQ(ally->attitude(1), 30);
    EXPECT_DOUBLE_EQ(world.cities()[3]->attitude(1), 50);
}

TEST_F(eBoardPlayerTest, ComputerGivesASurplusToADispleasedAlly) {
    // Being on the ally's buying list makes wood a gift it has a use for.
    ally->buys().push_back({eResourceType::wood, {}, 10});
    ally->setAttitude(40, 1);
    const auto w = fullWarehouse(eResourceType::wood);
    computer->monthlyUpdate();
    // One gift is 8 units: 32 - 8 = 24.
    EXPECT_EQ(w->count(eResourceType::wood), 24);

    // A pleased ally gets nothing.
    ally->setAttitude(55, 1);
    computer->monthlyUpdate();
    EXPECT_EQ(w->count(eResourceType::wood), 24);
}

TEST_F(eBoardPlayerTest, GiftsFallBackToCommonGoods) {
    ally->setAttitude(10, 1);
    auto fleece = fullWarehouse(eResourceType::fleece);
    const auto marble = fullWarehouse(eResourceType::marble);
    // The ally buys nothing here, so the gift comes from the general choices. One call sends one
    // kind of good: 8 fleece go and the marble stays untouched.
    computer->sendGifts();
    EXPECT_EQ(fleece->count(eResourceType::fleece), 24);
    EXPECT_EQ(marble->count(eResourceType::marble), 32);

    // Without fleece, the surplus list: marble goes in batches of 4.
    fleece.reset();
    // Without the recount the city's totals would still hold the fleece that went with its
    // warehouse.
    city->recountResources();
    computer->sendGifts();
    EXPECT_EQ(marble->count(eResourceType::marble), 28);
}

TEST_F(eBoardPlayerTest, HumanPlayerNeverGivesBuildsOrAsks) {
    // Hands the city to the human and, with the team set below, gives it the ally, the surplus and
    // the open districts that make a computer player act.
    world.setCityPlayer(0, 0);
    ally->buys().push_back({eResourceType::wood, {}, 10});
    world.setPlayerTeam(0, 0);
    ally->setAttitude(10, 0);
    const auto w = fullWarehouse(eResourceType::wood);
    city->plan().districts().resize(2);
    human->setMonthsWithoutProgress(4);
    human->monthlyUpdate();
    EXPECT_EQ(w->count(eResourceType::wood), 32);
    // -1 means that no district has been built yet.
    EXPECT_EQ(city->plan().currentDistrict(), -1);
    EXPECT_DOUBLE_EQ(ally->attitude(0), 10);
    EXPECT_EQ(human->monthsWithoutProgress(), 4);
}

// One update builds at most one district, so the index goes from -1 to 0 to 1 and then stays at
// the last one. Building resets the months without progress, which start counting again once the
// plan is used up.
TEST_F(eBoardPlayerTest, ComputerBuildsItsPlanDistrictByDistrict) {
    city->plan().districts().resize(2);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 0);
    EXPECT_EQ(computer->monthsWithoutProgress(), 0);
    // The cached cost belonged to the district just built, so it is dropped back to -1.
    EXPECT_EQ(city->nextDistrictCostCache(), -1);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 1);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 1);
    EXPECT_EQ(computer->monthsWithoutProgress(), 1);

    // A district waits for its conditions.
    city->plan().districts().resize(3);
    eDistrictReadyCondition c;
    c.type = eDistrictReadyCondition::eType::totalPopulation;
    c.value = 100;
    // The conditions that hold back district 2 are those of district 1, the current one, not those
    // of the district to come.
    city->plan().districts()[1].readyConditions.push_back(c);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 1);
    // The condition asks for a total of 100, and reaching it exactly is enough.
    city->changePopulation(100);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 2);

    // A player in debt builds nothing.
    city->plan().districts().resize(4);
    // District 3 is now open and has no conditions, so the debt of 1 is what stops it.
    computer->setTreasury(-1);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 2);
}

TEST_F(eBoardPlayerTest, TicksSinceTheGodHelpAttackGrow) {
    computer->setTicksSinceGodHelpAttack(5);
    computer->incTime(30);
    EXPECT_EQ(computer->ticksSinceGodHelpAttack(), 35);
    // Near the int's limit (a long game or a damaged save) it stays there.
    computer->setTicksSinceGodHelpAttack(INT_MAX - 10);
    // INT_MAX - 10 + 30 would overflow, which is undefined for a signed int, so the sum is held at
    // INT_MAX; the second call starts from the limit itself.
    computer->incTime(30);
    EXPECT_EQ(computer->ticksSinceGodHelpAttack(), INT_MAX);
    computer->incTime(30);
    EXPECT_EQ(computer->ticksSinceGodHelpAttack(), INT_MAX);
}

TEST_F(eBoardPlayerTest, SavedFormRoundTrip) {
    auto quest = createGameEvent(0, 12, 0, board.get());
    // The event needs its io-id before the write, so that the loaded reference can lead back to
    // the same object. The null entry beside it checks that a missing event keeps its place in the
    // list.
    quest->setIoId(5);
    computer->setDifficulty(3);
    computer->godQuests().push_back({4, 1, 3});
    computer->slainMonsters() = {2, 11};
    computer->godQuestEvents() = {quest.get(), nullptr};
    computer->setTicksSinceGodHelpAttack(77);
    computer->addDrachmas(15, 4);
    board->setDate(eDate(1, 0, -1419));
    // The new year's update has to fall between the two bookings: it moves the 15 into last year's
    // books, while the -8 that follows is booked as 8 in this year's.
    computer->monthlyUpdate();
    computer->addDrachmas(-8, 9);
    // Set after all bookings and the update, so that neither can alter the treasury or the debt
    // date being saved.
    computer->setTreasury(-321);
    computer->setDebtDate(eDate(3, 9, -1420));

    std::vector<char> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    computer->write(dst);
    ASSERT_FALSE(dst.failed());

    eBoardPlayer copy(0, board.get());
    eReadStream src(buffer.data(), dst.length());
    copy.read(src);
    ASSERT_FALSE(src.failed());
    // Nothing may be left over: read has to take exactly the bytes that write produced.
    EXPECT_EQ(src.remaining(), 0);
    src.handleFixups();
    EXPECT_EQ(copy.playerId(), 1);
    EXPECT_EQ(copy.difficulty(), 3);
    // The quest pushed above comes back second, behind an entry for god 13 and hero 4 that the
    // list already held.
    ASSERT_EQ(copy.godQuests().size(), 2u);
    EXPECT_EQ(copy.godQuests()[0].god, 13);
    EXPECT_EQ(copy.godQuests()[0].hero, 4);
    EXPECT_EQ(copy.godQuests()[1].god, 4);
    EXPECT_EQ(copy.godQuests()[1].quest, 1);
    EXPECT_EQ(copy.godQuests()[1].hero, 3);
    EXPECT_EQ(copy.slainMonsters(), (std::vector<int>{2, 11}));
    ASSERT_EQ(copy.godQuestEvents().size(), 2u);
    EXPECT_EQ(copy.godQuestEvents()[0], quest.get());
    EXPECT_EQ(copy.godQuestEvents()[1], nullptr);
    EXPECT_EQ(copy.treasury(), -321);
    EXPECT_EQ(copy.debtDate(), eDate(3, 9, -1420));
    EXPECT_EQ(copy.ticksSinceGodHelpAttack(), 77);
    EXPECT_EQ(copy.lastYearFinances()[4], 15);
    EXPECT_EQ(copy.thisYearFinances()[9], 8);
}

TEST_F(eBoardPlayerTest, ATruncatedPlayerRecordFailsCleanly) {
    std::vector<char> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeInt(1);
    dst.writeInt(0);
    dst.writeInt(1000000);  // a count far beyond the input
    eBoardPlayer copy(0, board.get());
    // The reader gets the three ints and no more, so the entries promised by the count cannot be
    // there and the read has to stop with an error instead of filling the list.
    eReadStream src(buffer.data(), dst.length());
    copy.read(src);
    EXPECT_TRUE(src.failed());
    EXPECT_TRUE(copy.godQuests().empty());
}

TEST_F(eBoardPlayerTest, DistrictsWaitForMoneyAndMarble) {
    city->plan().districts().resize(1);
    eAIBuilding farm;
    farm.type = eBuildingType::wheatFarm;
    eAIBuilding sanctuary;
    sanctuary.type = eBuildingType::sanctuaryHera;
    city->plan().districts()[0].addBuilding(farm);
    city->plan().districts()[0].addBuilding(sanctuary);
    // A new player has difficulty 0, so the beginner prices apply.
    const int cost = buildingCost(eDifficulty::beginner, eBuildingType::wheatFarm) +
                     buildingCost(eDifficulty::beginner, eBuildingType::sanctuaryHera);
    const int marble = sanctuaryMarbleCost(10);
    ASSERT_GT(cost, 0);
    ASSERT_GT(marble, 0);
    // Starts at a value no cost can have, which shows that the call really filled it in.
    int extra = -1;
    // The drachmas are returned and the marble comes back through the pointer; both belong to
    // district 0, as nothing is built yet.
    EXPECT_EQ(city->nextDistrictCost(&extra), cost);
    EXPECT_EQ(extra, marble);

    // One drachma short keeps the district waiting. The exact cost is enough money, but the
    // sanctuary's marble is still missing, so the next update does not build either.
    computer->setTreasury(cost - 1);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), -1);
    computer->setTreasury(cost);
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), -1);
    // With exactly the needed marble in stock and the money in hand, the following update builds
    // the district.
    city->stock()[15].count = marble;
    computer->monthlyUpdate();
    EXPECT_EQ(city->plan().currentDistrict(), 0);
    EXPECT_EQ(city->nextDistrictCostCache(), -1);
}
