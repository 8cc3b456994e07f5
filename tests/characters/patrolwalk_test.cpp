/*
 * Drives a fountain's walkers over small hand-laid road layouts and checks which tiles they step
 * on, what they hand out and how their patrol ends. The usual course is to lay roads, place the
 * fountain, call timeChanged() so that it sends a walker, and then advance that walker with
 * walk(). Where a test needs a state the fountain would not give directly, it builds the walker
 * and its ePatrolAction by hand and ties them to the fountain through the same exitMemory().
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "board/ewalkableobject.h"
#include "buildings/services/efountain.h"
#include "buildings/services/patroltestutil.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/epatrolaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "support/charactertestutil.h"

namespace {

class ePatrolWalkTest : public ePatrolTestBase {
protected:
    // A working fountain at (10, 10), 2 x 2; its roads start at (12, 10).
    std::shared_ptr<eFountain> fountain() {
        auto f = put(makeSelfRef<eFountain>(board.get(), 0), 10, 10);
        f->setWorking(true);
        f->setEmployees(4);
        return f;
    }
    // Walks the building's walker until it leaves the board; the tiles it
    // stepped on, in order, without repeats in a row.
    std::vector<std::pair<int, int>> follow(ePatrolBuildingBase& b, int limit = 4000) {
        std::vector<std::pair<int, int>> steps;
        // Empty when the building has no walker out. The reference in keep is held through the
        // whole loop, because the loop condition still reads w->tile() after the step that ends
        // the trip.
        eCharacter* const w = b.walker();
        if(!w) return steps;
        const auto keep = w->ref<eCharacter>();
        for(int i = 0; i < limit && w->tile(); i++) {
            const auto p = pos(w->tile());
            // One walk() may leave the walker on the same tile, so only a change of tile is
            // recorded. A tile visited again later, as on the way back, is recorded again.
            if(steps.empty() || steps.back() != p) steps.push_back(p);
            walk(*w, 1);
        }
        return steps;
    }
};

TEST_F(ePatrolWalkTest, OnADeadEndTheWalkerTurnsAndComesHome) {
    roadLine(12, 10, 20, 10);
    const auto f = fountain();
    f->timeChanged(100);
    ASSERT_NE(f->walker(), nullptr);
    const auto steps = follow(*f);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), std::make_pair(12, 10));
    // Out to the end, back again: the x coordinate rises, then falls.
    size_t turn = 0;
    while(turn + 1 < steps.size() && steps[turn + 1].first > steps[turn].first) turn++;
    // With (12, 10) at index 0 and x rising by one per tile, the turn falls at index 8, the last
    // road tile.
    EXPECT_EQ(steps[turn], std::make_pair(20, 10));
    for(size_t i = turn + 1; i < steps.size(); i++) {
        // The final tile is compared with itself, so any y passes there; the tiles before it must
        // lie on row 10.
        EXPECT_EQ(steps[i].second, i + 1 == steps.size() ? steps[i].second : 10);
    }
    // Gone: the building may send the next one.
    board->clearPendingDeletes();
    // follow() has released its own reference by now, and the pending deletes are cleared before
    // the building is asked.
    EXPECT_EQ(f->walker(), nullptr);
}

TEST_F(ePatrolWalkTest, TheNextWalkerTakesAnotherExitAtAJunction) {
    roadLine(12, 10, 15, 10);
    roadLine(16, 10, 20, 10);
    roadLine(15, 5, 15, 9);
    roadLine(15, 11, 15, 15);
    const auto f = fountain();
    // The first step off the junction of each walker.
    const auto exitOf = [&]() {
        // Set again for every call, since each one needs a walker out after a single
        // timeChanged(100).
        f->setSpawnTime(1000000.);
        f->timeChanged(100);
        eCharacter* const w = f->walker();
        EXPECT_NE(w, nullptr);
        std::pair<int, int> exit{-1, -1};
        for(int i = 0; i < 1000 && w && w->tile(); i++) {
            // Read before the step, so that the first tile after (15, 10) is the exit. If the
            // walker never gets that far, exit stays (-1, -1) and the set comparison fails.
            const bool atJunction = pos(w->tile()) == std::make_pair(15, 10);
            walk(*w, 1);
            if(atJunction && pos(w->tile()) != std::make_pair(15, 10)) {
                exit = pos(w->tile());
                break;
            }
        }
        // The walker is taken off in mid-trip and the deletes are flushed, which makes room for
        // the next call's walker.
        if(w) w->changeTile(nullptr);
        board->clearPendingDeletes();
        return exit;
    };
    std::set<std::pair<int, int>> exits;
    for(int i = 0; i < 3; i++) exits.insert(exitOf());
    // Three walkers must give three different exits, in whatever order; a repeated one would leave
    // the set short. The fourth way, (14, 10), is where they came from.
    EXPECT_EQ(exits, (std::set<std::pair<int, int>>{{16, 10}, {15, 9}, {15, 11}}));
}

TEST_F(ePatrolWalkTest, ServiceRunsOutAndReachesDiagonalNeighbours) {
    roadLine(12, 10, 30, 10);
    std::vector<std::shared_ptr<eTakingBuilding>> houses;
    for(int a = 13; a <= 30; a++) {
        houses.push_back(put(makeSelfRef<eTakingBuilding>(board.get(), 1000), a, 11));
    }
    // Only diagonally beside the end of a dead end road.
    roadLine(12, 20, 14, 20);
    const auto corner = put(makeSelfRef<eTakingBuilding>(board.get(), 5), 15, 21);
    const auto f = fountain();
    f->timeChanged(100);
    eCharacter* const w = f->walker();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->provideKind(), 7);
    walk(*w, 400);
    int taken = 0;
    for(const auto& h : houses) {
        for(const auto& [kind, amount] : h->fOffers) {
            EXPECT_EQ(kind, 7);
            // An offer counts for at most 1000, the figure each house was built with. A total of
            // 10000 takes at least ten offers, while eighteen houses stand at x 13 to 30, so the
            // last one is expected to get nothing.
            taken += std::min(1000, amount);
        }
    }
    EXPECT_EQ(taken, 10000);
    EXPECT_EQ(w->provideCount(), 0);
    EXPECT_TRUE(houses.back()->fOffers.empty());

    // A walker along the short road reaches the corner house.
    const auto w2 = makeSelfRef<eTestWalker>(board.get(), 39);
    // Set before the move: no walk() follows, so the offer to the corner house has to come from
    // changeTile() itself.
    w2->setProvide(7, 100);
    w2->changeTile(at(14, 20));
    EXPECT_FALSE(corner->fOffers.empty());
}

TEST_F(ePatrolWalkTest, PatrolsAvoidRoadblocksButTheWayHomeCrossesThem) {
    roadLine(12, 10, 20, 10);
    // Index 4 is x = 12 + 4, which holds only while this roadLine() is the first to add roads.
    roads[4]->setRoadblock(true); // (16, 10)
    const auto f = fountain();
    f->timeChanged(100);
    const auto steps = follow(*f);
    for(const auto& s : steps) EXPECT_NE(s, std::make_pair(16, 10));

    // A walker beyond the roadblock walks home across it.
    const auto w = makeSelfRef<eTestWalker>(board.get(), 39);
    w->setBoardCityId(0);
    w->changeTile(at(19, 10));
    const auto a = makeSelfRef<ePatrolAction>(w.get(), f.get(), std::vector<eOrientation>{},
                                              f->exitMemory());
    // Set before the action is handed over, so the walker starts on its way home instead of
    // patrolling.
    a->setGoBackFlag(true);
    w->setAction(a);
    bool crossed = false;
    for(int i = 0; i < 2000 && w->tile(); i++) {
        // Sampled before each step and never reset, so one visit to the tile is enough.
        crossed = crossed || pos(w->tile()) == std::make_pair(16, 10);
        walk(*w, 1);
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
}

TEST_F(ePatrolWalkTest, GuidedWalkersFollowTheirRouteAndComeStraightHome) {
    roadLine(12, 10, 12, 25);
    const auto f = fountain();
    // The guide's x carries the offset kPatrolOx, yet the tile the walker must reach is plain (12,
    // 20).
    f->setPatrolGuides({{12 + kPatrolOx, 20}});
    f->timeChanged(100);
    // The path is worked out by the board's workers; without this wait the single step below might
    // find no eMovePathAction yet.
    board->waitForWorkers();
    eCharacter* const w = f->walker();
    ASSERT_NE(w, nullptr);
    walk(*w, 1);
    // Held here so that the state can still be read after follow() has walked the trip to its end.
    const auto a = std::dynamic_pointer_cast<ePatrolAction>(w->action());
    ASSERT_NE(a, nullptr);
    const auto path = std::dynamic_pointer_cast<eMovePathAction>(a->currentAction());
    ASSERT_NE(path, nullptr);
    const auto steps = follow(*f);
    EXPECT_NE(std::find(steps.begin(), steps.end(), std::make_pair(12, 20)), steps.end());
    // The road runs on to (12, 25), so staying off the next tile shows that the walker turned at
    // its guide and not at a dead end.
    EXPECT_EQ(std::find(steps.begin(), steps.end(), std::make_pair(12, 21)), steps.end());
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
}

TEST_F(ePatrolWalkTest, ALostWalkerIsPutHomeAndItsRecordRoundTrips) {
    const auto f = fountain();
    const auto w = makeSelfRef<eTestWalker>(board.get(), 39);
    w->changeTile(at(25, 25));
    const std::vector<eOrientation> route{eOrientation::topRight, eOrientation::bottomLeft};
    const auto a = makeSelfRef<ePatrolAction>(w.get(), f.get(), route, f->exitMemory());
    EXPECT_EQ(a->type(), eActionTypeId::patrolAction);
    w->setAction(a);
    a->setWayBackLost(true);
    // Called directly, with no steps walked and no roads laid: this one decision must clear the
    // flag, move the walker to the centre tile and finish the action.
    a->decide();
    EXPECT_FALSE(a->wayBackLost());
    EXPECT_EQ(w->tile(), f->centreTile());
    EXPECT_EQ(a->state(), eCharacterActionState::finished);

    // The id is the building's index in board->buildings(). It is set before the round trip so
    // that the record can lead back to this fountain.
    f->setIoId(static_cast<int>(std::find(board->buildings().begin(), board->buildings().end(),
                                          f.get()) - board->buildings().begin()));
    (*f->exitMemory())[at(3, 3)] = {1, 2, 3, 4, 5, 6, 7, 8};
    a->setGoBackFlag(true);
    const auto back = std::dynamic_pointer_cast<ePatrolAction>(roundTrip(*a, w.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->route(), route);
    EXPECT_EQ(back->building(), f.get());
    EXPECT_TRUE(back->goBackFlag());
    // It shares its building's memory again.
    EXPECT_EQ(back->exitMemory(), f->exitMemory());
}

}
