/*
 * Drives the actions of a visiting and of a worshipped god on a test world and checks what their
 * stages, timers, casts, walks and saved bodies lead to. A test places a god, attaches an action,
 * sets stage and timers by hand, then calls increment to let time pass or decide to enter the next
 * stage. Searches run on the board's thread pool, so their effect shows only after the results are
 * delivered, through deliver or stepPool. Both actions have timers for blessing and for striking
 * soldiers; the worshipped god adds one for invasions and one for hunting monsters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/ereadstream.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/egodvisitaction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/eheroactioncallbacks.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/monsters/emonstertype.h"
#include "events/einvasionevent.h"
#include "godactiontestutil.h"
#include "support/charactertestutil.h"

namespace {
using G = eGodType;

class GodVisitWorshippedTest : public ::testing::Test, public eGodWorld {
protected:
    // Some tests pause the pool and may stop early at a failed ASSERT. Resuming it here and
    // delivering what is left settles open searches while the world still exists.
    void TearDown() override {
        board->threadPool().setPaused(false);
        deliver();
    }

    // A monster let loose in city 0, of the side of the owner city.
    std::shared_ptr<eCharacter> monsterAt(eCityId owner, int x, int y) {
        auto m = createMonster(eMonsterType::hydra, board.get());
        m->setCityId(owner);
        m->setBoardCityId(0);
        m->changeTile(tile(x, y));
        m->setActionType(eCharacterActionType::walk);
        // The city keeps a bare pointer, so a test has to take the monster off this list before it
        // lets go of the character.
        city->monsters().push_back(m.get());
        return m;
    }
    std::shared_ptr<eTakingBuilding> houseAt(int x, int y) {
        eTile* const t = tile(x, y);
        return placeNew<eTakingBuilding>(*board, t->x(), t->y(), 1, 1, board.get(), 0);
    }
    // With the pool paused: runs the queued tasks, delivers their results
    // and gives the number of tasks the deliveries queued.
    int stepPool() {
        eThreadPool& pool = board->threadPool();
        pool.waitIdle();
        // Paused again before the deliveries, so that whatever they queue stays in the queue and
        // can be counted.
        pool.setPaused(true);
        pool.handleFinished();
        return pool.queuedTaskCount();
    }
    int queued() { return board->threadPool().queuedTaskCount(); }
    // The action's saved body with the int32 at the given position from
    // the end replaced.
    static std::vector<char> patched(std::vector<char> bytes, size_t fromEnd, int32_t value) {
        // The vector is a copy, so the caller's bytes stay intact. fromEnd must be at least 4 and
        // at most the size; memcpy avoids an int access at an unaligned position.
        std::memcpy(&bytes[bytes.size() - fromEnd], &value, 4);
        return bytes;
    }
};
}

// ---- the visit ----

TEST_F(GodVisitWorshippedTest, VisitBlessesFirstAndStrikesSoldiersOnlyWithoutACast) {
    // Both timers must exceed their periods, 18000 for the blessing and 2500 for the strike. 18000
    // + 1 searches and 17999 + 1 does not. A successful blessing resets its timer to 0, while a
    // vain search sets it back to half a period, 9000, for an earlier retry.
    const struct {
        bool house;
        int blessTimer;
        int pose;
        int blessAfter;
        int soldierAfter;
    } cases[] = {
            // A blessing cast leaves the soldiers' timer alone.
            {true, 18000, 17, 0, 2500},
            // A blessing that finds nothing lets the strike search.
            {false, 18000, 5, 9000, 0},
            // The bless timer must exceed its period.
            {true, 17999, 5, 18000, 0},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.house) + " " + std::to_string(k.blessTimer));
        const auto house = k.house ? houseAt(kGodX + 3, kGodY) : nullptr;
        // An enemy is in reach in all three cases, so a missing strike is due to the blessing and
        // not to a lack of targets.
        const auto enemy = fighter(45, 1, kGodX + 2, kGodY + 1);
        const auto c = god(G::tesk, eGod::visiting, 0, kGodX, kGodY);
        const auto a = drive<eGodVisitAction>(*c);
        walk(*a);
        a->setBlessTimer(k.blessTimer);
        a->setSoldierTimer(2500);
        a->increment(1);
        EXPECT_EQ(static_cast<int>(c->actionType()), k.pose);
        EXPECT_EQ(a->blessTimer(), k.blessAfter);
        EXPECT_EQ(a->soldierTimer(), k.soldierAfter);
        // The number of casts also tells the two apart: four for the strike at soldiers, one for
        // the blessing.
        EXPECT_EQ(castOf(*a).count, k.pose == 5 ? 4 : 1);
        // God, enemy and house are cleared away so that the next case finds nothing but its own
        // targets.
        c->changeTile(nullptr);
        enemy->changeTile(nullptr);
        if(house) house->erase();
    }
}

TEST_F(GodVisitWorshippedTest, VisitAppearsWandersOrPatrolsVanishesAndLeaves) {
    // Appearing: somewhere in the city, or nowhere without city tiles.
    const auto c = god(G::tesk, eGod::visiting, 0, kGodX, kGodY);
    // Off the board at stage 0, the god has to be given a tile by the action itself.
    c->changeTile(nullptr);
    const auto a = drive<eGodVisitAction>(*c);
    a->decide();
    EXPECT_EQ(a->stage(), 1);
    ASSERT_TRUE(c->tile());
    EXPECT_EQ(c->actionType(), eCharacterActionType::appear);
    const auto appear = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(appear);
    EXPECT_EQ(appear->time(), 800);
    const auto lost = god(G::tesk, eGod::visiting, 0, kGodX, kGodY);
    lost->changeTile(nullptr);
    // No tiles belong to board city 5. The stage still moves on to 1, though the god stays without
    // a tile.
    lost->setBoardCityId(5);
    const auto b = drive<eGodVisitAction>(*lost);
    b->decide();
    EXPECT_EQ(b->stage(), 1);
    EXPECT_FALSE(lost->tile());

    // Walking about: a network of 4 road tiles is wandered over for the
    // visit's time, one of 5 patrolled.
    for(const int roads : {4, 5}) {
        SCOPED_TRACE(roads);
        // The two roads lie on either side of the god's row; joined together they would form one
        // larger network and the case of 4 could not be seen.
        const int y = kGodY + (roads == 4 ? -3 : 3);
        roadRow(kGodX, y, roads);
        const auto v = god(G::tesk, eGod::visiting, 0, kGodX, y);
        const auto va = drive<eGodVisitAction>(*v);
        // Starts from the stage that appearing leaves behind, so decide goes straight to the walk.
        va->setStage(1);
        v->setActionType(eCharacterActionType::appear);
        va->decide();
        EXPECT_EQ(va->stage(), 2);
        EXPECT_EQ(v->actionType(), eCharacterActionType::walk);
        if(roads == 4) {
            const auto m = std::dynamic_pointer_cast<eMoveAroundAction>(va->currentAction());
            ASSERT_TRUE(m);
            EXPECT_EQ(m->time(), 25000);
        } else {
            const auto p = std::dynamic_pointer_cast<ePatrolMoveAction>(va->currentAction());
            ASSERT_TRUE(p);
            // A patrol is bounded by steps, not by time as the wandering above is.
            EXPECT_EQ(p->maxSteps(), 100);
        }
        v->changeTile(nullptr);
    }

    // Vanishing, then leaving.
    a->setStage(2);
    a->decide();
    EXPECT_EQ(a->stage(), 3);
    EXPECT_EQ(c->actionType(), eCharacterActionType::disappear);
    // Called again at stage 3, after the vanishing pose: this is the call that takes the god off
    // the board.
    a->decide();
    EXPECT_FALSE(c->tile());
}

// ---- the worshipped god ----

TEST_F(GodVisitWorshippedTest, WorshippedTimersRunByStageAndPose) {
    // Periods are 6000 for blessing, 2500 for soldiers, 5000 for invasions and 10000 for Apollo's
    // hunt. The first two run only while walking and drop to half after a vain search, 3000 and
    // 1250. The other two run at stage 3 in either pose and keep the remainder: 6001 - 5000 =
    // 1001, 10001 - 10000 = 1. One increment takes off a single period, hence 10001 - 5000 = 5001.
    const struct {
        G god;
        int stage;
        bool walking;
        int ms;
        int bless, soldier, invasion, hunt;
    } cases[] = {
            {G::athena, 3, true, 6001, 3000, 1250, 1001, 0},
            {G::athena, 3, false, 6001, 0, 0, 1001, 0},
            {G::apollo, 3, false, 10001, 0, 0, 5001, 1},
            {G::apollo, 7, false, 10001, 0, 0, 0, 0},
            {G::apollo, 8, true, 6001, 3000, 1250, 0, 0},
            {G::athena, 9, false, 6001, 0, 0, 0, 0},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.god)) + " stage " +
                     std::to_string(k.stage) + (k.walking ? " walking" : " standing"));
        const auto c = god(k.god, eGod::worshipped, 0, kGodX, kGodY);
        const auto a = drive<eGodWorshippedAction>(*c);
        const auto w = walk(*a);
        // Has to follow walk, which leaves the god in the walking pose.
        if(!k.walking) c->setActionType(eCharacterActionType::stand);
        a->setStage(k.stage);
        a->increment(k.ms);
        EXPECT_EQ(a->blessTimer(), k.bless);
        EXPECT_EQ(a->soldierTimer(), k.soldier);
        EXPECT_EQ(a->invasionTimer(), k.invasion);
        EXPECT_EQ(a->huntTimer(), k.hunt);
        EXPECT_EQ(a->stage(), k.stage);
        // With no target, monster or invasion about, expired timers must leave the running walk in
        // place.
        EXPECT_EQ(a->currentAction(), w);
        c->changeTile(nullptr);
    }
}

TEST_F(GodVisitWorshippedTest, WorshippedCastEndsTheStepsOfItsIncrement) {
    const auto enemy = fighter(45, 1, kGodX + 2, kGodY + 1);
    for(const bool house : {true, false}) {
        SCOPED_TRACE(house);
        const auto site = house ? houseAt(kGodX + 3, kGodY) : nullptr;
        const auto c = god(G::tesk, eGod::worshipped, 0, kGodX, kGodY);
        const auto a = drive<eGodWorshippedAction>(*c);
        walk(*a);
        a->setStage(3);
        // Blessing, strike and invasion all fall due on the next millisecond, so the result shows
        // their order. A cast returns at once: the invasion timer stays at 5000 instead of
        // becoming 5001, and after a blessing the soldiers' timer is not advanced either.
        a->setBlessTimer(6000);
        a->setSoldierTimer(2500);
        a->setInvasionTimer(5000);
        a->increment(1);
        EXPECT_EQ(static_cast<int>(c->actionType()), house ? 17 : 5);
        EXPECT_EQ(a->soldierTimer(), house ? 2500 : 0);
        EXPECT_EQ(a->invasionTimer(), 5000);
        c->changeTile(nullptr);
        if(site) site->erase();
    }
}

TEST_F(GodVisitWorshippedTest, WalkingToAMonsterFightsOneWithinFiveTiles) {
    // The limit of five tiles includes 5 itself and is measured in a straight line with the
    // position inside the tile: 3 and 4 give exactly 5, while 3 and 4.05 give about 5.04 and miss.
    const struct {
        int dx, dy;
        double subX, subY;
        bool fought;
    } cases[] = {{5, 0, 0., 0., true},   {5, 0, 0.1, 0., false}, {3, 4, 0., 0., true},
                 {3, 4, 0., 0.05, false}, {-5, 0, 0., 0., true},  {-5, 0, -0.1, 0., false}};
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + " " + std::to_string(k.dy) + " " +
                     std::to_string(k.subX) + " " + std::to_string(k.subY));
        const auto m = monsterAt(-2, kGodX + k.dx, kGodY + k.dy);
        // Both stand at their tile's middle unless moved off it.
        m->setX(0.5 + k.subX);
        m->setY(0.5 + k.subY);
        const auto c = god(G::apollo, eGod::worshipped, 0, kGodX, kGodY);
        const auto a = drive<eGodWorshippedAction>(*c);
        const auto w = walk(*a);
        a->setStage(8);
        // No time passes, so the fight comes from the distance check alone and not from a timer.
        a->increment(0);
        EXPECT_EQ(a->stage(), k.fought ? 9 : 8);
        if(k.fought) {
            EXPECT_EQ(c->actionType(), eCharacterActionType::fight);
            const auto ind = std::dynamic_pointer_cast<eGodMonsterActionInd>(a->currentAction());
            ASSERT_TRUE(ind);
            const auto die = std::dynamic_pointer_cast<eHA_fightMonsterDie>(ind->finishAction());
            ASSERT_TRUE(die);
            // Finish and fail share one action: the monster dies however the fight action ends.
            EXPECT_EQ(ind->failAction(), die);
            EXPECT_EQ(die->monster(), m.get());
            const eTestCast cast = castOf(*ind);
            EXPECT_EQ(cast.time, 360);
            EXPECT_EQ(cast.count, 14);
            // The casts carry no action of their own; the monster's death hangs on the end of the
            // whole series.
            EXPECT_FALSE(cast.act);
        } else {
            EXPECT_EQ(a->currentAction(), w);
        }
        c->changeTile(nullptr);
        // Removes the bare pointer before m goes out of scope at the end of the round.
        std::erase(city->monsters(), m.get());
        m->changeTile(nullptr);
    }
}

TEST_F(GodVisitWorshippedTest, OnlyAHostileLivingMonsterIsFoughtXOffsetFirst) {
    // Nearer the start of the scan, but not to be fought: of the god's own
    // side, of side -1 (no enemy of side 1) and dead.
    const auto own = monsterAt(0, kGodX - 5, kGodY);
    const auto neutral = monsterAt(-1, kGodX - 5, kGodY + 1);
    const auto dead = monsterAt(-2, kGodX - 5, kGodY - 1);
    dead->setHp(0);
    // Both candidates are exactly five tiles away, at offsets (-3, -4) and (-4, 3). A scan with y
    // outermost would meet this one first; with x outermost, -4 comes before -3 and the other is
    // taken.
    const auto later = monsterAt(-2, kGodX - 3, kGodY - 4);
    const auto first = monsterAt(-2, kGodX - 4, kGodY + 3);
    const auto c = god(G::apollo, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    walk(*a);
    a->setStage(8);
    a->increment(1);
    const auto ind = std::dynamic_pointer_cast<eGodMonsterActionInd>(a->currentAction());
    ASSERT_TRUE(ind);
    const auto die = std::dynamic_pointer_cast<eHA_fightMonsterDie>(ind->finishAction());
    ASSERT_TRUE(die);
    EXPECT_EQ(die->monster(), first.get());

    // The casts over, the monster dies and the god makes for a favoured
    // place again.
    for(int i = 0; i < 20 && a->stage() == 9; i++) a->increment(360);
    EXPECT_EQ(first->actionType(), eCharacterActionType::die);
    EXPECT_EQ(a->stage(), 2);
    EXPECT_TRUE(eGodMonsterAction::isHeatMapWait(a->currentAction().get()));
}

TEST_F(GodVisitWorshippedTest, WorshippedStagesMoveOnInOrder) {
    // Stages 1, 7, 8 and 9 all lead to 2, the search for a favoured place, and 3 leads to a second
    // search at 4. Stages 2 and 4 end in a walk whose kind depends on the road network. A pose of
    // -1 means that it is not compared.
    const struct {
        int stage;
        int roads;
        int next;
        eActionTypeId sub;
        int pose;
    } cases[] = {
            {1, 0, 2, eActionTypeId::waitAction, -1},
            {7, 0, 2, eActionTypeId::waitAction, -1},
            {8, 0, 2, eActionTypeId::waitAction, -1},
            {9, 0, 2, eActionTypeId::waitAction, -1},
            {3, 0, 4, eActionTypeId::waitAction, -1},
            {2, 4, 3, eActionTypeId::moveAroundAction, 3},
            {2, 5, 3, eActionTypeId::patrolMoveAction, 3},
            {4, 4, 5, eActionTypeId::moveAroundAction, 3},
            {4, 5, 5, eActionTypeId::patrolMoveAction, 3},
            {5, 0, 6, eActionTypeId::waitAction, 16},
    };
    int row = -8;
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.stage) + " " + std::to_string(k.roads));
        const int y = kGodY + row;
        // Steps of two leave an empty row between cases, so a road laid for one case cannot join
        // that of another.
        row += 2;
        if(k.roads > 0) roadRow(kGodX, y, k.roads);
        const auto c = god(G::athena, eGod::worshipped, 0, kGodX, y);
        const auto a = drive<eGodWorshippedAction>(*c);
        a->setStage(k.stage);
        a->decide();
        EXPECT_EQ(a->stage(), k.next);
        ASSERT_TRUE(a->currentAction());
        EXPECT_EQ(a->currentAction()->type(), k.sub);
        if(k.pose >= 0) { EXPECT_EQ(static_cast<int>(c->actionType()), k.pose); }
        if(k.roads == 4) {
            const auto m = std::static_pointer_cast<eMoveAroundAction>(a->currentAction());
            // Shorter than the 25000 of a visiting god, since the worshipped god walks about at
            // two places in turn.
            EXPECT_EQ(m->time(), 5000);
        } else if(k.roads == 5) {
            EXPECT_EQ(std::static_pointer_cast<ePatrolMoveAction>(a->currentAction())->maxSteps(),
                      100);
        } else if(k.next == 2 || k.next == 4) {
            EXPECT_TRUE(eGodMonsterAction::isHeatMapWait(a->currentAction().get()));
        }
        // Settles the searches this case has started before its god leaves the board.
        deliver();
        c->changeTile(nullptr);
    }

    // Stage 0 appears where the god stands; 6 leaves; above 9 nothing.
    const auto c = god(G::athena, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    a->decide();
    EXPECT_EQ(a->stage(), 1);
    EXPECT_EQ(c->tile(), tile(kGodX, kGodY));
    EXPECT_EQ(c->actionType(), eCharacterActionType::appear);
    a->setStage(10);
    const auto w = walk(*a);
    // Stage 10 has no step of its own: neither the stage nor the running walk may change.
    a->decide();
    EXPECT_EQ(a->stage(), 10);
    EXPECT_EQ(a->currentAction(), w);
    a->setStage(6);
    a->decide();
    EXPECT_FALSE(c->tile());
}

TEST_F(GodVisitWorshippedTest, AFavouredPlaceWithoutAWayIsReachedByTeleport) {
    const auto workshop = houseAt(kGodX + 6, kGodY);
    const auto c = god(G::athena, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    a->setStage(1);
    a->decide();
    // decide has merely started the heat-map search; the walk exists once its result is delivered.
    deliver();
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(move);
    const auto fail = std::dynamic_pointer_cast<eGMA_goToTargetFail>(move->failAction());
    ASSERT_TRUE(fail);
    // The walk carries its own fallback: when no way is found, this object acts for the action
    // that owns it, so the owner must be the god's current action.
    ASSERT_TRUE(fail->findFail());
    EXPECT_EQ(fail->findFail()->kind(), 1);
    EXPECT_EQ(fail->findFail()->owner(), a.get());
}

TEST_F(GodVisitWorshippedTest, GoingBackToTheSanctuaryEndsOnItsTiles) {
    const auto sanctuary = createSanctuary(eBuildingType::sanctuaryAthena, 3, 3, board.get(), 0);
    eTile* const corner = tile(kGodX + 5, kGodY - 1);
    placeOnTiles(*board, sanctuary, corner->x(), corner->y(), 3, 3);

    // A god of another type has no sanctuary to go to.
    const auto hera = god(G::hera, eGod::worshipped, 0, kGodX, kGodY - 3);
    const auto ha = drive<eGodWorshippedAction>(*hera);
    const auto heraWalk = walk(*ha);
    ha->goToSanctuary();
    // Without a sanctuary of her own type the call returns early, and the walk already under way
    // is kept.
    EXPECT_EQ(ha->currentAction(), heraWalk);

    const auto c = god(G::athena, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    c->setActionType(eCharacterActionType::stand);
    a->goToSanctuary();
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(move);
    EXPECT_EQ(move->changeMask(), 5);
    // Arriving and failing end alike, with the god taken off the board, so he cannot be left
    // standing when the way is blocked.
    EXPECT_TRUE(std::dynamic_pointer_cast<eKillCharacterFinishFail>(move->finishAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eKillCharacterFinishFail>(move->failAction()));
    eTile* last = c->tile();
    // Remembers the tile before every step, because the god has none once he has arrived.
    // Delivering inside the loop lets the path search answer; 400 steps bound the wait.
    for(int i = 0; i < 400 && c->tile(); i++) {
        last = c->tile();
        c->incTime(50);
        deliver();
    }
    EXPECT_FALSE(c->tile());
    // The right and lower edges are exclusive: with x = 10 and w = 3 the sanctuary covers columns
    // 10 to 12.
    const SDL_Rect& r = sanctuary->tileRect();
    EXPECT_TRUE(last->x() >= r.x && last->x() < r.x + r.w && last->y() >= r.y &&
                last->y() < r.y + r.h);

    // No way there: the god leaves the board as soon as the search says so.
    moat(kGodX - 4, kGodY + 4);
    const auto island = god(G::athena, eGod::worshipped, 0, kGodX - 4, kGodY + 4);
    const auto ia = drive<eGodWorshippedAction>(*island);
    ia->goToSanctuary();
    // Still on the board here, because the failure is not known until the search is delivered.
    EXPECT_TRUE(island->tile());
    deliver();
    EXPECT_FALSE(island->tile());
}

TEST_F(GodVisitWorshippedTest, ApolloTestsUnreachableMonstersOnlyFromHisTimer) {
    // Three monsters on islands: no test ever finds a way.
    for(int i = 0; i < 3; i++) {
        moat(kGodX - 6 + 6 * i, kGodY + 8);
        monsterAt(-2, kGodX - 6 + 6 * i, kGodY + 8);
    }
    const auto c = god(G::apollo, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    walk(*a);
    // Standing stops the timers for blessing and soldiers, so the tasks counted below come from
    // the hunt.
    c->setActionType(eCharacterActionType::stand);
    a->setStage(3);
    // Keeps started searches in the queue, where they can be counted before they run.
    board->threadPool().setPaused(true);
    int searches = 0;
    for(int step = 0; step < 600; step++) {
        a->increment(100);
        // Counts what the increment started, then what the answers started, so a search begun by
        // an answer would show in the total.
        searches += queued();
        searches += stepPool();
        // Every test has been answered within its step; a count that stayed above 0 would mean a
        // lost answer.
        EXPECT_EQ(a->probeCount(), 0);
    }
    // A set of three every 10 seconds, and nothing started by the answers.
    EXPECT_GE(searches, 15);
    EXPECT_LE(searches, 18);
    // Keep the city's list to living characters.
    city->monsters().clear();
}

TEST_F(GodVisitWorshippedTest, AReachableMonsterIsHuntedAndAWalksEndTestsAgain) {
    const auto m = monsterAt(-2, kGodX + 8, kGodY);
    const auto c = god(G::apollo, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    walk(*a);
    a->setStage(3);
    // At the limit but not past it, so the increment of 1 below starts the test.
    a->setHuntTimer(10000);
    board->threadPool().setPaused(true);
    a->increment(1);
    EXPECT_EQ(a->probeCount(), 1);
    EXPECT_EQ(queued(), 1);
    // The test answers: the walk starts with a search of its own, and the
    // test's end starts no other.
    EXPECT_EQ(stepPool(), 1);
    EXPECT_EQ(a->probeCount(), 0);
    const auto hunt = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(hunt);
    EXPECT_TRUE(std::dynamic_pointer_cast<eGWA_huntMonsterFinish>(hunt->finishAction()));
    // The hunt counts as begun only when the walk's own search has found a path; until then the
    // stage stays at 3, and it turns to 8 with the next delivery.
    EXPECT_EQ(a->stage(), 3);
    EXPECT_EQ(stepPool(), 0);
    EXPECT_EQ(a->stage(), 8);
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);
    // The walk's end tests again, and the answer takes the newest walk.
    hunt->finishAction()->call();
    EXPECT_EQ(a->probeCount(), 1);
    EXPECT_EQ(stepPool(), 1);
    EXPECT_NE(a->currentAction(), hunt);

    // An answer that comes while the god casts starts nothing.
    a->setStage(3);
    // Replaces the walk whose search is still open, so that its late answer has nothing left to
    // steer.
    const auto w = walk(*a);
    EXPECT_EQ(stepPool(), 0);
    a->huntMonster(m.get(), false);
    // The pose changes between question and answer. The answer has to look at the god as he is
    // now, or it would break off his cast.
    c->setActionType(eCharacterActionType::fight2);
    EXPECT_EQ(stepPool(), 0);
    EXPECT_EQ(a->probeCount(), 0);
    EXPECT_EQ(a->currentAction(), w);
    EXPECT_EQ(a->stage(), 3);

    // Nor one that comes after the action has gone.
    auto old = drive<eGodWorshippedAction>(*c);
    walk(*old);
    old->setStage(3);
    old->huntMonster(m.get(), false);
    EXPECT_EQ(queued(), 1);
    // Gives the god a new action, which leaves old as the last holder of the former one.
    const auto next = drive<eTestGodAction>(*c);
    const auto nextWalk = walk(*next);
    // The former action is destroyed while its search is still queued; the answer must notice that
    // and leave the new action alone.
    old.reset();
    EXPECT_EQ(stepPool(), 0);
    EXPECT_EQ(next->currentAction(), nextWalk);
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);
    city->monsters().clear();
}

TEST_F(GodVisitWorshippedTest, AnImminentInvasionCallsTheGodToTheDefence) {
    const auto c = god(G::ares, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eGodWorshippedAction>(*c);
    walk(*a);
    a->setStage(3);
    const auto invasion = makeSelfRef<eInvasionEvent>(0, 0, board.get());
    invasion->setLandingTile(tile(kGodX + 5, kGodY));
    // Dated today, so the invasion counts as imminent as soon as the timer looks for one.
    invasion->setDate(board->date());
    invasion->addToBoardList();
    // 4999 + 1 = 5000 does not yet exceed the period, so the first increment changes nothing. The
    // second reaches 5001, looks for invasions and keeps the remainder of 1.
    a->setInvasionTimer(4999);
    a->increment(1);
    EXPECT_EQ(a->stage(), 3);
    a->increment(1);
    EXPECT_EQ(a->invasionTimer(), 1);
    EXPECT_EQ(a->stage(), 7);
    ASSERT_TRUE(a->currentAction());
    EXPECT_EQ(a->currentAction()->type(), eActionTypeId::defendCityAction);
    // The defence over, the god makes for a favoured place.
    a->currentAction()->setState(eCharacterActionState::finished);
    a->increment(1);
    EXPECT_EQ(a->stage(), 2);
}

TEST_F(GodVisitWorshippedTest, SavedBodiesRefuseDamagedStagesAndTimers) {
    const auto c = god(G::ares, eGod::worshipped, 0, kGodX, kGodY);
    const auto visit = makeSelfRef<eGodVisitAction>(c.get());
    // Distinct values for the fields make a mix-up in the order of writing or reading visible
    // after the round trip.
    visit->setStage(2);
    visit->setBlessTimer(17);
    visit->setSoldierTimer(23);
    const auto worshipped = makeSelfRef<eGodWorshippedAction>(c.get());
    worshipped->setStage(9);
    worshipped->setBlessTimer(1);
    worshipped->setSoldierTimer(2);
    worshipped->setInvasionTimer(3);
    worshipped->setHuntTimer(4);
    std::vector<char> visitBytes;
    std::vector<char> worshippedBytes;
    const auto visitBack =
            std::dynamic_pointer_cast<eGodVisitAction>(roundTrip(*visit, c.get(), &visitBytes));
    ASSERT_TRUE(visitBack);
    EXPECT_EQ(visitBack->soldierTimer(), 23);
    const auto worshippedBack = std::dynamic_pointer_cast<eGodWorshippedAction>(
            roundTrip(*worshipped, c.get(), &worshippedBytes));
    ASSERT_TRUE(worshippedBack);
    EXPECT_EQ(worshippedBack->huntTimer(), 4);

    // Each field from the end of the body, with a value out of its range
    // and the name the failure gives.
    const struct {
        const std::vector<char>* bytes;
        size_t fromEnd;
        int32_t value;
        const char* field;
    } cases[] = {
            {&visitBytes, 12, 4, "stage"},          {&visitBytes, 12, -1, "stage"},
            {&visitBytes, 8, -1, "bless timer"},    {&visitBytes, 4, INT_MIN, "soldier timer"},
            {&worshippedBytes, 20, 10, "stage"},    {&worshippedBytes, 20, -1, "stage"},
            {&worshippedBytes, 16, -5, "bless timer"},
            {&worshippedBytes, 12, -5, "soldier timer"},
            {&worshippedBytes, 8, -5, "invasion timer"},
            {&worshippedBytes, 4, -5, "hunt timer"},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " " + std::to_string(k.value));
        const std::vector<char> bad = patched(*k.bytes, k.fromEnd, k.value);
        eReadStream src(bad.data(), bad.size());
        // The result is ignored on purpose: a refused value shows in the stream's failed state and
        // in an error that names the field.
        readCharacterAction(src, c.get());
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find(k.field), std::string::npos) << src.error();
    }

    // Timers at the int's limit load and play on: the next search comes at
    // once and nothing wraps round.
    const std::vector<char> full =
            patched(patched(worshippedBytes, 16, INT_MAX), 8, INT_MAX);
    eReadStream src(full.data(), full.size());
    const auto loaded =
            std::dynamic_pointer_cast<eGodWorshippedAction>(readCharacterAction(src, c.get()));
    ASSERT_FALSE(src.failed()) << src.error();
    // Runs what the reading has put off until the objects exist, and so comes before the action is
    // used.
    src.handleFixups();
    ASSERT_TRUE(loaded);
    c->setAction(loaded);
    walk(*loaded);
    // The saved stage 9 is a fight, in which no timer runs; stage 3 with a walk sets all of them
    // going.
    loaded->setStage(3);
    for(int i = 0; i < 5; i++) c->incTime(100);
    // The first increment searched and missed: half a period, then 400.
    EXPECT_EQ(loaded->blessTimer(), 3400);
    EXPECT_GE(loaded->invasionTimer(), 0);
}
