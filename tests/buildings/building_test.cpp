/*
 * Checks what a building does on each tick, how fire spreads, what a collapse leaves behind, how
 * the common saved record reads back, and the geometry and ownership queries. Chance is taken out
 * in two ways: tuning values make a draw's period exactly 1 or 0, or the generator is seeded, the
 * expected draws are computed, and the same seed is set again before the call under test. The tick
 * tests collect the board's messages through an event handler, so order and count can be compared.
 * The record tests patch single bytes of a saved building, so their offsets depend on the order in
 * which fields are written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/esounds.h"
#include "board/eeventdata.h"
#include "board/erandom.h"
#include "buildings/eplaceholder.h"
#include "buildings/eriskpower.h"
#include "buildings/eruins.h"
#include "buildings/houses/ehousebase.h"
#include "buildingtestutil.h"
#include "campaign/edifficulty.h"
#include "support/audiorecorder.h"
#include "support/randomtestutil.h"

namespace {

// A plain cast without a range check, which lets the tests give building types by number,
// including in loops over several types.
eBuildingType bbt(int t) { return static_cast<eBuildingType>(t); }

// A board message as the handler saw it.
struct eSeenMessage {
    eEvent event;
    eCityId city;
    // Compared by address with the fixture's tiles, so a test can tell exactly which tile a
    // message was about.
    eTile* tile;
};

// A house with residents (or none).
class eTestHouse : public eHouseBase {
public:
    eTestHouse(eGameBoard* board, int people)
        : eHouseBase(board, eBuildingType::commonHouse, 1, 1, {8}, 0) {
        // The residents are set during construction, so a house is already empty or lived in when
        // it is placed on the board.
        setPeople(people);
    }
    std::shared_ptr<eTexture> getTexture(int) const override { return nullptr; }
    int upgradeObstacle() const override { return 9; }
};

// Tick length used by these tests, and the tuning values that make a draw
// always or never pass a period of that tick.
constexpr int kTick = 10;
// The periods are divided by the tick length in whole numbers. With a tick of 10, 10 / 10 gives a
// period of 1, which every draw passes.
constexpr int kAlways = kTick;   // period / ms = 1
// 9 / 10 rounds down to 0, and a period of 0 means that no draw is made. A change of the tick
// length keeps both constants right, as they are derived from it.
constexpr int kNever = kTick - 1; // period / ms = 0

class eBuildingTickTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        // The handler captures this fixture and copies the fields out of the event data, so the
        // messages can be examined after the tick that sent them.
        board->setEventHandler([this](eEvent e, eEventData& d) {
            messages.push_back({e, d.cityId, d.tile});
        });
        // Nothing happens by chance unless a test asks for it.
        eNumbers::maintenance_decrement_period_i = kNever;
        // Spreading, collapse by fire and the end of a ruin's fire each have a period of their
        // own, so a test that turns on one of them sees no effect of the others.
        eNumbers::spread_fire_period_i = kNever;
        eNumbers::fire_collapse_period_i = kNever;
        eNumbers::ruins_fire_end_period_i = kNever;
        setRisks(false, false);
    }

    // A fire or collapse risk period of exactly 1 (every tick) for a risk
    // of the type at difficulty 0, or 0 (no test).
    void setRisks(bool fire, bool collapse, int type = 24) {
        // The multiplier is built from this type's own risk, so the period is 1 only for buildings
        // with the same risk. Tests that tick another kind of building must pass its type, as the
        // house test does.
        const auto t = bbt(type);
        // With exponent 0 the power is 1 whatever the maintenance, which leaves the multiplier as
        // the whole dividend.
        eNumbers::fire_risk_period_exponent_d = 0;
        eNumbers::collapse_risk_period_exponent_d = 0;
        // The risk cancels out. For a risk of 5 the multiplier is 10 x 5 = 50, and the period for
        // a 10 ms tick is 50 / (10 x 5) = 1. A multiplier of 0 gives period 0.
        eNumbers::fire_risk_period_multiplier_d =
            fire ? kTick * buildingFireRisk(eDifficulty::beginner, t) : 0;
        eNumbers::collapse_risk_period_multiplier_d =
            collapse ? kTick * buildingCollapseRisk(eDifficulty::beginner, t) : 0;
    }

    std::vector<eSeenMessage> messages;
};

// The maintenance draw is set to pass on every tick, so an unchanged 100 shows that the tick
// returned early and did not merely miss its chance.
TEST_F(eBuildingTickTest, NothingRunsWithoutHitPointsOrOnceDeleted) {
    eNumbers::maintenance_decrement_period_i = kAlways;
    const auto dead = building(24, 16, 2);
    dead->setHitPoints(0);
    dead->incTime(kTick);
    const auto gone = building(24, 18, 2);
    // The shared pointer keeps the object alive after the erase, so ticking it here is a valid
    // call on a building marked as deleted.
    gone->erase();
    gone->incTime(kTick);
    for(const auto& b : {dead, gone}) {
        EXPECT_EQ(b->time(), 0);
        EXPECT_EQ(b->maintenance(), 100);
        EXPECT_EQ(b->fTicks, 0);
    }
}

TEST_F(eBuildingTickTest, TimeIsCountedInSixtyFourBits) {
    const auto b = building(24, 16, 2);
    // Three such steps add up to 6442450941, beyond both the signed and the unsigned 32-bit range,
    // so a narrower counter would wrap.
    for(int i = 0; i < 3; i++) b->incTime(INT_MAX);
    EXPECT_EQ(b->time(), 3LL * INT_MAX);
    EXPECT_EQ(b->fTicks, 3);
}

TEST_F(eBuildingTickTest, BlessingEndsWhenItsTimeRunsOut) {
    const auto b = building(24, 16, 2);
    b->setBlessing(1., 30);
    b->incTime(20);
    EXPECT_EQ(b->blessing(), 1.);
    EXPECT_EQ(b->blessingTime(), 10);
    // The remaining 10 minus 50 gives -40. The time is not clamped to 0, and the blessing itself
    // is cleared once its time has run out.
    b->incTime(50);
    EXPECT_EQ(b->blessing(), 0.);
    EXPECT_EQ(b->blessingTime(), -40);
    // A spent blessing time is not counted down further.
    b->incTime(50);
    EXPECT_EQ(b->blessingTime(), -40);
}

// When the maintenance draw passes, the tick skips the fire and collapse tests, although both are
// set to strike on every tick here.
TEST_F(eBuildingTickTest, MaintenanceTickMakesNoRiskTest) {
    eNumbers::maintenance_decrement_period_i = kAlways;
    setRisks(true, true);
    const auto b = building(24, 16, 2);
    b->setMaintenance(1);
    b->incTime(kTick);
    EXPECT_EQ(b->maintenance(), 0);
    // The second tick starts from 0. The maintenance does not go negative, and the passed draw
    // still keeps the risk tests from running.
    b->incTime(kTick);
    EXPECT_EQ(b->maintenance(), 0);
    EXPECT_FALSE(b->isOnFire());
    EXPECT_FALSE(b->deleted());
    EXPECT_EQ(b->fTicks, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(eBuildingTickTest, EmptyHousesNeitherDecayNorBurnNorCollapse) {
    eNumbers::maintenance_decrement_period_i = kAlways;
    const auto empty = place(makeSelfRef<eTestHouse>(board.get(), 0), 16, 2);
    // The two houses differ only in their residents, so any difference in the results comes from
    // the emptiness rule.
    const auto lived = place(makeSelfRef<eTestHouse>(board.get(), 3), 18, 2);
    empty->incTime(kTick);
    lived->incTime(kTick);
    EXPECT_EQ(empty->maintenance(), 100);
    EXPECT_EQ(lived->maintenance(), 99);

    // Houses have a fire risk and no collapse risk.
    eNumbers::maintenance_decrement_period_i = kNever;
    // The decay draw has to be off first, since a tick that lowers the maintenance makes no risk
    // test. The type is 2 so that the multiplier matches a house's fire risk.
    setRisks(true, false, 2);
    empty->incTime(kTick);
    lived->incTime(kTick);
    EXPECT_FALSE(empty->isOnFire());
    EXPECT_TRUE(lived->isOnFire());
    // The single message belongs to the house with residents; the empty one neither burns nor
    // reports anything.
    EXPECT_EQ(messages.size(), 1u);
}

// Whether a house is empty follows its residents both ways; a building of
// a house type that is no house class counts as empty, other types never.
TEST_F(eBuildingTickTest, AHouseIsEmptyExactlyWhileNobodyLivesInIt) {
    const auto house = makeSelfRef<eTestHouse>(board.get(), 0);
    const struct {
        int people;
        bool empty;
    } steps[] = {{0, true}, {3, false}, {1, false}, {0, true}, {5, false}, {-1, true}};
    // The steps go up and down on one house, so an answer remembered from an earlier count would
    // show. A count of -1 is treated as empty, just like 0.
    for(const auto& s : steps) {
        SCOPED_TRACE(s.people);
        house->setPeople(s.people);
        EXPECT_EQ(isEmptyHouse(house.get()), s.empty);
    }
    EXPECT_TRUE(isEmptyHouse(building(2, 16, 2).get()));
    EXPECT_TRUE(isEmptyHouse(building(3, 18, 2).get()));
    EXPECT_FALSE(isEmptyHouse(building(24, 20, 2).get()));
    // A null building is accepted and is not an empty house.
    EXPECT_FALSE(isEmptyHouse(nullptr));
}

TEST_F(eBuildingTickTest, FireRiskLightsTheBuildingAndTellsTheView) {
    setRisks(true, false);
    const auto b = building(24, 16, 2);
    b->incTime(kTick);
    EXPECT_TRUE(b->isOnFire());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].event, eEvent::fire);
    EXPECT_EQ(messages[0].city, 0);
    // The message carries the building's own tile, so the view can be led to the fire.
    EXPECT_EQ(messages[0].tile, at(16, 2));
    // Catching fire does not end the tick: slot 5 still runs, unlike after a collapse.
    EXPECT_EQ(b->fTicks, 1);
    // Without a handler nothing is sent, and the building still burns.
    board->setEventHandler({});
    const auto c = building(24, 18, 2);
    c->incTime(kTick);
    EXPECT_TRUE(c->isOnFire());
    EXPECT_EQ(messages.size(), 1u);
}

// Both risks have period 1, so the fire test lights the building and the collapse test then brings
// it down within one tick. The messages must come in that order.
TEST_F(eBuildingTickTest, CollapseIsTestedInTheTickThatLitTheFire) {
    setRisks(true, true);
    const auto b = building(24, 16, 2);
    b->incTime(kTick);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].event, eEvent::fire);
    EXPECT_EQ(messages[1].event, eEvent::collapse);
    EXPECT_EQ(messages[1].tile, at(16, 2));
    EXPECT_TRUE(b->deleted());
    // Collapsing also clears the fire flag of the building that is gone.
    EXPECT_FALSE(b->isOnFire());
    // Collapse ends the tick before slot 5.
    EXPECT_EQ(b->fTicks, 0);
    EXPECT_EQ(at(16, 2)->buildingType(), eBuildingType::ruins);
}

TEST_F(eBuildingTickTest, RiskPeriods) {
    // Replaces the fixture's exponent 0 with the normal tuning, under which base 10, exponent 4
    // and multiplier 10 give the dividends used below.
    eNumbers::setDefaults();
    const auto bib = building(10, 16, 2);   // fire risk 5, collapse risk 0
    const auto gym = building(4, 18, 2);    // fire risk 0, collapse risk 5
    // An empty house has a fire risk period of 0 at every maintenance and difficulty in the table,
    // which is how it is kept from burning.
    const auto empty = place(makeSelfRef<eTestHouse>(board.get(), 0), 22, 2);
    struct eCase {
        int maintenance;
        int difficulty;
        int ms;
        long long bibFire;
        long long gymCollapse;
    };
    // Worked through: full maintenance gives 1464100000 / 50 = 29282000, maintenance 0 gives
    // 100000 / 50 = 2000, a 7 ms tick gives 100000 / 35 = 2857, and the highest difficulty here
    // gives 100000 / 130 = 769. Poor maintenance thus makes a draw far more likely to pass.
    const std::vector<eCase> cases = {
        // 110^4 x 10 / (ms x risk); 10^4 x 10 / (ms x risk).
        {100, 0, 10, 1464100000LL / 50, 1464100000LL / 50},
        {0, 0, 10, 100000 / 50, 100000 / 50},
        {0, 0, 7, 100000 / 35, 100000 / 35},
        // Olympian: fire 5 x 2.5 -> 13 (rounded half away), collapse 5 x 2.5 -> 13.
        {0, 4, 10, 100000 / 130, 100000 / 130},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.maintenance * 100 + c.difficulty);
        player->setDifficulty(c.difficulty);
        for(const auto& b : {bib, gym}) b->setMaintenance(c.maintenance);
        EXPECT_EQ(bib->fireRiskPeriod(c.ms), c.bibFire);
        // A risk of 0 must give period 0, meaning no test, and must not end in a division by zero.
        EXPECT_EQ(bib->collapseRiskPeriod(c.ms), 0);
        EXPECT_EQ(gym->fireRiskPeriod(c.ms), 0);
        EXPECT_EQ(gym->collapseRiskPeriod(c.ms), c.gymCollapse);
        EXPECT_EQ(empty->fireRiskPeriod(c.ms), 0);
    }
    // At extreme tuning values the period stays within int32 before the
    // division.
    player->setDifficulty(0);
    bib->setMaintenance(100);
    eNumbers::fire_risk_period_exponent_d = 40;
    eNumbers::fire_risk_period_multiplier_d = 1e9;
    // The power 110^40 times 1e9 is far beyond 32 bits. It is held at 2147483647 first and divided
    // by 10 x 5 afterwards, which gives 42949672.
    EXPECT_EQ(bib->fireRiskPeriod(10), 2147483647LL / 50);
    eNumbers::fire_risk_period_multiplier_d = -1;
    // A negative dividend gives 0, so such tuning turns the risk off.
    EXPECT_EQ(bib->fireRiskPeriod(10), 0);

    // The period follows every change of the tuning, back and forth, for
    // every maintenance, the ones play never gives included.
    struct eTuning {
        double base, exponent, multiplier;
    };
    // Entries two and three differ only in the exponent, and the first two tunings return later. A
    // power remembered by its base alone, or not refreshed after a change, would give a wrong
    // period.
    const std::vector<eTuning> tunings = {
        {10., 4., 10.}, {3., 2.5, 1.}, {3., 3.5, 1.}, {10., 4., 10.}, {0.5, 3., 7.}, {3., 2.5, 1.},
    };
    for(const auto& t : tunings) {
        SCOPED_TRACE(t.base * 1000 + t.exponent);
        eNumbers::fire_risk_period_base_increment_d = t.base;
        eNumbers::fire_risk_period_exponent_d = t.exponent;
        eNumbers::fire_risk_period_multiplier_d = t.multiplier;
        // The value -3 makes the sum 0 with base 3 and negative with base 0.5, where (-2.5)^3 is
        // still a real number because the exponent is whole.
        for(const int m : {0, 1, 37, 99, 100, 101, 250, -3}) {
            SCOPED_TRACE(m);
            bib->setMaintenance(m);
            gym->setMaintenance(m);
            const double fire = std::pow(m + t.base, t.exponent) * t.multiplier;
            EXPECT_EQ(bib->fireRiskPeriod(10), riskPeriod(fire, 50));
            // The collapse tuning stays at its defaults while the fire tuning changes, so this
            // checks that the two risks do not disturb each other's powers.
            const double collapse = std::pow(m + eNumbers::collapse_risk_period_base_increment_d,
                                             eNumbers::collapse_risk_period_exponent_d) *
                                    eNumbers::collapse_risk_period_multiplier_d;
            EXPECT_EQ(gym->collapseRiskPeriod(10), riskPeriod(collapse, 50));
        }
    }
    // The tuning values are global, so the normal ones are put back before the test ends.
    eNumbers::setDefaults();
}

// The kept powers are pow's own, also while more pairs than are kept take
// turns (the fire and collapse risks of buildings and the three risks of
// houses ask in turn each tick) and for values outside the kept range.
TEST(RiskPower, IsPowForEveryPairAndValue) {
    // The fractional exponents come only with base 3, which keeps the sum at 0 or above for the
    // value -3. A negative sum would give NaN, which equals nothing, and the comparison would
    // fail.
    const std::vector<std::pair<double, double>> pairs = {
        {10., 4.}, {10., 3.}, {3., 2.5}, {3., 3.5}, {0.5, 3.}, {1., 1.}, {7., 2.}, {10., 4.},
    };
    for(int round = 0; round < 3; round++) {
        for(const auto& [base, exponent] : pairs) {
            for(const int v : {0, 1, 37, 99, 100, 101, 250, -3}) {
                // The comparison is exact, without a tolerance, since a rounding difference could
                // move a risk period by one.
                ASSERT_EQ(riskPower(v, base, exponent), std::pow(v + base, exponent))
                        << base << " " << exponent << " " << v;
            }
        }
    }
}

TEST_F(eBuildingTickTest, BurningBuildingIsHeardOnlyWhenItsTileIs) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.family(eSoundFamily::fire).addFile("/nonexistent/fire.wav");
    const auto b = building(24, 16, 2);
    b->setOnFire(true);
    // A burning building makes its sound on about one draw in a hundred. These two seeds fix the
    // draw on either side of that condition.
    const uint32_t loud = seedWhere([](int r) { return r % 100 == 0; });
    const uint32_t quiet = seedWhere([](int r) { return r % 100 != 0; });
    struct eCase {
        uint32_t seed;
        int heard; // 0 no callback, 1 not heard, 2 heard
        size_t sounds;
    };
    // Only a lucky draw together with a callback that says the tile is heard gives a sound.
    // Without a callback the building stays silent.
    const std::vector<eCase> cases = {
        {loud, 2, 1}, {loud, 1, 0}, {loud, 0, 0}, {quiet, 2, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.seed * 10 + c.heard);
        if(c.heard == 0) board->setTileVisible({});
        else board->setTileVisible([&c](eTile*) { return c.heard == 2; });
        recorder.fSounds.clear();
        // Seeding has to come right before the tick, so that the tick's own sound draw is the one
        // the seed was chosen for.
        seedRandom(c.seed);
        b->incTime(kTick);
        EXPECT_EQ(recorder.fSounds.size(), c.sounds);
        EXPECT_TRUE(b->isOnFire());
    }
    // Four cases, four ticks: a burning building goes on doing its slot 5 work.
    EXPECT_EQ(b->fTicks, 4);
}

// With both periods at 1, spreading comes first and the collapse is not tried in that tick, so the
// burning building stays and slot 5 runs.
TEST_F(eBuildingTickTest, FireSpreadsWithItsSoundAndSlotFive) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.family(eSoundFamily::fire).addFile("/nonexistent/fire.wav");
    eNumbers::spread_fire_period_i = kAlways;
    eNumbers::fire_collapse_period_i = kAlways;
    const auto b = building(24, 16, 2);
    const auto next = building(24, 17, 2);
    b->setOnFire(true);
    b->incTime(kTick);
    EXPECT_TRUE(next->isOnFire());
    EXPECT_FALSE(b->deleted());
    EXPECT_EQ(b->fTicks, 1);
    EXPECT_EQ(recorder.fSounds.size(), 1u);
    // A neighbour lit by spreading sends no fire message, in contrast to a building lit by its own
    // risk.
    EXPECT_TRUE(messages.empty());
}

TEST_F(eBuildingTickTest, FireCollapsesTheBuildingWithoutSlotFive) {
    eNumbers::fire_collapse_period_i = kAlways;
    const auto b = building(24, 16, 2);
    // Lighting the building directly sends no message, so the collapse is the only one expected.
    b->setOnFire(true);
    b->incTime(kTick);
    EXPECT_TRUE(b->deleted());
    EXPECT_EQ(b->fTicks, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].event, eEvent::collapse);
}

TEST_F(eBuildingTickTest, OnlyRuinsStopBurningByThemselves) {
    eNumbers::ruins_fire_end_period_i = kAlways;
    const auto ruin = place(makeSelfRef<eRuins>(board.get(), 0), 16, 2);
    const auto b = building(24, 18, 2);
    // Both get the same tick and the same tuning, in which a ruin's fire ends at once. The
    // ordinary building must keep burning, as that period applies to ruins alone.
    for(const auto& x : std::vector<std::shared_ptr<eBuilding>>{ruin, b}) {
        x->setOnFire(true);
        x->incTime(kTick);
    }
    EXPECT_FALSE(ruin->isOnFire());
    EXPECT_TRUE(b->isOnFire());
    // Ruins are not in the ticked list: the board never ends their fire.
    const auto& ticked = board->tickedBuildings();
    EXPECT_EQ(std::count(ticked.begin(), ticked.end(), ruin.get()), 0);
}

class eBuildingFireSpreadTest : public eBuildingFixture {};

TEST_F(eBuildingFireSpreadTest, SurroundedByRoadsAndEmptyHousesNothingBurns) {
    // The four side neighbours are roads at (18, 3) and (19, 4) and empty houses at (18, 5) and
    // (17, 4), so every direction leads to something that cannot burn.
    const auto b = building(24, 18, 4);
    building(1, 18, 3);
    building(1, 19, 4);
    const auto h1 = place(makeSelfRef<eTestHouse>(board.get(), 0), 18, 5);
    const auto h2 = place(makeSelfRef<eTestHouse>(board.get(), 0), 17, 4);
    // Corner neighbours do not catch fire.
    const auto corner = building(24, 19, 5);
    b->setOnFire(true);
    // The directions are shuffled on each call, so repeating it covers many orders and not just a
    // single lucky one.
    for(int i = 0; i < 20; i++) b->spreadFire();
    EXPECT_FALSE(h1->isOnFire());
    EXPECT_FALSE(h2->isOnFire());
    EXPECT_FALSE(corner->isOnFire());
}

// A direction is tried from all covered tiles before the next one is taken. For (0, +1) the first
// tile finds nothing at (18, 5), but the second finds the building at (19, 5), which must burn
// even if another direction also has a target.
TEST_F(eBuildingFireSpreadTest, FirstNeighbourInShuffledOrderCatchesFire) {
    // A 2 x 1 building: its own other tile never counts; its neighbours
    // lie on every side.
    const auto b = building(24, 18, 4, 2, 1);
    const auto up = building(24, 18, 3);      // (0, -1) from the first tile
    const auto right = building(24, 20, 4);   // (+1, 0) from the second tile
    const auto down = building(24, 19, 5);    // (0, +1) from the second tile only
    const auto left = building(24, 17, 4);    // (-1, 0) from the first tile
    const std::array<std::pair<int, int>, 4> dirs{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    for(uint32_t seed = 1; seed <= 12; seed++) {
        SCOPED_TRACE(seed);
        // Puts out the fire of the previous seed, so each round starts with four neighbours that
        // can catch fire.
        for(const auto& x : {up, right, down, left}) x->setOnFire(false);
        // The shuffle is run once here to learn the order. Seeding again below makes the call
        // repeat exactly that shuffle, provided it draws nothing beforehand.
        seedRandom(seed);
        auto order = dirs;
        randomShuffle(order);
        seedRandom(seed);
        b->spreadFire();
        const auto first = order[0];
        std::shared_ptr<eTickCountingBuilding> expected;
        if(first == dirs[0]) expected = up;
        else if(first == dirs[1]) expected = right;
        else if(first == dirs[2]) expected = down;
        else expected = left;
        // Exactly one neighbour is lit per call; the other three are checked as well.
        for(const auto& x : {up, right, down, left}) {
            EXPECT_EQ(x->isOnFire(), x == expected);
        }
    }
}

class eBuildingCollapseTest : public eBuildingFixture {};

TEST_F(eBuildingCollapseTest, ThreeByThreeLeavesNineRuins) {
    board->addBoardCity(1);
    // One tile under the building is given to another city, to show that a ruin takes its city
    // from its own tile and not from the building that fell.
    at(17, 3)->setCityId(1);
    const auto b = building(4, 16, 2, 3, 3);
    b->collapse();
    EXPECT_TRUE(b->deleted());
    EXPECT_TRUE(b->underTiles().empty());
    for(int dx = 0; dx < 3; dx++) {
        for(int dy = 0; dy < 3; dy++) {
            eTile* const t = at(16 + dx, 2 + dy);
            const auto ruin = std::dynamic_pointer_cast<eRuins>(t->building());
            ASSERT_TRUE(ruin);
            EXPECT_EQ(ruin->formerType(), eBuildingType::gymnasium);
            EXPECT_EQ(ruin->cityId(), t->cityId());
            EXPECT_EQ(ruin->width(), 1);
            EXPECT_EQ(ruin->height(), 1);
            EXPECT_EQ(ruin->centreTile(), t);
            // A large building leaves one separate ruin per tile, each covering just that tile, so
            // they can be cleared one at a time.
            EXPECT_EQ(ruin->underTiles(), std::vector<eTile*>{t});
            const SDL_Rect r = ruin->tileRect();
            EXPECT_EQ(std::vector<int>({r.x, r.y, r.w, r.h}),
                      std::vector<int>({t->x(), t->y(), 1, 1}));
            EXPECT_FALSE(ruin->isOnFire());
            EXPECT_TRUE(t->dirty());
        }
    }
    EXPECT_EQ(at(17, 3)->building()->cityId(), 1);
}

TEST_F(eBuildingCollapseTest, NoRuinsForRoadsPensTreesAgoraSpacesAndVendors) {
    // Each pass can use the same tile again because the collapse leaves it free, which the check
    // at the end of the pass confirms.
    for(const int type : {1, 18, 20, 21, 23, 41, 42, 48}) {
        SCOPED_TRACE(type);
        const auto b = building(type, 16, 2);
        b->collapse();
        EXPECT_FALSE(at(16, 2)->building());
    }
    // A shop is left as ruins.
    const auto shop = building(49, 16, 2);
    shop->collapse();
    EXPECT_EQ(at(16, 2)->buildingType(), eBuildingType::ruins);
}

TEST_F(eBuildingCollapseTest, BuildingThatRefusesErasureKeepsItsTile) {
    const auto reserved = place(makeSelfRef<ePlaceholder>(board.get(), 0), 16, 2);
    // The collapse depends on the erase: if the building refuses it, no ruins are placed and the
    // tile keeps its owner.
    reserved->collapse();
    EXPECT_EQ(at(16, 2)->building(), reserved);
    EXPECT_FALSE(reserved->deleted());
}

TEST_F(eBuildingCollapseTest, RuinsOnlyOnBuildableGround) {
    // The four tiles of the 2 x 2 building get four different terrains. Beach and fertile ground
    // receive ruins, while water and forest are left empty.
    at(17, 2)->setTerrain(eTerrain::water);
    at(16, 3)->setTerrain(eTerrain::forest);
    at(17, 3)->setTerrain(eTerrain::fertile);
    at(16, 2)->setTerrain(eTerrain::beach);
    const auto b = building(24, 16, 2, 2, 2);
    b->collapse();
    EXPECT_EQ(at(16, 2)->buildingType(), eBuildingType::ruins);
    EXPECT_FALSE(at(17, 2)->building());
    EXPECT_FALSE(at(16, 3)->building());
    EXPECT_EQ(at(17, 3)->buildingType(), eBuildingType::ruins);
}

TEST_F(eBuildingCollapseTest, BurningBuildingLeavesRuinsBurningOnOddDraws) {
    const auto b = building(24, 16, 2, 3, 3);
    b->setOnFire(true);
    // Each ruin draws its seed and animation shift, then the fire draw.
    const uint32_t seed = seedWhereDraws([](const std::function<int()>& draw) {
        // The seed is searched until three to six of the nine ruins burn. A mix is needed, because
        // ruins that all burn, or none at all, could not show which draw belongs to which tile.
        int burning = 0;
        for(int i = 0; i < 9; i++) {
            draw();
            draw();
            burning += draw() % 2;
        }
        return burning > 2 && burning < 7;
    });
    seedRandom(seed);
    std::vector<bool> expected;
    // Replays the 27 draws of the collapse, three per ruin, keeping only the third. A further draw
    // anywhere in the making of a ruin would shift the whole pattern.
    for(int i = 0; i < 9; i++) {
        randomInt();
        randomInt();
        expected.push_back(randomInt() % 2 == 1);
    }
    seedRandom(seed);
    b->collapse();
    EXPECT_FALSE(b->isOnFire());
    std::vector<bool> burning;
    // The tiles are listed column by column, x outside and y inside, which is the order in which
    // the collapse makes its ruins and so draws for them.
    for(eTile* const t : std::vector<eTile*>{at(16, 2), at(16, 3), at(16, 4), at(17, 2),
                                              at(17, 3), at(17, 4), at(18, 2), at(18, 3),
                                              at(18, 4)}) {
        ASSERT_TRUE(t->building());
        burning.push_back(t->building()->isOnFire());
    }
    EXPECT_EQ(burning, expected);
}

TEST_F(eBuildingCollapseTest, RuinsJoinTheBoardButAreNotTicked) {
    const auto b = building(24, 16, 2);
    b->collapse();
    eBuilding* const ruin = at(16, 2)->building().get();
    const auto& all = board->buildings();
    const auto& ticked = board->tickedBuildings();
    // Ruins must be in the full list of the board's buildings even though the ticked list leaves
    // them out.
    EXPECT_NE(std::find(all.begin(), all.end(), ruin), all.end());
    EXPECT_EQ(std::find(ticked.begin(), ticked.end(), ruin), ticked.end());
}

class eBuildingRecordTest : public eBuildingFixture {};

TEST_F(eBuildingRecordTest, CommonRecordRoundTrip) {
    const auto other = building(1, 17, 3);
    const auto b = building(24, 16, 2, 2, 2);
    // One covered tile is held by another building: its own flag is 0.
    at(17, 3)->setBuilding(other);
    b->setIoId(7);
    b->setDistrictId(3);
    b->setHitPoints(612.5);
    b->setMaintenance(41);
    b->setWorking(true);
    b->setBlessing(-0.5, 1234);
    b->setOnFire(true);
    const auto bytes = buildingBytesOf(*b);
    // ioId, rect, district, count, 4 x (tile + flag), centre, seed, city,
    // hp, maintenance, working, blessing, blessingTime, onFire.
    ASSERT_EQ(bytes.size(), 4u + 16 + 4 + 4 + 4 * 10 + 9 + 4 + 4 + 8 + 4 + 1 + 8 + 4 + 1);
    int32_t count = 0;
    std::memcpy(&count, bytes.data() + 24, 4);
    EXPECT_EQ(count, 4);

    // The copy reads into a fresh building; the tiles go back to it.
    for(eTile* const t : b->underTiles()) t->setBuilding(nullptr);
    at(17, 3)->setBuilding(other);
    const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 2, 2, 0);
    // The animation offset is not saved: the loaded building keeps the one
    // drawn when it was made.
    const int drawnShift = copy->frameShift();
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->frameShift(), drawnShift);
    EXPECT_EQ(copy->ioId(), 7);
    EXPECT_EQ(copy->districtId(), 3);
    EXPECT_EQ(copy->underTiles(), b->underTiles());
    EXPECT_EQ(copy->centreTile(), at(16, 2));
    EXPECT_EQ(copy->seed(), b->seed());
    EXPECT_EQ(copy->cityId(), 0);
    EXPECT_EQ(copy->hitPoints(), 612.5);
    EXPECT_EQ(copy->maintenance(), 41);
    EXPECT_TRUE(copy->working());
    EXPECT_EQ(copy->blessing(), -0.5);
    EXPECT_EQ(copy->blessingTime(), 1234);
    EXPECT_TRUE(copy->isOnFire());
    for(eTile* const t : copy->underTiles()) {
        // Reading claims only the tiles whose flag was set, so the tile held by the other building
        // is not taken from it.
        EXPECT_EQ(t->building().get(), t == at(17, 3) ? other.get() : copy.get());
    }
    // Writing the copy again must give the same bytes, which also covers fields that have no check
    // of their own above.
    EXPECT_EQ(buildingBytesOf(*copy), bytes);
}

TEST_F(eBuildingRecordTest, DamagedRecordsFailTheLoad) {
    const auto b = building(24, 16, 2);
    const auto bytes = buildingBytesOf(*b);
    // The count lies at byte 24, after the id (4), the rectangle (16) and the district (4).
    const auto withCount = [&](int32_t n) {
        auto copy = bytes;
        std::memcpy(copy.data() + 24, &n, 4);
        return copy;
    };
    // A negative count and counts far larger than the record must fail before any tile is added to
    // the building.
    for(const int32_t n : {-1, 1000000, INT_MAX}) {
        SCOPED_TRACE(n);
        const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
        EXPECT_FALSE(buildingReadAll(*copy, withCount(n)));
        EXPECT_TRUE(copy->underTiles().empty());
    }
    auto truncated = bytes;
    // A one-tile record has 81 bytes, with the blessing time at 76 and the fire flag at 80.
    // Cutting three bytes ends it in the middle of the blessing time.
    truncated.resize(bytes.size() - 3);
    const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
    EXPECT_FALSE(buildingReadAll(*copy, truncated));
}

// The board counts its burning buildings (fire fighters look for fires
// only while there is one) through every way a building starts or stops
// burning: lit, lit again, put out, read burning, erased while burning.
TEST_F(eBuildingRecordTest, TheBoardCountsItsBurningBuildings) {
    EXPECT_EQ(board->burningBuildings(), 0);
    const auto a = building(24, 16, 2);
    auto b = building(24, 18, 2);
    a->setOnFire(true);
    // Lighting a burning building again must not count it twice, or the count would never return
    // to 0.
    a->setOnFire(true);
    b->setOnFire(true);
    EXPECT_EQ(board->burningBuildings(), 2);
    a->setOnFire(false);
    EXPECT_EQ(board->burningBuildings(), 1);
    {
        const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
        // Reading a record with the fire flag set counts too. The count goes 2, 1 after the first
        // is put out, 2 with the copy, 1 once the copy is gone, and 0 at the end.
        ASSERT_TRUE(buildingReadAll(*copy, buildingBytesOf(*b)));
        EXPECT_TRUE(copy->isOnFire());
        EXPECT_EQ(board->burningBuildings(), 2);
        copy->erase();
        board->clearPendingDeletes();
    }
    EXPECT_EQ(board->burningBuildings(), 1);
    b->erase();
    // The test gives up its own reference before the pending deletes are cleared, so nothing here
    // keeps the erased building alive.
    b.reset();
    board->clearPendingDeletes();
    EXPECT_EQ(board->burningBuildings(), 0);
}

TEST_F(eBuildingRecordTest, ValuesOutsideTheirRangeFailTheLoadNamingTheField) {
    // The tile rectangle (the searches around a building add its sides and
    // step beyond them) and the maintenance (a risk period's base) within
    // what a building on this 30 x 80 board can have; at the edge the
    // building lives through ticks, its searches and an erase.
    const auto b = building(24, 16, 2);
    const auto bytes = buildingBytesOf(*b);
    struct eCase {
        const char* field; // nullptr: the value loads
        size_t at;
        int32_t value;
    };
    // The limit is 110, the sum of the board's sides 30 and 80: 111 fails and 110 loads. Positions
    // may be as low as -110, sizes may not be negative, and maintenance must lie from 0 to 100.
    // Offset 63 holds the maintenance only in a record with one covered tile.
    const eCase cases[] = {
        {"building tile rect x", 4, INT32_MAX},
        {"building tile rect x", 4, INT32_MIN},
        {"building tile rect y", 8, INT32_MAX - 1},
        {"building tile rect width", 12, INT32_MAX},
        {"building tile rect width", 12, -1},
        {"building tile rect height", 16, 111},
        {"building maintenance", 63, INT32_MIN},
        {"building maintenance", 63, 101},
        {nullptr, 4, 110},
        {nullptr, 8, -110},
        {nullptr, 12, 110},
        {nullptr, 16, 110},
        {nullptr, 63, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + " " + std::to_string(c.value));
        auto data = bytes;
        std::memcpy(data.data() + c.at, &c.value, 4);
        const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
        eReadStream src(data.data(), data.size());
        // Output printed during the read is captured and dropped, so expected failures do not
        // clutter the test log.
        testing::internal::CaptureStdout();
        copy->read(src);
        testing::internal::GetCapturedStdout();
        if(c.field) {
            EXPECT_TRUE(src.failed());
            // A search that begins and must match at position 0 checks that the error starts with
            // the field's name.
            EXPECT_EQ(src.error().rfind(c.field, 0), 0u) << src.error();
        } else {
            ASSERT_FALSE(src.failed()) << src.error();
            src.handleFixups();
            // A value that loads must also be usable, so the extreme rectangles go through board
            // ticks and every search that works from the sides.
            for(int i = 0; i < 30; i++) board->incTime(50);
            copy->surroundingTiles();
            copy->roadTilesAround();
            copy->hasRoadAccess();
        }
        copy->erase();
        board->clearPendingDeletes();
    }
    auto notANumber = bytes;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Byte 55 is where the hit points begin in a one-tile record. NaN passes simple comparisons
    // unnoticed, so it needs a check of its own when read.
    std::memcpy(notANumber.data() + 55, &nan, 8);
    const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(buildingReadAll(*copy, notANumber));
    testing::internal::GetCapturedStdout();
}

TEST_F(eBuildingRecordTest, OffBoardTilesAreDropped) {
    const auto b = building(24, 16, 2);
    auto bytes = buildingBytesOf(*b);
    // The under-tile's x: far off the board.
    const int32_t x = 5000;
    // The first covered tile begins at byte 28 and its x follows one byte later, at 29.
    std::memcpy(bytes.data() + 29, &x, 4);
    const auto copy = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    // A tile that is not on the board is left out without failing the load. The centre tile has
    // its own entry in the record and is not affected.
    EXPECT_TRUE(copy->underTiles().empty());
    EXPECT_EQ(copy->centreTile(), at(16, 2));
}

class eBuildingGeometryTest : public eBuildingFixture {};

TEST_F(eBuildingGeometryTest, SurroundingTilesGoAboveBelowLeftRight) {
    const auto b = building(24, 17, 3, 2, 2);
    // The building covers (17, 3) to (18, 4), so this is the row y = 2, the row y = 5, the column
    // x = 16 and the column x = 19. Corners are not included.
    const std::vector<eTile*> expected = {at(17, 2), at(18, 2), at(17, 5), at(18, 5),
                                          at(16, 3), at(16, 4), at(19, 3), at(19, 4)};
    EXPECT_EQ(b->surroundingTiles(), expected);
    // At the edge of the grid, positions without a tile are skipped.
    // (16, 17) and (15, 16) lie outside the grid (y > x).
    const auto edge = building(24, 16, 16);
    ASSERT_EQ(at(16, 17), nullptr);
    EXPECT_EQ(edge->surroundingTiles(), (std::vector<eTile*>{at(16, 15), at(17, 16)}));
}

TEST_F(eBuildingGeometryTest, RoadAccessAndRoadTilesAround) {
    const auto b = building(24, 17, 3, 2, 2);
    EXPECT_FALSE(b->hasRoadAccess());
    building(1, 16, 2); // diagonal: no access
    EXPECT_FALSE(b->hasRoadAccess());
    EXPECT_TRUE(b->roadTilesAround().empty());
    // The road on the right is built before the one above, which shows that the result follows the
    // search order and not the order of building.
    building(1, 19, 4);
    building(1, 18, 2);
    EXPECT_TRUE(b->hasRoadAccess());
    // Column by column (above, below), then row by row (left, right).
    EXPECT_EQ(b->roadTilesAround(), (std::vector<eTile*>{at(18, 2), at(19, 4)}));
}

TEST_F(eBuildingGeometryTest, AvenueLeadsToTheFirstRoadBesideItsCentre) {
    const auto b = building(24, 20, 3);
    // An avenue left of the building; its centre tile is (19, 3).
    building(75, 19, 3);
    struct eCase {
        std::vector<std::pair<int, int>> roads;
        std::pair<int, int> expected; // (0, 0): none
    };
    // Neighbours of (19, 3) in the order x - 1, x + 1, y + 1, y - 1; x + 1
    // is the building itself.
    const std::vector<eCase> cases = {
        {{{18, 3}, {19, 4}, {19, 2}}, {18, 3}},
        {{{19, 4}, {19, 2}}, {19, 4}},
        {{{19, 2}}, {19, 2}},
        {{}, {0, 0}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.roads.size());
        std::vector<std::shared_ptr<eTickCountingBuilding>> roads;
        for(const auto& [x, y] : c.roads) roads.push_back(building(1, x, y));
        const auto found = b->roadTilesAround();
        if(c.expected.first == 0) {
            EXPECT_TRUE(found.empty());
        } else {
            EXPECT_EQ(found, std::vector<eTile*>{at(c.expected.first, c.expected.second)});
        }
        // An avenue does not count as road access, even when it leads to a road; that query looks
        // only for roads directly beside the building.
        EXPECT_FALSE(b->hasRoadAccess());
        // Removes the roads so that the next case finds only its own.
        for(const auto& r : roads) r->erase();
    }
}

TEST_F(eBuildingGeometryTest, AppealIsTheMeanOverTheCoveredTiles) {
    eHeatMap& map = board->heatMap();
    const auto b = building(24, 16, 2, 2, 1);
    // Heat cells are addressed by the tile's column and row, not by its x and y.
    map.cell(at(16, 2)->column(), at(16, 2)->row()).heat = 3.;
    map.cell(at(17, 2)->column(), at(17, 2)->row()).heat = 6.;
    EXPECT_DOUBLE_EQ(b->appeal(), 4.5);
    const auto loose = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, 0);
    // A building that was never placed covers no tiles; its appeal is 0 and not the result of
    // dividing by zero.
    EXPECT_EQ(loose->appeal(), 0.);
}

TEST_F(eBuildingGeometryTest, PlayerAndTeamOfTheOwningCity) {
    world.setCityPlayer(3, 7);
    world.setCityPlayer(4, 8);
    world.setPlayerTeam(7, 2);
    struct eCase {
        eCityId city;
        int player;
        int team;
    };
    // City 3 leads to player 7 and on to team 2. Player 8 was given no team, so city 4 has a
    // player but team -1. An unknown city gives -1 for both, and the special city -2 is passed
    // through as -2.
    const std::vector<eCase> cases = {
        {0, 0, 1}, {3, 7, 2}, {4, 8, -1}, {9, -1, -1}, {-1, -1, -1}, {-2, -2, -2},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.city);
        const auto b = makeSelfRef<eTickCountingBuilding>(board.get(), bbt(24), 1, 1, c.city);
        EXPECT_EQ(b->playerId(), c.player);
        EXPECT_EQ(b->teamId(), c.team);
    }
    // The same city 0 that has player 0 and team 1 on the fixture's board gives -1 for both on
    // this board, which was created with a null argument.
    auto lonely = makeSelfRef<eGameBoard>(nullptr);
    const auto b = makeSelfRef<eTickCountingBuilding>(lonely.get(), bbt(24), 1, 1, 0);
    EXPECT_EQ(b->playerId(), -1);
    EXPECT_EQ(b->teamId(), -1);
}

TEST_F(eBuildingGeometryTest, TextureEntryInsideTheRectangleOnly) {
    const auto b = building(24, 16, 2, 2, 2);
    const auto inside = b->getTextureEntry(17, 3, 1);
    EXPECT_TRUE(inside.drawOverlays);
    EXPECT_EQ(inside.rect.w, 2);
    EXPECT_TRUE(inside.lastFlag);
    // The building covers x from 16 to 17, so 18 is the first column outside. The entry then has
    // an empty rectangle and no overlays.
    const auto outside = b->getTextureEntry(18, 3, 1);
    EXPECT_FALSE(outside.drawOverlays);
    EXPECT_EQ(outside.rect.w, 0);
    EXPECT_TRUE(outside.lastFlag);
    // Overlays follow the working flag by default.
    EXPECT_FALSE(b->activityTest());
    b->setWorking(true);
    EXPECT_TRUE(b->activityTest());
}

TEST_F(eBuildingGeometryTest, ProvideTakesMaintenanceOnly) {
    const auto b = building(24, 16, 2);
    b->setMaintenance(37);
    // The amount of 5 is no limit here: the call fills the maintenance up to 100 and returns the
    // 63 points that were missing (100 - 37).
    EXPECT_EQ(b->provide(1, 5), 63);
    EXPECT_EQ(b->maintenance(), 100);
    EXPECT_EQ(b->provide(2, 5), 0);
}

}
