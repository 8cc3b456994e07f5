#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/eworldboard.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eplayerconquestevent.h"
#include "worldtestutil.h"

namespace {
class eCityMonthTest : public ::testing::Test, public eWorldTestBase {
protected:
    eCityMonthTest() {
        world.setActivePlayerId(1);
        city = addCity(0, 1);
        player = board->addBoardPlayer(1);
    }

    std::shared_ptr<eSoldierBanner> banner(eBoardCity* c, int type, int count) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(c->id());
        b->setCurrentCityId(c->id());
        b->setCount(count);
        c->registerBanner(b);
        return b;
    }

    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
};
}

TEST_F(eCityMonthTest, WagesAreATwelfthRoundedUp) {
    city->changePopulation(1000);
    auto mill = std::make_shared<eEmployingBuilding>(board.get(), eBuildingType::timberMill, 2,
                                                     2, 101, 0);
    // 101 of 520 workers at wage factor 3: 303 a year, 25.25 a month.
    ASSERT_EQ(city->workforce().wages(), 303);
    player->setTreasury(10);
    board->setDate(eDate(1, 4, 3));
    city->nextMonth();
    EXPECT_EQ(player->treasury(), -16);
    EXPECT_EQ(player->thisYearFinances()[7], 26);
    EXPECT_EQ(player->debtDate(), eDate(1, 4, 3));
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, -26);
    // A city without its player pays nobody.
    eBoardCity* const free = board->addBoardCity(2);
    free->nextMonth();
    EXPECT_EQ(player->treasury(), -16);
}

TEST_F(eCityMonthTest, HugeWagesAndATreasuryNearItsLimitStopAtTheIntsLimits) {
    // 1.1 billion paid workers earn more than an int holds: the wages stop
    // at its limit instead of turning into income, and a treasury near the
    // bottom of the range stays there month after month.
    city->changePopulation(INT_MAX);
    city->workforce().setJobs(INT_MAX);
    city->workforce().addJobs(INT_MAX);
    EXPECT_EQ(city->workforce().jobs(), INT_MAX);
    EXPECT_EQ(city->workforce().wages(), INT_MAX);
    player->setTreasury(INT_MIN + 5);
    board->setDate(eDate(1, 4, 3));
    for(int month = 0; month < 14; month++) city->nextMonth();
    EXPECT_EQ(player->treasury(), INT_MIN);
    EXPECT_EQ(player->thisYearFinances()[7], INT_MAX);
    // A treasury at the top takes no more income either.
    player->setTreasury(INT_MAX - 1);
    player->addDrachmas(INT_MAX, 3);
    EXPECT_EQ(player->treasury(), INT_MAX);
    player->monthlyUpdate();
}

TEST_F(eCityMonthTest, ArmyUnrestCountsCalmAndRestlessMonths) {
    city->setArmyUnrest(2);
    for(int i = 0; i < 3; i++) city->nextMonth();
    EXPECT_EQ(city->armyUnrest(), -1);
    EXPECT_EQ(city->armyUnrestMonths(), 0);

    // Out of their houses for more than six months.
    auto out = banner(city, 0, 8);
    out->callOut();
    auto home = banner(city, 0, 24);
    for(int i = 0; i < 6; i++) city->nextMonth();
    EXPECT_EQ(city->armyUnrestMonths(), 6);
    EXPECT_EQ(city->armyUnrest(), -1);
    city->nextMonth();
    EXPECT_EQ(city->armyUnrest(), 2);
    // Fewer than a quarter of the soldiers out is calm.
    home->setCount(25);
    city->nextMonth();
    EXPECT_EQ(city->armyUnrest(), 1);
    EXPECT_EQ(city->armyUnrestMonths(), 0);
}

namespace {
// A computer-run city 0 of player 2 (team 0) facing city 1 of player 3
// (team 1); player 1 is the human player.
class eConquestTest : public eCityMonthTest {
protected:
    eConquestTest() {
        world.setPlayerTeam(2, 0);
        world.setPlayerTeam(3, 1);
        ai = addCity(2, 2);
        board->addBoardPlayer(2);
        addCity(3, 3);
        board->addBoardPlayer(3);
    }
    // The root events of type 14 of the computer city.
    std::vector<ePlayerConquestEvent*> conquests() const {
        std::vector<ePlayerConquestEvent*> result;
        for(const auto& e : ai->rootEvents()) {
            if(auto* const c = dynamic_cast<ePlayerConquestEvent*>(e.get())) result.push_back(c);
        }
        return result;
    }
    eBoardCity* ai = nullptr;
};
}

TEST_F(eConquestTest, AComputerCityAttacksWithMoreThanTwentySoldiers) {
    auto hoplites = banner(ai, 0, 8);
    auto throwers = banner(ai, 2, 8);
    auto elite = std::make_shared<eEliteHousing>(board.get(), 2);
    elite->setArms(3);
    board->setDate(eDate(15, 6, -1));
    ai->nextMonth();
    ASSERT_TRUE(ai->conquestPlanned());
    // 30 months on, with no year 0 on the way.
    EXPECT_EQ(ai->conquestDate(), eDate(15, 0, 3));
    board->setDate(eDate(14, 0, 3));
    ai->setArmyCapacity(0, 20, 10);
    ai->nextMonth();
    EXPECT_TRUE(conquests().empty());

    board->setDate(eDate(15, 0, 3));
    ai->setArmyCapacity(0, 10, 10);
    ai->nextMonth();
    EXPECT_TRUE(conquests().empty());
    ai->setArmyCapacity(0, 11, 10);
    ai->nextMonth();
    // Elite houses short of arms keep the army at home.
    EXPECT_TRUE(conquests().empty());
    EXPECT_TRUE(ai->conquestPlanned());
    elite->setArms(4);
    ai->nextMonth();
    const auto events = conquests();
    ASSERT_EQ(events.size(), 1u);
    const ePlayerConquestEvent* const e = events.front();
    EXPECT_EQ(e->type(), 14);
    EXPECT_EQ(e->branch(), 0);
    eDate due(15, 0, 3);
    due.addDays(200);
    EXPECT_EQ(e->date(), due);
    EXPECT_EQ(e->periodMin(), 200);
    EXPECT_EQ(e->periodMax(), 200);
    EXPECT_EQ(e->repeats(), 1);
    EXPECT_EQ(e->warningMonths(), 200 / 31);
    EXPECT_EQ(e->worldCity(), world.city(3));
    ASSERT_EQ(e->forces().banners.size(), 1u);
    EXPECT_EQ(e->forces().banners.front(), hoplites);
    EXPECT_TRUE(hoplites->isAbroad());
    EXPECT_FALSE(throwers->isAbroad());
    EXPECT_FALSE(ai->conquestPlanned());
    EXPECT_EQ(board->playerConquestEvents(2).size(), 1u);
    // While its banners are away it plans nothing.
    ai->nextMonth();
    EXPECT_FALSE(ai->conquestPlanned());
}

TEST_F(eConquestTest, NoTargetNoHumanCityAndNoArmyCalledOut) {
    ai->setArmyCapacity(0, 11, 10);
    // The only rival joins the same team: the attack waits.
    world.setPlayerTeam(3, 0);
    ai->setConquestPlanned(true);
    ai->nextMonth();
    EXPECT_TRUE(conquests().empty());
    EXPECT_TRUE(ai->conquestPlanned());

    city->setArmyCapacity(0, 11, 10);
    city->nextMonth();
    EXPECT_FALSE(city->conquestPlanned());

    world.setPlayerTeam(3, 1);
    ai->setArmyCalledOut(true);
    ai->nextMonth();
    EXPECT_TRUE(conquests().empty());
}

namespace {
// A board of 30 columns x 80 rows of dry land (tiles with x in 15..30 and
// y in 0..10 exist), city 0 of the human player 0.
class eEarnedMonumentTest : public ::testing::Test {
protected:
    eEarnedMonumentTest() {
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setCityPlayer(0, 0);
        world.setActivePlayerId(0);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(30, 80);
        city = board->addBoardCity(0);
        board->addBoardPlayer(0)->setTreasury(100000);
        board->assignAllTilesToCity(0);
    }

    template <typename T, typename... Args>
    std::shared_ptr<T> place(int x1, int y1, int x2, int y2, Args... args) {
        std::shared_ptr<T> made;
        board->placeBuilding(x1, y1, x2, y2, [&]() {
            made = makeSelfRef<T>(args...);
            return made;
        }, 0, 0);
        return made;
    }

    std::shared_ptr<eBuilding> decoration(eBuildingType type, int x, int y, int district) {
        auto d = place<eBuilding>(x, y, x + 2, y + 2, board.get(), type, 3, 3, eCityId(0));
        if(d) d->setDistrictId(district);
        return d;
    }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};
}

TEST_F(eEarnedMonumentTest, TheDecorationBesideTheLeastAppealingHouseIsReplaced) {
    const auto near = decoration(eBuildingType::hedgeMaze, 16, 2, 4);
    const auto far = decoration(eBuildingType::dolphinSculpture, 16, 8, 5);
    const auto elite = place<eEliteHousing>(20, 0, 23, 3, board.get(), eCityId(0));
    const auto small = place<eSmallHouse>(20, 9, 21, 10, board.get(), eCityId(0));
    ASSERT_TRUE(near && far && elite && small);

    // Nothing to place: nothing happens.
    city->placeEarnedMonument();
    EXPECT_EQ(at(16, 2)->building(), near);

    city->available().allow(eBuildingType::commemorative, 2);
    city->placeEarnedMonument();
    // 10.1 - 0 beside the elite house beats 8.1 - 0 beside the common one.
    auto* const monument = dynamic_cast<eCommemorative*>(at(16, 2)->building().get());
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->kind(), 2);
    EXPECT_EQ(monument->districtId(), 4);
    EXPECT_EQ(at(18, 4)->building().get(), monument);
    EXPECT_TRUE(near->deleted());
    EXPECT_EQ(near->districtId(), -1);
    EXPECT_EQ(at(16, 8)->building(), far);
    EXPECT_EQ(city->available().commemorativeCount(2), 0);
}

TEST_F(eEarnedMonumentTest, AppealAndPlanDistrictsDecide) {
    const auto near = decoration(eBuildingType::hedgeMaze, 16, 2, 4);
    const auto far = decoration(eBuildingType::dolphinSculpture, 16, 8, 5);
    const auto elite = place<eEliteHousing>(20, 0, 23, 3, board.get(), eCityId(0));
    const auto small = place<eSmallHouse>(20, 9, 21, 10, board.get(), eCityId(0));
    ASSERT_TRUE(near && far && elite && small);
    city->available().allow(eBuildingType::commemorative, 0);
    city->available().allow(eBuildingType::commemorative, 0);
    // An elite house of appeal 11 needs nothing; the common house still
    // does.
    for(eTile* const t : elite->tiles()) board->heatMap().cell(t->column(), t->row()).heat = 11;
    city->placeEarnedMonument();
    EXPECT_EQ(at(16, 2)->building(), near);
    EXPECT_NE(at(16, 8)->building(), far);
    EXPECT_EQ(city->available().commemorativeCount(0), 1);
    // A decoration outside the plans is never replaced.
    board->clearPendingDeletes();
    near->setDistrictId(-1);
    for(eTile* const t : elite->tiles()) board->heatMap().cell(t->column(), t->row()).heat = 0;
    city->placeEarnedMonument();
    EXPECT_EQ(at(16, 2)->building(), near);
    EXPECT_EQ(city->available().commemorativeCount(0), 1);
}

TEST_F(eEarnedMonumentTest, TheFirstDecorationWinsATie) {
    const auto first = decoration(eBuildingType::topiary, 16, 2, 1);
    const auto second = decoration(eBuildingType::orrery, 16, 8, 2);
    // Two tiles from each, out of reach of the other; a house further than
    // three tiles away counts for nothing.
    const auto a = place<eSmallHouse>(21, 2, 22, 3, board.get(), eCityId(0));
    const auto b = place<eSmallHouse>(21, 9, 22, 10, board.get(), eCityId(0));
    const auto farAway = place<eEliteHousing>(25, 4, 28, 7, board.get(), eCityId(0));
    ASSERT_TRUE(first && second && a && b && farAway);
    city->available().allow(eBuildingType::commemorative, 8);
    city->placeEarnedMonument();
    EXPECT_NE(at(16, 2)->building(), first);
    EXPECT_EQ(at(16, 8)->building(), second);
    auto* const monument = dynamic_cast<eCommemorative*>(at(17, 3)->building().get());
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->kind(), 8);
    EXPECT_EQ(monument->districtId(), 1);
}
