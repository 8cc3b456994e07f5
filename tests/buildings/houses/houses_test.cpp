/*
 * Checks that houses keep the population and vacancies of their city exact and that an elite house
 * picks the right level. A house reports its room to the city from its constructor on, through
 * each change of level or people, and withdraws it when destroyed, so the city has to exist first.
 * The last test checks that the copies made for worker threads carry the same vacancies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/etile.h"
#include "board/ethreadbuilding.h"
#include "board/worldtestutil.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"

namespace {
class eHouseCountersTest : public ::testing::Test, public eWorldTestBase {
protected:
    eHouseCountersTest() { city = addCity(0, 0); }
    eBoardCity* city = nullptr;
};

TEST_F(eHouseCountersTest, PeopleAndLevelKeepTheCityCountersExact) {
    auto house = std::make_shared<eSmallHouse>(board.get(), 0);
    // Nothing but the constructor has run: an empty house at level 0 already offers its 8 places.
    EXPECT_EQ(city->vacancies(), 8);
    house->setLevel(4);
    EXPECT_EQ(house->capacity(), 40);
    EXPECT_EQ(city->vacancies(), 40);
    house->setPeople(40);
    EXPECT_EQ(city->population(), 40);
    EXPECT_EQ(city->vacancies(), 0);
    // A level drop sends the excess away: no vacancies appear.
    house->setLevel(2);
    // Level 2 holds 24, so 16 of the 40 leave.
    EXPECT_EQ(house->people(), 24);
    EXPECT_EQ(city->population(), 24);
    EXPECT_EQ(city->vacancies(), 0);
    // Levels beyond the table are limited to it.
    house->setLevel(9);
    EXPECT_EQ(house->level(), 6);
    EXPECT_EQ(city->vacancies(), 60 - 24);
    house->setOnFire(true);
    house->setPeople(5);
    EXPECT_TRUE(house->isOnFire());
    // Going down to 5 people left the fire burning; it ends when the last one leaves.
    house->setPeople(0);
    EXPECT_FALSE(house->isOnFire());
    EXPECT_EQ(city->population(), 0);
    EXPECT_EQ(city->vacancies(), 60);
    // Cleared first, so that the flag can only come from the setPeople below.
    city->setPopulationChanged(false);
    house->setPeople(3);
    EXPECT_TRUE(city->populationChanged());
    // This drops the only owner, so the destructor runs and takes off the 3 people and the 57
    // vacancies.
    house.reset();
    EXPECT_EQ(city->population(), 0);
    EXPECT_EQ(city->vacancies(), 0);
}

TEST_F(eHouseCountersTest, EliteLevelsFollowGoodsCultureAndAppeal) {
    auto house = std::make_shared<eEliteHousing>(board.get(), 0);
    EXPECT_EQ(city->vacancies(), 6);
    // Levels 0 and 1 both hold 6 people.
    house->setLevel(1);
    EXPECT_EQ(city->vacancies(), 6);
    // The appeal of its tiles comes from the board's appeal map.
    eTile* const t = board->tileAtCell(2, 2);
    ASSERT_NE(t, nullptr);
    // The house is never placed, so this one tile alone makes up its appeal.
    house->addUnderTile(t);
    auto& cell = board->heatMap().cell(t->column(), t->row());
    house->setFood(5);
    house->setFleece(5);
    house->setOil(5);
    house->setPhilosophy(1);
    house->setDrama(1);
    house->setAthletics(1);
    struct eCase {
        double appeal;
        int arms;
        int wine;
        int horses;
        int competition;
        int level;
    };
    // The appeal must be above a limit, not equal to it: 5.0 gives level 0 and 5.01 gives level 1.
    // A missing good holds the level down as well: at 11.0 without competition the house stops at
    // 3.
    const std::vector<eCase> cases = {
        {5.0, 4, 4, 4, 1, 0},   {5.01, 0, 4, 4, 1, 1}, {7.0, 4, 4, 4, 1, 1},
        {7.5, 4, 0, 4, 1, 2},   {9.0, 4, 4, 4, 1, 2},  {9.5, 4, 4, 0, 1, 3},
        {10.0, 4, 4, 4, 1, 3},  {11.0, 4, 4, 4, 0, 3}, {11.0, 4, 4, 4, 1, 4},
    };
    for(const auto& c : cases) {
        cell.heat = c.appeal;
        house->setArms(c.arms);
        house->setWine(c.wine);
        house->setHorses(c.horses);
        house->setCompetition(c.competition);
        house->updateLevel();
        EXPECT_EQ(house->level(), c.level) << c.appeal;
    }
    EXPECT_DOUBLE_EQ(house->appeal(), 11.0);
    // Without food the house falls from 4 straight to 0, whatever its appeal.
    house->setFood(0);
    house->updateLevel();
    EXPECT_EQ(house->level(), 0);
}
}

namespace {
TEST_F(eHouseCountersTest, WorkerCopiesCarryTheVacancies) {
    auto house = std::make_shared<eSmallHouse>(board.get(), 0);
    house->setLevel(1);
    house->setPeople(5);
    eThreadBuilding copy;
    copy.load(house.get());
    EXPECT_EQ(copy.type(), eBuildingType::commonHouse);
    // Level 1 holds 16, less the 5 who live there.
    EXPECT_EQ(copy.vacancies(), 11);
    auto elite = std::make_shared<eEliteHousing>(board.get(), 0);
    // Loading again replaces what the copy held before.
    copy.load(elite.get());
    EXPECT_EQ(copy.vacancies(), 6);
}
}
