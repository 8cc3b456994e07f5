/*
 * Takes monsters through their round of states and checks what each decide starts. State 0 settles
 * on a home and leads to 1, 1 sets out to attack and leads to 2, 2 roams and leads to 3, 3 goes
 * home and leads to 4, and 4 rests and leads back to 1. Searches run on the workers, so a walk
 * exists only after waitForWorkers; then increment moves the monster along it. An attack puts the
 * current action on the saved list, plays its casts and takes the action up again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/ebuilding.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/actions/emonsteraction.h"
#include "characters/actions/emonsterobsticlehandler.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/emissile.h"
#include "characters/gods/egodact.h"
#include "characters/monsters/emonstertype.h"
#include "support/charactertestutil.h"

namespace {
// A building that does nothing of its own.
class eMonsterTestBuilding : public eBuilding {
public:
    // One tile in size, with the type left to the test, since the type is what the monsters'
    // choices depend on.
    eMonsterTestBuilding(eGameBoard* board, int type)
        : eBuilding(board, static_cast<eBuildingType>(type), 1, 1, 0) {}
};

// A 40 x 80 board all of city 0. Test coordinates (x, y) stand for board
// coordinates (x + 30, y + 5): the 21 x 21 square around (0, 0) and a
// margin around it exist.
class MonsterActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The numbers are shared by all tests of the process, so they are reset here and again in
        // TearDown; a change by one test would otherwise reach the next.
        eNumbers::setDefaults();
        board = makePoolBoard(40, 80);
        city = addWholeBoardCity(*board, 0);
    }
    void TearDown() override {
        // Waits for searches still under way, so that none is left running when the fixture drops
        // the board.
        board->waitForWorkers();
        eNumbers::setDefaults();
    }

    eTile* tile(int x, int y) const {
        eTile* const t = tileAtXY(board.get(), x + 30, y + 5);
        // A coordinate off the board fails with its numbers here, rather than as a null tile
        // somewhere later in the test.
        EXPECT_TRUE(t) << x << ", " << y;
        return t;
    }

    // A monster of city 0 (owner -2) with a monster action; placed unless
    // x is null.
    std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<eMonsterAction>> monster(
            eMonsterType type, const eTile* at) {
        auto m = createMonster(type, board.get());
        m->setCityId(-2);
        // The monster belongs to no city of the board, so the city whose ground it haunts is set
        // apart from its owner; this is the one it looks for a home in.
        m->setBoardCityId(0);
        if(at) m->changeTile(const_cast<eTile*>(at));
        auto a = makeSelfRef<eMonsterAction>(m.get());
        m->setAction(a);
        return {m, a};
    }
    std::shared_ptr<eMonsterTestBuilding> buildingAt(int type, eTile* t) {
        auto b = makeSelfRef<eMonsterTestBuilding>(board.get(), type);
        // The tile's own x and y are board coordinates already, so the shift of the test
        // coordinates must not be added again.
        placeOnTiles(*board, b, t->x(), t->y(), 1, 1);
        return b;
    }
    std::shared_ptr<eTestWalker> citizenAt(int x, int y) {
        auto c = makeWalker(*board, 17);
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(tile(x, y));
        return c;
    }
    // Water over the square of the radius around the test tile.
    void lake(int x, int y, int radius) {
        // Covers 2 * radius + 1 tiles each way: radius 8 gives a lake of 17 x 17.
        for(int i = -radius; i <= radius; i++) {
            for(int j = -radius; j <= radius; j++) tile(x + i, y + j)->setTerrain(eTerrain::water);
        }
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};

// The walk is nested: the monster's action holds a move, and the move holds the path walk once its
// search has been answered. Null means that the monster is not on a move or that the path is still
// missing.
const eMovePathAction* monsterWalkOf(const eGodMonsterAction& a) {
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(a.currentAction());
    if(!move) return nullptr;
    return dynamic_cast<const eMovePathAction*>(move->currentAction().get());
}
}

TEST_F(MonsterActionTest, PeriodsFollowTheAggressivityOutsideOneToThreePassive) {
    struct Case {
        int aggressivity;
        int attack;
        int landRest;
        int waterRest;
        int waterRoam;
    };
    // Each step of aggressivity from 1 to 3 shortens the attack and rest periods and lengthens the
    // roaming in water. 7 and -1 are not clamped to the nearest end but get the row of 0.
    const Case cases[] = {{0, 14000, 1000000, 800000, 20000},
                          {1, 12000, 600000, 400000, 30000},
                          {2, 10000, 400000, 200000, 40000},
                          {3, 8000, 200000, 100000, 50000},
                          {7, 14000, 1000000, 800000, 20000},
                          {-1, 14000, 1000000, 800000, 20000}};
    const auto [hydra, land] = monster(eMonsterType::hydra, tile(0, 0));
    const auto [kraken, water] = monster(eMonsterType::kraken, tile(1, 0));
    EXPECT_FALSE(land->waterMonster());
    EXPECT_TRUE(water->waterMonster());
    EXPECT_EQ(water->monsterType(), 9);
    // No names are bound here: the pair, and with it the monster the action works on, lives until
    // the end of the statement, which is long enough for one question.
    EXPECT_EQ(monster(eMonsterType::scylla, nullptr).second->monsterType(), 13);
    EXPECT_TRUE(monster(eMonsterType::scylla, nullptr).second->waterMonster());
    for(const Case& c : cases) {
        SCOPED_TRACE(c.aggressivity);
        land->setAggressivity(c.aggressivity);
        water->setAggressivity(c.aggressivity);
        EXPECT_EQ(land->attackPeriod(), c.attack);
        EXPECT_EQ(water->attackPeriod(), c.attack);
        EXPECT_EQ(land->restPeriod(), c.landRest);
        EXPECT_EQ(water->restPeriod(), c.waterRest);
        EXPECT_EQ(water->waterRoamPeriod(), c.waterRoam);
    }
}

TEST_F(MonsterActionTest, SettlesWhereItStandsOrOnAWalkableTileOfItsCity) {
    // A monster already on a tile makes that tile its home; one without a tile is first put on a
    // random walkable tile of its board city.
    const auto [placed, a] = monster(eMonsterType::minotaur, tile(2, 3));
    EXPECT_TRUE(a->decide());
    EXPECT_EQ(a->state(), 1);
    EXPECT_EQ(a->homeTile(), tile(2, 3));

    seedRandom(5);
    const auto [loose, b] = monster(eMonsterType::minotaur, nullptr);
    b->decide();
    ASSERT_TRUE(loose->tile());
    EXPECT_EQ(b->homeTile(), loose->tile());
    EXPECT_EQ(loose->tile()->cityId(), 0);
    EXPECT_TRUE(loose->tile()->isWalkable());

    // A city without tiles, or without a walkable one: off the board (the
    // search ends at the board's edge).
    board->addBoardCity(1);
    // City 1 has been added but owns no tile, so there is nowhere to settle and the monster is
    // deleted.
    const auto [homeless, c] = monster(eMonsterType::minotaur, nullptr);
    homeless->setBoardCityId(1);
    c->decide();
    EXPECT_TRUE(homeless->deleted());
    // Goes by grid cells, not by x and y, to reach every tile of the board; a single walkable tile
    // left over would give the last monster a home.
    for(int col = 0; col < 40; col++) {
        for(int row = 0; row < 80; row++) board->tileAtCell(col, row)->setTerrain(eTerrain::water);
    }
    const auto [drowned, d] = monster(eMonsterType::minotaur, nullptr);
    d->decide();
    EXPECT_TRUE(drowned->deleted());
    // The state moves on to 1 even when no home was found and the monster is deleted.
    EXPECT_EQ(d->state(), 1);
}

TEST_F(MonsterActionTest, LandRaidMarchesOnAHotSpotWithTheObstacleHandler) {
    const auto [m, a] = monster(eMonsterType::hydra, tile(-6, 0));
    // Skips the settling, so the next decide starts the raid at once.
    a->setState(1);
    // A row of houses ahead: the march ends among them.
    std::vector<std::shared_ptr<eMonsterTestBuilding>> houses;
    for(int x = 2; x <= 4; x++) houses.push_back(buildingAt(2, tile(x, 0)));
    a->decide();
    EXPECT_EQ(a->state(), 2);
    // A land raid first asks for a heat map of the city; the march can begin only when that has
    // been answered.
    EXPECT_TRUE(eGodMonsterAction::isHeatMapWait(a->currentAction().get()));
    board->waitForWorkers();
    // Needed a second time: the first call answers the heat map, which in turn starts the path
    // search, and this one answers that.
    board->waitForWorkers();
    const eMovePathAction* const walk = monsterWalkOf(*a);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->walkable()->kind(), 0);
    ASSERT_TRUE(walk->obsticleHandler());
    EXPECT_EQ(walk->obsticleHandler()->kind(), 0);
    EXPECT_EQ(m->actionType(), eCharacterActionType::walk);

    // No heat anywhere: the march is dropped and the monster roams.
    for(const auto& h : houses) h->erase();
    // Erased houses wait to be deleted, so this clears them before the heat is asked for again; a
    // house still standing would give a target.
    board->clearPendingDeletes();
    houses.clear();
    // The workers' copies catch up with the board at the next tick.
    board->incStateCounter();
    const auto [calm, b] = monster(eMonsterType::hydra, tile(0, 5));
    b->setState(1);
    b->decide();
    board->waitForWorkers();
    // The empty heat map leaves the monster in state 2 with nothing to do. The next increment
    // finds no action and decides again, which takes it on to 3.
    EXPECT_FALSE(b->currentAction());
    b->increment(10);
    EXPECT_EQ(b->state(), 3);
}

TEST_F(MonsterActionTest, TheKrakenNeverLeavesDeepWater) {
    lake(0, 0, 8);
    const auto pier = buildingAt(28, tile(5, 0));
    // The kraken starts 10 tiles from the building, all of it water, so the straight way keeps
    // well inside the lake.
    const auto [k, a] = monster(eMonsterType::kraken, tile(-5, 0));
    a->setHomeTile(tile(-5, 0));
    a->setState(1);
    a->decide();
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(move);
    EXPECT_EQ(move->changeMask(), 5);
    // The building's own tile is the target of the search but must not be entered, so the path is
    // cut by one step.
    EXPECT_TRUE(move->removeLastStep());
    board->waitForWorkers();
    const eMovePathAction* const walk = monsterWalkOf(*a);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->walkable()->kind(), 10);
    EXPECT_EQ(k->actionType(), eCharacterActionType::walk);
    const eWalkableObject deep(10);
    // 400 steps of 50 ms are 20 seconds, a limit that keeps a stuck walk from hanging the test.
    // The tile is tested after each step, not only at the end, since the rule holds for the whole
    // way.
    for(int i = 0; i < 400 && a->currentAction() == move; i++) {
        a->increment(50);
        ASSERT_TRUE(deep.test(k->tile()));
    }
    // Next to the building, one step short of it.
    EXPECT_EQ(k->tile(), tile(4, 0));

    // Roaming, the way home and the rest all keep to kind 10.
    a->setState(2);
    a->decide();
    auto around = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
    ASSERT_TRUE(around);
    EXPECT_EQ(around->walkable()->kind(), 10);
    // 20000 is the roaming period in water of aggressivity 0, which the monster has until it is
    // set further down.
    EXPECT_EQ(around->time(), 20000);
    // decide need not wait for the current action to end: it drops the roaming and moves on to the
    // next state.
    a->decide();
    EXPECT_EQ(a->state(), 4);
    board->waitForWorkers();
    ASSERT_TRUE(monsterWalkOf(*a));
    EXPECT_EQ(monsterWalkOf(*a)->walkable()->kind(), 10);
    // Set before the rest is decided, as the length of the rest is taken at that moment: 100000
    // for a water monster at 3.
    a->setAggressivity(3);
    a->decide();
    EXPECT_EQ(a->state(), 1);
    around = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
    ASSERT_TRUE(around);
    EXPECT_EQ(around->walkable()->kind(), 10);
    EXPECT_EQ(around->time(), 100000);
}

TEST_F(MonsterActionTest, RoamsGoesHomeAndRestsOnLand) {
    const auto [m, a] = monster(eMonsterType::cyclops, tile(0, 0));
    a->setState(2);
    a->decide();
    EXPECT_EQ(a->state(), 3);
    // No road near: it wanders instead of patrolling.
    EXPECT_TRUE(std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction()));

    // Without a home the way home is skipped.
    a->decide();
    // The state advances even though there is nowhere to go; without an action, the next step
    // would go straight on to the rest.
    EXPECT_EQ(a->state(), 4);
    EXPECT_FALSE(a->currentAction());

    m->changeTile(tile(3, 3));
    a->setHomeTile(tile(0, 0));
    a->setState(3);
    // The wandering may have left the walking pose behind, so it is reset; the walk seen below
    // must then come from this decide. It is set at once, before the path has been found.
    m->setActionType(eCharacterActionType::stand);
    a->decide();
    EXPECT_EQ(m->actionType(), eCharacterActionType::walk);
    board->waitForWorkers();
    const eMovePathAction* const walk = monsterWalkOf(*a);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->walkable()->kind(), 0);
    EXPECT_EQ(walk->obsticleHandler()->kind(), 0);

    a->setAggressivity(2);
    a->decide();
    EXPECT_EQ(a->state(), 1);
    const auto rest = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->walkable()->kind(), 0);
    EXPECT_EQ(rest->time(), 400000);
}

TEST_F(MonsterActionTest, RangeAttacksOnlyWhileWalkingAtTheAggressivityPeriod) {
    struct Case {
        int aggressivity;
        int walkingType;
        int firstThrowAt; // ms; 0 for never
    };
    // The period has to be exceeded, not just reached. With steps of 250 ms, 14000 is passed at
    // 14250 and 8000 at 8250. The last row has the shortest period but another pose than walking,
    // and must never throw.
    const Case cases[] = {{0, 3, 14250}, {7, 3, 14250}, {3, 3, 8250}, {3, 1, 0}};
    for(const Case& c : cases) {
        SCOPED_TRACE(c.aggressivity);
        const auto [m, a] = monster(eMonsterType::medusa, tile(0, 0));
        const auto target = citizenAt(3, 2);
        a->setAggressivity(c.aggressivity);
        // Takes the place of a real walk: only its identity matters, to see that the same action
        // is put aside and then resumed.
        const auto walk = makeSelfRef<eWaitAction>(m.get());
        a->setCurrentAction(walk);
        m->setActionType(static_cast<eCharacterActionType>(c.walkingType));
        int thrownAt = 0;
        // Missiles of earlier cases may still be on the board, so the test compares with the count
        // at the start of each case.
        const size_t missiles = board->missiles().size();
        // A quarter second at a time: the cast of 500 ms shows.
        for(int t = 250; t <= 30000 && !thrownAt; t += 250) {
            a->increment(250);
            if(m->actionType() != eCharacterActionType::fight2) continue;
            thrownAt = t;
            ASSERT_EQ(a->savedActions().size(), 1u);
            EXPECT_EQ(a->savedActions()[0].action, walk);
            // The missile leaves at the end of the cast, not at its start. The two quarter seconds
            // below complete the 500 ms.
            EXPECT_EQ(board->missiles().size(), missiles);
            a->increment(250);
            a->increment(250);
        }
        EXPECT_EQ(thrownAt, c.firstThrowAt);
        if(thrownAt) {
            // Then the missile flies and the walk resumes.
            ASSERT_EQ(board->missiles().size(), missiles + 1);
            const auto act = std::dynamic_pointer_cast<eLookForAttackGodAct>(
                    board->missiles().back()->arrivalAct());
            ASSERT_TRUE(act);
            EXPECT_EQ(act->targetCharacter(), target.get());
            EXPECT_EQ(a->currentAction(), walk);
            EXPECT_EQ(m->actionType(), eCharacterActionType::walk);
            EXPECT_TRUE(a->savedActions().empty());
        } else {
            EXPECT_EQ(board->missiles().size(), missiles);
        }
        // Takes both off the board, so that the next medusa finds only its own target and no old
        // one to aim at.
        target->changeTile(nullptr);
        m->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(MonsterActionTest, RangeCoversTheWholeSquareInRandomOrder) {
    const auto [m, a] = monster(eMonsterType::dragon, tile(0, 0));
    const auto near = citizenAt(-10, -10);
    const auto far = citizenAt(10, 10);
    const auto outside = citizenAt(11, 0);
    std::set<eCharacter*> hit;
    // Each seed gives another order of search. With both corners in reach, 20 seeds are enough for
    // either one to be found first at least once.
    for(uint32_t seed = 1; seed <= 20; seed++) {
        seedRandom(seed);
        // rangeAttack puts the current action aside, so each round starts with a fresh action and
        // an empty saved list.
        a->setCurrentAction(makeSelfRef<eWaitAction>(m.get()));
        a->savedActions().clear();
        a->rangeAttack(10);
        const auto cast = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
        ASSERT_TRUE(cast);
        EXPECT_EQ(cast->time(), 500);
        // Plays the cast to its end, which launches the missile. The board itself is not advanced,
        // so those of earlier rounds stay and the newest is at the back.
        a->increment(500);
        ASSERT_FALSE(board->missiles().empty());
        const auto act = std::dynamic_pointer_cast<eLookForAttackGodAct>(
                board->missiles().back()->arrivalAct());
        ASSERT_TRUE(act);
        hit.insert(act->targetCharacter());
    }
    // Both corners of the 21 x 21 square are reached, in no fixed order;
    // the tile beyond it never is.
    EXPECT_EQ(hit, (std::set<eCharacter*>{near.get(), far.get()}));

    near->changeTile(nullptr);
    far->changeTile(nullptr);
    // Puts the pose back to walking so that the absence of a cast can be seen. Only the citizen at
    // (11, 0) is left, out of range at 10 but hit at 11.
    m->setActionType(eCharacterActionType::walk);
    a->rangeAttack(10);
    EXPECT_EQ(m->actionType(), eCharacterActionType::walk);
    EXPECT_TRUE(a->savedActions().empty());
    a->rangeAttack(11);
    EXPECT_EQ(m->actionType(), eCharacterActionType::fight2);
}

TEST_F(MonsterActionTest, ObstacleHandlerCrossesOpenBuildingsAndBattersTheRest) {
    struct Case {
        int type;
        bool attacked;
    };
    // The first 13 types let the monster pass, so handle answers false and the walk stays
    // untouched. For the others it answers true, which tells that the monster has turned to an
    // attack.
    const Case cases[] = {{1, false},   {18, false},  {23, false},  {69, false}, {70, false},
                          {71, false},  {75, false},  {78, false},  {96, false}, {109, false},
                          {111, false}, {123, false}, {124, false}, {2, true},   {57, true},
                          {58, true},   {110, true},  {49, true}};
    for(const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto [m, a] = monster(eMonsterType::hydra, tile(0, 0));
        const auto walk = makeSelfRef<eWaitAction>(m.get());
        a->setCurrentAction(walk);
        m->setActionType(eCharacterActionType::walk);
        auto b = buildingAt(c.type, tile(1, 0));
        eMonsterObsticleHandler h(board.get(), a.get());
        EXPECT_EQ(h.kind(), 0);
        EXPECT_EQ(h.handle(tile(1, 0)), c.attacked);
        if(c.attacked) {
            EXPECT_EQ(m->actionType(), eCharacterActionType::fight2);
            // The walk is put aside once, not once for each of the three casts, so it resumes as
            // soon as the last is over.
            ASSERT_EQ(a->savedActions().size(), 1u);
            // Three casts of 500 ms, then the walk goes on and the building
            // falls.
            for(int i = 0; i < 2; i++) a->increment(500);
            EXPECT_FALSE(b->deleted());
            a->increment(500);
            EXPECT_TRUE(b->deleted());
            EXPECT_EQ(a->currentAction(), walk);
            // Missiles of earlier cases may still be there, so the check is for a multiple of
            // three and not for a fixed number.
            EXPECT_EQ(board->missiles().size() % 3, 0u);
        } else {
            EXPECT_EQ(a->currentAction(), walk);
            // Clears the tile by hand, as the next case puts its own building there.
            b->erase();
        }
        m->changeTile(nullptr);
        board->clearPendingDeletes();
    }

    const auto [m, a] = monster(eMonsterType::hydra, tile(0, 0));
    eMonsterObsticleHandler empty(board.get(), a.get());
    // With no building, or no tile at all, there is nothing to batter and the answer is false.
    EXPECT_FALSE(empty.handle(tile(4, 4)));
    EXPECT_FALSE(empty.handle(nullptr));
    const auto house = buildingAt(2, tile(4, 4));
    // A handler may have no action to drive. It then answers false even for a house, a type that
    // the cases above show to be attacked.
    eMonsterObsticleHandler orphan(board.get(), nullptr);
    EXPECT_FALSE(orphan.handle(tile(4, 4)));
    const auto made = createObsticleHandler(board.get(), 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<eMonsterObsticleHandler>(made));
}

TEST_F(MonsterActionTest, SavedBodyInThePartsOrder) {
    const auto [m, a] = monster(eMonsterType::sphinx, tile(1, 1));
    // Home and standing tile differ, and so do the numbers set below, so that two fields read in
    // the wrong order would show.
    a->setHomeTile(tile(2, 2));
    a->setAggressivity(2);
    a->setState(4);
    a->setAttackTime(777);
    a->setCurrentAction(makeSelfRef<eWaitAction>(m.get()));
    // Puts the current action on the saved list, so that the save holds a nested action as well.
    a->saveCurrent();
    // Must come before the save: it gives the objects of the board the ids by which a save refers
    // to them.
    board->assignIoIds();
    std::vector<char> bytes;
    const auto back = std::dynamic_pointer_cast<eMonsterAction>(roundTrip(*a, m.get(), &bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->homeTile(), tile(2, 2));
    EXPECT_EQ(back->aggressivity(), 2);
    EXPECT_EQ(back->state(), 4);
    EXPECT_EQ(back->attackTime(), 777);
    EXPECT_EQ(back->monsterType(), a->monsterType());
    EXPECT_EQ(back->savedActions().size(), 1u);

    // The tail: tile (present byte, x, y), aggressivity, state, attack
    // time. A state outside 0-4 fails the load.
    for(const int state : {-1, 5}) {
        std::vector<char> bad = bytes;
        const int32_t v = state;
        // The state and the attack time are the last two ints, 4 bytes each, so the state starts 8
        // bytes before the end.
        std::memcpy(&bad[bad.size() - 8], &v, 4);
        eReadStream src(bad.data(), bad.size());
        const auto fresh = readCharacterAction(src, m.get());
        EXPECT_TRUE(src.failed()) << state;
    }
}
