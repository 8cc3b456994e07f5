/*
 * Exercises the behaviour that gods and monsters share: the stack of saved sub-actions, walking
 * and patrolling, heading for heated buildings, appearing, vanishing and teleporting. Most tests
 * start a movement on a small test action, inspect the sub-action it set, then either step the
 * action or call the sub-action's callback by hand. When a sub-action ends without a callback,
 * control returns to decide(), which the test action merely counts. Path searches and heat maps
 * are computed by the board's workers, so a test must call waitForWorkers() before it can rely on
 * their results. Random choices are made repeatable by seeding.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eplayercitytarget.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/eroad.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/gods/egodheatgetter.h"
#include "characters/gods/egodtype.h"
#include "support/audiorecorder.h"
#include "support/charactertestutil.h"
#include "support/randomtestutil.h"

namespace {
using eState = eCharacterActionState;

// Test coordinates (x, y) stand for board coordinates (x + kGmaX, y).
constexpr int kGmaX = 10;

// A god or monster behaviour whose decision the test counts.
class eGmaTestAction : public eGodMonsterAction {
public:
    explicit eGmaTestAction(eCharacter* character)
        : eGodMonsterAction(character, eActionTypeId::monsterAction) {}
    // Starts nothing new, so the state left by the previous sub-action stays readable, and a
    // raised count shows that control came back to the action.
    bool decide() override {
        fDecisions++;
        return false;
    }
    int fDecisions = 0;
};

// A find-fail function that counts the tiles it is handed (never saved).
class eGmaCountingFindFail : public eFindFailFunc {
public:
    explicit eGmaCountingFindFail(eGameBoard* board) : eFindFailFunc(board, 2) {}
    // Keeps repeated tiles as separate entries, because a single failed walk can report its target
    // more than once.
    void handle(eTile* target) override { fTargets.push_back(target); }
    std::vector<eTile*> fTargets;
};

class GodMonsterActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        fBoard = makePoolBoard(20, 40);
        fCity = addWholeBoardCity(*fBoard, 0);
    }
    // Lets work still running finish while the board exists; the fixture releases the board only
    // after this.
    void TearDown() override { fBoard->waitForWorkers(); }

    eTile* tile(int x, int y) const {
        eTile* const t = tileAtXY(fBoard.get(), x + kGmaX, y);
        EXPECT_TRUE(t) << x << ", " << y;
        return t;
    }

    // Returns void so that the fatal ASSERT can be used, which stops before a null tile is
    // dereferenced.
    void road(int x, int y) {
        eTile* const t = tile(x, y);
        ASSERT_NE(t, nullptr);
        auto r = makeSelfRef<eRoad>(fBoard.get(), 0);
        r->setCentreTile(t);
        r->setTileRect({t->x(), t->y(), 1, 1});
        r->addUnderTile(t);
        t->setBuilding(r);
    }
    // n road tiles in a row from (x, y) along x.
    void roadRow(int x, int y, int n) {
        // roadRow(2, 2, 5) covers (2, 2) to (6, 2), so a god at (4, 2) stands in the middle of the
        // row.
        for(int i = 0; i < n; i++) road(x + i, y);
    }

    std::shared_ptr<eCharacter> godAt(eGodType god, int x, int y) {
        auto c = createGod(god, fBoard.get());
        c->setCityId(0);
        // The board city decides whether city-based moves work at all: the random teleport below
        // leaves a god in place when this id names no city on the board.
        c->setBoardCityId(0);
        c->changeTile(tile(x, y));
        return c;
    }
    std::shared_ptr<eTestWalker> walkerAt(int type, int x, int y) {
        auto c = makeWalker(*fBoard, type);
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(tile(x, y));
        return c;
    }

    std::shared_ptr<eCountingCallback> callback() {
        return std::make_shared<eCountingCallback>(*fBoard);
    }

    // Advances the action, delivering searches and heat maps, until the
    // test holds or the steps run out.
    void runUntil(eCharacterAction& a, const std::function<bool()>& done, int ms = 50,
                  int steps = 600) {
        // Each step first advances the action, then delivers what the workers computed, so a
        // search begun in one step is answered before the next. The defaults allow 600 x 50 =
        // 30,000 ms. Running out of steps is not reported here, so callers check the outcome
        // themselves.
        for(int i = 0; i < steps && !done(); i++) {
            a.increment(ms);
            fBoard->waitForWorkers();
        }
    }

    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
};

// The sounds a test records: the god sets 8, 9 and 10 of every god.
struct eGmaSounds {
    eGmaSounds() {
        // Gods are numbered 0 to 13. A sound is recorded by its set, so the file named here does
        // not have to exist.
        for(int g = 0; g < 14; g++) {
            for(int set : {8, 9, 10}) sounds.god(g).set(set)->addFile("/nonexistent/god.wav");
        }
    }
    // How many sounds of the set of the god were played.
    int played(int god, int set) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum counts the recorded sounds that came from
        // exactly this set.
        for(const auto& s : recorder.fSounds) n += s.set == sounds.god(god).set(set);
        return n;
    }
    eAudioRecorder recorder;
    // Mutable so that the const played() can look sets up through god().
    mutable eSounds sounds;
};
}

// ---- the saved stack ----

TEST_F(GodMonsterActionTest, StackSavesAndResumesWithoutCallingDroppedCallbacks) {
    const auto god = godAt(eGodType::ares, 2, 2);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());

    // Empty stack, no sub-action: nothing changes.
    god->setActionType(eCharacterActionType::stand);
    a->resumeSaved();
    a->saveCurrent();
    EXPECT_TRUE(a->savedActions().empty());
    EXPECT_FALSE(a->currentAction());
    EXPECT_EQ(god->actionType(), eCharacterActionType::stand);

    const auto walk = makeSelfRef<eWaitAction>(god.get());
    const auto walkCalls = callback();
    // One callback takes all three roles, so a call through any of them shows in a single count.
    walk->setFinishAction(walkCalls);
    walk->setFailAction(walkCalls);
    walk->setDeleteAction(walkCalls);
    a->setCurrentAction(walk);
    god->setActionType(eCharacterActionType::walk);
    god->setOrientation(5);
    a->saveCurrent();
    ASSERT_EQ(a->savedActions().size(), 1u);
    EXPECT_EQ(a->savedActions()[0].actionType, eCharacterActionType::walk);
    EXPECT_EQ(a->savedActions()[0].action, walk);
    EXPECT_EQ(a->savedActions()[0].orientation, 5);

    // A cast replaces the walk; then a second movement replaces the cast.
    // Neither replacement calls a callback of what it drops.
    const auto cast = makeSelfRef<eWaitAction>(god.get());
    const auto castCalls = callback();
    cast->setFinishAction(castCalls);
    cast->setFailAction(castCalls);
    cast->setDeleteAction(castCalls);
    // Dropping an action by replacement has to stay silent. If the dropped cast reported its end,
    // its callback could start something that competes with the new movement.
    a->replaceCurrentAction(cast);
    a->moveAround(nullptr, 1000, std::make_shared<eWalkableObject>(0));
    // Orientation here, and the pose below, are altered by hand, so the 5 and the walk found after
    // resuming can only come from the saved entry.
    god->setOrientation(1);
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);
    ASSERT_TRUE(a->currentAction());
    EXPECT_EQ(a->currentAction()->type(), eActionTypeId::moveAroundAction);

    god->setActionType(eCharacterActionType::fight2);
    a->resumeSaved();
    EXPECT_EQ(a->currentAction(), walk);
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(god->orientation(), 5);
    EXPECT_TRUE(a->savedActions().empty());
    EXPECT_EQ(walkCalls->fCalls, 0);
    EXPECT_EQ(castCalls->fCalls, 0);

    // Another resume on the now empty stack keeps the walk.
    a->resumeSaved();
    EXPECT_EQ(a->currentAction(), walk);
}

TEST_F(GodMonsterActionTest, RangeAndBuildingFinishCallbacksResumeTheSavedWalk) {
    const auto monster = walkerAt(96, 2, 2);
    const auto a = makeSelfRef<eGmaTestAction>(monster.get());
    const auto walk = makeSelfRef<eWaitAction>(monster.get());
    // Both callbacks are called from the same state: a walk saved on the stack, a fight running in
    // its place. The walk must come back as the very same object, which is why one wait serves
    // both passes.
    for(int kind = 0; kind < 2; kind++) {
        a->setCurrentAction(walk);
        monster->setActionType(eCharacterActionType::walk);
        a->saveCurrent();
        a->replaceCurrentAction(makeSelfRef<eWaitAction>(monster.get()));
        monster->setActionType(eCharacterActionType::fight);
        if(kind == 0) {
            eMA_lookForRangeActionFinishAttack(*fBoard, a.get()).call();
        } else {
            // The last argument is null here, and the saved walk must be resumed all the same.
            eMA_destroyBuildingFinish(*fBoard, a.get(), nullptr).call();
        }
        EXPECT_EQ(a->currentAction(), walk) << kind;
        EXPECT_EQ(monster->actionType(), eCharacterActionType::walk) << kind;
    }
}

TEST_F(GodMonsterActionTest, StackEntriesRoundTripInPushOrder) {
    const auto god = godAt(eGodType::hera, 2, 2);
    // A production action instead of the test's own class, which loading could not recreate.
    const auto a = makeGodMonsterActionInd(god.get());
    const auto first = makeSelfRef<eWaitAction>(god.get());
    first->setTime(111);
    a->savedActions().push_back({eCharacterActionType::walk, first, 2});
    // An entry may hold a pose and an orientation without an action. It has to load as an entry
    // with a null action, not vanish, or the entries after it would shift.
    a->savedActions().push_back({eCharacterActionType::bless, nullptr, 6});
    const auto third = makeSelfRef<eMoveAroundAction>(god.get(), 4, 5,
                                                      std::make_shared<eWalkableObject>(0));
    a->savedActions().push_back({eCharacterActionType::fight2, third, 1});
    // Done after the last object is created and before anything is written, the same order as in
    // the other round trip below.
    fBoard->assignIoIds();

    const auto back = std::dynamic_pointer_cast<eGodMonsterActionInd>(roundTrip(*a, god.get()));
    ASSERT_TRUE(back);
    const auto& s = back->savedActions();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].actionType, eCharacterActionType::walk);
    EXPECT_EQ(s[0].orientation, 2);
    const auto w = std::dynamic_pointer_cast<eWaitAction>(s[0].action);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->time(), 111);
    EXPECT_EQ(s[1].actionType, eCharacterActionType::bless);
    EXPECT_FALSE(s[1].action);
    EXPECT_EQ(s[1].orientation, 6);
    EXPECT_EQ(s[2].actionType, eCharacterActionType::fight2);
    const auto m = std::dynamic_pointer_cast<eMoveAroundAction>(s[2].action);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->centreX(), 4);
    EXPECT_EQ(m->centreY(), 5);
}

// ---- movements ----

TEST_F(GodMonsterActionTest, MoveAroundAndPatrolReplaceTheWalk) {
    const auto god = godAt(eGodType::athena, 3, 3);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());
    const auto cb = callback();
    const auto walkable = std::make_shared<eWalkableObject>(6);
    god->setActionType(eCharacterActionType::stand);
    a->moveAround(cb, 4321, walkable);
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);
    const auto m = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
    ASSERT_TRUE(m);
    // The wander is centred on the god's tile at the time of the call, in board coordinates: test
    // (3, 3) is board (13, 3).
    EXPECT_EQ(m->centreX(), tile(3, 3)->x());
    EXPECT_EQ(m->centreY(), tile(3, 3)->y());
    EXPECT_EQ(m->radius(), 10);
    EXPECT_EQ(m->time(), 4321);
    EXPECT_EQ(m->finishAction(), cb);
    EXPECT_EQ(m->failAction(), cb);

    god->setActionType(eCharacterActionType::stand);
    // The one number goes to two places: it is the patrol's step limit and is also kept in the
    // fail callback's ms(), so that a patrol begun after a failure can use the same limit.
    a->patrol(cb, 37);
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);
    const auto p = std::dynamic_pointer_cast<ePatrolMoveAction>(a->currentAction());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->maxSteps(), 37);
    EXPECT_EQ(p->finishAction(), cb);
    const auto fail = std::dynamic_pointer_cast<eGMA_patrolFail>(p->failAction());
    ASSERT_TRUE(fail);
    EXPECT_EQ(fail->owner(), a.get());
    EXPECT_EQ(fail->callback(), cb);
    EXPECT_EQ(fail->ms(), 37);

    // A failed patrol off the roads returns to the roads: here there are
    // none, so it wanders 25 seconds.
    fail->call();
    const auto wander = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
    ASSERT_TRUE(wander);
    EXPECT_EQ(wander->time(), 25000);
    EXPECT_EQ(wander->finishAction(), cb);
    // A failed return wanders 15 seconds with the callback.
    eGMA_patrolFailFail(*fBoard, a.get(), cb).call();
    const auto wander2 = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
    ASSERT_TRUE(wander2);
    EXPECT_EQ(wander2->time(), 15000);
    EXPECT_EQ(wander2->walkable()->kind(), 0);
    // Both the first wander and the patrol carried this callback and were replaced before they
    // ended; being replaced must not call it.
    EXPECT_EQ(cb->fCalls, 0);
}

TEST_F(GodMonsterActionTest, ReturnAndPatrolByTheSizeOfTheRoadNetwork) {
    const auto cb = callback();
    // Five road tiles under the god: it patrols at once.
    roadRow(2, 2, 5);
    const auto onFive = godAt(eGodType::hermes, 4, 2);
    const auto a5 = makeSelfRef<eGmaTestAction>(onFive.get());
    a5->returnAndPatrol(cb, 30);
    const auto p = std::dynamic_pointer_cast<ePatrolMoveAction>(a5->currentAction());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->maxSteps(), 30);

    // Four road tiles: it first walks to the nearest road of a network of
    // five or more, keeping its pose, and patrols from there.
    roadRow(2, 6, 4);
    const auto onFour = godAt(eGodType::hera, 3, 6);
    const auto a4 = makeSelfRef<eGmaTestAction>(onFour.get());
    // A pose that walking would overwrite, so finding it unchanged shows that returning to the
    // roads leaves the pose alone.
    onFour->setActionType(eCharacterActionType::stand);
    a4->returnAndPatrol(cb, 30);
    EXPECT_EQ(onFour->actionType(), eCharacterActionType::stand);
    const auto walk = std::dynamic_pointer_cast<eMoveToAction>(a4->currentAction());
    ASSERT_TRUE(walk);
    EXPECT_TRUE(std::dynamic_pointer_cast<eGMA_patrolFailFail>(walk->failAction()));
    const auto arrive = std::dynamic_pointer_cast<eGMA_patrolFailFinish>(walk->finishAction());
    ASSERT_TRUE(arrive);
    // The arrival callback carries the limit and the callback across the walk, and the patrol that
    // starts on arrival is checked for the same 30 steps.
    EXPECT_EQ(arrive->ms(), 30);
    EXPECT_EQ(arrive->callback(), cb);
    eTile* const expected = findRoadTileNear(tile(3, 6)->x(), tile(3, 6)->y(), fBoard.get(), 5);
    ASSERT_TRUE(expected);
    // Exactly 5 means the search passed over the row of four the god stands on and picked the
    // first row.
    EXPECT_EQ(roadNetworkSize(expected, 10), 5);
    runUntil(*a4, [&] {
        // The null check comes first because the action may have no sub-action between the end of
        // one and the start of the next.
        return a4->currentAction() && a4->currentAction()->type() == eActionTypeId::patrolMoveAction;
    });
    ASSERT_TRUE(a4->currentAction());
    EXPECT_EQ(a4->currentAction()->type(), eActionTypeId::patrolMoveAction);
    EXPECT_EQ(static_cast<ePatrolMoveAction&>(*a4->currentAction()).maxSteps(), 30);
    // It set off from the tile the search found.
    EXPECT_EQ(roadNetworkSize(onFour->tile(), 10), 5);

    // No road network of five anywhere near: 25 seconds of wandering.
    const auto board2 = makePoolBoard(8, 16);
    addWholeBoardCity(*board2, 0);
    auto lone = createGod(eGodType::demeter, board2.get());
    lone->changeTile(tileAtXY(board2.get(), 6, 2));
    const auto a0 = makeSelfRef<eGmaTestAction>(lone.get());
    a0->returnAndPatrol(cb, 30);
    const auto m = std::dynamic_pointer_cast<eMoveAroundAction>(a0->currentAction());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->time(), 25000);
    EXPECT_EQ(lone->actionType(), eCharacterActionType::walk);
    // TearDown waits for the fixture's board only, so this board's workers are waited for here,
    // before it goes out of scope.
    board2->waitForWorkers();
}

TEST_F(GodMonsterActionTest, GoToTargetWalksAndDecidesAgainOrLetsTheFindFailDecide) {
    const auto god = godAt(eGodType::apollo, 1, 1);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());
    const auto kind0 = std::make_shared<eWalkableObject>(0);

    // No tile: the sub-action is cleared.
    a->setCurrentAction(makeSelfRef<eWaitAction>(god.get()));
    a->goToTarget(nullptr, nullptr, nullptr, {}, kind0);
    EXPECT_FALSE(a->currentAction());

    const auto findFail = std::make_shared<eGmaCountingFindFail>(fBoard.get());
    god->setActionType(eCharacterActionType::stand);
    a->goToTarget(tile(6, 4), findFail, nullptr, {}, kind0);
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);
    const auto walk = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(walk);
    // Arrival needs no callback: the walk simply ends, and the action, left without a sub-action,
    // decides again, as the count below shows.
    EXPECT_FALSE(walk->finishAction());
    const auto fail = std::dynamic_pointer_cast<eGMA_goToTargetFail>(walk->failAction());
    ASSERT_TRUE(fail);
    EXPECT_EQ(fail->tile(), tile(6, 4));
    EXPECT_EQ(fail->findFail(), findFail);
    runUntil(*a, [&] { return a->fDecisions > 0; });
    EXPECT_EQ(god->tile(), tile(6, 4));
    EXPECT_TRUE(findFail->fTargets.empty());

    // Unreachable: the not-found hook and the fail callback both hand the
    // target to the find-fail function.
    const auto fenced = tilesOnly(kGmaX, {{6, 4}, {7, 4}});
    // The first walk already raised the count, so the wait is for a further decision and not for
    // any decision.
    const int decisions = a->fDecisions;
    a->goToTarget(tile(1, 1), findFail, nullptr, {}, fenced);
    runUntil(*a, [&] { return a->fDecisions > decisions; });
    // The duplicate is expected, one entry from each of the two routes, so a find-fail function
    // must cope with being called twice for one failed walk.
    EXPECT_EQ(findFail->fTargets, (std::vector<eTile*>{tile(1, 1), tile(1, 1)}));
    EXPECT_EQ(god->tile(), tile(6, 4));
}

TEST_F(GodMonsterActionTest, HotSpotIsDrawnInProportionToItsHeat) {
    std::vector<eHeatMap::eHotSpot> spots(3);
    spots[0].heat = 1.0;
    spots[1].heat = 2.0;
    spots[2].heat = 0.5;
    // a = 350; v = (draw mod 350) x 0.01 picks by cumulative heat 1, 3, 3.5.
    const struct {
        int low, high, index;
    } cases[] = {{0, 99, 0}, {100, 100, 1}, {150, 299, 1}, {300, 349, 2}};
    // The edges are checked as well: a remainder of 99 gives v = 0.99 and the first spot, 100
    // gives 1.00 and already the second, 300 gives 3.00 and the third. A sum that is reached
    // exactly thus belongs to the next spot.
    for(const auto& k : cases) {
        // Looks for a seed whose first draw falls in the wanted range, so the draw made inside
        // chooseHotSpot is known beforehand.
        const uint32_t seed = seedWhere([&](int d) { return d % 350 >= k.low && d % 350 <= k.high; });
        seedRandom(seed);
        EXPECT_EQ(chooseHotSpot(spots), k.index) << k.low;
    }
    // No spot, or all heat 0: none, and no draw is made.
    seedRandom(5);
    // Remembers the first number that follows this seed. After reseeding, the same number must
    // still come next at the end, which holds only if none of the calls in between drew one.
    const int next = randomInt();
    seedRandom(5);
    EXPECT_EQ(chooseHotSpot({}), -1);
    std::vector<eHeatMap::eHotSpot> cold(2);
    EXPECT_EQ(chooseHotSpot(cold), -1);
    // Heats summing to less than 0.01 count as none.
    cold[0].heat = 0.004;
    EXPECT_EQ(chooseHotSpot(cold), -1);
    EXPECT_EQ(randomInt(), next);
}

TEST_F(GodMonsterActionTest, HeatTargetWaitsForTheMapThenWalksToTheHottestPart) {
    // One window of 10 x 10 cells: the hot spot is the house's own cell.
    const auto board = makePoolBoard(10, 10);
    addWholeBoardCity(*board, 0);
    eTile* const houseTile = board->tileAtCell(5, 5);
    placeNew<eBuilding>(*board, houseTile->x(), houseTile->y(), 1, 1, board.get(),
                        eBuildingType::commonHouse, 1, 1, 0);
    // A road beside it is where the god heads.
    eTile* const roadTile = tileAtXY(board.get(), houseTile->x() + 1, houseTile->y());
    placeNew<eRoad>(*board, roadTile->x(), roadTile->y(), 1, 1, board.get(), 0);
    auto god = createGod(eGodType::aphrodite, board.get());
    god->setBoardCityId(0);
    god->changeTile(board->tileAtCell(1, 1));
    const auto a = makeSelfRef<eGmaTestAction>(god.get());

    a->goToHeatTarget(godHeatGetter(eGodType::aphrodite), nullptr, nullptr, {},
                      std::make_shared<eWalkableObject>(0));
    const auto w = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(w);
    // The wait is a placeholder that keeps the action from deciding while the workers compute the
    // map. It has no finish callback, because the map's arrival is what ends it.
    EXPECT_EQ(w->time(), INT_MAX);
    EXPECT_FALSE(w->finishAction());
    board->waitForWorkers();
    ASSERT_TRUE(a->currentAction());
    // The action has not been stepped since the request, so it is the delivery of the map that
    // swapped the wait for a walk.
    EXPECT_EQ(a->currentAction()->type(), eActionTypeId::moveToAction);
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);
    // runUntil waits on the fixture's board, so this board needs its own loop, bounded at 400 x 50
    // = 20,000 ms.
    for(int i = 0; i < 400 && a->fDecisions == 0; i++) {
        a->increment(50);
        board->waitForWorkers();
    }
    // The house produces the heat, yet the walk ends on the road tile next to it and not on the
    // house.
    EXPECT_EQ(god->tile(), roadTile);
}

TEST_F(GodMonsterActionTest, HeatTargetWithoutHeatOrActionDoesNothingMore) {
    // Only roads: all heat 0, so the sub-action is cleared and the action
    // decides again.
    roadRow(1, 1, 5);
    const auto god = godAt(eGodType::hades, 2, 2);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());
    a->goToHeatTarget(godHeatGetter(eGodType::hades), nullptr, nullptr, {},
                      std::make_shared<eWalkableObject>(0));
    // The wait is there even though no heat will be found; that only becomes known when the map
    // arrives.
    ASSERT_TRUE(a->currentAction());
    fBoard->waitForWorkers();
    EXPECT_FALSE(a->currentAction());
    a->increment(10);
    EXPECT_EQ(a->fDecisions, 1);

    // The action is gone before the map arrives: the map is ignored.
    placeNew<eBuilding>(*fBoard, tile(5, 5)->x(), 5, 1, 1, fBoard.get(),
                        eBuildingType::granary, 1, 1, 0);
    auto gone = makeSelfRef<eGmaTestAction>(god.get());
    gone->goToHeatTarget(godHeatGetter(eGodType::hades), nullptr, nullptr, {},
                         std::make_shared<eWalkableObject>(0));
    // Set after the request, so a late map that still started a walk would be seen in the pose.
    god->setActionType(eCharacterActionType::stand);
    // The request is still outstanding when its owner is released, so the delivery has to find out
    // that the action no longer exists before using it.
    gone.reset();
    fBoard->waitForWorkers();
    EXPECT_EQ(god->actionType(), eCharacterActionType::stand);
    EXPECT_EQ(god->tile(), tile(2, 2));
}

TEST_F(GodMonsterActionTest, LoadedHeatWaitDecidesAgain) {
    const auto god = godAt(eGodType::tesk, 2, 2);
    const auto a = makeGodMonsterActionInd(god.get());
    // A paused pool cannot deliver the map, which keeps the action in its waiting state long
    // enough to be saved.
    fBoard->threadPool().setPaused(true);
    a->goToHeatTarget(godHeatGetter(eGodType::tesk), nullptr, nullptr, {},
                      std::make_shared<eWalkableObject>(0));
    // Some time is let pass so that the placeholder must be recognised after it has run for a
    // while, not just when newly made.
    a->increment(300);
    ASSERT_TRUE(eGodMonsterAction::isHeatMapWait(a->currentAction().get()));
    // The same wait put aside on the stack, and an ordinary long wait.
    a->saveCurrent();
    const auto plain = makeSelfRef<eWaitAction>(god.get());
    // The contrast case: a long wait that is not a heat wait must survive loading, so length alone
    // may not be what marks one.
    plain->setTime(500000);
    a->savedActions().push_back({eCharacterActionType::stand, plain, 0});
    fBoard->assignIoIds();

    const auto back = std::dynamic_pointer_cast<eGodMonsterActionInd>(roundTrip(*a, god.get()));
    ASSERT_TRUE(back);
    // The pending map is not part of the save. If the placeholder were loaded as an ordinary wait
    // of INT_MAX ms, nothing would end it for nearly 25 days, so it is dropped and the action is
    // free to decide.
    EXPECT_FALSE(back->currentAction());
    ASSERT_EQ(back->savedActions().size(), 2u);
    // The entry itself stays, with its pose, and only its action is removed; the order of the
    // stack is unchanged.
    EXPECT_FALSE(back->savedActions()[0].action);
    EXPECT_EQ(back->savedActions()[0].actionType, god->actionType());
    ASSERT_TRUE(back->savedActions()[1].action);
    // The next step decides again (this container finishes).
    back->increment(10);
    EXPECT_EQ(back->state(), eState::finished);
    // Resumed so that the wait for workers in TearDown can complete.
    fBoard->threadPool().setPaused(false);
}

TEST_F(GodMonsterActionTest, GodHeatGettersFavourEachGodsBuildings) {
    using G = eGodType;
    // The same building can matter differently to each god: type 21 gives heat 2 at range 5 for
    // aphrodite but range 3 for dionysus, and type 35 gives 10 for hades but 2 for koralith. The
    // hera rows probe both sides of the types without heat, such as 69 and 71 with 0 around 70
    // with 2.
    const struct {
        G god;
        int type;
        int heat, range;
    } cases[] = {
        {G::aphrodite, 2, 10, 5},  {G::aphrodite, 3, 10, 5},  {G::aphrodite, 4, 2, 5},
        {G::aphrodite, 21, 2, 5},  {G::apollo, 4, 10, 5},     {G::hermes, 9, 10, 5},
        {G::apollo, 10, 2, 5},     {G::apollo, 22, 0, 0},     {G::ares, 49, 10, 5},
        {G::athena, 52, 10, 5},    {G::atlas, 55, 10, 5},     {G::hephaestus, 64, 10, 5},
        {G::hephaestus, 53, 2, 5}, {G::hades, 35, 10, 5},     {G::tesk, 37, 10, 5},
        {G::tesk, 23, 0, 0},       {G::artemis, 24, 10, 5},   {G::demeter, 34, 10, 5},
        {G::dionysus, 21, 2, 3},   {G::hera, 23, 2, 3},       {G::koralith, 35, 2, 5},
        {G::koralith, 1, 0, 0},    {G::demeter, 18, 0, 0},    {G::hera, 57, 0, 0},
        {G::hera, 69, 0, 0},       {G::hera, 70, 2, 5},       {G::hera, 71, 0, 0},
        {G::hera, 114, 0, 0},      {G::hera, 115, 2, 5},      {G::hera, 123, 0, 0},
        {G::hera, 124, 0, 0},      {G::hera, 125, 2, 5},      {G::hera, 127, 0, 0},
        {G::hera, 190, 0, 0},      {G::hera, 191, 2, 5},
    };
    for(const auto& k : cases) {
        const auto getter = godHeatGetter(k.god);
        ASSERT_TRUE(getter);
        const eHeat h = getter(static_cast<eBuildingType>(k.type));
        EXPECT_EQ(h.heat, k.heat) << static_cast<int>(k.god) << " " << k.type;
        EXPECT_EQ(h.range, k.range) << static_cast<int>(k.god) << " " << k.type;
    }
    // One past the last god, 13, so an empty function comes back, which callers can test before
    // use.
    EXPECT_FALSE(godHeatGetter(static_cast<G>(14)));
}

TEST_F(GodMonsterActionTest, TeleportToARandomCityTile) {
    const auto god = godAt(eGodType::artemis, 2, 2);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());
    // The seed is set twice: once to learn which tile the city will draw, and again so that the
    // teleport draws the same one. This works only while the teleport's first draw is the one for
    // the city tile.
    seedRandom(77);
    eTile* const r = fCity->randomTile();
    eTile* const expected = findRoadTileNear(r->x(), r->y(), fBoard.get(), 1);
    seedRandom(77);
    a->teleportToRandomCityTile();
    EXPECT_EQ(god->tile(), expected);
    // The tile's own list must contain the god too, not just the god's pointer to the tile; a
    // newcomer is found at the back.
    EXPECT_EQ(god->tile()->characters().back(), god);

    // A character of no city on the board stays.
    god->setBoardCityId(9);
    god->changeTile(tile(2, 2));
    a->teleportToRandomCityTile();
    EXPECT_EQ(god->tile(), tile(2, 2));
}

// ---- appearing and vanishing ----

TEST_F(GodMonsterActionTest, GodsAppearForTheirTimeWithTheirSound) {
    eGmaSounds s;
    bool visible = true;
    fBoard->setTileVisible([&](eTile*) { return visible; });
    // Indexed by god number. The -1 stands in Hermes' place and is not read, since the loop skips
    // 11.
    const int times[14] = {640, 340, 320, 340, 320, 680, 360, 440, 640, 680, 620, -1, 660, 800};
    for(int g = 0; g < 14; g++) {
        if(g == 11) continue; // Hermes runs in
        const auto god = godAt(static_cast<eGodType>(g), 3, 3);
        const auto a = makeSelfRef<eGmaTestAction>(god.get());
        a->appear();
        EXPECT_EQ(god->actionType(), eCharacterActionType::appear) << g;
        const auto w = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
        ASSERT_TRUE(w) << g;
        EXPECT_EQ(w->time(), times[g]) << g;
        EXPECT_FALSE(w->finishAction());
        EXPECT_FALSE(w->failAction());
        EXPECT_EQ(s.played(g, 9), 1) << g;
        // The wait ends, and the action decides.
        a->increment(times[g]);
        a->increment(1);
        EXPECT_EQ(a->fDecisions, 1) << g;
        god->changeTile(nullptr);
    }
    // Out of view: silent.
    visible = false;
    const auto skyGod = godAt(eGodType::tesk, 3, 3);
    makeSelfRef<eGmaTestAction>(skyGod.get())->appear();
    // Still the single sound from this god's pass in the loop above, so the appearance out of view
    // added none.
    EXPECT_EQ(s.played(13, 9), 1);
    // Not a god: nothing at all.
    const auto boar = walkerAt(95, 3, 3);
    boar->setActionType(eCharacterActionType::walk);
    const auto ba = makeSelfRef<eGmaTestAction>(boar.get());
    ba->appear();
    EXPECT_FALSE(ba->currentAction());
    EXPECT_EQ(boar->actionType(), eCharacterActionType::walk);
}

TEST_F(GodMonsterActionTest, GodsVanishIn500MsEndedByTheCallback) {
    eGmaSounds s;
    fBoard->setTileVisible([](eTile*) { return true; });
    // The flag selects the pose and nothing else: time, callbacks and sound are the same in both
    // passes.
    for(const bool flag : {true, false}) {
        const auto god = godAt(eGodType::koralith, 3, 3);
        const auto a = makeSelfRef<eGmaTestAction>(god.get());
        const auto cb = callback();
        a->disappear(flag, cb);
        EXPECT_EQ(god->actionType(),
                  flag ? eCharacterActionType::die : eCharacterActionType::disappear);
        const auto w = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->time(), 500);
        EXPECT_EQ(w->finishAction(), cb);
        EXPECT_EQ(w->failAction(), cb);
        // One millisecond short of the end, which pins the length of 500 from both sides.
        a->increment(499);
        EXPECT_EQ(cb->fCalls, 0);
        a->increment(1);
        EXPECT_EQ(cb->fCalls, 1);
        // The god stays on the board.
        EXPECT_EQ(god->tile(), tile(3, 3));
    }
    // One sound for each of the two passes.
    EXPECT_EQ(s.played(12, 8), 2);
    // Not a god: nothing.
    const auto boar = walkerAt(95, 3, 3);
    const auto ba = makeSelfRef<eGmaTestAction>(boar.get());
    ba->disappear(true, callback());
    EXPECT_FALSE(ba->currentAction());
}

TEST_F(GodMonsterActionTest, HermesRunsInAndOffInsteadOfAppearing) {
    eGmaSounds s;
    fBoard->setTileVisible([](eTile*) { return true; });
    roadRow(1, 1, 5);
    // On a road: a patrol of 20 steps at double speed.
    const auto onRoad = godAt(eGodType::hermes, 2, 1);
    const auto a = makeSelfRef<eGmaTestAction>(onRoad.get());
    a->appear();
    // The doubled speed is a change to the character itself, so whatever ends the run has to put
    // it back to 1.0; both finish callbacks below are checked for that.
    EXPECT_DOUBLE_EQ(onRoad->speed(), 2.0);
    EXPECT_EQ(onRoad->actionType(), eCharacterActionType::appear);
    EXPECT_EQ(s.played(11, 9), 1);
    const auto p = std::dynamic_pointer_cast<ePatrolMoveAction>(a->currentAction());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->maxSteps(), 20);
    const auto in = std::dynamic_pointer_cast<eGA_hermesRunFinish>(p->finishAction());
    ASSERT_TRUE(in);
    EXPECT_TRUE(in->appear());
    EXPECT_EQ(in->owner(), a.get());
    // Called by hand, so the god has not moved yet. Running in ends where the patrol stopped, here
    // still (2, 1), whereas running off takes him from the board.
    in->call();
    EXPECT_DOUBLE_EQ(onRoad->speed(), 1.0);
    EXPECT_EQ(onRoad->tile(), tile(2, 1));

    // Off the roads: 1,000 ms of wandering; running off he is silent until
    // the run ends, then he leaves the board.
    const auto offRoad = godAt(eGodType::hermes, 5, 5);
    const auto b = makeSelfRef<eGmaTestAction>(offRoad.get());
    // Hermes' run uses its own finish callback, so the one passed to disappear is not called. The
    // flag has no effect on his pose either: he gets disappear and not die.
    const auto never = callback();
    b->disappear(true, never);
    EXPECT_EQ(offRoad->actionType(), eCharacterActionType::disappear);
    EXPECT_DOUBLE_EQ(offRoad->speed(), 2.0);
    EXPECT_EQ(s.played(11, 8), 0);
    const auto m = std::dynamic_pointer_cast<eMoveAroundAction>(b->currentAction());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->time(), 1000);
    const auto off = std::dynamic_pointer_cast<eGA_hermesRunFinish>(m->finishAction());
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->appear());
    off->call();
    EXPECT_EQ(s.played(11, 8), 1);
    EXPECT_FALSE(offRoad->tile());
    EXPECT_DOUBLE_EQ(offRoad->speed(), 1.0);
    EXPECT_EQ(never->fCalls, 0);
}

TEST_F(GodMonsterActionTest, TeleportVanishesThenAppearsOnTheTile) {
    const auto god = godAt(eGodType::dionysus, 2, 2);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());
    teleport(a.get(), tile(7, 6));
    EXPECT_EQ(god->actionType(), eCharacterActionType::disappear);
    // The god stays on its old tile for the full 500 ms of vanishing and is moved in the step that
    // completes them, where appearing starts at once.
    a->increment(499);
    EXPECT_EQ(god->tile(), tile(2, 2));
    a->increment(1);
    EXPECT_EQ(god->tile(), tile(7, 6));
    EXPECT_EQ(god->actionType(), eCharacterActionType::appear);
    EXPECT_EQ(std::static_pointer_cast<eWaitAction>(a->currentAction())->time(), 440);

    // A monster is not moved.
    const auto monster = walkerAt(97, 2, 2);
    const auto m = makeSelfRef<eGmaTestAction>(monster.get());
    const auto walk = makeSelfRef<eWaitAction>(monster.get());
    m->setCurrentAction(walk);
    teleport(m.get(), tile(7, 6));
    EXPECT_EQ(m->currentAction(), walk);
    // Longer than the 500 ms a god needs to vanish, so a move that was merely delayed would be
    // caught.
    m->increment(600);
    EXPECT_EQ(monster->tile(), tile(2, 2));
}

TEST_F(GodMonsterActionTest, FindFailFunctionsTeleportNearOrOntoTheTarget) {
    // The only road lies next to the target (5, 5). Kind 0 therefore puts the god on the road at
    // (6, 5), and kind 1 on the target tile itself.
    road(6, 5);
    const struct {
        int kind;
        int x, y;
    } cases[] = {{0, 6, 5}, {1, 5, 5}};
    for(const auto& k : cases) {
        const auto god = godAt(eGodType::atlas, 1, 1);
        const auto a = makeSelfRef<eGmaTestAction>(god.get());
        const auto f = createFindFailFunc(fBoard.get(), k.kind);
        // The function is created without an owner and needs one before handle(), since it is the
        // owner's character that gets teleported.
        f->setOwner(a.get());
        f->handle(tile(5, 5));
        // Exactly the vanishing time, after which the teleport has moved the god.
        a->increment(500);
        EXPECT_EQ(god->tile(), tile(k.x, k.y)) << k.kind;
        god->changeTile(nullptr);
    }
}

TEST_F(GodMonsterActionTest, SoldierStrikeAndFightEndMoveOrRemoveTheGods) {
    // Callback 14: the god is put on the tile and vanishes.
    const auto god = godAt(eGodType::ares, 1, 1);
    const auto a = makeSelfRef<eGmaTestAction>(god.get());
    // The move is immediate, with no vanishing first: the god is on (4, 4) as soon as the call
    // returns, and the 500 ms of vanishing begin there.
    eGA_lookForSoldierAttackFinish(*fBoard, a.get(), tile(4, 4)).call();
    EXPECT_EQ(god->tile(), tile(4, 4));
    EXPECT_EQ(god->actionType(), eCharacterActionType::disappear);
    ASSERT_TRUE(a->currentAction());
    EXPECT_EQ(std::static_pointer_cast<eWaitAction>(a->currentAction())->time(), 500);

    // Callback 20: the winner resumes its walk, the loser vanishes with
    // the flag and leaves 500 ms later; the player reads who won.
    std::vector<std::pair<ePlayerCityTarget, std::string>> tips;
    fBoard->setShowTip([&](const ePlayerCityTarget& t, const std::string& s) {
        tips.push_back({t, s});
    });
    const auto tesk = godAt(eGodType::tesk, 2, 2);
    const auto hera = godAt(eGodType::hera, 3, 2);
    hera->setBoardCityId(0);
    const auto winner = makeSelfRef<eGmaTestAction>(hera.get());
    const auto loser = makeSelfRef<eGmaTestAction>(tesk.get());
    const auto walk = makeSelfRef<eWaitAction>(hera.get());
    winner->setCurrentAction(walk);
    hera->setActionType(eCharacterActionType::walk);
    // Recreates the state of a god interrupted by a fight: the walk on the stack, another wait and
    // a fighting pose in its place. Without the saved entry the winner would have nothing to go
    // back to.
    winner->saveCurrent();
    winner->replaceCurrentAction(makeSelfRef<eWaitAction>(hera.get()));
    hera->setActionType(eCharacterActionType::fight2);
    eGAA_fightFinish(*fBoard, winner.get(), loser.get(), 10, 13).call();
    EXPECT_EQ(winner->currentAction(), walk);
    EXPECT_EQ(hera->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(tesk->actionType(), eCharacterActionType::die);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first.kind, 1);
    EXPECT_EQ(tips[0].first.cityId, 0);
    // The loser is still on the board until its vanishing wait ends, so its action must be stepped
    // for the removal to happen. The winner's tile is unaffected.
    loser->increment(500);
    EXPECT_FALSE(tesk->tile());
    EXPECT_EQ(hera->tile(), tile(3, 2));
}
