#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <memory>
#include <set>
#include <streambuf>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edionysusfollowaction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/actions/epatrolmoveaction.h"
#include "support/charactertestutil.h"
#include "support/unseekablebuf.h"

namespace {
using eState = eCharacterActionState;
using O = eOrientation;
using Dirs = std::vector<eOrientation>;

// Board coordinates form a diamond in the grid of columns and rows: the
// tests work in a square of it, test coordinates (x, y) standing for board
// coordinates (x + kX, y).
constexpr int kX = 20;

// Takes charge of every obstacle and counts them.
class eTestObstacleHandler : public eObsticleHandler {
public:
    explicit eTestObstacleHandler(eGameBoard* board) : eObsticleHandler(board, 0) {}
    bool handle(eTile* tile) override {
        fHandled.push_back(tile);
        return fTakeCharge;
    }
    bool fTakeCharge = true;
    std::vector<eTile*> fHandled;
};

class MovementTest : public ::testing::Test {
protected:
    std::shared_ptr<eGameBoard> fBoard = makeCharacterTestBoard(40, 80);
    std::shared_ptr<eWalkableObject> fAll = std::make_shared<eWalkableObject>(13);

    eTile* tile(int x, int y) const { return tileAtXY(fBoard.get(), x + kX, y); }

    // A walker standing at the centre of (x, y).
    std::shared_ptr<eTestWalker> walkerAt(int x, int y, int type = 17) {
        auto w = makeWalker(*fBoard, type);
        w->changeTile(tile(x, y));
        return w;
    }

    std::shared_ptr<eMovePathAction> path(eCharacter* c, const Dirs& dirs,
                                          std::shared_ptr<eWalkableObject> w = nullptr) {
        auto a = makeSelfRef<eMovePathAction>(c, dirs, w ? w : fAll);
        return a;
    }

    std::shared_ptr<eCountingCallback> callback() {
        return std::make_shared<eCountingCallback>(*fBoard);
    }
};

void expectAt(const eCharacter& c, const eTile* t, double x, double y) {
    EXPECT_EQ(c.tile(), t);
    EXPECT_NEAR(c.x(), x, 1e-9);
    EXPECT_NEAR(c.y(), y, 1e-9);
}

}

// ---- eMoveAction: the step ----

TEST_F(MovementTest, EdgeStepCrossesAtTheBorderAfter100MsAndReachesTheCentreAfter200) {
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottomRight});
    a->increment(0); // chooses the first tile
    EXPECT_EQ(a->targetTile(), tile(6, 5));
    EXPECT_EQ(w->orientation(), 2);
    a->increment(50);
    expectAt(*w, tile(5, 5), 0.75, 0.5);
    a->increment(50);
    expectAt(*w, tile(6, 5), 0., 0.5);
    EXPECT_EQ(a->state(), eState::running);
    a->increment(100);
    expectAt(*w, tile(6, 5), 0.5, 0.5);
    EXPECT_EQ(a->state(), eState::finished);
}

TEST_F(MovementTest, CornerStepCrossesAtTheCorner) {
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottom});
    a->increment(0);
    a->increment(141); // 0.705 of the 0.7071 to the corner
    EXPECT_EQ(w->tile(), tile(5, 5));
    a->increment(2);
    // The rest of the step is dropped at the crossing.
    expectAt(*w, tile(6, 6), 0., 0.);
}

TEST_F(MovementTest, DistanceScalesWithSpeedAndTime) {
    const struct {
        double speed;
        int ms;
        double x;
    } cases[] = {{1., 50, 0.75}, {2., 25, 0.75}, {0.5, 100, 0.75}, {1.5, 20, 0.65}};
    for(const auto& c : cases) {
        const auto w = walkerAt(5, 5);
        w->setSpeed(c.speed);
        const auto a = path(w.get(), {O::bottomRight});
        a->increment(0);
        a->increment(c.ms);
        EXPECT_NEAR(w->x(), c.x, 1e-9) << c.speed;
        EXPECT_NEAR(w->y(), 0.5, 1e-9) << c.speed;
        w->changeTile(nullptr);
    }
}

TEST_F(MovementTest, LeftoverIsCarriedPastACentreButDroppedAtABorder) {
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottomRight, O::bottomRight, O::bottomRight});
    a->increment(0);
    // From the centre: 1.25 units reach the border; 0.75 are dropped there.
    a->increment(250);
    expectAt(*w, tile(6, 5), 0., 0.5);
    // From the entry point: the centre, the next tile chosen, 0.75 carried
    // on to the next border, the last 0.25 dropped.
    a->increment(250);
    expectAt(*w, tile(7, 5), 0., 0.5);
    EXPECT_EQ(a->state(), eState::running);
}

TEST_F(MovementTest, PathIsTakenFromTheBackAndFinishesAtTheLastCentre) {
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottomRight, O::bottomRight, O::bottomLeft});
    const auto finish = callback();
    a->setFinishAction(finish);
    std::vector<eTile*> visited;
    for(int i = 0; i < 100 && a->state() == eState::running; i++) {
        a->increment(20);
        if(visited.empty() || visited.back() != w->tile()) visited.push_back(w->tile());
    }
    EXPECT_EQ(visited, (std::vector<eTile*>{tile(5, 5), tile(5, 6), tile(6, 6), tile(7, 6)}));
    expectAt(*w, tile(7, 6), 0.5, 0.5);
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_EQ(a->steps(), 3);
}

TEST_F(MovementTest, PathStopsAfterItsStepLimit) {
    const auto w = walkerAt(2, 2);
    const auto a = path(w.get(), Dirs(10, O::bottomRight));
    a->setMaxSteps(2); // steps 0, 1 and 2 are taken
    for(int i = 0; i < 100; i++) a->increment(50);
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_EQ(w->tile(), tile(5, 2));
}

TEST_F(MovementTest, MissingOrRefusedNextTileFailsWithoutMoving) {
    // Off the board: (0, 0) is the grid's first cell.
    const auto edge = makeWalker(*fBoard);
    eTile* const corner = tileAtXY(fBoard.get(), 0, 0);
    ASSERT_TRUE(corner);
    edge->changeTile(corner);
    const auto off = path(edge.get(), {O::topLeft});
    const auto fail = callback();
    off->setFailAction(fail);
    off->increment(100);
    EXPECT_EQ(off->state(), eState::failed);
    EXPECT_EQ(fail->fCalls, 1);
    expectAt(*edge, corner, 0.5, 0.5);

    // Refused by the predicate.
    const auto w = walkerAt(5, 5);
    const auto refused = path(w.get(), {O::bottomRight}, tilesOnly(kX, {{5, 5}}));
    refused->increment(100);
    EXPECT_EQ(refused->state(), eState::failed);
    expectAt(*w, tile(5, 5), 0.5, 0.5);
}

TEST_F(MovementTest, ObstacleHandlerThatTakesChargeLetsTheWalkerOn) {
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottomRight}, tilesOnly(kX, {{5, 5}}));
    const auto handler = std::make_shared<eTestObstacleHandler>(fBoard.get());
    a->setObsticleHandler(handler);
    a->increment(0);
    EXPECT_EQ(handler->fHandled, std::vector<eTile*>{tile(6, 5)});
    EXPECT_EQ(a->state(), eState::running);
    a->increment(100);
    a->increment(100);
    expectAt(*w, tile(6, 5), 0.5, 0.5);
    EXPECT_EQ(a->state(), eState::finished);

    const auto w2 = walkerAt(8, 8);
    const auto b = path(w2.get(), {O::bottomRight}, tilesOnly(kX, {{8, 8}}));
    const auto declines = std::make_shared<eTestObstacleHandler>(fBoard.get());
    declines->fTakeCharge = false;
    b->setObsticleHandler(declines);
    b->increment(0);
    EXPECT_EQ(b->state(), eState::failed);
}

TEST_F(MovementTest, RefusedTileReachedWithLeftoverIsNotEntered) {
    // The walker reaches the centre of (6, 5) with distance left over and
    // the next tile is refused: it fails there and stays on its tile.
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottomRight, O::bottomRight}, tilesOnly(kX, {{5, 5}, {6, 5}}));
    a->increment(0);
    a->increment(100); // at the entry point of (6, 5)
    a->increment(250);
    EXPECT_EQ(a->state(), eState::failed);
    expectAt(*w, tile(6, 5), 0.5, 0.5);
    for(const auto& c : tile(7, 5)->characters()) EXPECT_NE(c.get(), w.get());
}

// ---- saved forms and the factory ----

TEST_F(MovementTest, FactoryMakesEveryMovementWithItsDefaults) {
    const auto w = walkerAt(3, 3);
    w->setActionType(eCharacterActionType::walk);
    const auto around = std::dynamic_pointer_cast<eMoveAroundAction>(
            createCharacterAction(w.get(), eActionTypeId::moveAroundAction));
    ASSERT_TRUE(around);
    EXPECT_EQ(around->walkable(), nullptr);
    EXPECT_EQ(around->centreX(), 0);
    EXPECT_EQ(around->radius(), 5);
    EXPECT_EQ(around->time(), 2147483647);
    const auto p = std::dynamic_pointer_cast<eMovePathAction>(
            createCharacterAction(w.get(), eActionTypeId::movePathAction));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->directions().empty());
    EXPECT_EQ(p->maxSteps(), 1000);
    EXPECT_EQ(p->steps(), 0);
    const auto patrol = std::dynamic_pointer_cast<ePatrolMoveAction>(
            createCharacterAction(w.get(), eActionTypeId::patrolMoveAction));
    ASSERT_TRUE(patrol);
    EXPECT_TRUE(patrol->edgesOnly());
    ASSERT_TRUE(patrol->walkable());
    EXPECT_EQ(patrol->walkable()->kind(), 2);
    EXPECT_EQ(patrol->candidateWalkable(), patrol->walkable());
    EXPECT_TRUE(patrol->directionTimes() && patrol->directionTimes()->empty());
    EXPECT_EQ(patrol->maxSteps(), 10000);
    const auto follow = createCharacterAction(w.get(), eActionTypeId::followAction);
    ASSERT_TRUE(std::dynamic_pointer_cast<eFollowAction>(follow));
    EXPECT_EQ(follow->type(), eActionTypeId::followAction);
    const auto dionysus = createCharacterAction(w.get(), eActionTypeId::dionysusFollowAction);
    ASSERT_TRUE(std::dynamic_pointer_cast<eDionysusFollowAction>(dionysus));
    EXPECT_EQ(dionysus->type(), eActionTypeId::dionysusFollowAction);
    // Objects made to be read leave the character's saved pose alone.
    EXPECT_EQ(w->actionType(), eCharacterActionType::walk);
}

TEST_F(MovementTest, MoveActionFieldsHaveTheirExactSavedForm) {
    const auto w = walkerAt(5, 5);
    const auto a = path(w.get(), {O::bottom, O::bottomRight}, std::make_shared<eWalkableObject>(0));
    a->setMaxSteps(7);
    a->increment(0);
    a->increment(20);
    const auto bytes = bytesOf(*a);
    eReadStream src(bytes.data(), bytes.size());
    bool present = false;
    int32_t i = 0;
    double d = 0.;
    src.readBool(present);
    EXPECT_TRUE(present);
    src.readInt(i);
    EXPECT_EQ(i, 36);
    src.readInt(i); // io-id
    src.readInt(i);
    EXPECT_EQ(i, 0); // running
    for(int k = 0; k < 3; k++) {
        src.readBool(present);
        EXPECT_FALSE(present);
    }
    src.readBool(present); // walkable
    EXPECT_TRUE(present);
    src.readInt(i);
    EXPECT_EQ(i, 0);
    src.readInt(i);
    EXPECT_EQ(i, 2); // direction
    EXPECT_EQ(src.readTile(fBoard.get()), tile(6, 5));
    src.readBool(present);
    EXPECT_FALSE(present); // hold
    src.readDouble(d);
    EXPECT_DOUBLE_EQ(d, 0.5); // startX
    src.readDouble(d);
    src.readDouble(d);
    EXPECT_DOUBLE_EQ(d, 1.); // targetX
    src.readDouble(d);
    EXPECT_DOUBLE_EQ(d, 0.5);
    src.readBool(present);
    EXPECT_FALSE(present); // no handler
    src.readInt(i);
    EXPECT_EQ(i, 1);
    src.readInt(i);
    EXPECT_EQ(i, 3); // the remaining direction
    src.readInt(i);
    EXPECT_EQ(i, 7);
    src.readInt(i);
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(src.failed());
    EXPECT_EQ(src.position(), bytes.size());
}

TEST_F(MovementTest, EveryMovementRoundTripsAndWalksOnAfterLoading) {
    // Neither is a citizen: the recruiting follower takes nobody.
    const auto leader = walkerAt(9, 9, 28);
    const auto w = walkerAt(5, 5, 100);
    std::vector<std::shared_ptr<eCharacterAction>> actions;

    actions.push_back(path(w.get(), {O::bottom, O::bottomRight}));
    const auto around = makeSelfRef<eMoveAroundAction>(w.get(), 4 + kX, 6, fAll);
    around->setRadius(7);
    around->setTime(1234);
    actions.push_back(around);
    const auto times = std::make_shared<eDirectionTimes>();
    (*times)[tile(5, 5)] = {1, 2, 3, 4, 5, 6, 7, 8};
    actions.push_back(makeSelfRef<ePatrolMoveAction>(w.get(), false, fAll, times));
    const auto follow = makeSelfRef<eFollowAction>(leader.get(), w.get());
    follow->setDistance(2);
    actions.push_back(follow);
    actions.push_back(makeSelfRef<eDionysusFollowAction>(leader.get(), w.get()));

    for(const auto& a : actions) {
        a->increment(30); // mid-step
        if(auto f = std::dynamic_pointer_cast<eFollowAction>(a)) {
            leader->changeTile(tile(10, 9));
            f->increment(10);
            leader->changeTile(tile(11, 9));
            f->increment(10);
            leader->changeTile(tile(9, 9));
        }
        fBoard->assignIoIds();
        std::vector<char> bytes;
        const auto back = roundTrip(*a, w.get(), &bytes);
        ASSERT_TRUE(back) << static_cast<int>(a->type());
        EXPECT_EQ(back->type(), a->type());
        EXPECT_EQ(bytesOf(*back), bytesOf(*a)) << static_cast<int>(a->type());
        if(auto f = std::dynamic_pointer_cast<eFollowAction>(back)) {
            const auto original = std::static_pointer_cast<eFollowAction>(a);
            EXPECT_EQ(f->followed(), leader.get());
            EXPECT_FALSE(original->trail().empty());
            EXPECT_EQ(f->trail().size(), original->trail().size());
        }
    }

    // A path action read back in mid-step walks on to the end.
    const auto w2 = walkerAt(2, 2);
    const auto p = path(w2.get(), {O::bottomRight, O::bottomRight});
    p->increment(0);
    p->increment(150);
    const auto back = std::static_pointer_cast<eMovePathAction>(roundTrip(*p, w2.get()));
    for(int i = 0; i < 20; i++) back->increment(50);
    EXPECT_EQ(back->state(), eState::finished);
    expectAt(*w2, tile(4, 2), 0.5, 0.5);
}

TEST_F(MovementTest, SavedFollowTrailOffTheBoardIsDropped) {
    const auto leader = walkerAt(9, 9);
    const auto w = walkerAt(5, 5);
    const auto f = makeSelfRef<eFollowAction>(leader.get(), w.get());
    f->setDistance(5);
    leader->changeTile(tile(10, 9));
    f->increment(10);
    leader->changeTile(tile(11, 9));
    f->increment(10);
    ASSERT_EQ(f->trail().size(), 2u);
    auto bytes = bytesOf(*f);
    // Each trail entry is a tile reference (1 + 4 + 4 bytes) and a
    // direction: move the first one's x off the board.
    const size_t at = bytes.size() - 2 * (1 + 8 + 4) + 1;
    const int32_t far = 5000;
    std::memcpy(bytes.data() + at, &far, 4);
    eReadStream src(bytes.data(), bytes.size());
    const auto back = std::static_pointer_cast<eFollowAction>(readCharacterAction(src, w.get()));
    ASSERT_TRUE(back);
    src.handleFixups();
    EXPECT_FALSE(src.failed());
    ASSERT_EQ(back->trail().size(), 1u);
    EXPECT_EQ(back->trail().front().tile, tile(11, 9));
}

TEST_F(MovementTest, CountsReadFromAFileAtTheTopOfTheRangeDoNotOverflow) {
    // Step counters and the follow distance are read as any int: a walker
    // given the largest ones goes on without an arithmetic fault.
    const auto leader = walkerAt(9, 9, 28);
    const auto w = walkerAt(5, 5, 100);
    const int32_t top = INT_MAX;
    struct eCase {
        std::shared_ptr<eCharacterAction> action;
        std::vector<size_t> fromEnd; // int32 fields counted from the end
    };
    const auto times = std::make_shared<eDirectionTimes>();
    const std::vector<eCase> cases = {
        // maxSteps and steps end the path action's body
        {path(w.get(), Dirs(4, O::bottomRight)), {8, 4}},
        // and the patrol's
        {makeSelfRef<ePatrolMoveAction>(w.get(), false, fAll, times), {8, 4}},
        // an empty trail: the distance is followed by the entry count
        {makeSelfRef<eFollowAction>(leader.get(), w.get()), {8}},
    };
    fBoard->assignIoIds();
    for(const auto& k : cases) {
        auto bytes = bytesOf(*k.action);
        for(const size_t at : k.fromEnd) std::memcpy(bytes.data() + bytes.size() - at, &top, 4);
        eReadStream src(bytes.data(), bytes.size());
        const auto back = readCharacterAction(src, w.get());
        ASSERT_TRUE(back) << static_cast<int>(k.action->type());
        src.handleFixups();
        ASSERT_FALSE(src.failed()) << src.error();
        for(int i = 0; i < 3; i++) {
            leader->changeTile(tile(10 + i, 9));
            back->increment(50);
        }
        EXPECT_EQ(back->state(), eState::running) << static_cast<int>(k.action->type());
        if(const auto f = std::dynamic_pointer_cast<eFollowAction>(back)) {
            EXPECT_EQ(f->distance(), INT_MAX);
            EXPECT_TRUE(f->hold()); // never enough trail: it stands
            EXPECT_EQ(w->tile(), tile(5, 5));
        } else if(const auto p = std::dynamic_pointer_cast<eMovePathAction>(back)) {
            EXPECT_EQ(p->steps(), INT_MAX);
            EXPECT_NE(w->tile(), tile(5, 5)); // it walked
        } else if(const auto pm = std::dynamic_pointer_cast<ePatrolMoveAction>(back)) {
            EXPECT_EQ(pm->steps(), INT_MAX);
        }
        w->changeTile(tile(5, 5));
        w->setX(0.5);
        w->setY(0.5);
    }
}

TEST_F(MovementTest, WanderRadiusBelowTwoReadFromAFileIsRaised) {
    const auto w = walkerAt(5, 5);
    const auto a = makeSelfRef<eMoveAroundAction>(w.get(), 5 + kX, 5, fAll);
    for(const int bad : {0, 1, -3}) {
        auto bytes = bytesOf(*a);
        // radius and time are the last two int32.
        std::memcpy(bytes.data() + bytes.size() - 8, &bad, 4);
        eReadStream src(bytes.data(), bytes.size());
        const auto back = std::static_pointer_cast<eMoveAroundAction>(
                readCharacterAction(src, w.get()));
        ASSERT_TRUE(back);
        EXPECT_FALSE(src.failed());
        EXPECT_EQ(back->radius(), 2) << bad;
        // It divides a draw: the walker wanders without a fault.
        for(int i = 0; i < 20; i++) back->increment(100);
        EXPECT_EQ(back->state(), eState::running);
    }
    a->setRadius(1);
    EXPECT_EQ(a->radius(), 2);
}

TEST_F(MovementTest, DamagedWanderAndPathRecordsFailCleanly) {
    const auto w = walkerAt(5, 5);
    // A centre far off the board fails the load, naming the field; one
    // within reach of the board loads.
    const auto a = makeSelfRef<eMoveAroundAction>(w.get(), 5 + kX, 5, fAll);
    for(const auto& [cx, cy, fails] : {std::tuple{INT32_MAX, 5, true},
                                       std::tuple{5, INT32_MIN, true},
                                       std::tuple{-2000000, 0, true},
                                       std::tuple{-30, 90, false}}) {
        SCOPED_TRACE(std::to_string(cx) + ", " + std::to_string(cy));
        auto bytes = bytesOf(*a);
        // centre x, centre y, radius and time are the last four int32.
        std::memcpy(bytes.data() + bytes.size() - 16, &cx, 4);
        std::memcpy(bytes.data() + bytes.size() - 12, &cy, 4);
        eReadStream src(bytes.data(), bytes.size());
        testing::internal::CaptureStdout();
        const auto back = std::static_pointer_cast<eMoveAroundAction>(
                readCharacterAction(src, w.get()));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(src.failed(), fails);
        if(fails) {
            EXPECT_FALSE(back);
            EXPECT_NE(src.error().find("move-around centre"), std::string::npos) << src.error();
        } else {
            ASSERT_TRUE(back);
            // Wandering measures its distance without overflowing.
            for(int i = 0; i < 10; i++) back->increment(100);
        }
    }

    // A step count the input cannot hold, read from a file whose size is
    // unknown: the reads fail on their own, nothing huge is reserved.
    const auto p = path(w.get(), {eOrientation::right, eOrientation::right});
    auto bytes = bytesOf(*p);
    const auto count = bytes.size() - 4 * (2 + 2 + 1); // before 2 directions, limit, steps
    const int32_t huge = INT32_MAX;
    std::memcpy(bytes.data() + count, &huge, 4);
    eUnseekableBuf buf(std::string(bytes.begin(), bytes.end()));
    std::istream is(&buf);
    eReadStream src(is);
    ASSERT_EQ(src.remaining(), -1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(readCharacterAction(src, w.get()));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(src.failed());
}

// ---- wandering ----

TEST_F(MovementTest, WandererKeepsItsAltitudeAndComesBackInsideItsRadius) {
    seedRandom(7);
    // A raised block the wanderer may not enter.
    for(int x = 0; x < 20; x++) {
        for(int y = 0; y < 20; y++) {
            if(x >= 9 && y >= 3 && y <= 12) tile(x, y)->setAltitude(2);
        }
    }
    const auto w = walkerAt(14, 14); // outside the radius of (6, 6)
    const auto a = makeSelfRef<eMoveAroundAction>(w.get(), 6 + kX, 6, fAll);
    eTile* last = w->tile();
    int lastDistance = 100;
    bool inside = false;
    for(int i = 0; i < 3000; i++) {
        a->increment(50);
        ASSERT_EQ(a->state(), eState::running);
        eTile* const t = w->tile();
        EXPECT_EQ(t->altitude(), 0);
        if(t == last) continue;
        last = t;
        const int dx = t->x() - kX - 6;
        const int dy = t->y() - 6;
        const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if(!inside) {
            EXPECT_LE(d, lastDistance);
        }
        if(d < 5) inside = true;
        if(inside) {
            EXPECT_LT(d, 5) << "left the radius";
        }
        lastDistance = d;
    }
    EXPECT_TRUE(inside);
}

TEST_F(MovementTest, WandererStopsAtTheFirstCentreAfterItsTime) {
    seedRandom(3);
    const auto w = walkerAt(10, 10);
    // Edge steps only, so that the border lies 0.5 from the centre.
    const auto edges = tilesOnly(kX, {{10, 10}, {11, 10}, {9, 10}, {10, 11}, {10, 9}});
    const auto a = makeSelfRef<eMoveAroundAction>(w.get(), 10 + kX, 10, edges);
    a->setTime(250);
    a->increment(100); // the first tile chosen, at the border
    EXPECT_EQ(a->time(), 150); // counted once per tick
    EXPECT_EQ(a->state(), eState::running);
    a->increment(200); // time over: the centre is reached, then it ends
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_NEAR(w->x(), 0.5, 1e-9);
    EXPECT_NEAR(w->y(), 0.5, 1e-9);

    // A wanderer with nowhere to go fails.
    const auto boxed = walkerAt(3, 3);
    const auto b = makeSelfRef<eMoveAroundAction>(boxed.get(), 3 + kX, 3, tilesOnly(kX, {{3, 3}}));
    b->increment(10);
    EXPECT_EQ(b->state(), eState::failed);
}

// ---- patrolling ----

class PatrolTest : public MovementTest {
protected:
    // Roads: a horizontal line y = 5 from x = 2 to 10 and a vertical branch
    // x = 6 from y = 5 to 9 (a T junction at (6, 5)).
    std::set<std::pair<int, int>> fRoads = [] {
        std::set<std::pair<int, int>> s;
        for(int x = 2; x <= 10; x++) s.insert({x, 5});
        for(int y = 5; y <= 9; y++) s.insert({6, y});
        return s;
    }();
    std::shared_ptr<eWalkableObject> fRoad = tilesOnly(kX, fRoads);

    std::shared_ptr<ePatrolMoveAction> patrol(eCharacter* c,
                                              std::shared_ptr<eDirectionTimes> times = nullptr) {
        return makeSelfRef<ePatrolMoveAction>(c, true, fRoad,
                                              times ? times : std::make_shared<eDirectionTimes>());
    }
};

TEST_F(PatrolTest, JunctionPicksEitherUnusedExitAndStampsBothEnds) {
    int right = 0;
    int down = 0;
    seedRandom(11);
    for(int i = 0; i < 200; i++) {
        fBoard->setTotalTime(1000 + i);
        const auto w = walkerAt(6, 5);
        w->setOrientation(2); // arrived from (5, 5) heading +x
        const auto p = patrol(w.get());
        eOrientation dir = O::topRight;
        ASSERT_EQ(p->nextDirection(dir), eState::running);
        ASSERT_TRUE(dir == O::bottomRight || dir == O::bottomLeft) << static_cast<int>(dir);
        (dir == O::bottomRight ? right : down)++;
        auto& times = *p->directionTimes();
        const auto& here = times.at(tile(6, 5));
        EXPECT_EQ(here[static_cast<int>(dir)], 1000 + i);
        eTile* const next = tile(6, 5)->neighbour(dir);
        EXPECT_EQ(times.at(next)[static_cast<int>(oppositeOrientation(dir))], 1000 + i);
        // The way back is never a candidate.
        EXPECT_EQ(here[static_cast<int>(O::topLeft)], 0);
        w->changeTile(nullptr);
    }
    EXPECT_GT(right, 60);
    EXPECT_GT(down, 60);
}

TEST_F(PatrolTest, LeastRecentlyUsedExitWins) {
    const auto times = std::make_shared<eDirectionTimes>();
    (*times)[tile(6, 5)] = {0, 0, 500, 0, 300, 0, 0, 0};
    fBoard->setTotalTime(900);
    for(int i = 0; i < 20; i++) {
        const auto w = walkerAt(6, 5);
        w->setOrientation(2);
        (*times)[tile(6, 5)] = {0, 0, 500, 0, 300, 0, 0, 0};
        const auto p = patrol(w.get(), times);
        eOrientation dir = O::topRight;
        ASSERT_EQ(p->nextDirection(dir), eState::running);
        EXPECT_EQ(dir, O::bottomLeft);
        w->changeTile(nullptr);
    }
    // Shared: the map given is the one stamped.
    EXPECT_EQ((*times)[tile(6, 5)][4], 900);
}

TEST_F(PatrolTest, CorridorRecordsNothingAndADeadEndTurnsBack) {
    const auto w = walkerAt(4, 5);
    w->setOrientation(2);
    const auto p = patrol(w.get());
    eOrientation dir = O::topRight;
    ASSERT_EQ(p->nextDirection(dir), eState::running);
    EXPECT_EQ(dir, O::bottomRight);
    EXPECT_EQ(p->directionTimes()->at(tile(4, 5)), std::vector<int>(8, 0));

    const auto end = walkerAt(10, 5);
    end->setOrientation(2);
    const auto q = patrol(end.get());
    ASSERT_EQ(q->nextDirection(dir), eState::running);
    EXPECT_EQ(dir, O::topLeft);
    EXPECT_EQ(q->lastDirection(), O::topLeft);
}

TEST_F(PatrolTest, PatrolWalksTheRoadsUntilItsStepLimit) {
    seedRandom(5);
    const auto w = walkerAt(2, 5);
    w->setOrientation(2);
    const auto p = patrol(w.get());
    p->setMaxSteps(30);
    for(int i = 0; i < 1000 && p->state() == eState::running; i++) {
        p->increment(50);
        EXPECT_TRUE(fRoads.count({w->tile()->x() - kX, w->tile()->y()}));
    }
    EXPECT_EQ(p->state(), eState::finished);
    EXPECT_EQ(p->steps(), 32);
}

// Two patrols sharing one map on a grid of roads with nine junctions,
// taking turns: each steers by the stamps of both. The routes are those
// patrols have always taken from this seed, and the map they leave saves
// and loads to the same bytes.
TEST_F(PatrolTest, PatrolsSharingAMapWalkTheirRecordedRoutes) {
    std::set<std::pair<int, int>> grid;
    for(const int a : {2, 6, 10}) {
        for(int b = 1; b <= 9; b++) {
            grid.insert({b + 1, a - 1});
            grid.insert({a, b});
        }
    }
    const auto roads = tilesOnly(kX, grid);
    const auto times = std::make_shared<eDirectionTimes>();
    seedRandom(21);
    const auto w1 = walkerAt(2, 1);
    const auto w2 = walkerAt(10, 9);
    w1->setOrientation(2);
    w2->setOrientation(6);
    const auto p1 = makeSelfRef<ePatrolMoveAction>(w1.get(), true, roads, times);
    const auto p2 = makeSelfRef<ePatrolMoveAction>(w2.get(), true, roads, times);
    p1->setMaxSteps(60);
    p2->setMaxSteps(60);
    struct eTrack {
        eCharacter* walker;
        eTile* at;
        std::string route; // one letter per tile entered
    };
    std::vector<eTrack> tracks = {{w1.get(), w1->tile(), ""}, {w2.get(), w2->tile(), ""}};
    for(int i = 0; i < 4000 && (p1->state() == eState::running ||
                                p2->state() == eState::running); i++) {
        fBoard->setTotalTime(1000 + 50 * i);
        for(const auto& p : {p1, p2}) {
            if(p->state() == eState::running) p->increment(50);
        }
        for(auto& k : tracks) {
            eTile* const t = k.walker->tile();
            if(t == k.at) continue;
            ASSERT_TRUE(grid.count({t->x() - kX, t->y()}));
            const int dx = t->x() - k.at->x();
            const int dy = t->y() - k.at->y();
            k.route += dx > 0 ? 'e' : dx < 0 ? 'w' : dy > 0 ? 's' : 'n';
            k.at = t;
        }
    }
    EXPECT_EQ(tracks[0].route, "eeeesssssssswwwwnnnneeeennnneeeesssswwwwwwwwnnnneeeeeeeessssw");
    EXPECT_EQ(tracks[1].route, "nnnnnnnnwwwwwwwwsssssssseeeeeeeennnnnnnnwwwwsssseeeesssswwwwn");

    std::vector<char> bytes;
    const auto back = roundTrip(*p1, w1.get(), &bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(bytesOf(*back), bytes);
    const auto& backTimes = *std::static_pointer_cast<ePatrolMoveAction>(back)->directionTimes();
    EXPECT_EQ(backTimes, *times);
    // The saved map as it has always been written: its entries in the
    // same order with the same stamps.
    uint32_t sum = 0;
    for(const char c : bytes) sum = sum * 31 + static_cast<uint8_t>(c);
    EXPECT_EQ(times->size(), 45u);
    EXPECT_EQ(bytes.size(), 2115u);
    EXPECT_EQ(sum, 3198107740u);
}

TEST_F(PatrolTest, MakePatrolMoveActionPatrolsRoadsOnly) {
    const auto w = walkerAt(3, 3);
    w->setOrientation(5);
    const auto p = makePatrolMoveAction(w.get());
    EXPECT_EQ(p->type(), eActionTypeId::patrolMoveAction);
    EXPECT_EQ(p->lastDirection(), O::left);
    // No roads here: the patrol turns back and the step itself is refused.
    p->increment(10);
    EXPECT_EQ(p->state(), eState::failed);
}

// ---- following ----

class FollowTest : public MovementTest {
protected:
    void SetUp() override {
        fLeader = walkerAt(5, 5);
        fFollower = walkerAt(5, 5);
        fLeader->setSpeed(1.5);
    }
    // Moves the leader one tile and lets the follower see it.
    void leaderTo(int x, int y, const std::shared_ptr<eFollowAction>& f, int ms = 1) {
        fLeader->changeTile(tile(x, y));
        fLeader->setActionType(eCharacterActionType::walk);
        f->increment(ms);
    }
    std::shared_ptr<eTestWalker> fLeader;
    std::shared_ptr<eTestWalker> fFollower;
};

TEST_F(FollowTest, FollowerRepeatsTheTilesOneBehindAndStandsWhenTheLeaderStands) {
    const auto f = makeSelfRef<eFollowAction>(fLeader.get(), fFollower.get());
    EXPECT_DOUBLE_EQ(fFollower->speed(), 1.5);
    EXPECT_EQ(fFollower->actionType(), eCharacterActionType::stand);
    f->increment(100);
    EXPECT_TRUE(f->trail().empty()); // the leader stands on the follower's tile
    EXPECT_TRUE(f->hold());
    leaderTo(6, 5, f, 100);
    // One entry: the follower stands still.
    EXPECT_EQ(f->trail().size(), 1u);
    expectAt(*fFollower, tile(5, 5), 0.5, 0.5);
    leaderTo(7, 6, f);
    // Two: it takes the oldest, is put on its tile and turns the way the
    // leader left it, from (6, 5) to (7, 6).
    ASSERT_EQ(f->trail().size(), 1u);
    EXPECT_FALSE(f->hold());
    EXPECT_EQ(fFollower->tile(), tile(6, 5));
    EXPECT_EQ(fFollower->orientation(), 3);
    EXPECT_EQ(fFollower->actionType(), eCharacterActionType::walk);
    leaderTo(8, 6, f, 300);
    EXPECT_EQ(fFollower->tile(), tile(7, 6));
    leaderTo(9, 6, f, 300);
    EXPECT_EQ(fFollower->tile(), tile(8, 6));
    EXPECT_EQ(fFollower->orientation(), 2);
    // The leader stands: the follower stays a tile behind it.
    for(int i = 0; i < 50; i++) f->increment(20);
    EXPECT_EQ(fFollower->tile(), tile(8, 6));
    EXPECT_TRUE(f->hold());
    EXPECT_EQ(f->trail().size(), 1u);
    EXPECT_EQ(f->state(), eState::running);
    // And goes on when it walks again.
    leaderTo(10, 6, f, 200);
    EXPECT_FALSE(f->hold());
    for(int i = 0; i < 5; i++) f->increment(20);
    EXPECT_EQ(fFollower->tile(), tile(9, 6));
}

TEST_F(FollowTest, FollowerWalksOutTheTrailWhenTheLeaderIsGoneThenFinishes) {
    const auto f = makeSelfRef<eFollowAction>(fLeader.get(), fFollower.get());
    const auto finish = callback();
    f->setFinishAction(finish);
    leaderTo(6, 5, f);
    leaderTo(7, 5, f);
    leaderTo(8, 5, f);
    fLeader->changeTile(nullptr);
    fLeader.reset();
    fBoard->clearPendingDeletes();
    for(int i = 0; i < 100 && f->state() == eState::running; i++) f->increment(20);
    EXPECT_EQ(f->state(), eState::finished);
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_EQ(fFollower->tile(), tile(8, 5));
}

TEST_F(FollowTest, DownedLeaderEndsTheFollowing) {
    const auto f = makeSelfRef<eFollowAction>(fLeader.get(), fFollower.get());
    fLeader->setHp(0.);
    f->increment(10);
    EXPECT_EQ(f->state(), eState::finished);
}

TEST_F(FollowTest, DirectionTowardsUsesTheSignsOfTheOffsets) {
    const struct {
        int dx, dy;
        O o;
    } cases[] = {{-1, -1, O::top},   {0, -2, O::topRight},  {3, -1, O::right},
                 {1, 0, O::bottomRight}, {2, 2, O::bottom}, {0, 1, O::bottomLeft},
                 {-1, 4, O::left},   {-3, 0, O::topLeft}};
    for(const auto& c : cases) {
        EXPECT_EQ(eFollowAction::directionTowards(tile(5, 5), tile(5 + c.dx, 5 + c.dy)), c.o)
                << c.dx << "," << c.dy;
    }
}

TEST_F(FollowTest, RecruiterTakesOnlyTheFirstFreeCitizen) {
    EXPECT_TRUE(isCitizenWalkerType(17));
    EXPECT_TRUE(isCitizenWalkerType(76));
    EXPECT_FALSE(isCitizenWalkerType(3));
    EXPECT_FALSE(isCitizenWalkerType(28));
    EXPECT_FALSE(isCitizenWalkerType(41));

    const auto maenad = walkerAt(3, 3, 100);
    const auto boar = walkerAt(3, 3, 3);
    const auto first = walkerAt(3, 3, 17);
    const auto second = walkerAt(3, 3, 29);
    const auto f = makeSelfRef<eDionysusFollowAction>(fLeader.get(), maenad.get());
    f->increment(10);
    ASSERT_EQ(f->recruit(), first.get());
    const auto recruited = std::dynamic_pointer_cast<eDionysusFollowAction>(first->action());
    ASSERT_TRUE(recruited);
    EXPECT_EQ(recruited->followed(), maenad.get());
    const auto kill = std::dynamic_pointer_cast<eChar_killWithCorpseFinish>(recruited->finishAction());
    ASSERT_TRUE(kill);
    EXPECT_TRUE(kill->withCorpse());
    EXPECT_EQ(recruited->failAction(), recruited->finishAction());
    EXPECT_EQ(second->action(), nullptr);
    EXPECT_EQ(boar->action(), nullptr);

    // The recruit, recruiting in turn, does not take a citizen twice.
    const auto other = makeSelfRef<eDionysusFollowAction>(fLeader.get(), second.get());
    second->setAction(other);
    other->increment(10);
    EXPECT_EQ(other->recruit(), nullptr);
}
