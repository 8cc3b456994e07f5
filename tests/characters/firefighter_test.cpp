/*
 * Checks how a fire fighter on patrol notices fires, runs to them, puts them out and goes home.
 * increment() gathers scan time, and a scan that sees a fire sends out a probe that searches for a
 * way on the worker threads. If a way is found, the patrol turns into fire mode, in which decide()
 * picks the next step: a burning neighbour, a new search or the way home. Results of searches
 * arrive in waitForWorkers(), so state that depends on them is checked after that call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "board/eterrain.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/patroltestutil.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/citizens/efirefighter.h"
#include "support/charactertestutil.h"

namespace {

// Keeps one maintenance office for all fighters of a case, and owns the fighters, since the helper
// hands out only their actions.
class eFireFighterTest : public ePatrolTestBase {
protected:
    void SetUp() override {
        ePatrolTestBase::SetUp();
        office = put(makeSelfRef<eMaintenanceOffice>(board.get(), 0), 2, 2);
    }
    void TearDown() override {
        // Searches still running may report to a fighter's action, so they must end before the
        // fighters go. The fighters go before the office, which their actions were given.
        board->waitForWorkers();
        fighters.clear();
        office.reset();
        ePatrolTestBase::TearDown();
    }
    // A fire fighter of the office standing on (a, b) with its action.
    std::shared_ptr<eFireFighterAction> fighter(int a, int b) {
        auto f = makeSelfRef<eFireFighter>(board.get());
        f->setCityId(0);
        f->setBoardCityId(0);
        f->changeTile(at(a, b));
        // The factory returns a general action, so the cast is needed to reach the fire fighter's
        // own counters. The path passed in is empty: the fighter starts on its tile without a
        // patrol route.
        auto act = std::dynamic_pointer_cast<eFireFighterAction>(
                makeFireFighterAction(f.get(), office.get(), {}, office->exitMemory()));
        f->setAction(act);
        fighters.push_back(f);
        return act;
    }
    // A 1 x 1 burning building at (a, b).
    std::shared_ptr<eBuilding> fire(int a, int b) {
        auto f = put(makeSelfRef<eBuilding>(board.get(), eBuildingType::timberMill, 1, 1, 0),
                     a, b);
        f->setOnFire(true);
        return f;
    }

    std::shared_ptr<eMaintenanceOffice> office;
    std::vector<std::shared_ptr<eCharacter>> fighters;
};

// The scanned area is a square, not a circle: (10, 10) is seen although it is about 14 tiles away
// in a straight line, while (11, 0) is not.
TEST_F(eFireFighterTest, TheScanSeesTenTilesOffButNotEleven) {
    struct Case {
        int dx;
        int dy;
        bool seen;
    };
    const Case cases[] = {{10, 10, true}, {-10, -10, true}, {10, -10, true},
                          {11, 0, false}, {0, 11, false}, {-11, 3, false}};
    for(const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const auto burning = fire(20 + c.dx, 20 + c.dy);
        const auto a = fighter(20, 20);
        // With the pool paused the probe can't finish, so probe() still shows whether the scan has
        // started one.
        board->threadPool().setPaused(true);
        a->increment(1000);
        EXPECT_EQ(a->probe(), nullptr);
        // Exactly 1,000 ms isn't enough; 1,001 runs the scan and leaves 1 ms on the timer, whether
        // a fire was seen or not.
        a->increment(1);
        EXPECT_EQ(a->probe() != nullptr, c.seen);
        EXPECT_EQ(a->scanTime(), 1);
        board->threadPool().setPaused(false);
        board->waitForWorkers();
        burning->erase();
        a->character()->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(eFireFighterTest, AFoundFireTurnsThePatrolIntoARunToIt) {
    // The road gives the fighter a patrol to walk, and the fire lies one tile beside it at (26,
    // 21), 6 tiles ahead and within the scan's square.
    roadLine(10, 20, 30, 20);
    const auto burning = fire(26, 21);
    const auto a = fighter(20, 20);
    a->increment(1001);
    // The probe searches beside the patrol; its find starts the direct run.
    ASSERT_NE(a->probe(), nullptr);
    board->waitForWorkers();
    EXPECT_TRUE(a->fireMode());
    EXPECT_EQ(a->character()->actionType(), eCharacterActionType::carry);
    EXPECT_NE(std::dynamic_pointer_cast<eMoveToAction>(a->currentAction()), nullptr);
    // It walks up to the fire and puts it out.
    walk(*a->character(), 400);
    EXPECT_FALSE(burning->isOnFire());
    EXPECT_EQ(a->firesFought(), 1);
}

TEST_F(eFireFighterTest, AFireBeyondFiftyStepsIsIgnored) {
    // Walled in by water: no way to it.
    const auto burning = fire(26, 26);
    // Water on all eight tiles around the fire closes the diagonals as well. At 6 tiles off on
    // both axes the scan can still see it, so it is the failed search that keeps the fighter on
    // patrol.
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            if(dx || dy) at(26 + dx, 26 + dy)->setTerrain(eTerrain::water);
        }
    }
    roadLine(18, 20, 24, 20);
    const auto a = fighter(20, 20);
    a->increment(1001);
    board->waitForWorkers();
    EXPECT_FALSE(a->fireMode());
    EXPECT_NE(std::dynamic_pointer_cast<ePatrolMoveAction>(a->currentAction()), nullptr);
    EXPECT_TRUE(burning->isOnFire());
}

TEST_F(eFireFighterTest, NeighboursBurnOutInDirectionOrderThenItLooksAgainOrGoesHome) {
    const auto a = fighter(20, 20);
    eCharacter* const c = a->character();
    eOrientation d2 = eOrientation::topRight;
    eOrientation d5 = eOrientation::topRight;
    eTile* const t2 = at(20, 20)->neighbour(static_cast<eOrientation>(2));
    eTile* const t5 = at(20, 20)->neighbour(static_cast<eOrientation>(5));
    // The fire in direction 5 is set up before the one in direction 2, so that the choice can only
    // come from the order of directions and not from the order of building.
    const auto f5 = put(makeSelfRef<eBuilding>(board.get(), eBuildingType::timberMill, 1, 1, 0),
                        pos(t5).first, pos(t5).second);
    const auto f2 = put(makeSelfRef<eBuilding>(board.get(), eBuildingType::timberMill, 1, 1, 0),
                        pos(t2).first, pos(t2).second);
    f5->setOnFire(true);
    f2->setOnFire(true);
    EXPECT_EQ(burningNeighbour(at(20, 20), d2), t2);
    EXPECT_EQ(d2, static_cast<eOrientation>(2));

    // Fire mode is set by hand to skip the scan and the run; the fighter already stands beside
    // both fires.
    a->setFireMode(true);
    a->decide();
    const auto wait = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->time(), 1600);
    EXPECT_EQ(c->orientation(), 2);
    EXPECT_EQ(c->actionType(), eCharacterActionType::fight);
    // The fire is counted when the work on it starts. It keeps burning until the wait of 1,600 ms
    // is over.
    EXPECT_EQ(a->firesFought(), 1);
    wait->increment(1600);
    EXPECT_FALSE(f2->isOnFire());
    EXPECT_TRUE(f5->isOnFire());
    EXPECT_EQ(c->actionType(), eCharacterActionType::stand);
    // The finished wait only puts the fighter back to standing. The next increment() makes the new
    // decision, which turns it to direction 5.
    a->increment(50);
    EXPECT_EQ(c->orientation(), 5);
    EXPECT_EQ(burningNeighbour(at(20, 20), d5), t5);
    static_cast<eWaitAction&>(*a->currentAction()).increment(1600);
    EXPECT_FALSE(f5->isOnFire());

    // Two fires fought: it looks for the next; none found sends it home.
    a->increment(50);
    EXPECT_NE(std::dynamic_pointer_cast<eMoveToAction>(a->currentAction()), nullptr);
    EXPECT_EQ(c->actionType(), eCharacterActionType::stand);
    // The search for further fires must finish before the fighter knows there are none; only then
    // does it leave fire mode and walk home.
    board->waitForWorkers();
    EXPECT_FALSE(a->fireMode());
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);

    // Putting out a tile without a building takes 800 ms.
    a->putOutFire(at(30, 30));
    EXPECT_EQ(std::dynamic_pointer_cast<eWaitAction>(a->currentAction())->time(), 800);
}

// The fire is 5 tiles away with nothing in between, so a fighter with a lower count could go on to
// it. At five fires decide() sends it home without looking, and its action ends there.
TEST_F(eFireFighterTest, AfterFiveFiresItGoesHomeThoughFiresBurnFurtherOn) {
    const auto burning = fire(25, 20);
    const auto a = fighter(20, 20);
    a->setFireMode(true);
    a->setFiresFought(5);
    a->decide();
    EXPECT_EQ(a->character()->actionType(), eCharacterActionType::walk);
    walk(*a->character(), 600);
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
    EXPECT_TRUE(burning->isOnFire());
}

// The three values differ from what a new action holds, so a field left out of the record would
// show up after the round trip.
TEST_F(eFireFighterTest, TheRecordKeepsFireModeScanTimeAndFires) {
    const auto a = fighter(20, 20);
    a->setFireMode(true);
    a->setScanTime(345);
    a->setFiresFought(3);
    const auto back =
            std::dynamic_pointer_cast<eFireFighterAction>(roundTrip(*a, a->character()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type(), eActionTypeId::fireFighterAction);
    EXPECT_TRUE(back->fireMode());
    EXPECT_EQ(back->scanTime(), 345);
    EXPECT_EQ(back->firesFought(), 3);

    // Counters at the top of their range (a damaged record) do not wrap.
    const auto b = fighter(30, 30);
    b->setScanTime(INT_MAX);
    // The sum stops at INT_MAX, and the scan then takes off its 1,000 ms. Without that stop the
    // timer would turn negative and hold back scans for a very long time.
    b->increment(1000);
    EXPECT_EQ(b->scanTime(), INT_MAX - 1000);
    // The fire on the next tile gives decide() one more to count, and the count must stay at
    // INT_MAX instead of wrapping below 0.
    const auto burning = fire(31, 30);
    b->setFireMode(true);
    b->setFiresFought(INT_MAX);
    b->decide();
    EXPECT_EQ(b->firesFought(), INT_MAX);
    burning->erase();
}

}
