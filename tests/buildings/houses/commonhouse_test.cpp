/*
 * Checks the behaviour of small and elite houses on a test board: level, stocks, satisfaction,
 * plague, disgruntlement, taxes, sprites and the saved record. The fixture switches the chance
 * events off, and a test that wants one sets its multiplier so that the draw passes on the first
 * tick. Time is mostly advanced by calling timeChanged or nextMonth on a single house, so the rest
 * of the board stands still while timers are measured. Goods and city settings go in through
 * setters or provide, and the results are read back from the house, its city and the player.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "app/esettings.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/eplague.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/buildingtestutil.h"
#include "buildings/eprovide.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/esickdisgruntledaction.h"
#include "characters/echaracter.h"
#include "textures/egametextures.h"

namespace {
// City 0 of player 0 (difficulty 0) covering the board; nothing happens by
// chance unless a test asks for it.
class eCommonHouseTest : public eBuildingFixture {
protected:
    // The base fixture comes first because the handler is installed on the board it provides. A
    // risk multiplier of 0 gives a period of 0, and with that period no draw is made, so houses
    // stay healthy, calm and inhabited. Only the multipliers are cleared here; tests that turn a
    // risk on also set its base increment and exponent.
    void SetUp() override {
        eBuildingFixture::SetUp();
        seedRandom(7);
        eNumbers::house_plague_risk_period_multiplier_d = 0.;
        eNumbers::house_heal_plague_period_multiplier_d = 0.;
        eNumbers::house_disgruntled_risk_period_multiplier_d = 0.;
        eNumbers::house_disgruntled_remove_period_i = 0;
        eNumbers::house_leave_risk_period_multiplier_d = 0.;
        // The handler captures this fixture and keeps plague tiles alone; other events are
        // dropped.
        board->setEventHandler([this](eEvent e, eEventData& d) {
            if(e == eEvent::plague) plagueTiles.push_back(d.tile);
        });
    }

    // A common house at (x, y) with residents, at the lowest level that
    // holds them.
    std::shared_ptr<eSmallHouse> house(int people = 0, int x = 20, int y = 4) {
        // Capacity is 8 at level 0 and 16 at level 1, so house(10) finds 8 < 10, goes up once and
        // stops at level 1, while house(8) stays at level 0. The test on level 6 ends the loop for
        // numbers that no level can hold.
        const auto h = place(makeSelfRef<eSmallHouse>(board.get(), 0), x, y);
        while(h->capacity() < people && h->level() < 6) h->setLevel(h->level() + 1);
        // Set after the level, so the residents fit from the start. setPeople itself does not cut
        // the number to the capacity: the tax cases put 50 people in a level 0 house.
        h->setPeople(people);
        return h;
    }

    // The appeal map's value on every tile of the building.
    void setAppeal(const eBuilding& b, double a) {
        // Writes straight into the heat cells, so the building must already stand on its tiles.
        // The same value on each of them means that the way a house combines its tiles does not
        // matter to the test.
        for(const eTile* const t : b.underTiles()) {
            board->heatMap().cell(t->column(), t->row()).heat = a;
        }
    }

    // A sanctuary of the god in city 0 with one piece whose only stage is
    // done (complete) or not.
    std::shared_ptr<eSanctuary> sanctuary(int god, bool complete) {
        return makeTestSanctuary(*board, god, complete);
    }

    // In order of outbreak, so back() is the newest. Plagues that a test starts itself through
    // startPlague are recorded too.
    std::vector<eTile*> plagueTiles;
};

// One row holds the stocks and appeal to set, then the expected level and the code for what blocks
// the next one. The codes in the rows read: 0 water, 1 food, 2 fleece, 3 oil, 4 culture, 5 appeal,
// 9 nothing left to ask for.
struct eLevelCase {
    int food, water, fleece, oil;
    int cultureKinds;
    double appeal;
    int level;
    int obstacle;
};

// Appeal thresholds are strict: 2.0 keeps level 2 and 2.5 gives level 3. The first row has plenty
// of everything but food and still falls to level 0, so a missing basic need outweighs whatever
// comes after it.
TEST_F(eCommonHouseTest, LevelsAndObstaclesFollowGoodsCultureAndAppeal) {
    const auto h = house(10);
    const std::vector<eLevelCase> cases = {
        {0, 8, 8, 8, 4, 10., 0, 1},   // no food
        {5, 0, 0, 0, 0, 0., 1, 0},    // food, no water
        {5, 8, 0, 0, 0, 0., 1, 4},    // water, no culture
        {5, 8, 0, 0, 1, 0., 2, 2},    // water and one culture kind
        {5, 8, 8, 0, 1, 2.0, 2, 5},   // appeal of exactly 2.0 fails
        {5, 8, 8, 0, 1, 2.5, 3, 4},   // fleece with appeal 2.5
        {5, 8, 8, 0, 2, 2.5, 4, 3},   // a second culture kind, no oil
        {5, 8, 8, 8, 2, 5.0, 4, 5},   // appeal of exactly 5.0 fails
        {5, 8, 8, 8, 2, 5.5, 5, 4},   // two culture kinds
        {5, 8, 8, 8, 3, 8.0, 5, 5},   // appeal of exactly 8.0 fails
        {5, 8, 8, 8, 3, 8.5, 6, 9},   // the top level
    };
    for(const auto& c : cases) {
        h->setFood(c.food);
        h->setWater(c.water);
        h->setFleece(c.fleece);
        h->setOil(c.oil);
        // The number of kinds decides, not the amount, so a stock of 1 is enough. With
        // cultureKinds 2, philosophy and drama become 1, and the other two are set back to 0 so
        // that nothing carries over from the row before.
        h->setPhilosophy(c.cultureKinds >= 1 ? 1 : 0);
        h->setDrama(c.cultureKinds >= 2 ? 1 : 0);
        h->setAthletics(c.cultureKinds >= 3 ? 1 : 0);
        h->setCompetition(c.cultureKinds >= 4 ? 1 : 0);
        setAppeal(*h, c.appeal);
        // The setters leave the level alone, so it has to be evaluated here before the checks.
        h->updateLevel();
        EXPECT_EQ(h->level(), c.level) << c.level << " " << c.appeal;
        EXPECT_EQ(h->upgradeObstacle(), c.obstacle) << c.level << " " << c.appeal;
    }
    // The info panel's texts of group 127 by code.
    const int texts[10] = {49, 51, 54, 55, 50, 48, 53, 57, 56, 46};
    for(int code = 0; code < 10; code++) EXPECT_EQ(upgradeObstacleText(code), texts[code]);
    // Codes just outside 0 to 9 give -1 instead of reading past the table.
    EXPECT_EQ(upgradeObstacleText(10), -1);
    EXPECT_EQ(upgradeObstacleText(-1), -1);
}

// Each supply is added on top of the earlier ones, so the code moves on to the next unmet need.
// Culture (4) and appeal (5) come back several times because the higher levels ask for more of
// them: three kinds satisfy the first request, and the fourth kind is asked for only after horses.
TEST_F(eCommonHouseTest, EliteObstaclesInTheirOrder) {
    const auto e = place(makeSelfRef<eEliteHousing>(board.get(), 0), 20, 4);
    EXPECT_EQ(e->upgradeObstacle(), 1);
    e->setFood(1);
    EXPECT_EQ(e->upgradeObstacle(), 2);
    e->setFleece(1);
    EXPECT_EQ(e->upgradeObstacle(), 3);
    e->setOil(1);
    EXPECT_EQ(e->upgradeObstacle(), 4);
    e->setPhilosophy(1);
    e->setDrama(1);
    e->setAthletics(1);
    EXPECT_EQ(e->upgradeObstacle(), 5);
    // Appeal 6 is enough until arms are in stock; then 5 is reported again until appeal reaches 8,
    // and once more after wine until 9.5. The last step needs more than 9.5, and 10.5 meets it.
    setAppeal(*e, 6.);
    EXPECT_EQ(e->upgradeObstacle(), 7);
    e->setArms(1);
    EXPECT_EQ(e->upgradeObstacle(), 5);
    setAppeal(*e, 8.);
    EXPECT_EQ(e->upgradeObstacle(), 6);
    e->setWine(1);
    EXPECT_EQ(e->upgradeObstacle(), 5);
    setAppeal(*e, 9.5);
    EXPECT_EQ(e->upgradeObstacle(), 8);
    e->setHorses(1);
    EXPECT_EQ(e->upgradeObstacle(), 4);
    e->setCompetition(1);
    EXPECT_EQ(e->upgradeObstacle(), 5);
    setAppeal(*e, 10.5);
    EXPECT_EQ(e->upgradeObstacle(), 9);
}

// The offer goes in on top of before; taken is what provide returns and after is the stock left in
// the house.
struct eProvideCase {
    eProvide kind;
    int before;
    int offer;
    int taken;
    int after;
};

// What is taken is the smaller of the offer and the room left: water at 6 with a cap of 8 takes 2
// of 10. A stock already above its cap, competition at 9, takes nothing and is not cut back, and a
// negative offer takes nothing either.
TEST_F(eCommonHouseTest, ProvideFillsEachStockUpToItsCap) {
    // Eight people make the food cap 2 x 8 = 16. The cap follows the residents, so level changes
    // set off by provide during the loop do not move it.
    const auto h = house(8);
    const auto stockOf = [&](eProvide k) -> int {
        switch(k) {
        case eProvide::philosophy: return h->philosophy();
        case eProvide::drama: return h->drama();
        case eProvide::athletics: return h->athletics();
        case eProvide::competition: return h->competition();
        case eProvide::water: return h->water();
        case eProvide::food: return h->food();
        case eProvide::fleece: return h->fleece();
        case eProvide::oil: return h->oil();
        case eProvide::health: return h->hygiene();
        // No stock equals -1, so a kind missing from this switch would fail its check instead of
        // passing by accident.
        default: return -1;
        }
    };
    const auto setStock = [&](eProvide k, int v) {
        switch(k) {
        case eProvide::philosophy: h->setPhilosophy(v); break;
        case eProvide::drama: h->setDrama(v); break;
        case eProvide::athletics: h->setAthletics(v); break;
        case eProvide::competition: h->setCompetition(v); break;
        case eProvide::water: h->setWater(v); break;
        case eProvide::food: h->setFood(v); break;
        case eProvide::fleece: h->setFleece(v); break;
        case eProvide::oil: h->setOil(v); break;
        case eProvide::health: h->setHygiene(v); break;
        default: break;
        }
    };
    const std::vector<eProvideCase> cases = {
        {eProvide::philosophy, 0, 10000, 8, 8}, {eProvide::drama, 3, 2, 2, 5},
        {eProvide::athletics, 8, 5, 0, 8},      {eProvide::competition, 9, 5, 0, 9},
        {eProvide::water, 6, 10, 2, 8},         {eProvide::water, 2, -4, 0, 2},
        // Food is capped at twice the people.
        {eProvide::food, 0, 100, 16, 16},       {eProvide::food, 12, 3, 3, 15},
        {eProvide::fleece, 7, 4, 1, 8},         {eProvide::oil, 0, 8, 8, 8},
        {eProvide::health, 40, 100000, 60, 100},
    };
    for(const auto& c : cases) {
        setStock(c.kind, c.before);
        EXPECT_EQ(h->provide(static_cast<int>(c.kind), c.offer), c.taken)
            << static_cast<int>(c.kind) << " " << c.before;
        EXPECT_EQ(stockOf(c.kind), c.after) << static_cast<int>(c.kind);
    }
    // Kinds a common house does not use.
    for(const eProvide k : {eProvide::peddler, eProvide::wine, eProvide::arms, eProvide::horses,
                            eProvide::none}) {
        EXPECT_EQ(h->provide(static_cast<int>(k), 10), 0);
    }
    // A number outside the enum is refused like an unused kind.
    EXPECT_EQ(h->provide(99, 10), 0);
    // Maintenance back to 100.
    h->setMaintenance(70);
    // The return value is the part used, 100 - 70 = 30, not the 1000 offered.
    EXPECT_EQ(h->provide(static_cast<int>(eProvide::maintenance), 1000), 30);
    EXPECT_EQ(h->maintenance(), 100);
}

// After a delivery the level is worked out at once, without a tick: food set directly leaves level
// 0, the water delivery lifts the house to 1, and the first culture kind to 2.
TEST_F(eCommonHouseTest, ProvideReevaluatesTheLevelAndAnEmptyHouseTakesNothing) {
    const auto h = house(8);
    h->setFood(5);
    EXPECT_EQ(h->level(), 0);
    h->provide(static_cast<int>(eProvide::water), 4);
    EXPECT_EQ(h->level(), 1);
    h->provide(static_cast<int>(eProvide::drama), 4);
    EXPECT_EQ(h->level(), 2);

    const auto empty = house(0, 24, 4);
    empty->setMaintenance(50);
    // The loop covers maintenance and the services as well as goods, so the check for residents
    // has to come before the kind is looked at.
    for(int kind = 1; kind <= 16; kind++) EXPECT_EQ(empty->provide(kind, 10), 0) << kind;
    EXPECT_EQ(empty->maintenance(), 50);
    EXPECT_EQ(empty->water(), 0);
}

// One visit adds 25: 60 becomes 85. The flag blocks a second visit until nextMonth clears it, and
// then 85 + 25 = 110 is cut to 100. The call returns 0 even when it has an effect, so callers
// cannot tell from the result whether the visit counted.
TEST_F(eCommonHouseTest, AWatchmanRaisesSatisfactionOnceAMonthUpTo100) {
    const auto h = house(10);
    h->setSatisfaction(60);
    const int security = static_cast<int>(eProvide::security);
    EXPECT_EQ(h->provide(security, 1), 0);
    EXPECT_EQ(h->satisfaction(), 85);
    EXPECT_TRUE(h->watchmanVisited());
    h->provide(security, 1);
    EXPECT_EQ(h->satisfaction(), 85);
    h->nextMonth();
    EXPECT_FALSE(h->watchmanVisited());
    h->provide(security, 1);
    EXPECT_EQ(h->satisfaction(), 100);
}

// Residents and level, the stocks before the month, then the stocks after it.
struct eMonthCase {
    int people, level;
    int food, fleece, oil;
    int foodAfter, fleeceAfter, oilAfter;
};

// Food eaten is a quarter of the residents, with halves rounded up: 40 people eat 10 and leave 30
// of 40. In the level 3 row fleece goes from 5 to 3 while oil is untouched, and a stock too small
// for the month ends at 0.
TEST_F(eCommonHouseTest, MonthlyConsumption) {
    const std::vector<eMonthCase> cases = {
        {10, 0, 20, 5, 5, 17, 5, 5}, // 2.5 rounds up to 3
        {6, 0, 20, 5, 5, 18, 5, 5},  // 1.5 rounds up to 2
        {5, 0, 20, 5, 5, 19, 5, 5},  // 1.25 rounds to 1
        {10, 3, 2, 5, 5, 0, 3, 5},   // fleece from level 3; food not below 0
        {40, 5, 40, 1, 1, 30, 0, 0}, // oil from level 5; nothing below 0
        {0, 6, 4, 4, 4, 4, 4, 4},    // nobody: nothing eaten
    };
    int x = 16;
    for(const auto& c : cases) {
        const auto h = house(0, x, 4);
        // A house is two tiles wide, so a step of 2 puts the next one beside it on tiles of its
        // own.
        x += 2;
        h->setLevel(c.level);
        h->setPeople(c.people);
        h->setFood(c.food);
        h->setFleece(c.fleece);
        h->setOil(c.oil);
        // Shows the hand-over: nextMonth moves this month's taxes to last month and starts again
        // from 0.
        h->setTaxesPaidThisMonth(7);
        h->nextMonth();
        EXPECT_EQ(h->food(), c.foodAfter) << c.people << " " << c.level;
        EXPECT_EQ(h->fleece(), c.fleeceAfter) << c.people << " " << c.level;
        EXPECT_EQ(h->oil(), c.oilAfter) << c.people << " " << c.level;
        EXPECT_EQ(h->taxesPaidLastMonth(), 7);
        EXPECT_EQ(h->taxesPaidThisMonth(), 0);
    }
}

// Difficulty and tax level pick the table value; paidLastMonth decides whether that value is used
// at all.
struct eTaxScoreCase {
    int difficulty, taxLevel;
    bool paidLastMonth;
    int taxSatisfaction;
};

// A house starts at 100 and each update moves it a tenth of the way to the score. The table value
// v runs from 7 down to -7, and the scores in the rows fit (v + 7) / 14 x 100: v -2 gives 35.71,
// rounded to 36, and (36 + 900) / 10 = 93.6 is cut to 93.
TEST_F(eCommonHouseTest, TaxSatisfactionFollowsTheTable) {
    // One step from 100 towards the score: (score + 900) / 10.
    const std::vector<eTaxScoreCase> cases = {
        {0, 0, true, 100},  // score 100
        {4, 6, true, 90},   // score 0
        {4, 6, false, 100}, // no taxes paid: 100
        {2, 3, true, 95},   // v 0: score 50
        {1, 5, true, 93},   // v -2: round(35.71) = 36
    };
    for(const auto& c : cases) {
        player->setDifficulty(c.difficulty);
        city->setTaxLevel(c.taxLevel);
        const auto h = house(10);
        // Any amount above 0 counts as having paid; with 0 the score is 100 however high the tax
        // level is.
        h->setTaxesPaidLastMonth(c.paidLastMonth ? 5 : 0);
        h->updateSatisfaction();
        EXPECT_EQ(h->taxSatisfaction(), c.taxSatisfaction) << c.difficulty << " " << c.taxLevel;
    }
    EXPECT_EQ(smallHouseTaxValue(0, 0), 7);
    EXPECT_EQ(smallHouseTaxValue(4, 6), -7);
    // Arguments beyond the table give the same value as its last corner, (4, 6), so a bad
    // difficulty or tax level does not read outside it.
    EXPECT_EQ(smallHouseTaxValue(7, 9), -7);
}

// Each part moves a tenth of the way to its own target, then the total moves a tenth of the way to
// the lowest part. After one update food is at 90 and the total at (9 x 100 + 90) / 10 = 99. Tax
// satisfaction limits how far the total can fall: with taxes at 100 it stops at 50.
TEST_F(eCommonHouseTest, SatisfactionFollowsTheLowestPartWithinFiftyOfTaxes) {
    const auto h = house(10);
    // Jobs for every worker: employment stays at 100, while without food
    // and water both partial satisfactions fall to 90.
    city->workforce().setJobs(1000);
    h->updateSatisfaction();
    EXPECT_EQ(h->foodSatisfaction(), 90);
    EXPECT_EQ(h->waterSatisfaction(), 90);
    EXPECT_EQ(h->employmentSatisfaction(), 100);
    EXPECT_EQ(h->satisfaction(), 99);
    for(int i = 0; i < 40; i++) h->updateSatisfaction();
    EXPECT_LE(h->foodSatisfaction(), 2);
    // Tax satisfaction stays 100: the satisfaction cannot go below 50.
    EXPECT_EQ(h->taxSatisfaction(), 100);
    for(int i = 0; i < 200; i++) {
        h->updateSatisfaction();
        // Checked on each pass, so a dip below the limit that recovers later would also be caught.
        ASSERT_GE(h->satisfaction(), 50);
    }
    EXPECT_EQ(h->satisfaction(), 50);
    // With food and water back, employment (no jobs for the workers) is
    // the lowest part.
    h->setFood(20);
    h->setWater(8);
    h->setLevel(1);
    city->workforce().setJobs(0);
    h->setPeople(16);
    // The unemployment case depends on this: with 0 jobs there must be workers who lack them.
    ASSERT_GT(city->workforce().workers(), 0);
    for(int i = 0; i < 100; i++) h->updateSatisfaction();
    EXPECT_EQ(h->employmentSatisfaction(), 0);
    // Employment is at 0 here, yet the limit of 50 below tax satisfaction holds for this part just
    // as it did for food and water.
    EXPECT_EQ(h->satisfaction(), 50);
}

// Each value is first pushed away from its resting state, so the single tick after the residents
// are gone has to put them all back. Ending the plague must also take it off the city's list, not
// merely clear the flag on the house.
TEST_F(eCommonHouseTest, AnEmptyHouseResets) {
    const auto h = house(10);
    board->startPlague(h.get());
    ASSERT_TRUE(h->plague());
    h->setHygiene(20);
    h->setDisgruntled(true);
    h->setSatisfaction(10);
    h->updateSatisfaction();
    h->setPeople(0);
    h->timeChanged(10);
    EXPECT_EQ(h->hygiene(), 100);
    EXPECT_FALSE(h->plague());
    EXPECT_TRUE(city->plagues().empty());
    EXPECT_FALSE(h->disgruntled());
    // The timer rests at this large value outside a spell of disgruntlement, and goes to 0 when a
    // walker comes out.
    EXPECT_EQ(h->disgruntledTimer(), 1073741823);
    for(const int s : {h->satisfaction(), h->foodSatisfaction(), h->waterSatisfaction(),
                       h->employmentSatisfaction(), h->taxSatisfaction()}) {
        EXPECT_EQ(s, 100);
    }
}

// The four timers run side by side on one house, so the later checks count on the time already
// spent: 7,510 ms after the water part and 32,510 ms after the hygiene part.
TEST_F(eCommonHouseTest, TimersOfWaterHygieneLevelAndSatisfaction) {
    const auto h = house(10);
    h->setFood(20);
    h->setWater(3);
    // Water drops once its 7,500 ms have been exceeded.
    for(int i = 0; i < 750; i++) h->timeChanged(10);
    EXPECT_EQ(h->water(), 3);
    h->timeChanged(10);
    EXPECT_EQ(h->water(), 2);
    // The level follows within a second: water but no culture.
    EXPECT_EQ(h->level(), 1);
    // The satisfaction update ran once: the food and water parts stay 100.
    EXPECT_EQ(h->foodSatisfaction(), 100);
    // Hygiene: 5 after 25,000 ms (the timer starts at 8).
    for(int i = 0; i < 2500; i++) h->timeChanged(10);
    EXPECT_EQ(h->hygiene(), 95);
    // With no water and no food the drop grows by the missing parts.
    h->setWater(0);
    h->setFood(0);
    // 26,000 ms hold one more hygiene drop. A plain drop of 5 would leave 95 - 5 = 90, so a value
    // below 90 proves that the shortage made it larger.
    for(int i = 0; i < 2600; i++) h->timeChanged(10);
    EXPECT_LT(h->waterSatisfaction(), 100);
    EXPECT_LT(h->hygiene(), 90);
}

// Exactly 20,000 ms change nothing; the tick after lowers each culture stock by 1, stops at 0 and
// restarts the timer. In an empty house the timer does not run, so 30,000 ms cost it nothing.
TEST_F(eCommonHouseTest, CultureDecaysEveryTwentySecondsWhileInhabited) {
    const auto h = house(10);
    h->setPhilosophy(2);
    h->setDrama(1);
    for(int i = 0; i < 2000; i++) h->timeChanged(10);
    EXPECT_EQ(h->philosophy(), 2);
    h->timeChanged(10);
    EXPECT_EQ(h->philosophy(), 1);
    EXPECT_EQ(h->drama(), 0);
    EXPECT_EQ(h->athletics(), 0);
    EXPECT_EQ(h->cultureTime(), 0);
    const auto empty = house(0, 24, 4);
    empty->setPhilosophy(2);
    for(int i = 0; i < 3000; i++) empty->timeChanged(10);
    EXPECT_EQ(empty->philosophy(), 2);
    EXPECT_EQ(empty->cultureTime(), 0);
}

// The distance is cut to whole tiles and must be at least 6. Both later houses draw with
// certainty, so the distance alone decides which of them falls ill.
TEST_F(eCommonHouseTest, PlagueStartsOnlyFarFromAnotherPlague) {
    // A period of 1 for ticks of 10 ms: the draw always passes.
    eNumbers::house_plague_risk_period_base_increment_d = 0.;
    eNumbers::house_plague_risk_period_exponent_d = 1.;
    eNumbers::house_plague_risk_period_multiplier_d = 0.1;
    const auto sick = house(10, 16, 2);
    board->startPlague(sick.get());
    ASSERT_EQ(plagueTiles.size(), 1u);
    eNumbers::house_heal_plague_period_multiplier_d = 0.;
    // (21, 5): 5 across, 3 down: 5.83 tiles, truncated to 5: no plague.
    const auto near = house(10, 21, 5);
    // Ticking just this house keeps the one plague at (16, 2) as it is, so the distance is
    // measured against a known source.
    near->timeChanged(10);
    EXPECT_FALSE(near->plague());
    // (22, 2): 6 tiles away: a plague of its own.
    const auto far = house(10, 22, 2);
    far->timeChanged(10);
    EXPECT_TRUE(far->plague());
    EXPECT_EQ(city->plagues().size(), 2u);
    ASSERT_EQ(plagueTiles.size(), 2u);
    // The event carries the centre tile of the house that fell ill.
    EXPECT_EQ(plagueTiles.back(), far->centreTile());
}

// Exponent 0 takes hygiene out of the period, so the two halves differ only in the threshold: 25
// is still too low and 26 heals on the next tick.
TEST_F(eCommonHouseTest, PlagueHealsOnlyAboveHygiene25) {
    const auto h = house(10);
    board->startPlague(h.get());
    // (1000 / hygiene) ^ 0 x 10 = 10 for 10 ms: always.
    eNumbers::house_heal_plague_period_exponent_d = 0.;
    eNumbers::house_heal_plague_period_multiplier_d = 10.;
    h->setHygiene(25);
    h->timeChanged(10);
    EXPECT_TRUE(h->plague());
    h->setHygiene(26);
    h->timeChanged(10);
    EXPECT_FALSE(h->plague());
    EXPECT_TRUE(city->plagues().empty());
}

// Follows one spell from start to end: the draw passes, a walker steps onto the road, a finished
// sanctuary ends the spell, and erasing the house removes the walker. The risk stays certain
// throughout, so the house being calm after the last tick also shows that the sanctuary prevents a
// new spell.
TEST_F(eCommonHouseTest, DisgruntlementAndItsWalker) {
    // The road touches the right side of the house, which covers columns 20 and 21. The walker
    // appears there and not on the house.
    const auto road = building(1, 22, 4);
    auto h = house(10);
    eNumbers::house_disgruntled_risk_period_base_increment_d = 0.;
    eNumbers::house_disgruntled_risk_period_exponent_d = 0.;
    eNumbers::house_disgruntled_risk_period_multiplier_d = 10.;
    h->timeChanged(10);
    ASSERT_TRUE(h->disgruntled());
    // The first walker of a new spell comes out at once.
    eCharacter* const w = h->disgruntledWalker();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->type(), 41);
    EXPECT_EQ(w->tile(), road->centreTile());
    // The walker does not belong to city 0, though boardCityId still says whose area it walks in.
    EXPECT_EQ(w->cityId(), -2);
    EXPECT_EQ(w->boardCityId(), 0);
    EXPECT_DOUBLE_EQ(w->attack(), 0.2);
    ASSERT_TRUE(w->action());
    EXPECT_EQ(w->action()->type(), eActionTypeId::sickDisgruntledAction);
    EXPECT_EQ(static_cast<eSickDisgruntledAction*>(w->action().get())->house(), h.get());
    EXPECT_EQ(h->disgruntledTimer(), 0);
    // A complete sanctuary of Dionysus ends it; an unfinished one does not.
    auto unfinished = sanctuary(7, false);
    h->timeChanged(10);
    EXPECT_TRUE(h->disgruntled());
    // The order matters: erase takes the building off the board, reset drops the test's own
    // reference, and clearPendingDeletes then lets the object go. Otherwise the unfinished
    // sanctuary would still be around when the finished one is placed.
    unfinished->erase();
    unfinished.reset();
    board->clearPendingDeletes();
    const auto dionysus = sanctuary(7, true);
    h->timeChanged(10);
    EXPECT_FALSE(h->disgruntled());
    EXPECT_EQ(h->disgruntledTimer(), 1073741823);
    // Destroying the house takes its walker off the board.
    h->erase();
    h.reset();
    board->clearPendingDeletes();
    // The road held one walker before; an empty tile shows that it went together with the house.
    EXPECT_EQ(road->centreTile()->characters().size(), 0u);
}

// The period shrinks as satisfaction grows, and a draw needs satisfaction above 30. At 100 the
// period is 1, so a single tick settles it.
TEST_F(eCommonHouseTest, DisgruntlementClearsByChanceAboveSatisfaction30) {
    const auto h = house(10);
    h->setDisgruntled(true);
    // 1,000 / (10 x 100) = 1: always; at 30 nothing is drawn.
    eNumbers::house_disgruntled_remove_period_i = 1000;
    h->setSatisfaction(30);
    h->timeChanged(10);
    EXPECT_TRUE(h->disgruntled());
    h->setSatisfaction(100);
    h->timeChanged(10);
    EXPECT_FALSE(h->disgruntled());
}

// Each tick would empty the house, so 50 ticks with 10 people still inside show that the sanctuary
// stops the draw altogether. Without it the whole household leaves in one tick and is counted as
// homeless.
TEST_F(eCommonHouseTest, ResidentsLeaveUnlessAphroditesSanctuaryIsComplete) {
    eNumbers::house_leave_risk_period_base_increment_d = 0.;
    eNumbers::house_leave_risk_period_exponent_d = 0.;
    eNumbers::house_leave_risk_period_multiplier_d = 10.;
    auto aphrodite = sanctuary(0, true);
    const auto h = house(10);
    for(int i = 0; i < 50; i++) h->timeChanged(10);
    EXPECT_EQ(h->people(), 10);
    aphrodite->erase();
    aphrodite.reset();
    board->clearPendingDeletes();
    h->timeChanged(10);
    EXPECT_EQ(h->people(), 0);
    EXPECT_EQ(city->homelessThisMonth(), 10);
    EXPECT_EQ(city->population(), 0);
    // One departing settler on the house's tile.
    ASSERT_EQ(h->centreTile()->characters().size(), 1u);
    EXPECT_EQ(h->centreTile()->characters()[0]->type(), 1);
    board->waitForWorkers();
}

// The plague starts the timer at a random point below 10,000 ms, so that sick houses do not send
// out walkers in step. 1,100 ticks are 11,000 ms, enough for the first walker even from a start at
// 0.
TEST_F(eCommonHouseTest, ASickWalkerComesOutWhilePlagueHolds) {
    const auto h = house(10);
    h->setPlague(true);
    EXPECT_GE(h->sickTimer(), 0);
    EXPECT_LT(h->sickTimer(), 10000);
    for(int i = 0; i < 1100 && !h->sickWalker(); i++) h->timeChanged(10);
    eCharacter* const w = h->sickWalker();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->type(), 42);
    EXPECT_DOUBLE_EQ(w->speed(), 0.35);
    // No road around: the centre tile.
    EXPECT_EQ(w->tile(), h->centreTile());
    // Unlike the disgruntled walker, which has city -2, the sick one stays with its own city.
    EXPECT_EQ(w->cityId(), 0);
    EXPECT_EQ(w->boardCityId(), 0);
    // At most one at a time.
    for(int i = 0; i < 1100; i++) h->timeChanged(10);
    EXPECT_EQ(h->centreTile()->characters().size(), 1u);
}

// The period is brought into the int range first and divided by the tick length afterwards: 1e30
// with 10 gives INT_MAX / 10, and 99.9 with 10 becomes 99 / 10 = 9. Negative periods and a tick
// length of 0 give 0, the value that means no draw.
TEST_F(eCommonHouseTest, RiskPeriodsAreBoundedInsteadOfOverflowing) {
    EXPECT_EQ(riskPeriod(1e30, 1), INT_MAX);
    EXPECT_EQ(riskPeriod(1e30, 10), INT_MAX / 10);
    EXPECT_EQ(riskPeriod(-5., 1), 0);
    EXPECT_EQ(riskPeriod(100., 0), 0);
    EXPECT_EQ(riskPeriod(99.9, 10), 9);
    // The tuning maxima run without overflow.
    eNumbers::house_plague_risk_period_multiplier_d = 1e9;
    eNumbers::house_plague_risk_period_exponent_d = 10.;
    eNumbers::house_disgruntled_risk_period_multiplier_d = 1e9;
    eNumbers::house_leave_risk_period_multiplier_d = 1e9;
    const auto h = house(10);
    for(int i = 0; i < 100; i++) h->timeChanged(10);
    // With periods this long no resident leaves during the 100 ticks.
    EXPECT_EQ(h->people(), 10);
}

struct eFactorCase {
    int difficulty;
    double factor;
};

// The factor grows with difficulty from 0 to 4; a difficulty outside that range counts as 1.
TEST_F(eCommonHouseTest, DifficultyFactor) {
    const auto h = house(10);
    const std::vector<eFactorCase> cases = {{0, 1.}, {1, 1.5}, {2, 1.875}, {3, 2.25},
                                            {4, 2.5}, {7, 1.}};
    for(const auto& c : cases) {
        player->setDifficulty(c.difficulty);
        EXPECT_DOUBLE_EQ(h->difficultyFactor(), c.factor) << c.difficulty;
    }
}

// An uninhabited house uses the vacant sprite whatever its level. Otherwise the level picks the
// set and the house's seed picks the sprite within it, here one of two.
TEST_F(eCommonHouseTest, SpritesByLevelAndEmptySetsDrawNothing) {
    auto& containers = eGameTextures::buildingTextures;
    // The texture list is shared by the whole program, so the test clears it before use and again
    // at the end. The reference taken below stays valid because no further container is added
    // after it.
    containers.clear();
    containers.emplace_back(30, 15, nullptr);
    eBuildingTextures& c = containers[0];
    c.commonHouseVacant = std::make_shared<eTexture>();
    for(int l = 0; l < 7; l++) {
        c.commonHouse.emplace_back(nullptr);
        c.commonHouse.back().addTexture() = std::make_shared<eTexture>();
        c.commonHouse.back().addTexture() = std::make_shared<eTexture>();
    }
    const auto h = house(0);
    EXPECT_EQ(h->getTexture(0), c.commonHouseVacant);
    h->setPeople(5);
    EXPECT_EQ(h->getTexture(0), c.commonHouse[0].getTexture(h->seed() % 2));
    h->setLevel(3);
    EXPECT_EQ(h->getTexture(0), c.commonHouse[3].getTexture(h->seed() % 2));
    // Only one sprite size is present, so index 1 is past the end and gives null, as -1 does.
    EXPECT_EQ(h->getTexture(1), nullptr);
    EXPECT_EQ(h->getTexture(-1), nullptr);
    // An empty set draws nothing.
    c.commonHouse[4] = eTextureCollection(nullptr);
    h->setLevel(4);
    EXPECT_EQ(h->getTexture(0), nullptr);
    c.commonHouse.clear();
    EXPECT_EQ(h->getTexture(0), nullptr);
    containers.clear();
}

// The Atlantean list starts at level 2, so its index is level - 2: level 2 reads entry 0 and level
// 6 reads entry 4. Levels 0 and 1 fall back to the ordinary sets. One sprite per set makes the
// result independent of the seed.
TEST_F(eCommonHouseTest, AtlanteanHousesUseTheirOwnSetsFromLevel2) {
    // Set before the house is created, so that the new house already finds its city Atlantean.
    city->setAtlantean(true);
    auto& containers = eGameTextures::buildingTextures;
    containers.clear();
    containers.emplace_back(30, 15, nullptr);
    eBuildingTextures& c = containers[0];
    for(int l = 0; l < 7; l++) {
        c.commonHouse.emplace_back(nullptr);
        c.commonHouse.back().addTexture() = std::make_shared<eTexture>();
    }
    for(int l = 2; l < 7; l++) {
        c.koralithCommonHouse.emplace_back(nullptr);
        c.koralithCommonHouse.back().addTexture() = std::make_shared<eTexture>();
    }
    const auto h = house(5);
    ASSERT_TRUE(h->atlantean());
    // Loading of the ordinary set has been asked for, unless the settings turn this sprite size
    // off.
    EXPECT_TRUE(c.commonHouseLoaded || !currentSettings.sizeEnabled(0));
    EXPECT_EQ(h->getTexture(0), c.commonHouse[0].getTexture(0));
    h->setLevel(2);
    EXPECT_EQ(h->getTexture(0), c.koralithCommonHouse[0].getTexture(0));
    h->setLevel(6);
    EXPECT_EQ(h->getTexture(0), c.koralithCommonHouse[4].getTexture(0));
    containers.clear();
}
}

namespace {
// The city and house settings for one visit and the whole amount expected from it.
struct eTaxCase {
    int taxLevel;
    int difficulty;
    int level;
    int people;
    double multiplier;
    int amount;
};

// The amount is rate x people x payment per person x multiplier, rounded to the nearest whole. At
// tax level 6 the rate is 0.2, so 40 people paying 2 each give 16. The same amount must reach the
// house, the player's treasury and the return value.
TEST_F(eCommonHouseTest, TaxesOnceAMonthWithAPalace) {
    const auto h = house(10);
    const int taxes = static_cast<int>(eProvide::taxes);
    // No palace: nothing.
    EXPECT_EQ(h->provide(taxes, 1), 0);
    const auto palace = building(68, 26, 8);
    city->setPalace(palace.get());
    const std::vector<eTaxCase> cases = {
        {3, 0, 0, 10, 1., 1},   // 0.09 x 10 = 0.9
        {1, 0, 0, 7, 1., 0},    // 0.07 x 7 = 0.49
        {2, 0, 0, 50, 1., 2},   // 0.03 x 50 = 1.5, half away from zero
        {6, 0, 4, 40, 1., 16},  // level 4 pays 2 per person
        {6, 3, 3, 32, 1., 6},   // level 3 on difficulty 3 pays 1: 6.4
        {6, 2, 3, 32, 1., 13},  // on difficulty 2, 2: 12.8
        {5, 0, 0, 8, 2.5, 3},   // the multiplier: 0.15 x 8 x 2.5
    };
    int x = 16;
    for(const auto& c : cases) {
        city->setTaxLevel(c.taxLevel);
        player->setDifficulty(c.difficulty);
        eNumbers::common_housing_tax_mult_d = c.multiplier;
        const auto t = house(0, x, 8);
        x += 2;
        t->setLevel(c.level);
        t->setPeople(c.people);
        // Treasury and taxpayers keep growing from row to row, so the checks compare differences.
        const int before = player->treasury();
        const int taxpayers = city->taxpayersThisYear();
        EXPECT_EQ(t->provide(taxes, 1), c.amount) << c.taxLevel << " " << c.people;
        EXPECT_EQ(t->taxesPaidThisMonth(), c.amount);
        EXPECT_EQ(player->treasury() - before, c.amount);
        EXPECT_EQ(city->taxpayersThisYear() - taxpayers, c.people);
        // Once a month; an amount of 0 leaves the house taxable.
        EXPECT_EQ(t->provide(taxes, 1), 0);
        // The house remembers a visit by the amount paid. When 7 people owe 0.49 the amount is 0,
        // nothing is remembered, and the second visit counts the same 7 again, making 14.
        if(c.amount == 0) {
            EXPECT_EQ(city->taxpayersThisYear() - taxpayers, 2 * c.people);
        } else {
            EXPECT_EQ(city->taxpayersThisYear() - taxpayers, c.people);
        }
    }
    // A cursed palace collects nothing.
    eNumbers::common_housing_tax_mult_d = 1.;
    // A negative blessing is the curse. The house h has not been taxed yet, so the 0 cannot come
    // from the rule of one payment a month.
    palace->setBlessing(-0.5, 1000);
    EXPECT_EQ(h->provide(taxes, 1), 0);
    EXPECT_EQ(h->taxesPaidThisMonth(), 0);
}

// Writes a house, erases it and reads it back into a new one. Population and vacancies must end
// where they were: 37 people at level 4 leave 40 - 37 = 3 places, and the 8 places of the newly
// made house must not stay on top of them.
TEST_F(eCommonHouseTest, RecordRestoresTheCityCountersExactly) {
    auto h = house(0);
    h->setLevel(4);
    h->setPeople(37);
    h->setFood(12);
    h->setFleece(3);
    h->setOil(2);
    h->setPhilosophy(1);
    h->setDrama(2);
    h->setAthletics(3);
    h->setCompetition(4);
    h->setTaxesPaidThisMonth(5);
    h->setTaxesPaidLastMonth(6);
    h->setWater(7);
    h->setHygiene(66);
    h->setSatisfaction(44);
    h->setDisgruntled(true);
    h->provide(static_cast<int>(eProvide::security), 1);
    // 300 ms give the timers values other than their starting ones, so the byte comparison below
    // covers them as well.
    for(int i = 0; i < 30; i++) h->timeChanged(10);
    const int population = city->population();
    const int vacancies = city->vacancies();
    const auto bytes = buildingBytesOf(*h);
    // The common record, then 12 of the house base, then the common house:
    // a byte, 11 ints, two bytes, the sick timer and walker, the
    // disgruntled timer and walker.
    EXPECT_EQ(bytes.size(), buildingCommonRecordSize(*h) + 48 + 1 + 44 + 2 + 16);
    h->erase();
    h.reset();
    board->clearPendingDeletes();
    EXPECT_EQ(city->population(), population - 37);
    EXPECT_EQ(city->vacancies(), vacancies - 3);

    const auto r = makeSelfRef<eSmallHouse>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*r, bytes));
    EXPECT_EQ(city->population(), population);
    EXPECT_EQ(city->vacancies(), vacancies);
    EXPECT_EQ(r->level(), 4);
    EXPECT_EQ(r->people(), 37);
    // Writing the copy again and comparing bytes also covers the fields that have no check of
    // their own.
    EXPECT_EQ(buildingBytesOf(*r), bytes);
    EXPECT_TRUE(r->watchmanVisited());
    EXPECT_TRUE(r->disgruntled());
    EXPECT_EQ(r->water(), 7);
    EXPECT_EQ(r->hygiene(), 66);
}

// Level 1 holds 16, so 99 is read as 16 and -5 as 0, and the city counters follow the corrected
// number, not the one in the record.
TEST_F(eCommonHouseTest, PeopleReadFromAFileStayWithinTheCapacity) {
    auto h = house(0);
    h->setLevel(1);
    h->setPeople(10);
    auto bytes = buildingBytesOf(*h);
    // The people count is the fourth int after the common record, hence 12 bytes in.
    const size_t peopleAt = buildingCommonRecordSize(*h) + 12;
    h->erase();
    h.reset();
    board->clearPendingDeletes();
    ASSERT_EQ(city->population(), 0);
    struct eCase {
        int32_t people;
        int read;
    };
    for(const eCase c : {eCase{99, 16}, eCase{-5, 0}, eCase{16, 16}}) {
        // The record is a plain byte array with no alignment promised, so the int is copied in and
        // not written through a pointer.
        std::memcpy(&bytes[peopleAt], &c.people, 4);
        auto r = makeSelfRef<eSmallHouse>(board.get(), 0);
        ASSERT_TRUE(buildingReadAll(*r, bytes));
        EXPECT_EQ(r->people(), c.read) << c.people;
        EXPECT_EQ(city->population(), c.read);
        EXPECT_EQ(city->vacancies(), 16 - c.read);
        // The read house took its tiles back: erased with them.
        r->erase();
        r.reset();
        board->clearPendingDeletes();
        EXPECT_EQ(city->population(), 0);
        EXPECT_EQ(city->vacancies(), 0);
    }
    // A record cut inside the house's fields fails and leaves the counters
    // of a new house.
    bytes.resize(peopleAt + 8);
    const auto r = makeSelfRef<eSmallHouse>(board.get(), 0);
    EXPECT_FALSE(buildingReadAll(*r, bytes));
    EXPECT_EQ(city->vacancies(), 8);
}

// Unlike the people count, which is brought into range, these fields make the whole load fail when
// they are out of range.
TEST_F(eCommonHouseTest, StocksAndCountersOutsideTheirRangeFailTheLoadNamingTheField) {
    // Each field at the int32 limits and just past its range fails the load
    // naming it; at the edge of its range it loads, and the house then
    // lives through ticks, every provide, a month and an erase.
    auto h = house(0);
    // Level 6 with 60 residents gives the widest limits, so that food may go up to 2 x 60 = 120.
    h->setLevel(6);
    h->setPeople(60);
    const auto bytes = buildingBytesOf(*h);
    const size_t base = buildingCommonRecordSize(*h);
    h->erase();
    h.reset();
    board->clearPendingDeletes();
    // The offsets follow the record's layout. After the culture timer at 44 comes a single byte,
    // which is why the satisfaction timer sits at 49, and two more bytes after hygiene put the
    // sick timer at 95. The walker references at 99 and 107 are left out, as they are not numbers
    // with a range.
    struct eCase {
        const char* field;
        size_t at; // from the end of the common record
        int32_t low, high; // the range play gives
    };
    const eCase cases[] = {
        {"house taxes this month", 0, 0, INT32_MAX},
        {"house taxes last month", 4, 0, INT32_MAX},
        {"house food", 16, 0, 120},
        {"house fleece", 20, 0, 8},
        {"house oil", 24, 0, 8},
        {"house philosophy", 28, 0, 8},
        {"house drama", 32, 0, 8},
        {"house athletics", 36, 0, 8},
        {"house competition", 40, 0, 8},
        {"house culture timer", 44, 0, INT32_MAX},
        {"house satisfaction timer", 49, 0, INT32_MAX},
        {"house satisfaction", 53, 0, 100},
        {"house food satisfaction", 57, 0, 100},
        {"house water satisfaction", 61, 0, 100},
        {"house employment satisfaction", 65, 0, 100},
        {"house tax satisfaction", 69, 0, 100},
        {"house water timer", 73, 0, INT32_MAX},
        {"house hygiene timer", 77, 0, INT32_MAX},
        {"house level timer", 81, 0, INT32_MAX},
        {"house water", 85, 0, 8},
        {"house hygiene", 89, 0, 100},
        {"house sick timer", 95, 0, INT32_MAX},
        {"house disgruntled timer", 103, 0, INT32_MAX},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<int32_t> values = {INT32_MIN, c.low - 1, c.low, c.high};
        // For fields that may reach INT32_MAX, high + 1 would overflow and there is nothing above
        // to try, so those rows get four values instead of six.
        if(c.high < INT32_MAX) values.insert(values.end(), {c.high + 1, INT32_MAX});
        for(const int32_t v : values) {
            auto data = bytes;
            std::memcpy(&data[base + c.at], &v, 4);
            const auto r = makeSelfRef<eSmallHouse>(board.get(), 0);
            eReadStream src(data.data(), data.size());
            // Keeps whatever the read prints out of the test log.
            testing::internal::CaptureStdout();
            r->read(src);
            testing::internal::GetCapturedStdout();
            const bool loads = v >= c.low && v <= c.high;
            EXPECT_EQ(src.failed(), !loads) << v;
            if(!loads) {
                // rfind with position 0 matches only at the start, so the message must begin with
                // the field's name.
                EXPECT_EQ(src.error().rfind(c.field, 0), 0u) << src.error();
            } else {
                src.handleFixups();
                // Timers and stocks now stand at the edge of their range; further time, deliveries
                // and a month must cope with that, such as adding 100 ms to a timer at INT32_MAX.
                for(int i = 0; i < 50; i++) r->incTime(100);
                for(int kind = 1; kind <= 16; kind++) r->provide(kind, 1000);
                r->nextMonth();
                r->updateSatisfaction();
            }
            // Done after failed loads too, because a new house already adds to the city's
            // counters.
            r->erase();
        }
        board->clearPendingDeletes();
    }
    EXPECT_EQ(city->population(), 0);
}

// The record holds an id for the walker, not a copy of it. h and its walker stay on the board
// while r is read, so the id leads back to the same object.
TEST_F(eCommonHouseTest, RecordKeepsTheWalkersByReference) {
    const auto h = house(10);
    h->setPlague(true);
    for(int i = 0; i < 1100 && !h->sickWalker(); i++) h->timeChanged(10);
    ASSERT_NE(h->sickWalker(), nullptr);
    // Ids must be handed out before writing, since the record refers to the walker by its id.
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*h);
    const auto r = makeSelfRef<eSmallHouse>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*r, bytes));
    EXPECT_EQ(r->sickWalker(), h->sickWalker());
    EXPECT_EQ(r->disgruntledWalker(), nullptr);
    EXPECT_TRUE(r->plague());
}

// Placing a house only marks the appeal map as out of date; scheduleHeatMapTasks then covers 100
// placements with one task instead of 100.
TEST_F(eCommonHouseTest, HousesPlacedInOneTickQueueOneAppealTask) {
    // A paused pool leaves its tasks in the queue, where they can be counted; running workers
    // might have taken them already.
    board->threadPool().setPaused(true);
    int placed = 0;
    for(int y = 0; y < 80 && placed < 100; y += 2) {
        for(int x = 0; x < 60 && placed < 100; x += 2) {
            // Spots where placement is refused are skipped and not counted, so the grid is larger
            // than needed and the loops stop at 100.
            if(board->placeBuilding(x, y, x + 1, y + 1, [this]() {
                   return makeSelfRef<eSmallHouse>(board.get(), 0);
               }, 0, 0, true)) {
                placed++;
            }
        }
    }
    ASSERT_EQ(placed, 100);
    board->scheduleHeatMapTasks();
    EXPECT_EQ(board->threadPool().queuedTasks().size(), 1u);
    board->waitForWorkers();
}
}
