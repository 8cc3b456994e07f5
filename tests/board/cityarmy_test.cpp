/*
 * Checks how a city turns its houses into an army and spreads that army over banners. Houses and a
 * palace feed recomputeArmyCapacity, which sets the counts of rabble, hoplites and horsemen;
 * adjustBanners then fits the banners to those counts, and consolidateBanners packs half-empty
 * ones together. Later tests set the counts directly with setArmyCapacity, so banner handling is
 * tested apart from housing. The fixture shares one city and one palace, and its helpers create
 * banners and read them back as plain pairs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/eworldboard.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/agorapalacetestutil.h"
#include "worldtestutil.h"
#include "support/tuningoverride.h"

namespace {
// City 0 of the human player 1 with a palace.
class eCityArmyTest : public ::testing::Test, public eWorldTestBase {
protected:
    eCityArmyTest() : eWorldTestBase(4, 20) {
        world.setActivePlayerId(1);
        city = addCity(0, 1);
        // Without a palace the recomputed army is zero, so each fixture test starts with one.
        palace = makeSelfRef<eBuilding>(board.get(), eBuildingType::palace, 2, 2, 0);
        city->setPalace(palace.get());
    }

    // Registers a banner at home: both city ids are 0 until a test calls goAbroad. Type 0 is
    // hoplites, 1 horsemen and 2 rock throwers, the soldiers that rabble become.
    std::shared_ptr<eSoldierBanner> banner(int type, int count) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(0);
        b->setCurrentCityId(0);
        b->setCount(count);
        city->registerBanner(b);
        return b;
    }

    // (type, count) of the own banners in list order.
    std::vector<std::pair<int, int>> ownBanners() const {
        std::vector<std::pair<int, int>> result;
        for(const auto& b : city->ownBanners()) {
            result.emplace_back(static_cast<int>(b->type()), b->count());
        }
        return result;
    }

    eBoardCity* city = nullptr;
    std::shared_ptr<eBuilding> palace;
};
}

TEST(eArmyCapacityTest, HousesByKindAndLevel) {
    // The first five fields are inputs and the last three the expected counts. Arms and horses are
    // used only for elite houses, so they stay 0 in the rows of type 2.
    struct eCase {
        int type;
        int level;
        int people;
        int arms;
        int horses;
        int rabble;
        int hoplites;
        int horsemen;
    };
    // Elite level 4 shows how equipment is shared: 4 arms and 1 horse give 1 horseman and 3
    // hoplites, while 2 arms and 4 horses give 2 horsemen and leave no arms for hoplites.
    const std::vector<eCase> cases = {
        {2, 1, 16, 0, 0, 0, 0, 0},  {2, 2, 40, 0, 0, 5, 0, 0},  {2, 3, 40, 0, 0, 6, 0, 0},
        {2, 4, 60, 0, 0, 10, 0, 0}, {2, 5, 60, 0, 0, 12, 0, 0}, {2, 6, 60, 0, 0, 15, 0, 0},
        {2, 6, 20, 0, 0, 5, 0, 0},  {3, 1, 6, 4, 4, 0, 0, 0},   {3, 2, 10, 4, 4, 0, 2, 0},
        {3, 2, 10, 1, 4, 0, 1, 0},  {3, 3, 16, 4, 4, 0, 4, 0},  {3, 3, 16, 3, 0, 0, 3, 0},
        {3, 4, 20, 4, 1, 0, 3, 1},  {3, 4, 20, 2, 4, 0, 0, 2},
    };
    // A divisor of 1 leaves the rabble of a single house visible; a larger one would round small
    // counts such as 5 down.
    const eTuningOverride divisor(eNumbers::rabble_divisor_i, 1);
    for(const auto& c : cases) {
        // A new world for each case keeps the houses of earlier rows out of the count.
        eWorldTestBase w;
        eBoardCity* const city = w.addCity(0, 1);
        auto palace = makeSelfRef<eBuilding>(w.board.get(), eBuildingType::palace, 2, 2, 0);
        city->setPalace(palace.get());
        std::shared_ptr<eHouseBase> house;
        if(c.type == 2) {
            house = std::make_shared<eSmallHouse>(w.board.get(), 0);
        } else {
            auto elite = std::make_shared<eEliteHousing>(w.board.get(), 0);
            elite->setArms(c.arms);
            elite->setHorses(c.horses);
            house = elite;
        }
        house->setLevel(c.level);
        house->setPeople(c.people);
        city->recomputeArmyCapacity();
        EXPECT_EQ(city->rabble(), c.rabble) << c.type << " " << c.level;
        EXPECT_EQ(city->hoplites(), c.hoplites) << c.type << " " << c.level;
        EXPECT_EQ(city->horsemen(), c.horsemen) << c.type << " " << c.level;
    }
}

TEST_F(eCityArmyTest, RabbleDividesAndCountsAreCappedByBanners) {
    std::vector<std::shared_ptr<eBuilding>> houses;
    for(int i = 0; i < 7; i++) {
        auto h = std::make_shared<eSmallHouse>(board.get(), 0);
        h->setLevel(2);
        h->setPeople(40);
        houses.push_back(h);
    }
    city->recomputeArmyCapacity();
    // 7 x 5 = 35 rabble over the divisor 6.
    EXPECT_EQ(city->rabble(), 5);

    // With 2 soldiers a banner and 20 banners: 44 horsemen are capped at
    // 40 and leave no banner for the others.
    const eTuningOverride perBanner(eNumbers::soldiers_per_banner_i, 2);
    // Eleven houses with 4 horsemen each give 44, against room for 20 x 2 = 40.
    for(int i = 0; i < 11; i++) {
        auto e = std::make_shared<eEliteHousing>(board.get(), 0);
        e->setLevel(4);
        e->setArms(4);
        e->setHorses(4);
        houses.push_back(e);
    }
    city->recomputeArmyCapacity();
    EXPECT_EQ(city->horsemen(), 40);
    EXPECT_EQ(city->hoplites(), 0);
    EXPECT_EQ(city->rabble(), 0);

    // A computer city may have one more banner for each of its own abroad.
    world.setActivePlayerId(7);
    // One banner abroad lifts the limit to 21, so 21 x 2 = 42 of the 44 horsemen fit.
    auto away = banner(0, 1);
    away->goAbroad();
    city->recomputeArmyCapacity();
    EXPECT_EQ(city->horsemen(), 42);
}

TEST_F(eCityArmyTest, NoPalaceRaisesNoneAndTheBannersEmpty) {
    auto hoplites = banner(0, 8);
    auto horsemen = banner(1, 3);
    auto throwers = banner(2, 5);
    // Starting from nonzero counts proves that the recompute clears old values when the palace is
    // gone.
    city->setArmyCapacity(4, 8, 3);
    city->setPalace(nullptr);
    city->recomputeArmyCapacity();
    EXPECT_EQ(city->rabble(), 0);
    EXPECT_EQ(city->hoplites(), 0);
    EXPECT_EQ(city->horsemen(), 0);
    city->adjustBanners();
    // The local pointers keep the banners readable after the city has dropped them from its lists.
    EXPECT_EQ(hoplites->count(), 0);
    EXPECT_EQ(horsemen->count(), 0);
    EXPECT_EQ(throwers->count(), 0);
    EXPECT_TRUE(city->ownBanners().empty());
    EXPECT_TRUE(city->banners().empty());
}

TEST_F(eCityArmyTest, MissingSoldiersFillBannersAndMakeNewOnes) {
    // The arguments are rabble, hoplites and horsemen. At 8 soldiers a banner, 10 hoplites need
    // one full banner and one of 2.
    city->setArmyCapacity(3, 10, 1);
    city->adjustBanners();
    // Horsemen first, then hoplites, then rock throwers.
    EXPECT_EQ(ownBanners(), (std::vector<std::pair<int, int>>{{1, 1}, {0, 8}, {0, 2}, {2, 3}}));
    for(const auto& b : city->ownBanners()) {
        EXPECT_EQ(b->cityId(), 0);
        EXPECT_EQ(b->currentCityId(), 0);
    }
    // Nothing changes once the banners match.
    city->adjustBanners();
    EXPECT_EQ(ownBanners(), (std::vector<std::pair<int, int>>{{1, 1}, {0, 8}, {0, 2}, {2, 3}}));
}

TEST_F(eCityArmyTest, SurplusSoldiersLeaveHomeBannersFirst) {
    auto out = banner(2, 4);
    out->callOut();
    // Registered after the banner that is out, so giving up soldiers first comes from being at
    // home and not from list order.
    auto home = banner(2, 2);
    auto away = banner(2, 3);
    away->goAbroad();
    city->setArmyCapacity(4, 0, 0);
    city->adjustBanners();
    // 9 rock throwers for 4: the banner at home gives its 2 first, the one
    // out 3; the banner abroad keeps its own.
    EXPECT_EQ(home->count(), 0);
    EXPECT_EQ(out->count(), 1);
    EXPECT_EQ(away->count(), 3);
    // The emptied home banner has left the list, while the other two keep their order.
    EXPECT_EQ(ownBanners(), (std::vector<std::pair<int, int>>{{2, 1}, {2, 3}}));
}

TEST_F(eCityArmyTest, NewBannersStopAtTheLimit) {
    const eTuningOverride perBanner(eNumbers::soldiers_per_banner_i, 2);
    for(int i = 0; i < 20; i++) banner(2, 2);
    // The 40 rock throwers already fill all 20 banners, so the 4 hoplites would need two more and
    // get none.
    city->setArmyCapacity(40, 4, 0);
    city->adjustBanners();
    EXPECT_EQ(city->ownBanners().size(), 20u);
}

TEST_F(eCityArmyTest, ConsolidationFillsTheFirstBannersFromTheLast) {
    // Palace tiles of kinds 0, 1, 0, ...: banners stand on the kind-0 ones.
    const eTestPalace p = placeTestPalace(*board, 8, -2, false, 0);
    // Stops the test before the tile indices below could run past the end.
    ASSERT_EQ(p.tiles.size(), 8u);
    city->setPalace(p.palace.get());
    auto a = banner(0, 3);
    auto b = banner(0, 2);
    auto c = banner(0, 4);
    auto horse = banner(1, 5);
    // The 9 hoplites in 3, 2 and 4 become 8, 1 and 0: the first banner lacks 5 and takes 4 from
    // the last, then 1 from the second. The horsemen are another type and are left alone.
    city->consolidateBanners();
    EXPECT_EQ(a->count(), 8);
    EXPECT_EQ(b->count(), 1);
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(horse->count(), 5);
    EXPECT_EQ(ownBanners(), (std::vector<std::pair<int, int>>{{0, 8}, {0, 1}, {1, 5}}));
    // Banners without a place stand on free kind-0 palace tiles in order.
    EXPECT_EQ(a->tile(), p.tiles[0]->centreTile());
    EXPECT_EQ(b->tile(), p.tiles[2]->centreTile());
    // Kind-0 tiles have even indices. The horsemen stand on index 6 and not 4, although the third
    // hoplite banner ends up empty.
    EXPECT_EQ(horse->tile(), p.tiles[6]->centreTile());
    // The link runs both ways: the tile must also know its banner.
    EXPECT_EQ(p.tiles[0]->centreTile()->soldierBanner(), a.get());
    // This palace is local to the test and dies before the fixture's city, so the city must let go
    // of it first.
    city->setPalace(nullptr);
}
