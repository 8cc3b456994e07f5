/*
 * Drives a soldier's fight action step by step on a small board and checks whom it attacks, how it
 * deals damage, when it chases and what it saves. The fixture's helpers place fighters and
 * enemies, and fightTick(ms) advances the fight without any walking. Its result steers most
 * checks: 0 when the fighter can't act, 1 when it attacks or sets off on a chase, 2 when it finds
 * nothing to do. Cases that loop over a table share one board, so they take characters, missiles
 * and buildings off again before the next round. Path searches run on the board's thread pool and
 * take effect after deliver().
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eorientation.h"
#include "board/epathfindtask.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/actions/ewaitaction.h"
#include "characters/efightingcharacter.h"
#include "characters/emissile.h"
#include "board/pooltestutil.h"
#include "militarytestutil.h"
#include "support/tuningoverride.h"

namespace {
// Builds on the shared military world, whose soldier() returns a character together with its
// action. City 0 is the fighter's side in most cases, 1 the enemy, 2 an ally and -1 neutral.
class FightingTest : public ::testing::Test, public eMilitaryWorld {
protected:
    // An enemy standing in for a soldier (type 45) that lives long.
    std::shared_ptr<eCharacter> sturdyEnemy(int x, int y, int type = 45) {
        // The second argument puts the walker on side 1, the enemy of side 0. With 1e9 hit points
        // it outlasts the ticks at 0.5 damage per ms, so a bout ends by time and not by a kill.
        auto e = walker(type, 1, x, y);
        e->setHp(1e9);
        return e;
    }
    int missileCount() const { return static_cast<int>(board->missiles().size()); }
};
}

// Equal teams are never enemies. Team -1 stays out of fights with numbered teams, yet -2 is
// hostile to everyone but itself, -1 included: {-2, -1} is true while {-1, 3} is false. Both
// argument orders are listed because the answer must not depend on who asks.
TEST(FightingRulesTest, EnemyTeams) {
    struct eCase {
        int a;
        int b;
        bool enemies;
    };
    const eCase cases[] = {{-1, -1, false}, {-1, 3, false}, {3, -1, false}, {-2, -1, true},
                           {-1, -2, true},  {-2, -2, false}, {-2, 4, true}, {3, 5, true},
                           {3, 3, false}};
    for(const auto& c : cases) {
        EXPECT_EQ(teamsAreEnemies(c.a, c.b), c.enemies) << c.a << " / " << c.b;
    }
}

// Sectors are 45 degrees wide and centred on the multiples of 45, so 22.6 already belongs to 45
// and gives 3. An angle exactly on a border between two sectors belongs to neither and gives 2:
// 22.5, 67.5 and 112.5 all do. The sector around 0 wraps, so 337.6 gives 2 and 337.4 gives 1.
TEST(FightingRulesTest, AngleToOrientation) {
    struct eCase {
        double degrees;
        int orientation;
    };
    const eCase cases[] = {{45., 3},   {0., 2},     {22.5, 2},  {67.5, 2},  {337.6, 2},
                           {359.9, 2}, {22.6, 3},   {90., 4},   {135., 5},  {180., 6},
                           {225., 7},  {270., 0},   {315., 1},  {337.4, 1}, {112.5, 2}};
    for(const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(angleToOrientation(c.degrees)), c.orientation) << c.degrees;
    }
}

// ---- melee ----

TEST_F(FightingTest, MeleeReachIsOneTileOfDistanceBetweenPositions) {
    // enemyX is the enemy's place inside its own tile. From the middle of tile 5 to 0.5 in tile 6
    // is a distance of exactly 1.0, which still counts as in reach; 0.51 makes it 1.01, which does
    // not.
    struct eCase {
        double enemyX;
        bool attacked;
    };
    for(const eCase c : {eCase{0.5, true}, eCase{0.51, false}}) {
        const auto [me, action] = soldier(45, 0, 5, 5);
        const auto enemy = sturdyEnemy(6, 5);
        enemy->setX(c.enemyX);
        EXPECT_EQ(action->fightTick(10), c.attacked ? 1 : 2) << c.enemyX;
        EXPECT_EQ(action->attacking(), c.attacked);
        if(c.attacked) {
            EXPECT_EQ(action->targetFighter(), enemy.get());
            EXPECT_EQ(me->actionType(), eCharacterActionType::fight);
            EXPECT_TRUE(me->fighting());
            EXPECT_EQ(action->savedActionType(), eCharacterActionType::stand);
            // The enemy stands along +x: angle 0, direction 2.
            EXPECT_DOUBLE_EQ(action->attackAngle(), 0.);
            EXPECT_EQ(me->orientation(), 2);
        }
        // Both must leave the board before the next round, or that round's fighter would meet the
        // enemy of this one on the same tiles.
        me->changeTile(nullptr);
        enemy->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

// Candidates are ranked by kind first and by scan order only within a kind. A soldier replaces
// whatever was found before it, a boat replaces a creature but isn't replaced by one, and among
// creatures the later tile wins: 100 on (4, 5) gives way to 112 on (5, 4).
TEST_F(FightingTest, SoldiersFirstThenBoatsThenCreatures) {
    struct eCase {
        std::vector<int> types; // on the tiles (4, 5), (5, 4) and (6, 5) in order
        int attackedType;
    };
    const std::vector<eCase> cases = {
        {{100, 121, 45}, 45}, // a soldier even after other candidates
        {{100, 121}, 121},    // the boat before the creature
        {{121, 100}, 121},
        {{100, 112}, 112},    // the last creature seen
        {{95}, 95},
    };
    // The spots are listed in the order the fighter scans its surroundings, so an index in types
    // is also a place in that order.
    const int spots[3][2] = {{4, 5}, {5, 4}, {6, 5}};
    for(const auto& c : cases) {
        const auto [me, action] = soldier(45, 0, 5, 5);
        std::vector<std::shared_ptr<eCharacter>> others;
        for(size_t i = 0; i < c.types.size(); i++) {
            others.push_back(sturdyEnemy(spots[i][0], spots[i][1], c.types[i]));
        }
        EXPECT_EQ(action->fightTick(10), 1);
        ASSERT_NE(action->targetFighter(), nullptr);
        EXPECT_EQ(action->targetFighter()->type(), c.attackedType);
        me->changeTile(nullptr);
        for(const auto& o : others) o->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

// Four neighbours stand within melee reach, each ruled out for a different reason, and the step
// must return 2 as if the tiles were empty.
TEST_F(FightingTest, FriendsNeutralsAndTheDeadAreLeftAlone) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    const auto ally = walker(45, 2, 6, 5);
    const auto neutral = walker(45, -1, 4, 5);
    const auto dying = walker(45, 1, 5, 6);
    // This one still has hit points and is ruled out by its action type alone, while the dead one
    // below has no hit points but isn't in the die action. Either sign is enough.
    dying->setActionTypeValue(eCharacterActionType::die);
    const auto dead = walker(45, 1, 5, 4);
    dead->setHp(0);
    EXPECT_EQ(action->fightTick(10), 2);
    EXPECT_FALSE(action->attacking());
}

// Ten steps of 100 ms bring the bout to exactly 1,000 ms, which isn't past the limit. The eleventh
// makes 1,100: it still deals its damage, ends the bout and starts a new one at 0, so the enemy
// loses 11 x 50 = 550 in all.
TEST_F(FightingTest, DamageBoutsAndTheirEnd) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    const auto enemy = sturdyEnemy(6, 5);
    const double hp = enemy->hp();
    ASSERT_EQ(action->fightTick(100), 1);
    // The step that starts the bout deals nothing; each later one ms x attack.
    EXPECT_EQ(enemy->hp(), hp);
    for(int i = 0; i < 10; i++) EXPECT_EQ(action->fightTick(100), 1);
    EXPECT_DOUBLE_EQ(enemy->hp(), hp - 10 * 100 * eNumbers::hoplite_attack_d);
    EXPECT_EQ(action->boutTime(), 1000);
    // Past 1,000 ms the bout ends and the same step starts the next one.
    EXPECT_EQ(action->fightTick(100), 1);
    EXPECT_DOUBLE_EQ(enemy->hp(), hp - 11 * 100 * eNumbers::hoplite_attack_d);
    EXPECT_TRUE(action->attacking());
    EXPECT_EQ(action->boutTime(), 0);
    // Both search timers stand at 500 after a bout. A search needs more than 500 ms, so without a
    // new target the very next step would run them.
    EXPECT_EQ(action->rangeSearchTime(), 500);
    EXPECT_EQ(action->chaseSearchTime(), 500);
    EXPECT_EQ(me->actionType(), eCharacterActionType::fight);
}

TEST_F(FightingTest, AKillEndsTheBoutAndRestoresTheSavedActionType) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    const auto enemy = walker(45, 1, 6, 5);
    enemy->setHp(100);
    // Walking is set beforehand so that the action type restored after the kill can be told from
    // the stand a fresh soldier has.
    me->setActionType(eCharacterActionType::walk);
    ASSERT_EQ(action->fightTick(10), 1);
    // 0.5 per ms: 200 ms kill it.
    EXPECT_EQ(action->fightTick(200), 2);
    EXPECT_FALSE(action->attacking());
    EXPECT_EQ(action->targetFighter(), nullptr);
    EXPECT_EQ(me->actionType(), eCharacterActionType::walk);
    EXPECT_FALSE(me->fighting());
    EXPECT_TRUE(enemy->dead());
}

// The 3,000 ms span more than two bouts. Each step returns 1 because a bout that runs out is
// followed by a new one against the same creature within the same step, though its hit points
// never change.
TEST_F(FightingTest, GodsMonstersAndHeroesTakeNoDamageButAreFoughtInBouts) {
    for(const int type : {81, 100, 112}) {
        const auto [me, action] = soldier(45, 0, 5, 5);
        const auto creature = walker(type, 1, 6, 5);
        const double hp = creature->hp();
        for(int i = 0; i < 30; i++) EXPECT_EQ(action->fightTick(100), 1);
        EXPECT_EQ(creature->hp(), hp) << type;
        EXPECT_EQ(action->targetFighter(), creature.get());
        me->changeTile(nullptr);
        creature->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

// Three conditions are tried one at a time, with the previous one undone first, so each must stop
// the fighter by itself. The result is 0 and not 2, although an enemy stands in reach throughout.
TEST_F(FightingTest, AFighterDeadDyingOrOffTheBoardDoesNothing) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    const auto enemy = sturdyEnemy(6, 5);
    me->setActionTypeValue(eCharacterActionType::die);
    EXPECT_EQ(action->fightTick(10), 0);
    me->setActionType(eCharacterActionType::stand);
    me->setHp(0);
    EXPECT_EQ(action->fightTick(10), 0);
    me->setHp(10);
    me->changeTile(nullptr);
    EXPECT_EQ(action->fightTick(10), 0);
    EXPECT_FALSE(action->attacking());
}

// ---- buildings ----

TEST_F(FightingTest, AnEnemyHouseBesideTheFighterIsAttackedWithinFiveSeconds) {
    // placeNew() takes board coordinates, so the x offset kMilitaryX is added here. soldier() and
    // tile() add it themselves, which makes this the tile right beside the fighter.
    const auto house = placeNew<eBuilding>(*board, 6 + kMilitaryX, 5, 1, 1, board.get(),
                                           eBuildingType::commonHouse, 1, 1, 1);
    const auto [me, action] = soldier(45, 0, 5, 5);
    int elapsed = 0;
    // The 6,000 ms bound ends the loop even if no attack ever starts; the check on elapsed then
    // reports it.
    while(!action->attacking() && elapsed < 6000) {
        // The building search needs more than 5,000 ms gathered. Fifty steps make exactly 5,000
        // and still return 2; the fifty-first, at 5,100, finds the house.
        EXPECT_EQ(action->fightTick(100), elapsed + 100 > 5000 ? 1 : 2);
        elapsed += 100;
    }
    EXPECT_EQ(elapsed, 5100);
    EXPECT_EQ(action->targetBuilding(), house.get());
    // No time limit: it is fought until it collapses (1,000 hit points at
    // 0.5 per ms).
    for(int i = 0; i < 19; i++) EXPECT_EQ(action->fightTick(100), 1);
    EXPECT_DOUBLE_EQ(house->hitPoints(), 1000. - 19 * 100 * eNumbers::hoplite_attack_d);
    // Nineteen steps took 950 of the 1,000 hit points. The twentieth takes the last 50, so the
    // house is deleted, ruins stand on its tile and the fighter is free again.
    EXPECT_EQ(action->fightTick(100), 2);
    EXPECT_FALSE(action->attacking());
    EXPECT_TRUE(house->deleted());
    ASSERT_NE(tile(6, 5)->building(), nullptr);
    EXPECT_EQ(tile(6, 5)->building()->type(), eBuildingType::ruins);
}

// Within the building search a tile's characters and its building are looked at together, and a
// later tile's find replaces an earlier one. That is why the house at x 6 wins over the creature
// at x 4.
TEST_F(FightingTest, BuildingLooksFollowEachTilesCharactersInMeleeAndAtRange) {
    struct eCase {
        int type;
        int houseX;
        int creatureX; // 0 for none
        eCharacterActionType actionType;
    };
    using enum eCharacterActionType;
    const eCase cases[] = {
        {45, 6, 4, fight}, // the house's tile comes after the creature's: the house
        {44, 8, 0, fight2}, // three tiles off: a rock thrower shoots at it
    };
    for(const auto& c : cases) {
        const auto house = placeNew<eBuilding>(*board, c.houseX + kMilitaryX, 5, 1, 1,
                                               board.get(), eBuildingType::commonHouse, 1, 1, 1);
        const auto [me, action] = soldier(c.type, 0, 5, 5);
        std::shared_ptr<eCharacter> creature;
        if(c.creatureX) creature = walker(100, 1, c.creatureX, 5);
        // A single step of 5,001 ms carries all search timers past their limits at once, the 500
        // ms ones as well as the 5,000 ms one.
        EXPECT_EQ(action->fightTick(5001), 1) << c.type;
        EXPECT_EQ(action->targetBuilding(), house.get()) << c.type;
        EXPECT_EQ(action->targetFighter(), nullptr);
        EXPECT_EQ(me->actionType(), c.actionType);
        // A shot flies to the building's tile.
        EXPECT_EQ(action->fightTick(201), 1);
        // The 201 ms step just passes the 200 ms between shots, so a shooting fighter has launched
        // exactly one missile. In melee no missile appears, however long the step.
        if(c.actionType == fight2) {
            ASSERT_EQ(missileCount(), 1);
            const eMissile* const m = board->missiles().front();
            EXPECT_DOUBLE_EQ(m->points().back().x, c.houseX + kMilitaryX);
            EXPECT_DOUBLE_EQ(m->points().back().y, 5.);
        } else {
            EXPECT_EQ(missileCount(), 0);
        }
        me->changeTile(nullptr);
        if(creature) creature->changeTile(nullptr);
        // The loop walks a copy of the list, because taking a missile off its tile may change the
        // board's own list during the loop.
        for(eMissile* const ms : std::vector<eMissile*>(board->missiles())) ms->setTile(nullptr);
        tile(c.houseX, 5)->setBuilding(nullptr);
        board->clearPendingDeletes();
    }
}

// attackBuilding() is called directly, which skips the 5,000 ms search. It refuses buildings of
// the own city or an ally, and roads even when an enemy owns them.
TEST_F(FightingTest, BuildingsThatAreNotAttacked) {
    struct eCase {
        eBuildingType type;
        eCityId cityId;
        double hitPoints;
        bool attackStarts;
        bool attackLasts;
    };
    const eCase cases[] = {
        {eBuildingType::commonHouse, 0, 1000., false, false}, // own city
        {eBuildingType::commonHouse, 2, 1000., false, false}, // an ally's
        {eBuildingType::road, 1, 1000., false, false},        // never attacked
        {eBuildingType::commonHouse, 1, 0., true, false},     // already down
    };
    for(const auto& c : cases) {
        const auto b = placeNew<eBuilding>(*board, 6 + kMilitaryX, 5, 1, 1, board.get(), c.type,
                                           1, 1, c.cityId);
        b->setHitPoints(c.hitPoints);
        const auto [me, action] = soldier(45, 0, 5, 5);
        EXPECT_EQ(action->attackBuilding(tile(6, 5), false), c.attackStarts);
        // A building without hit points is accepted as a target, but the next step finds it down
        // and ends the attack with 2. So a successful start doesn't promise that the attack lasts.
        if(c.attackStarts) {
            EXPECT_EQ(action->fightTick(10), 2);
        }
        EXPECT_EQ(action->attacking(), c.attackLasts);
        me->changeTile(nullptr);
        tile(6, 5)->setBuilding(nullptr);
        board->clearPendingDeletes();
    }
}

// ---- range, missiles and calls for help ----

TEST_F(FightingTest, RangedFightersShootTheirMissileEvery200MsOnlyWhileShooting) {
    struct eCase {
        int type;
        int missileType;
        double arcFactor;
    };
    const eCase cases[] = {{44, 2, 0.5}, {49, 2, 0.5}, {56, 0, 0.25}, {53, 3, 0.1}, {71, 2, 0.5}};
    for(const auto& c : cases) {
        const auto [me, action] = soldier(c.type, 0, 5, 5);
        const auto* const fc = dynamic_cast<const eFightingCharacter*>(me.get());
        ASSERT_NE(fc, nullptr);
        // The enemy is placed 3 tiles off, beyond melee reach, so a shorter range would leave the
        // fighter without a target and make the following checks meaningless.
        ASSERT_GE(fc->range(), 3) << c.type;
        const auto enemy = sturdyEnemy(8, 5);
        // The range search runs once more than 500 ms have gathered.
        EXPECT_EQ(action->fightTick(500), 2) << c.type;
        EXPECT_EQ(action->fightTick(1), 1);
        EXPECT_EQ(me->actionType(), eCharacterActionType::fight2);
        EXPECT_EQ(missileCount(), 0);
        EXPECT_EQ(action->fightTick(150), 1);
        EXPECT_EQ(missileCount(), 0);
        EXPECT_EQ(action->fightTick(60), 1);
        ASSERT_EQ(missileCount(), 1);
        const eMissile* const m = board->missiles().front();
        EXPECT_EQ(static_cast<int>(m->type()), c.missileType);
        ASSERT_EQ(m->points().size(), 5u);
        // The middle of the five points is the top of the arc: a base height of 0.5 plus the
        // distance of 3 tiles times the factor. For type 44 that is 0.5 + 3 x 0.5 = 2.0, for the
        // flatter shot of type 53 it is 0.8.
        EXPECT_DOUBLE_EQ(m->points()[2].z, 0.5 + 3. * c.arcFactor);
        EXPECT_EQ(action->missileTime(), 10);
        // Out of the shooting pose: damage goes on, missiles do not.
        me->setActionTypeValue(eCharacterActionType::fight);
        const double hp = enemy->hp();
        // 300 ms would be enough for another missile, so an unchanged count shows that the pose
        // holds the shots back and not the timer.
        EXPECT_EQ(action->fightTick(300), 1);
        EXPECT_EQ(missileCount(), 1);
        EXPECT_LT(enemy->hp(), hp);
        me->changeTile(nullptr);
        enemy->changeTile(nullptr);
        for(eMissile* const ms : std::vector<eMissile*>(board->missiles())) ms->setTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(FightingTest, ARangedHitCallsTheVictimsSideToHelp) {
    // With the range set to 2 the positions alone decide: (8, 7) is 2 tiles from the victim at (6,
    // 5) on both axes and hears the call, (9, 5) is 3 off and doesn't.
    const eTuningOverride range(eNumbers::soldier_being_attacked_call_range_i, 2);
    const auto [thrower, throwing] = soldier(44, 1, 2, 5);
    const auto [victim, victimAction] = soldier(45, 0, 6, 5);
    victim->setHp(1e9);
    const auto [near, nearAction] = soldier(45, 0, 8, 7);
    const auto [far, farAction] = soldier(45, 0, 9, 5);
    const auto [busy, busyAction] = soldier(45, 0, 7, 6);
    // This comrade is well within the call range at (7, 6). The wait gives it a current action,
    // which is what makes it stay.
    busyAction->wait(10000);
    EXPECT_EQ(throwing->fightTick(501), 1);
    EXPECT_EQ(throwing->targetFighter(), victim.get());
    // The victim and its comrade in range set off towards the thrower; the
    // one out of range and the one busy walking stay.
    EXPECT_NE(dynamic_cast<eMoveToAction*>(victimAction->currentAction().get()), nullptr);
    EXPECT_NE(dynamic_cast<eMoveToAction*>(nearAction->currentAction().get()), nullptr);
    EXPECT_EQ(farAction->currentAction(), nullptr);
    EXPECT_NE(dynamic_cast<eWaitAction*>(busyAction->currentAction().get()), nullptr);
}

// A current action blocks the call unless the chase flag is set. With the flag, the wait is
// replaced by a move to the given place and the flag is cleared, so the next call finds the
// fighter busy again.
TEST_F(FightingTest, ComeToHelpOnlyWhenFree) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    action->wait(1000);
    action->comeToHelp(9, 9);
    EXPECT_NE(dynamic_cast<eWaitAction*>(action->currentAction().get()), nullptr);
    action->setChaseWhileWalking(true);
    action->comeToHelp(9, 9);
    EXPECT_NE(dynamic_cast<eMoveToAction*>(action->currentAction().get()), nullptr);
    EXPECT_FALSE(action->chaseWhileWalking());
    // An attacking fighter stays.
    const auto enemy = sturdyEnemy(6, 5);
    // The move is dropped first, so that a current action seen at the end could only come from
    // comeToHelp(). The attack alone must be enough to refuse.
    action->setCurrentAction(nullptr);
    ASSERT_EQ(action->fightTick(1), 1);
    action->comeToHelp(12 + kMilitaryX, 12);
    EXPECT_EQ(action->currentAction(), nullptr);
}

// The limit is the fighter's range plus 3, inclusive. Type 44 follows to 4 + 3 = 7 tiles and type
// 45, which has no range, to 3. Types 81, 100 and 112 aren't followed even at 2 tiles, while the
// boat 122 is.
TEST_F(FightingTest, ChasesOnlyWithinRangePlusThree) {
    struct eCase {
        int type;
        int enemyDx;
        bool chases;
        int enemyType = 45;
    };
    const eCase cases[] = {{44, 6, true},        {44, 7, true},       {44, 8, false},
                           {45, 3, true},        {45, 4, false},      {45, 3, true, 122},
                           {45, 2, false, 81},   {45, 2, false, 100}, {45, 2, false, 112}};
    for(const auto& c : cases) {
        const auto [me, action] = soldier(c.type, 0, 5, 5);
        const auto enemy = sturdyEnemy(5 + c.enemyDx, 5, c.enemyType);
        EXPECT_EQ(action->fightTick(500), 2);
        // Setting off on a chase returns 1 although no attack has begun, so callers can't read 1
        // as attacking.
        EXPECT_EQ(action->fightTick(1), c.chases ? 1 : 2)
                << c.type << " " << c.enemyDx << " " << c.enemyType;
        EXPECT_EQ(action->currentAction() != nullptr, c.chases);
        // The path search started by the chase is delivered while the fighter is still on the
        // board; otherwise it would run on into the next round.
        deliver();
        me->changeTile(nullptr);
        enemy->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

// The enemy is 6 tiles away: too far for the range of 4, near enough for a chase. Here increment()
// is used in place of fightTick() because the walk has to advance too. The loop gives it at most
// 200 x 50 ms = 10 s.
TEST_F(FightingTest, ARockThrowerWalksUpToItsRangeAndThenShoots) {
    const auto [me, action] = soldier(44, 0, 5, 5);
    const auto enemy = sturdyEnemy(11, 5);
    for(int i = 0; i < 200 && !action->attacking(); i++) {
        action->increment(50);
        deliver();
    }
    ASSERT_TRUE(action->attacking());
    EXPECT_EQ(me->actionType(), eCharacterActionType::fight2);
    ASSERT_NE(me->tile(), nullptr);
    EXPECT_LE(std::abs(me->tile()->x() - enemy->tile()->x()), 4);
    EXPECT_EQ(action->targetFighter(), enemy.get());
}

// The tile is the same in all rounds and only the fighter's city changes, which turns the land
// under it from own to allied to enemy. On enemy land the search and the walk use different
// predicates: the path may lead through buildings, and the walk relies on the handler for what
// stands in the way.
TEST_F(FightingTest, WalksChooseTheirPredicatesByWhereTheFighterStands) {
    struct eCase {
        int type;
        eCityId cityId;
        int searchKind;
        int walkKind;
        bool handler;
    };
    const eCase cases[] = {
        {45, 0, 0, 0, false},   // own land
        {45, 2, 0, 0, false},   // an ally's land
        {45, 1, 14, 0, true},   // enemy land: through buildings, with a handler
    };
    for(const auto& c : cases) {
        // While the pool is paused the search stays in its queue, where its predicate can be read.
        // It must be read before the pool runs again, since the queue then gives the task up.
        board->threadPool().setPaused(true);
        const auto [me, action] = soldier(c.type, c.cityId, 5, 5);
        action->goTo(9, 5, 0);
        const auto queued = board->threadPool().queuedTasks();
        ASSERT_EQ(queued.size(), 1u);
        const auto* const search = dynamic_cast<ePathFindTask*>(queued.front().task);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->walkable()->kind(), c.searchKind);
        board->threadPool().setPaused(false);
        deliver();
        // Once the path has arrived, the move action holds a path action of its own; that inner
        // one carries the walking predicate and the handler.
        const auto* const move = dynamic_cast<eMoveToAction*>(action->currentAction().get());
        ASSERT_NE(move, nullptr);
        const auto* const path = dynamic_cast<eMovePathAction*>(move->currentAction().get());
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->walkable()->kind(), c.walkKind);
        EXPECT_EQ(path->obsticleHandler() != nullptr, c.handler);
        if(c.handler) {
            EXPECT_EQ(path->obsticleHandler()->kind(), 2);
        }
        EXPECT_EQ(me->actionType(), eCharacterActionType::walk);
        me->changeTile(nullptr);
        board->clearPendingDeletes();
    }
    // Already within the distance: nothing.
    const auto [me, action] = soldier(45, 0, 5, 5);
    // The goal is one tile off on both axes, and this diagonal neighbour counts as within a
    // distance of 1, so no walk starts.
    action->goTo(6 + kMilitaryX, 4, 1);
    EXPECT_EQ(action->currentAction(), nullptr);
}

// Boats get the predicate of kind 10 even on own land, where the soldier of the previous case gets
// 0. The pool is paused for the same reason as there.
TEST_F(FightingTest, BoatsSearchTheirWaysOverDeepWater) {
    for(const int type : {79, 80, 121, 122}) {
        board->threadPool().setPaused(true);
        const auto [boat, action] = soldier(type, 0, 5, 5);
        action->goTo(9, 5, 0);
        const auto queued = board->threadPool().queuedTasks();
        ASSERT_EQ(queued.size(), 1u) << type;
        const auto* const search = dynamic_cast<ePathFindTask*>(queued.front().task);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->walkable()->kind(), 10) << type;
        board->threadPool().setPaused(false);
        deliver();
        boat->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

// The character stays on its tile while it waits, with the action type none. After 300 ms the
// finish action sends it home, and the five steps of 100 ms leave room for the wait to end and for
// that to take effect.
TEST_F(FightingTest, WaitAndGoHomeHidesTheFighterAndWaits) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    action->waitAndGoHome(300);
    EXPECT_EQ(me->actionType(), eCharacterActionType::none);
    const auto* const wait = dynamic_cast<eWaitAction*>(action->currentAction().get());
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(wait->finishAction(), nullptr);
    EXPECT_EQ(wait->finishAction()->type(), eActionCallbackId::SA_waitAndGoHomeFinish);
    // No home for a hoplite in this city: going home leaves the board.
    for(int i = 0; i < 5; i++) action->increment(100);
    EXPECT_EQ(me->tile(), nullptr);
}

// ---- saved body ----

TEST_F(FightingTest, SavedBodyHoldsTheElevenFieldsInOrder) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    const auto enemy = sturdyEnemy(6, 6);
    // In the near corner of its tile the enemy is about 0.71 away and exactly at 45 degrees. From
    // the tile's middle it would be 1.41 away, out of melee reach.
    enemy->setX(0.);
    enemy->setY(0.);
    // 5,100 ms pass the building search's limit and leave 100 on its timer. The later 30 ms go to
    // the bout only, so the saved body holds 100 and 30.
    ASSERT_EQ(action->fightTick(5100), 1);
    action->setChaseWhileWalking(true);
    action->fightTick(30);
    // Targets are written as numbers, not pointers, so the numbers must be handed out before
    // anything is written.
    board->assignIoIds();

    std::vector<char> empty(4096);
    eWriteStream base(empty.data(), empty.size());
    // Writing only the base class's part gives its length, which is where the soldier's own fields
    // begin in the full body.
    action->eComplexAction::write(base);
    std::vector<char> full(4096);
    eWriteStream all(full.data(), full.size());
    action->write(all);
    ASSERT_FALSE(all.failed());
    const size_t at = base.length();
    // The eleven fields take 8 + 20 + 1 + 12 + 1 = 42 bytes. One more byte for the marching flag
    // follows them, which the reads below leave alone.
    ASSERT_EQ(all.length(), at + 8 + 5 * 4 + 1 + 4 + 4 + 4 + 1 + 1);
    eReadStream src(full.data() + at, all.length() - at);
    double angle = 0.;
    int32_t v[5] = {};
    bool attacking = false;
    int32_t fighter = 0;
    int32_t building = 0;
    int32_t saved = 0;
    bool chase = false;
    src.readDouble(angle);
    for(auto& x : v) src.readInt(x);
    src.readBool(attacking);
    src.readInt(fighter);
    src.readInt(building);
    src.readInt(saved);
    src.readBool(chase);
    EXPECT_DOUBLE_EQ(angle, action->attackAngle());
    EXPECT_DOUBLE_EQ(angle, 45.);
    EXPECT_EQ(v[0], action->missileTime());
    EXPECT_EQ(v[1], action->rangeSearchTime());
    EXPECT_EQ(v[2], action->buildingSearchTime());
    EXPECT_EQ(v[2], 100);
    EXPECT_EQ(v[3], action->chaseSearchTime());
    EXPECT_EQ(v[4], 30);
    EXPECT_TRUE(attacking);
    EXPECT_EQ(fighter, enemy->ioId());
    // A missing target is written as -1. The 1 after it stands for the action type stand, which
    // the soldier had before the fight.
    EXPECT_EQ(building, -1);
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(chase);

    const auto back = roundTrip(*action, me.get());
    const auto* const read = dynamic_cast<eSoldierAction*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->targetFighter(), enemy.get());
    EXPECT_EQ(read->boutTime(), 30);
    EXPECT_TRUE(read->attacking());
    EXPECT_TRUE(read->chaseWhileWalking());
    // Comparing the bytes of both actions also covers the fields that have no check of their own
    // here.
    EXPECT_EQ(bytesOf(*read), bytesOf(*action));
}

TEST_F(FightingTest, TimersFromADamagedSaveDoNotOverflow) {
    const auto [me, action] = soldier(45, 0, 5, 5);
    auto bytes = bytesOf(*action);
    // From the end: marching 1, chase flag 1, saved type 4, building 4,
    // fighter 4, attacking 1, bout 4, chase search 4, then the building
    // search time.
    const int32_t huge = INT_MAX;
    // The sum is 27 bytes, and its last 4 are the building search time itself, so the offset
    // points at the start of that field. Any field added behind it moves the offset.
    const size_t buildingSearch = bytes.size() - (1 + 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4);
    std::memcpy(bytes.data() + buildingSearch, &huge, sizeof huge);
    eReadStream src(bytes.data(), bytes.size());
    const auto back = readCharacterAction(src, me.get());
    ASSERT_FALSE(src.failed()) << src.error();
    auto* const read = dynamic_cast<eSoldierAction*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->buildingSearchTime(), INT_MAX);
    EXPECT_EQ(read->fightTick(100), 2);
    // Adding 100 to INT_MAX stops at INT_MAX instead of wrapping to a negative number. The search
    // then runs and takes off its 5,000 ms, which leaves INT_MAX - 5000.
    EXPECT_EQ(read->buildingSearchTime(), INT_MAX - 5000);
}

// A soldier's range and the range search's timer come back as play makes
// them: a range beyond the tuning's largest would scan a square of that
// size every half second, a timer below 0 would hold the search back.
TEST_F(FightingTest, ADamagedRangeOrRangeSearchTimeFailsTheLoad) {
    const auto thrower = fighter(44, 0, 5, 5);
    std::vector<char> body(1 << 12);
    eWriteStream dst(body.data(), body.size());
    thrower->write(dst);
    body.resize(dst.length());
    // The soldier's body ends with its range and its banner's number.
    const size_t range = body.size() - 8;
    // Patches the range in a copy of the body, so the original stays good for the next value, and
    // loads a new character from it. Fix-ups run only after a successful read. The character is
    // returned with the error, which is empty on success, so that the caller can take it off the
    // board.
    const auto load = [&](int32_t value) {
        std::vector<char> bytes = body;
        std::memcpy(bytes.data() + range, &value, sizeof value);
        eReadStream src(bytes.data(), bytes.size());
        auto c = createCharacter(static_cast<eCharacterType>(44), board.get());
        c->read(src);
        if(!src.failed()) src.handleFixups();
        return std::make_pair(c, src.failed() ? src.error() : std::string());
    };
    // 21 is the first value above the largest allowed range of 20, and -1 the first below 0, so
    // both borders are covered along with the extreme.
    for(const int32_t bad : {INT_MAX, -1, 21}) {
        const auto [c, error] = load(bad);
        EXPECT_NE(error.find("soldier range"), std::string::npos) << bad << ": " << error;
        // The range comes near the end of the body, so a failed load may already have put the
        // character on its tile.
        c->changeTile(nullptr);
    }
    // The largest range loads and fights an enemy at that distance.
    thrower->changeTile(nullptr);
    const auto [loaded, error] = load(20);
    ASSERT_EQ(error, "");
    auto* const fighting = dynamic_cast<eFightingCharacter*>(loaded.get());
    ASSERT_NE(fighting, nullptr);
    EXPECT_EQ(fighting->range(), 20);
    const auto action = makeSelfRef<eSoldierAction>(loaded.get());
    loaded->setAction(action);
    // The enemy stands 20 tiles off along y, exactly the loaded range, and 600 ms are enough for
    // the range search to run.
    const auto enemy = sturdyEnemy(5, 25);
    EXPECT_EQ(action->fightTick(600), 1);

    // The range search's timer, after the chase search's.
    auto bytes = bytesOf(*action);
    const int32_t negative = -1;
    // This is 31 bytes from the end, 4 more than the building search time's offset, because the
    // range search time is written right before it.
    const size_t rangeSearch = bytes.size() - (1 + 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4);
    std::memcpy(bytes.data() + rangeSearch, &negative, sizeof negative);
    eReadStream src(bytes.data(), bytes.size());
    // The returned action isn't needed: the stream keeps the failure and its message.
    readCharacterAction(src, loaded.get());
    ASSERT_TRUE(src.failed());
    EXPECT_NE(src.error().find("fight range search time"), std::string::npos) << src.error();
    loaded->changeTile(nullptr);
    enemy->changeTile(nullptr);
}
