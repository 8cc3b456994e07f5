/*
 * Tests how a hero's hall measures its requirements and how those are put into words.
 * heroRequirements gives the list of kinds and amounts for a hero, updateRequirement on a placed
 * hall fills in the current value from the city, the board or the hall itself, and met compares
 * the two. Most tests set up one source of data, call measure with the number of a kind and
 * compare the result. House figures reach the hall only after updateHouseStatistics, so that call
 * has to come between changing a house and measuring. The text tests skip the measuring and build
 * requirements by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/eheatmap.h"
#include "buildings/buildingtestutil.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/military/eherorequirement.h"
#include "buildings/military/eheroshall.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/gametextsfill.h"

namespace {
// So many horses in a ranch of any city.
class eRequirementRanch : public eBuildingWithResource {
public:
    eRequirementRanch(eGameBoard* board, eCityId city, int horses)
        : eBuildingWithResource(board, eBuildingType::horseRanch, 3, 3, city),
          fHorses(horses) {}
    // Answers only to a mask that is exactly horse; a combined mask gets 0.
    int count(eResourceType mask) const override {
        return mask == eResourceType::horse ? fHorses : 0;
    }
    int fHorses;
};

// A hall of city 0 (player 0) on (20, 3) to (23, 6).
class HeroRequirementTest : public eBuildingFixture {
protected:
    void SetUp() override {
        // The base class goes first, because the hall is built on its board.
        eBuildingFixture::SetUp();
        hall = place(makeSelfRef<eHerosHall>(board.get(), eHeroType::perseus, 0), 20, 3);
    }
    void TearDown() override {
        // The hall is let go before the base class takes down the board it stands on.
        hall.reset();
        eBuildingFixture::TearDown();
    }

    int measure(int kind) {
        // The current value starts at -99 so that a kind which updateRequirement leaves untouched
        // shows up as -99 and cannot pass for a measured 0.
        eHeroRequirement r{static_cast<eHeroRequirementKind>(kind), 0, -99};
        hall->updateRequirement(r);
        return r.current;
    }
    // The banner gets its city and count before it is registered. Callers hold on to the returned
    // pointer while they measure.
    std::shared_ptr<eSoldierBanner> bannerOf(int type, int count) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(0);
        b->setCount(count);
        city->registerBanner(b);
        return b;
    }
    // A common house of city 0 with its residents.
    std::shared_ptr<eSmallHouse> houseOf(int people) {
        // The house is not placed on the board; the city's statistics count it all the same.
        auto h = makeSelfRef<eSmallHouse>(board.get(), 0);
        h->setPeople(people);
        return h;
    }

    std::shared_ptr<eHerosHall> hall;
};

// Every text of the groups the requirements use reads "group:index".
struct eRequirementTexts {
    eRequirementTexts() {
        // Group and index can be read straight from the result, so a wrong text shows which entry
        // was picked instead.
        for(const int g : {23, 51, 56, 61, 64, 66, 98, 138, 157, 185}) {
            for(int i = 0; i <= 300; i++) {
                fill.set(g, i, std::to_string(g) + ":" + std::to_string(i));
            }
        }
    }
    eGameTextsFill fill;
};
}

TEST(HeroRequirementListTest, EveryHeroHasItsListInOrder) {
    using L = std::vector<std::pair<int, int>>;
    // One row for each hero type number from 0 to 7, as pairs of kind number and required amount.
    // The order within a row matters, because whole vectors are compared. A kind may appear with
    // different amounts: 18 asks for 10000 in one row and 3000 in another.
    const L lists[8] = {{{0, 32}, {1, 3}, {2, 100}, {3, 5}, {4, 16}},
                        {{25, 100}, {26, 1}, {27, 32}, {28, 32}, {29, 8}},
                        {{10, 15}, {30, 4}, {18, 10000}, {31, 24}, {4, 24}},
                        {{5, 3}, {6, 1}, {7, 3}, {8, 1500}, {4, 32}},
                        {{9, 2}, {10, 8}, {11, 64}, {4, 16}},
                        {{12, 8}, {13, 10}, {14, 8}, {15, 32}, {4, 16}},
                        {{16, 100}, {17, 100}, {18, 3000}, {19, 16}, {20, 6}},
                        {{21, 2}, {22, 4}, {23, 1}, {24, 32}, {4, 16}}};
    for(int h = 0; h < 8; h++) {
        SCOPED_TRACE(h);
        const auto list = heroRequirements(static_cast<eHeroType>(h));
        L got;
        for(const auto& r : list) {
            got.emplace_back(static_cast<int>(r.kind), r.required);
            EXPECT_EQ(r.current, 0);
        }
        EXPECT_EQ(got, lists[h]);
    }
    // 8 is one past the last hero with a list and must give an empty one, not read beyond the
    // table.
    EXPECT_TRUE(heroRequirements(static_cast<eHeroType>(8)).empty());
    const eHeroRequirement r{eHeroRequirementKind::wine, 16, 16};
    // Reaching the amount is enough: 16 of 16 is met, 15 of 16 is not.
    EXPECT_TRUE(r.met());
    EXPECT_FALSE((eHeroRequirement{eHeroRequirementKind::wine, 16, 15}.met()));
}

TEST_F(HeroRequirementTest, SanctuaryGodsByAvailabilityOrBuilding) {
    // None allowed: Hephaestus alone, Athena and Hermes for the pair.
    EXPECT_EQ(heroSanctuaryGod(city), eGodType::hephaestus);
    EXPECT_EQ(heroGodPair(city), std::make_pair(eGodType::athena, eGodType::hermes));
    EXPECT_EQ(heroGodPair(nullptr), std::make_pair(eGodType::athena, eGodType::hermes));

    *city->available().stateOf(static_cast<eBuildingType>(104)) = 1; // Hades
    // A single candidate fills both places of the pair.
    EXPECT_EQ(heroGodPair(city), std::make_pair(eGodType::hades, eGodType::hades));
    const auto tesk = building(109, 16, 8);
    // Tesk counts through the standing building alone, without any availability being set.
    EXPECT_EQ(heroGodPair(city), std::make_pair(eGodType::hades, eGodType::tesk));
    // Built (availability 2) alone does not count; the building does.
    *city->available().stateOf(static_cast<eBuildingType>(100)) = 2;
    // Hades and Tesk are candidates for the pair only; they do not change this god, so the
    // fallback still holds.
    EXPECT_EQ(heroSanctuaryGod(city), eGodType::hephaestus);
    const auto athena = building(100, 17, 8);
    EXPECT_EQ(heroSanctuaryGod(city), eGodType::athena);
    *city->available().stateOf(static_cast<eBuildingType>(107)) = 1; // Hermes
    // Hades and Tesk still count here, yet Athena and Hermes come out, so the pair follows a fixed
    // order of preference and not the order in which gods became available.
    EXPECT_EQ(heroGodPair(city), std::make_pair(eGodType::athena, eGodType::hermes));
    athena->erase();
    board->clearPendingDeletes();
}

TEST_F(HeroRequirementTest, StockKindsReadTheCitysStore) {
    struct Case {
        int kind;
        eResourceType stored;
        bool atlantean;
        int expected;
    };
    // Each row stores 7 of one resource and gives what the kind should read. Kind 31 reads bronze
    // in an ordinary city and orichalc in an Atlantean one, and ignores the other metal. The last
    // row checks that olives do not pass for wine.
    const Case cases[] = {{0, eResourceType::armor, false, 7},
                          {4, eResourceType::wine, false, 7},
                          {11, eResourceType::cheese, false, 7},
                          {15, eResourceType::oliveOil, false, 7},
                          {19, eResourceType::fleece, false, 7},
                          {20, eResourceType::sculpture, false, 7},
                          {24, eResourceType::marble, false, 7},
                          {27, eResourceType::meat, false, 7},
                          {28, eResourceType::wood, false, 7},
                          {31, eResourceType::bronze, false, 7},
                          {31, eResourceType::orichalc, false, 0},
                          {31, eResourceType::orichalc, true, 7},
                          {31, eResourceType::bronze, true, 0},
                          {4, eResourceType::olives, false, 0}};
    for(const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        city->setAtlantean(c.atlantean);
        // The assignment replaces the whole stock, so nothing from the row before is left to be
        // counted.
        city->stock() = {{c.stored, 7}};
        EXPECT_EQ(measure(c.kind), c.expected);
    }
    // Food is every food together.
    city->stock() = {{eResourceType::fish, 5}, {eResourceType::wheat, 6}, {eResourceType::wine, 9}};
    // Fish and wheat make 5 + 6 = 11; the 9 wine is not food.
    EXPECT_EQ(measure(11), 11);
}

TEST_F(HeroRequirementTest, BannersArmyAndTreasury) {
    // Type 0 is hoplites, 1 is horsemen and 2 is rock throwers. The counts differ so that each sum
    // below can be told apart.
    const auto a = bannerOf(0, 8);
    const auto b = bannerOf(1, 8);
    const auto c = bannerOf(1, 4);
    const auto d = bannerOf(2, 5);
    // Kinds 1, 9 and 29 count banners, not soldiers: a, b and c for hoplites and horsemen, b and c
    // for horsemen, and all four for any type.
    EXPECT_EQ(measure(1), 3);
    EXPECT_EQ(measure(9), 2);
    EXPECT_EQ(measure(29), 4);
    // Hoplites 8, rock throwers 5, horsemen 12 at 1.5 each.
    EXPECT_EQ(measure(8), 8 + 5 + 18);
    player->setTreasury(4321);
    EXPECT_EQ(measure(18), 4321);
}

TEST_F(HeroRequirementTest, ContentmentIsFiveOnlyWithoutDisgruntledResidents) {
    // Pairs of disgruntled residents and level, with both ends of the steps: 0 gives 5, 1 gives 4,
    // 2 to 3 give 3, 4 to 7 give 2, 8 to 14 give 1, and 15 or more give 0.
    const std::pair<int, int> cases[] = {{0, 5}, {1, 4},  {2, 3},  {3, 3}, {4, 2},
                                         {7, 2}, {8, 1}, {14, 1}, {15, 0}, {60, 0}};
    const auto sad = houseOf(0);
    sad->setDisgruntled(true);
    const auto glad = houseOf(0);
    for(const auto& [disgruntled, level] : cases) {
        SCOPED_TRACE(disgruntled);
        sad->setPeople(disgruntled);
        // The two houses always add up to 100 residents, so the number of disgruntled people is
        // also their percentage.
        glad->setPeople(100 - disgruntled);
        city->updateHouseStatistics();
        EXPECT_EQ(measure(3), level);
        // With 5 required, a single disgruntled resident in 100 gives level 4 and already fails.
        eHeroRequirement r{eHeroRequirementKind::contentment, 5, 0};
        hall->updateRequirement(r);
        EXPECT_EQ(r.met(), disgruntled == 0);
    }
}

TEST_F(HeroRequirementTest, HouseAveragesAndShares) {
    // No common house: satisfaction and hygiene count as 100.
    city->updateHouseStatistics();
    // The levels are coarser than the percentages and round down. Satisfaction goes in tens, so
    // 100 gives 10 and 89 gives 8; hygiene goes in sevens, so 100 gives 14 and 69 gives 9.
    EXPECT_EQ(measure(12), 10);
    EXPECT_EQ(measure(13), 14);
    const auto h = houseOf(100);
    h->setSatisfaction(89);
    h->setHygiene(69);
    city->updateHouseStatistics();
    EXPECT_EQ(measure(12), 8);
    EXPECT_EQ(measure(13), 9);
    // 88 of 100 residents paid taxes: 88 / 22.
    const auto payers = houseOf(88);
    // Shrinking the first house to 12 keeps the total at 100 beside the 88 payers. The share is
    // taken over residents, so the 5 in taxes does not enter the sum.
    h->setPeople(12);
    payers->setTaxesPaidThisMonth(5);
    city->updateHouseStatistics();
    EXPECT_EQ(measure(30), 4);
    // One payer fewer, with the total still 100: 87 / 22 rounds down to 3.
    payers->setPeople(87);
    h->setPeople(13);
    city->updateHouseStatistics();
    EXPECT_EQ(measure(30), 3);
}

TEST_F(HeroRequirementTest, AthleticsOrDramaCoverageInStepsOf24) {
    struct Case {
        bool atlantean;
        int athletics;
        int drama;
        int expected;
    };
    // Whole steps of 24 count: 71 gives 2, 72 gives 3, 100 gives 4. An ordinary city looks at
    // athletics and an Atlantean one at drama; in the first row a drama share of 100 changes
    // nothing.
    const Case cases[] = {{false, 71, 100, 2}, {false, 72, 0, 3}, {false, 23, 0, 0},
                          {false, 100, 0, 4},  {true, 100, 71, 2}, {true, 0, 72, 3}};
    for(const Case& c : cases) {
        city->setAtlantean(c.atlantean);
        city->setCultureShares(c.athletics, 0, c.drama, 0);
        EXPECT_EQ(measure(7), c.expected) << c.athletics << " " << c.drama;
    }
}

TEST_F(HeroRequirementTest, HallCultureGamesStadiumAndEliteHouses) {
    EXPECT_EQ(measure(5), 0);
    hall->provide(3, 1);
    hall->provide(5, 1);
    EXPECT_EQ(measure(5), 2);

    EXPECT_EQ(measure(6), 0);
    city->incGamesCount();
    city->incGamesCount();
    // Two games still measure 1, because the kind only says whether there were any.
    EXPECT_EQ(measure(6), 1);
    city->setAtlantean(true);
    // The games held so far do not count once the city is Atlantean.
    EXPECT_EQ(measure(6), 0);

    const auto stadium = building(9, 16, 0);
    const auto museum = building(15, 17, 0);
    city->setAtlantean(false);
    // The stadium already stands, but it counts only after the city has been told of it through
    // setStadium.
    EXPECT_EQ(measure(26), 0);
    city->setStadium(stadium.get());
    EXPECT_EQ(measure(26), 1);
    city->setAtlantean(true);
    // An Atlantean city passes over the stadium and looks for a museum instead.
    EXPECT_EQ(measure(26), 0);
    city->setMuseum(museum.get());
    EXPECT_EQ(measure(26), 1);

    const auto elite = building(3, 18, 0);
    const auto elite2 = building(3, 19, 0);
    EXPECT_EQ(measure(14), 2);
}

TEST_F(HeroRequirementTest, HorsesOfEveryCitysRanches) {
    const auto own = makeSelfRef<eRequirementRanch>(board.get(), 0, 5);
    const auto foreign = makeSelfRef<eRequirementRanch>(board.get(), 1, 4);
    // The hall belongs to city 0, yet the 4 horses of city 1 are added to its own 5.
    EXPECT_EQ(measure(10), 9);
}

TEST_F(HeroRequirementTest, HorsesInTheEnclosuresOfRealRanches) {
    // Two horses in the own city's enclosure, one in another city's; a
    // ranch without an enclosure counts none.
    const auto pair = [this](eCityId c, int x, int horses) {
        auto r = place(makeSelfRef<eHorseRanch>(board.get(), c), x, 0);
        auto e = place(makeSelfRef<eHorseRanchEnclosure>(board.get(), c), x, 7);
        // Ranch and enclosure have to be linked both ways, since placing them side by side does
        // not join them here.
        r->setEnclosure(e.get());
        e->setRanch(r.get());
        for(int i = 0; i < horses; i++) EXPECT_TRUE(e->addHorse());
        return std::make_pair(r, e);
    };
    const auto own = pair(0, 15, 2);
    const auto foreign = pair(1, 24, 1);
    const auto lone = makeSelfRef<eHorseRanch>(board.get(), 0);
    EXPECT_EQ(measure(10), 3);
    own.second->removeHorse();
    board->clearPendingDeletes();
    EXPECT_EQ(measure(10), 2);
}

// Level 0 means no palace, 1 a palace somewhere and 2 a palace close by. The ring number is the
// larger of the two offsets from the hall's tile: (29, 3) is 9 away in x and counts as near, while
// (30, 10) is 10 away and does not.
TEST_F(HeroRequirementTest, APalaceCountsUpToTheRingOfRadiusNine) {
    EXPECT_EQ(measure(21), 0);
    // The hall's tile is (20, 3).
    const auto near = building(68, 29, 3);
    city->setPalace(near.get());
    EXPECT_EQ(measure(21), 2);
    const auto far = building(68, 30, 10);
    city->setPalace(far.get());
    EXPECT_EQ(measure(21), 1);
    // A wider palace whose nearest tile lies on ring 9.
    const auto wide = building(68, 29, 12, 2, 2);
    // The tile (29, 12) is 9 away in both x and y, so a corner of the ring counts as much as a
    // side.
    city->setPalace(wide.get());
    EXPECT_EQ(measure(21), 2);
}

TEST_F(HeroRequirementTest, AppealLevels) {
    // Each limit belongs to the level above it: 12, 14.5, 15.5 and 17 start levels 1 to 4, and the
    // values just below stay one level lower.
    const std::pair<double, int> cases[] = {{11.99, 0}, {12., 1},  {14.49, 1}, {14.5, 2},
                                            {15.49, 2}, {15.5, 3}, {16.99, 3}, {17., 4},
                                            {40., 4}};
    eHeatMap& map = board->heatMap();
    // The map must cover the whole board before single cells are written.
    map.reset(0, 0, board->width(), board->height());
    for(const auto& [appeal, level] : cases) {
        // All tiles of the hall get the same heat, so the result does not depend on how the hall
        // combines them.
        for(const eTile* const t : hall->tiles()) map.cell(t->column(), t->row()).heat = appeal;
        EXPECT_EQ(measure(22), level) << appeal;
    }
}

TEST_F(HeroRequirementTest, WalledInByWallsAndGatehousesAlone) {
    // A ring of walls around the hall, two tiles out.
    std::vector<std::shared_ptr<eBuilding>> ring;
    for(int x = 18; x <= 25; x++) {
        for(int y = 1; y <= 8; y++) {
            // Skips the inside of the 8 x 8 square, so only the 28 tiles of its border get a wall.
            if(x != 18 && x != 25 && y != 1 && y != 8) continue;
            ring.push_back(building(57, x, y));
        }
    }
    EXPECT_EQ(measure(23), 1);

    const auto swapAt = [&](int x, int y, const std::shared_ptr<eBuilding>& b) {
        // The old wall has to be off the tile before the new building goes in. With a null b the
        // tile stays empty.
        at(x, y)->building()->erase();
        board->clearPendingDeletes();
        if(b) place(b, x, y);
    };
    // A gatehouse in the ring keeps it closed; a road through it under the
    // gatehouse too; a plain road opens it.
    swapAt(25, 4, makeSelfRef<eTickCountingBuilding>(board.get(), eBuildingType::gatehouse, 1,
                                                      1, 0));
    EXPECT_EQ(measure(23), 1);
    // The gatehouse stands outside the ring; what closes the ring is the road's link to it, not a
    // gatehouse on the road's own tile.
    const auto gate = building(59, 26, 0);
    const auto covered = makeSelfRef<eRoad>(board.get(), 0);
    covered->setCoveringGatehouse(gate.get());
    swapAt(25, 5, covered);
    EXPECT_EQ(measure(23), 1);
    const auto open = makeSelfRef<eRoad>(board.get(), 0);
    swapAt(25, 6, open);
    EXPECT_EQ(measure(23), 0);
    swapAt(25, 6, nullptr);
    // Taking the road away leaves bare ground, which is as open as the road was.
    EXPECT_EQ(measure(23), 0);
}

TEST_F(HeroRequirementTest, NothingWithoutATileAndZeroWithoutACity) {
    const auto loose = makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0);
    // The 12 differs both from 0 and from the 20 in stock, so untouched, zeroed and measured
    // results can be told apart.
    eHeroRequirement r{eHeroRequirementKind::wine, 16, 12};
    city->stock() = {{eResourceType::wine, 20}};
    // A hall that was never placed has no tile, and the call returns without writing the current
    // value.
    loose->updateRequirement(r);
    EXPECT_EQ(r.current, 12);
    const auto stray = place(makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 5), 24, 8);
    stray->updateRequirement(r);
    // City 5 does not exist here, so the value is overwritten with 0 and the old 12 is not kept.
    EXPECT_EQ(r.current, 0);
    hall->updateRequirement(r);
    EXPECT_EQ(r.current, 20);
}

TEST_F(HeroRequirementTest, RequirementAndStatusTexts) {
    // Must be alive before the first text is built, as the expected strings are its entries.
    const eRequirementTexts texts;
    using K = eHeroRequirementKind;
    // Returns the requirement text and the status text together. The city's Atlantean flag is set
    // on each call, so the order of the checks below does not matter.
    const auto text = [&](K kind, int required, int current, bool atlantean) {
        city->setAtlantean(atlantean);
        const eHeroRequirement r{kind, required, current};
        return std::make_pair(requirementText(r, city), requirementStatusText(r, city));
    };
    using P = std::pair<std::string, std::string>;
    const std::string horses = eResourceType::name(eResourceType::horse);
    EXPECT_EQ(text(K::armor, 32, 5, false), P("32 98:18", "5 185:16"));
    EXPECT_EQ(text(K::hopliteAndHorsemanBanners, 3, 2, false), P("3 64:12 185:17", "2 185:17"));
    EXPECT_EQ(text(K::hopliteAndHorsemanBanners, 3, 2, true), P("3 51:87 185:17", "2 185:17"));
    EXPECT_EQ(text(K::sanctuary, 100, 40, false), P("185:47 157:9", "40% 185:18"));
    // The entry falls as the level rises: 66:46 less the level, so 5 gives 41, 3 gives 43 and 0
    // gives 46.
    EXPECT_EQ(text(K::contentment, 5, 5, false), P("185:48", "66:41"));
    EXPECT_EQ(text(K::contentment, 5, 0, false).second, "66:46");
    EXPECT_EQ(text(K::contentment, 5, 3, false).second, "66:43");
    // The status entry is 185:19 plus the count, so 3 gives 22 and 4 gives 23. Athletics or drama
    // uses the same run, where 2 gives 21.
    EXPECT_EQ(text(K::hallCulture, 3, 0, false), P("185:49", "185:19"));
    EXPECT_EQ(text(K::hallCulture, 3, 3, true), P("185:116", "185:22"));
    EXPECT_EQ(text(K::hallCulture, 3, 4, true).second, "185:23");
    EXPECT_EQ(text(K::gamesOrTrack, 1, 1, false), P("185:50", "185:25"));
    EXPECT_EQ(text(K::gamesOrTrack, 1, 0, false).second, "185:24");
    EXPECT_EQ(text(K::gamesOrTrack, 1, 2, true), P("185:117", "185:119"));
    EXPECT_EQ(text(K::gamesOrTrack, 1, 0, true).second, "185:118");
    EXPECT_EQ(text(K::athleticsOrDrama, 3, 2, false), P("185:51", "185:21"));
    EXPECT_EQ(text(K::athleticsOrDrama, 3, 2, true).first, "185:120");
    EXPECT_EQ(text(K::armyStrength, 1500, 20, false), P("1500 185:52", "20 185:52"));
    EXPECT_EQ(text(K::horsemanBanners, 2, 1, true), P("2 51:86 185:17", "1 185:17"));
    EXPECT_EQ(text(K::horsemanBanners, 2, 1, false).first, "2 64:13 185:17");
    // The name and 185:31 are joined without a space, unlike the number in front of them.
    EXPECT_EQ(text(K::horses, 15, 3, false), P("15 " + horses + "185:31", "3 " + horses));
    EXPECT_EQ(text(K::food, 64, 70, false),
              P("64 " + eResourceType::namePlural(eResourceType::food), "70 185:16"));
    EXPECT_EQ(text(K::satisfaction, 8, 0, false), P("185:54", "61:27"));
    EXPECT_EQ(text(K::satisfaction, 8, 2, false).second, "61:30");
    EXPECT_EQ(text(K::satisfaction, 8, 7, false).second, "61:37");
    EXPECT_EQ(text(K::satisfaction, 8, 8, false).second, "61:38");
    // A level outside the table, such as -1, gets the same last text as 8.
    EXPECT_EQ(text(K::satisfaction, 8, -1, false).second, "61:38");
    EXPECT_EQ(text(K::hygiene, 10, 0, false), P("185:55", "56:2"));
    EXPECT_EQ(text(K::hygiene, 10, 9, false).second, "56:11");
    // The entry is 56:2 plus the level, but it stops at 56:12, so 14, the level of full hygiene,
    // still finds a text.
    EXPECT_EQ(text(K::hygiene, 10, 14, false).second, "56:12");
    EXPECT_EQ(text(K::eliteHouses, 8, 1, false), P("8 185:35", "1 185:35"));
    // Perseus, nothing allowed: Athena and Hermes.
    EXPECT_EQ(text(K::firstGodSanctuary, 100, 0, false), P("185:47 157:8", "0% 185:18"));
    EXPECT_EQ(text(K::secondGodSanctuary, 100, 0, false).first, "185:47 157:7");
    EXPECT_EQ(text(K::drachmas, 3000, 500, false),
              P("3000 " + eResourceType::namePlural(eResourceType::drachmas),
                "500 " + eResourceType::name(eResourceType::drachmas)));
    EXPECT_EQ(text(K::palaceNearby, 2, 0, false), P("185:56", "185:37"));
    EXPECT_EQ(text(K::palaceNearby, 2, 1, false).second, "185:38");
    EXPECT_EQ(text(K::palaceNearby, 2, 2, false).second, "185:39");
    EXPECT_EQ(text(K::appeal, 4, 3, false), P("185:57", "185:43"));
    EXPECT_EQ(text(K::appeal, 4, 4, false).second, "185:44");
    EXPECT_EQ(text(K::walledIn, 1, 1, false), P("185:58", "185:46"));
    EXPECT_EQ(text(K::walledIn, 1, 0, false).second, "185:45");
    EXPECT_EQ(text(K::artemisSanctuary, 100, 100, false), P("185:47 157:4", "100% 185:18"));
    EXPECT_EQ(text(K::stadiumOrMuseum, 1, 1, false), P("185:126", "185:128"));
    EXPECT_EQ(text(K::stadiumOrMuseum, 1, 0, false).second, "185:127");
    EXPECT_EQ(text(K::stadiumOrMuseum, 1, 1, true), P("185:129", "185:129"));
    EXPECT_EQ(text(K::stadiumOrMuseum, 1, 0, true).second, "185:130");
    EXPECT_EQ(text(K::banners, 8, 3, false), P("8 138:36 185:17", "3 185:17"));
    EXPECT_EQ(text(K::taxesPaid, 4, 0, false), P("185:124", "185:26"));
    // The run ends at level 4: 5 is held there and gives 185:26 plus 4, which is 185:30.
    EXPECT_EQ(text(K::taxesPaid, 4, 5, false).second, "185:30");
    EXPECT_EQ(text(K::bronzeOrOrichalc, 24, 1, false).first,
              "24 " + eResourceType::namePlural(eResourceType::bronze));
    EXPECT_EQ(text(K::bronzeOrOrichalc, 24, 1, true).first,
              "24 " + eResourceType::namePlural(eResourceType::orichalc));
    // 32 is one past the last kind and must give two empty strings.
    EXPECT_EQ(text(static_cast<K>(32), 1, 1, false), P("", ""));
}
