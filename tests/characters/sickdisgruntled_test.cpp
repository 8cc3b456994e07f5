/*
 * Runs a sick citizen's roaming on a small pool board with one house and checks which move it
 * picks, how it gets home and what its record keeps. The fixture makes board, city and house, and
 * citizen puts a walker with a fresh action on a tile. Tests then step the action itself with
 * increment, or the walker with incTime for whole trips. In those trips the board's workers are
 * waited for after each step, so the next step sees their results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/pooltestutil.h"
#include "buildings/houses/esmallhouse.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/esickdisgruntledaction.h"
#include "characters/citizens/esick.h"
#include "support/charactertestutil.h"

namespace {
// Added to x by tile, road and the house's placement, so test x 4 is board x 24, while y is used
// as it is.
constexpr int kSickX = 20;

class eSickDisgruntledTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = makePoolBoard(40, 80);
        city = addWholeBoardCity(*board, 0);
        home = placeNew<eSmallHouse>(*board, kSickX + 4, 4, 2, 2, board.get(), 0);
    }
    // Work still running on the board's workers has to end before the fixture's pointers are
    // released.
    void TearDown() override { board->waitForWorkers(); }

    eTile* tile(int x, int y) const { return tileAtXY(board.get(), x + kSickX, y); }

    std::shared_ptr<eBuilding> road(int x, int y) {
        return placeNew<eBuilding>(*board, x + kSickX, y, 1, 1, board.get(),
                                   eBuildingType::road, 1, 1, 0);
    }

    // A sick citizen of the house on (x, y) with its action.
    std::shared_ptr<eSickDisgruntledAction> citizen(int x, int y) {
        walker = makeSick(board.get());
        walker->setCityId(0);
        walker->setBoardCityId(0);
        walker->changeTile(tile(x, y));
        // The action is made from raw pointers, so the fixture's own pointers keep walker and
        // house alive. A second call replaces walker.
        const auto a = makeSelfRef<eSickDisgruntledAction>(walker.get(), home.get());
        walker->setAction(a);
        return a;
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    std::shared_ptr<eSmallHouse> home;
    std::shared_ptr<eCharacter> walker;
};

TEST_F(eSickDisgruntledTest, OnARoadItPatrolsAtMost50Steps) {
    road(6, 4);
    const auto a = citizen(6, 4);
    EXPECT_EQ(a->homeTile(), home->centreTile());
    EXPECT_TRUE(a->finishOnComeback());
    a->increment(10);
    EXPECT_TRUE(a->wandered());
    EXPECT_EQ(walker->actionType(), eCharacterActionType::walk);
    const auto* const patrol = dynamic_cast<ePatrolMoveAction*>(a->currentAction().get());
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->maxSteps(), 50);
    EXPECT_TRUE(patrol->edgesOnly());
    EXPECT_EQ(patrol->candidateWalkable()->kind(), 2);
}

TEST_F(eSickDisgruntledTest, OffTheRoadsItWandersNearTheHouseThenGoesHome) {
    // Put out on the house's own centre tile, no road around. The wander
    // is drawn: a fixed seed keeps the run the same.
    seedRandom(8);
    const auto a = citizen(4, 4);
    a->increment(10);
    const auto* const around = dynamic_cast<eMoveAroundAction*>(a->currentAction().get());
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->radius(), 8);
    EXPECT_EQ(around->time(), 5000);
    EXPECT_EQ(around->centreX(), home->centreTile()->x());
    EXPECT_EQ(around->centreY(), home->centreTile()->y());
    // The house's own tiles are allowed. The wander lasts 5,000 ms; the
    // walk that ends it may take a few more steps.
    for(int i = 0; i < 1000 && a->running(); i++) {
        // At 50 ms a step the cap of 1000 steps is 50,000 ms, ten times the wander, so an action
        // that does not end fails the check below instead of hanging.
        walker->incTime(50);
        board->waitForWorkers();
    }
    // No roads: no way home, so it is put home at once and the action ends.
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
    board->clearPendingDeletes();
}

TEST_F(eSickDisgruntledTest, AfterRoamingItWalksHomeOverRoadsAndEnds) {
    for(int x = 6; x <= 9; x++) road(x, 4);
    const auto a = citizen(6, 4);
    for(int i = 0; i < 2000 && a->running(); i++) {
        walker->incTime(50);
        board->waitForWorkers();
    }
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
    EXPECT_FALSE(a->wayBackLost());
    // It ended inside its house's rectangle.
    const SDL_Rect r = home->tileRect();
    ASSERT_NE(walker->tile(), nullptr);
    EXPECT_GE(walker->tile()->x(), r.x);
    EXPECT_LT(walker->tile()->x(), r.x + r.w);
}

TEST_F(eSickDisgruntledTest, NoWayHomePutsItHomeAndNoTileStartsNothing) {
    const auto a = citizen(9, 9);
    // Sets by hand the state of a lost way back. The next step then puts the walker on the house's
    // centre tile and clears the flag.
    a->setWayBackLost(true);
    a->increment(10);
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
    EXPECT_FALSE(a->wayBackLost());
    EXPECT_EQ(walker->tile(), home->centreTile());

    const auto b = citizen(9, 9);
    // With no tile, decide has nowhere to start a move from, yet it still marks the citizen as
    // wandered.
    walker->changeTile(nullptr);
    b->decide();
    EXPECT_TRUE(b->wandered());
    EXPECT_EQ(b->currentAction(), nullptr);
    board->clearPendingDeletes();
}

TEST_F(eSickDisgruntledTest, RecordKeepsTheHouseAndTheWanderedFlag) {
    const auto a = citizen(9, 9);
    // Deciding first turns the wandered flag on, so a record that lost it would show.
    a->decide();
    board->assignIoIds();
    std::vector<char> bytes;
    const auto copy = roundTrip(*a, walker.get(), &bytes);
    ASSERT_TRUE(copy);
    const auto* const read = static_cast<eSickDisgruntledAction*>(copy.get());
    EXPECT_EQ(read->house(), home.get());
    EXPECT_TRUE(read->wandered());
    EXPECT_EQ(read->homeTile(), home->centreTile());
    EXPECT_TRUE(read->finishOnComeback());
}
}
