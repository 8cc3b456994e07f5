/*
 * Checks defence towers on a test board: when a tower gets its archer, how it finds and shoots
 * enemies, how the archer patrols the walls and shoots by himself, and what erasing and saving do
 * to both. The tests place a tower and characters through the fixture, then push time in by hand,
 * as ticks to the tower, steps to one action or ticks of the whole board. Tick sizes matter,
 * because the search, bout and spawn timers must be passed and not just reached. The closing tests
 * compare the board's list of possible targets, and the quick pre-check for them, with a full scan
 * of its characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/buildingtestutil.h"
#include "buildings/military/etower.h"
#include "buildings/military/ewall.h"
#include "characters/actions/earcheraction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracterfactory.h"
#include "characters/emissile.h"
#include "characters/militarytestutil.h"
#include "support/boardroundtrip.h"
#include "support/texturetestutil.h"

namespace {
// Towers and walls of city 0 (team 1) on the military world's board;
// enemies belong to city 1 (team 2). Test coordinates as in eMilitaryWorld.
class TowerTest : public ::testing::Test, public eMilitaryWorld {
protected:
    // The range and timing numbers are global and one test changes the call range, so the defaults
    // are put back on both sides of a test; otherwise that setting would leak into the next one.
    void SetUp() override { eNumbers::setDefaults(); }
    void TearDown() override { eNumbers::setDefaults(); }

    // Links the building to its tiles from the test tile (x, y); (x, y) is
    // its centre tile.
    template <typename T>
    std::shared_ptr<T> towerPlace(const std::shared_ptr<T>& b, int x, int y) {
        // The rectangle is in board coordinates, so x is shifted by kMilitaryX here, while tile(x,
        // y) takes test coordinates. A tower at (5, 5) covers the tiles (5, 5) to (6, 6).
        b->setTileRect({x + kMilitaryX, y, b->width(), b->height()});
        b->setCentreTile(tile(x, y));
        for(int dx = 0; dx < b->width(); dx++) {
            for(int dy = 0; dy < b->height(); dy++) {
                eTile* const t = tile(x + dx, y + dy);
                // The link is made in both directions, so the building can be found from its tile
                // and the tiles from their building.
                b->addUnderTile(t);
                t->setBuilding(b);
            }
        }
        return b;
    }
    // A tower at (x, y), staffed unless told otherwise.
    std::shared_ptr<eTower> towerAt(int x, int y, bool staffed = true) {
        auto t = towerPlace(makeSelfRef<eTower>(board.get(), 0), x, y);
        if(staffed) {
            t->setEmployees(15);
            t->setWorking(true);
        }
        return t;
    }
    std::shared_ptr<eWall> wallAt(int x, int y) {
        return towerPlace(makeSelfRef<eWall>(board.get(), 0), x, y);
    }
    // An enemy hoplite (type 45, 500 hit points) of city 1.
    std::shared_ptr<eCharacter> enemyAt(int x, int y, int type = 45) {
        auto e = fighter(type, 1, x, y);
        // Fire costs 50 hit points per 100 ms in these tests, so 500 last for ten ticks of 100 ms.
        // The arrow tests count on that number.
        e->setHp(500);
        return e;
    }
    // Splitting the time into ticks lets a test stop just before and just after a timer runs out,
    // as with 5 ticks and then 1 tick of 100 ms around the search time of 500 ms.
    static void towerRun(eBuilding& b, int ms, int times) {
        for(int i = 0; i < times; i++) b.timeChanged(ms);
    }
    int missileCount() const { return static_cast<int>(board->missiles().size()); }
};
}

TEST_F(TowerTest, UnstaffedTowerKeepsNeitherArcherNorFire) {
    const auto t = towerAt(5, 5, false);
    const auto e = enemyAt(8, 5);
    // Twenty seconds is four times the archer's spawn time and forty search times, so the missing
    // staff is what holds the tower back, not a lack of time.
    towerRun(*t, 1000, 20);
    EXPECT_FALSE(t->archer());
    EXPECT_FALSE(t->attacking());
    EXPECT_EQ(e->hp(), 500);
    EXPECT_EQ(missileCount(), 0);

    // Staffed, the archer comes once the tower has lacked one for more
    // than 5,000 ms.
    e->changeTile(nullptr);
    t->setEmployees(15);
    t->setWorking(true);
    // The 20 seconds without staff did not count towards the archer: five ticks reach exactly
    // 5,000 ms and bring nobody, the sixth makes 6,000 and he appears.
    towerRun(*t, 1000, 5);
    EXPECT_FALSE(t->archer());
    towerRun(*t, 1000, 1);
    ASSERT_TRUE(t->archer());
    EXPECT_EQ(t->archer()->type(), 43);
    EXPECT_EQ(t->archer()->tile(), tile(5, 5));
    EXPECT_EQ(t->archer()->cityId(), 0);
    EXPECT_EQ(t->archer()->boardCityId(), 0);
    EXPECT_TRUE(dynamic_cast<eArcherAction*>(t->archer()->action().get()));

    // Left without workers the archer leaves the board.
    t->setWorking(false);
    t->timeChanged(10);
    // The tower still holds the archer at this point, because he is only marked as deleted until
    // the board clears its pending deletes.
    EXPECT_TRUE(t->archer()->deleted());
}

TEST_F(TowerTest, BoutsOfArrowsKillAHopliteAfterOneSecondOfFire) {
    const auto t = towerAt(5, 5);
    const auto e = enemyAt(8, 7);
    // The first search comes once the search time passes 500 ms.
    towerRun(*t, 100, 5);
    EXPECT_FALSE(t->attacking());
    towerRun(*t, 100, 1);
    ASSERT_TRUE(t->attacking());
    EXPECT_EQ(t->target(), e.get());
    EXPECT_EQ(e->hp(), 500);
    // Towards the hoplite's position (3.5, 2.5) from the tower's tile.
    EXPECT_EQ(t->direction(), static_cast<int>(angleToOrientation(35.5376777919744)));

    // Nine ticks cost 9 x 50 = 450 of the 500 hit points. The tenth takes the last 50, and the
    // kill ends the bout and clears the target within that same tick.
    towerRun(*t, 100, 9);
    EXPECT_EQ(e->hp(), 50);
    t->timeChanged(100);
    EXPECT_LE(e->hp(), 0);
    EXPECT_FALSE(t->attacking());
    EXPECT_FALSE(t->target());

    // One arrow for every 200 ms of the bout, from height 3.5 to 0.5 over
    // an arc of 2.0.
    ASSERT_EQ(missileCount(), 4);
    const eMissile* const arrow = board->missiles().front();
    EXPECT_EQ(arrow->type(), eMissileType::arrow);
    ASSERT_EQ(arrow->points().size(), 5u);
    EXPECT_DOUBLE_EQ(arrow->points().front().z, 3.5);
    // The middle of the flight: halfway between 3.5 and 0.5 is 2.0, and the full arc of 2.0 on top
    // makes 4.0.
    EXPECT_DOUBLE_EQ(arrow->points()[2].z, 4.0);
    EXPECT_DOUBLE_EQ(arrow->points().back().z, 0.5);
    // The arrow ends on the hoplite's own column, given in board coordinates and hence shifted by
    // kMilitaryX.
    EXPECT_DOUBLE_EQ(arrow->points().back().x, 8 + kMilitaryX);
}

TEST_F(TowerTest, ABoutLastsAtMostOneSecondThenTheSearchComesAgain) {
    const auto t = towerAt(5, 5);
    const auto e = enemyAt(6, 9);
    // With this many hit points the hoplite outlives the bout, so time alone can end it.
    e->setHp(1e9);
    towerRun(*t, 100, 6);
    ASSERT_TRUE(t->attacking());
    towerRun(*t, 100, 10);
    EXPECT_TRUE(t->attacking());
    // Exactly 1,000 ms is still inside the bout; the limit has to be passed.
    EXPECT_EQ(t->boutTime(), 1000);
    // Past 1,000 ms the bout ends and the search, due at once, finds the
    // same hoplite again in the same tick.
    t->timeChanged(100);
    EXPECT_TRUE(t->attacking());
    EXPECT_EQ(t->boutTime(), 0);
    EXPECT_EQ(t->searchTime(), 100);
}

TEST_F(TowerTest, TargetsAreEnemySoldiersAndBoatsWithinRange) {
    struct Case {
        const char* what;
        int type;
        eCityId city;
        int dx;
        int dy;
        bool alive;
        bool targeted;
    };
    // The range is a square and not a circle: the hoplite at (8, -8) is about 11.3 tiles away and
    // is hit, while the one at (9, 0) is nearer in a straight line but one column too far.
    const Case cases[] = {
            {"enemy hoplite 8 away", 45, 1, 8, -8, true, true},
            {"enemy hoplite 9 away", 45, 1, 9, 0, true, false},
            {"friendly hoplite", 45, 0, 2, 0, true, false},
            {"allied hoplite", 45, 2, 2, 0, true, false},
            {"dead enemy", 45, 1, 2, 0, false, false},
            {"enemy boat", 122, 1, 2, 0, true, true},
            {"enemy trireme", 121, 1, 2, 0, true, true},
            {"enemy monster", 100, 1, 2, 0, true, false},
            {"enemy citizen", 17, 1, 2, 0, true, false},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = towerAt(10, 10);
        const auto e = walker(c.type, c.city, 10 + c.dx, 10 + c.dy);
        e->setHp(c.alive ? 500 : 0);
        // A single tick of 501 ms is enough to pass the search time of a tower that was just
        // built.
        towerRun(*t, 501, 1);
        EXPECT_EQ(t->target(), c.targeted ? e.get() : nullptr);
        // The walker leaves its tile and the tower is erased before the next case, which builds on
        // the same tiles; leftovers would give that case a second tower or a second target.
        e->changeTile(nullptr);
        t->erase();
        board->clearPendingDeletes();
    }

    // dx outer, dy inner: the first column wins.
    const auto t = towerAt(10, 10);
    // This hoplite is made first, is nearer (offset (1, -5) against (-2, 5)) and has the lower dy,
    // yet loses to the one in column -2. So neither age, distance nor row decides, only the scan
    // order.
    const auto late = enemyAt(11, 5);
    const auto early = enemyAt(8, 15);
    towerRun(*t, 501, 1);
    EXPECT_EQ(t->target(), early.get());
}

TEST_F(TowerTest, TheTargetCallsItsComradesToItsOwnTile) {
    eNumbers::soldier_being_attacked_call_range_i = 5;
    const auto t = towerAt(0, 10);
    const auto target = enemyAt(6, 10);
    // A comrade beyond the tower's range but within call range of the
    // target: it walks to the target's tile, not to the tower.
    const auto [comrade, action] = soldier(45, 1, 10, 14);
    towerRun(*t, 501, 1);
    ASSERT_EQ(t->target(), target.get());
    ASSERT_TRUE(action->currentAction());
    // Allows up to 400 x 50 ms = 20 seconds for the walk and stops early on arrival, so that the
    // check below sees the comrade while he stands on the tile.
    for(int i = 0; i < 400 && comrade->tile() != tile(6, 10); i++) {
        action->increment(50);
        deliver();
    }
    EXPECT_EQ(comrade->tile(), tile(6, 10));
}

TEST_F(TowerTest, ArcherOverlayShootsTowardsTheTargetOrTurnsWhileIdle) {
    eTestTextureRegistry textures;
    eCharacterTextures& c = textures.characters(1);
    fillTextureList(c.archer.fight, 6);
    // The idle list has 4 frames and the fight list 6, so a wrong choice of list or frame count
    // shows up as a different sprite.
    fillTextureList(c.archer.idle, 4);
    fillTextureList(c.koralithTowerArcher.idle, 4);
    // No loader cuts real sheets over the sprites put in here, nor into the
    // size left empty.
    markCharacterSheetsLoaded(c);
    markCharacterSheetsLoaded(textures.characters(2));
    const auto t = towerAt(5, 5);

    // The idle archer's facing at eight moments 50 frames apart. Each of the eight directions
    // occurs once, in a mixed order, so he does not simply spin round.
    const int expected[8] = {5, 0, 3, 7, 4, 2, 6, 1};
    for(int step = 0; step < 8; step++) {
        SCOPED_TRACE(step);
        const int n = step * 50 + 3;
        // The tower adds its own frame shift to the board's counter. Taking it off here makes the
        // tower's count exactly n, whatever shift this tower has.
        board->setFrameCounter(n - t->frameShift());
        const auto overlays = t->getOverlays(1);
        ASSERT_EQ(overlays.size(), 1u);
        EXPECT_DOUBLE_EQ(overlays[0].x, -3.5);
        EXPECT_DOUBLE_EQ(overlays[0].y, -5.5);
        EXPECT_EQ(towerIdleDirection(n), expected[step]);
        // The frame within a direction comes from the same count: n = 53 in step 1 faces 0 and
        // shows frame 53 % 4 = 1.
        EXPECT_EQ(overlays[0].texture, c.archer.idle[expected[step]].getTexture(n % 4));
    }
    // Sizes without a container or sets without sprites draw nothing.
    EXPECT_TRUE(t->getOverlays(7).empty());
    EXPECT_TRUE(t->getOverlays(2).empty());

    const auto e = enemyAt(5, 9);
    e->setHp(1e9);
    towerRun(*t, 100, 6);
    ASSERT_TRUE(t->attacking());
    const auto overlays = t->getOverlays(1);
    ASSERT_EQ(overlays.size(), 1u);
    // While shooting, the frame follows the tower's time and not the board's frame counter, one
    // frame per 20 units: a time of 640 gives 32 % 6 = 2.
    const int frame = static_cast<int>((t->time() / 20) % 6);
    EXPECT_EQ(overlays[0].texture, c.archer.fight[t->direction()].getTexture(frame));
}

TEST_F(TowerTest, DestroyingATowerTakesItsArchersAndItsJobsOnce) {
    const int jobs = city->workforce().jobs();
    auto t = towerAt(5, 5);
    // A tower adds 15 jobs to the city as soon as it exists. This is the amount that has to come
    // off again at the end.
    EXPECT_EQ(city->workforce().jobs(), jobs + 15);
    t->spawnArcher();
    ASSERT_TRUE(t->archer());
    // An archer the tower did not make, standing on one of its tiles. He goes with the tower
    // because of his type and place, while the citizen on the same tile stays.
    const auto stray = createCharacter(static_cast<eCharacterType>(43), board.get());
    stray->changeTile(tile(6, 6));
    const auto other = walker(17, 0, 6, 6);
    // Same type as the stray, but one column outside the 2 x 2 tower, so he must survive.
    const auto outside = createCharacter(static_cast<eCharacterType>(43), board.get());
    outside->changeTile(tile(7, 6));

    eCharacter* const archer = t->archer();
    t->erase();
    board->clearPendingDeletes();
    t.reset();
    EXPECT_EQ(archer->tile(), nullptr);
    EXPECT_TRUE(stray->deleted());
    EXPECT_EQ(stray->tile(), nullptr);
    EXPECT_FALSE(other->deleted());
    EXPECT_FALSE(outside->deleted());
    // The tower was both erased and released by now. Taking the jobs off at both moments would
    // leave 15 too few.
    EXPECT_EQ(city->workforce().jobs(), jobs);
}

TEST_F(TowerTest, SavedBodyKeepsTheAttackAndBothReferences) {
    const auto t = towerAt(5, 5);
    const auto e = enemyAt(7, 5);
    e->setHp(1e9);
    // Six ticks start the bout and two more move its timers on, so the saved values differ from
    // those of a new tower. The archer made next gives the second reference something to point to.
    towerRun(*t, 100, 8);
    t->spawnArcher();
    ASSERT_TRUE(t->attacking());
    // The ids must be handed out before writing, since the target and the archer are saved as
    // references to other objects on the board.
    board->assignIoIds();

    std::vector<char> bytes = buildingBytesOf(*t);
    const auto copy = makeSelfRef<eTower>(board.get(), 0);
    {
        eReadStream src(bytes.data(), bytes.size());
        copy->read(src);
        ASSERT_FALSE(src.failed()) << src.error();
        EXPECT_EQ(src.position(), bytes.size());
        // The references are settled here, after the whole body has been read, so target and
        // archer are compared only after this call.
        src.handleFixups();
    }
    EXPECT_EQ(copy->missileTime(), t->missileTime());
    EXPECT_EQ(copy->searchTime(), t->searchTime());
    EXPECT_EQ(copy->boutTime(), t->boutTime());
    EXPECT_TRUE(copy->attacking());
    EXPECT_EQ(copy->direction(), t->direction());
    EXPECT_EQ(copy->target(), e.get());
    EXPECT_EQ(copy->spawnTime(), t->spawnTime());
    EXPECT_EQ(copy->archer(), t->archer());
    // Writing the copy must give the same bytes again, which also covers saved fields that have no
    // comparison of their own above.
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // The direction sits after the attacking byte, near the end of the
    // record: 4 bytes of direction, target, spawn time and archer.
    std::vector<char> bad = bytes;
    const size_t at = bad.size() - 16;
    // Directions run from 0 to 7, so 9 in the low byte is out of range, and the read has to fail
    // instead of accepting it.
    bad[at] = 9;
    const auto broken = makeSelfRef<eTower>(board.get(), 0);
    eReadStream src(bad.data(), bad.size());
    broken->read(src);
    EXPECT_TRUE(src.failed());
}

TEST_F(TowerTest, ArcherPatrolsTheWallsAndEndsWithHisPatrol) {
    const auto t = towerAt(5, 5);
    // A wall two tiles thick running on from the tower.
    std::vector<std::shared_ptr<eWall>> walls;
    // Twelve single wall tiles, columns 7 to 12 in rows 5 and 6, directly beside the tower's last
    // column 6, so the archer can step across.
    for(int x = 7; x <= 12; x++) {
        for(int y = 5; y <= 6; y++) walls.push_back(wallAt(x, y));
    }
    t->spawnArcher();
    eCharacter* const archer = t->archer();
    ASSERT_TRUE(archer);
    auto* const a = dynamic_cast<eArcherAction*>(archer->action().get());
    ASSERT_TRUE(a);
    const eWalkableObject walls7(7);
    int farthest = 0;
    // Ten seconds of patrol in steps of 50 ms. The tile is tested after each step, so one step off
    // the walls or the tower fails the test even if he comes back.
    for(int i = 0; i < 200; i++) {
        archer->incTime(50);
        ASSERT_TRUE(archer->tile());
        EXPECT_TRUE(walls7.test(archer->tile()));
        farthest = std::max(farthest, archer->tile()->x() - kMilitaryX);
    }
    EXPECT_EQ(archer->actionType(), eCharacterActionType::walk);
    auto* const patrol = dynamic_cast<ePatrolMoveAction*>(a->currentAction().get());
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->walkable()->kind(), 7);
    // Along the wall to its last 2 x 2 block.
    EXPECT_EQ(farthest, 11);

    // On a lone tower the patrol has nowhere to go: it ends, and the
    // archer with it; the tower makes another after its spawn period.
    const auto lone = towerAt(20, 20);
    lone->spawnArcher();
    eCharacter* const alone = lone->archer();
    ASSERT_TRUE(alone);
    // The patrol has up to one second to end. The loop stops at deletion so that a deleted archer
    // gets no more time.
    for(int i = 0; i < 20 && !alone->deleted(); i++) alone->incTime(50);
    EXPECT_TRUE(alone->deleted());
    // Once the pending deletes are cleared the tower no longer holds its archer, and only then can
    // it count towards a new one.
    board->clearPendingDeletes();
    EXPECT_FALSE(lone->archer());
    // Six ticks, because five would only reach the 5,000 ms that have to be passed.
    towerRun(*lone, 1000, 6);
    EXPECT_TRUE(lone->archer());
}

TEST_F(TowerTest, ArcherShootsSoldiersButNotBoats) {
    const auto t = towerAt(5, 5);
    // The tower itself gets no time in this test, so the arrows and the damage below come from the
    // archer's action alone.
    t->spawnArcher();
    eCharacter* const archer = t->archer();
    auto* const a = dynamic_cast<eArcherAction*>(archer->action().get());
    ASSERT_TRUE(a);
    // Held in place: no patrol to walk.
    a->setCurrentAction(makeSelfRef<eWaitAction>(archer));

    // The boat lies two tiles away, well within range, and 5 x 200 ms is more than one search
    // time. A tower would shoot at it, as the target test shows.
    const auto boat = walker(122, 1, 7, 5);
    for(int i = 0; i < 5; i++) a->increment(200);
    EXPECT_FALSE(a->attacking());
    boat->changeTile(nullptr);

    // Six tiles along y from the archer, who still stands on the tower's centre tile because of
    // the wait action.
    const auto e = enemyAt(5, 11);
    for(int i = 0; i < 3 && !a->attacking(); i++) a->increment(200);
    ASSERT_TRUE(a->attacking());
    EXPECT_EQ(a->target(), e.get());
    EXPECT_EQ(archer->actionType(), eCharacterActionType::fight);
    // Straight down the y axis from the archer: orientation 4.
    EXPECT_EQ(archer->orientation(), 4);
    const int before = missileCount();
    // The archer does the same damage as the tower: 9 x 100 ms cost 450 hit points, and the tenth
    // step below kills.
    for(int i = 0; i < 9; i++) a->increment(100);
    EXPECT_EQ(e->hp(), 50);
    ASSERT_GT(missileCount(), before);
    const eMissile* const arrow = board->missiles().back();
    ASSERT_FALSE(arrow->points().empty());
    // The archer's arrows start at height 0.5, where the tower's own start at 3.5.
    EXPECT_DOUBLE_EQ(arrow->points().front().z, 0.5);
    a->increment(100);
    EXPECT_LE(e->hp(), 0);
    EXPECT_FALSE(a->attacking());
    // After the kill he goes back to walking; left in the fight pose he would slide along his
    // patrol shooting.
    EXPECT_EQ(archer->actionType(), eCharacterActionType::walk);
}

TEST_F(TowerTest, ArcherActionSavedBodyKeepsItsBout) {
    const auto t = towerAt(5, 5);
    t->spawnArcher();
    eCharacter* const archer = t->archer();
    auto* const a = dynamic_cast<eArcherAction*>(archer->action().get());
    ASSERT_TRUE(a);
    // A wait action keeps him on his tile and is also the nested action that must come back from
    // the save, which the last check confirms by its type.
    a->setCurrentAction(makeSelfRef<eWaitAction>(archer));
    const auto e = enemyAt(5, 9);
    e->setHp(1e9);
    for(int i = 0; i < 4 && !a->attacking(); i++) a->increment(200);
    ASSERT_TRUE(a->attacking());
    // An odd amount on purpose for the comparison: the restored bout time must be 150, which
    // neither a new action nor a finished bout would show.
    a->increment(150);
    board->assignIoIds();
    const auto back = std::dynamic_pointer_cast<eArcherAction>(roundTrip(*a, archer));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->attacking());
    EXPECT_EQ(back->target(), e.get());
    EXPECT_EQ(back->missileTime(), a->missileTime());
    EXPECT_EQ(back->searchTime(), a->searchTime());
    EXPECT_EQ(back->boutTime(), 150);
    ASSERT_TRUE(back->currentAction());
    EXPECT_EQ(back->currentAction()->type(), eActionTypeId::waitAction);
}

namespace {
// What the towers' and archers' pre-check stands for: a living soldier
// (44-74) or, with boats, war boat (121, 122) of an enemy team anywhere
// among all the board's characters.
bool towerFullScan(eGameBoard& b, int team, bool boats) {
    for(const eCharacter* const c : b.characters()) {
        const int t = c->type();
        // Both type ranges include their ends. The kind is tested before team and life, which
        // matters for the list below: it goes by kind alone.
        const bool kind = (t >= 44 && t <= 74) || (boats && (t == 121 || t == 122));
        if(kind && teamsAreEnemies(team, c->teamId()) && c->alive()) return true;
    }
    return false;
}

// The board's list of target kinds holds each character of those types
// once, and nothing else.
void expectTargetKindsListed(eGameBoard& b) {
    // Friends and dead soldiers belong here too, because neither side nor hit points are asked.
    std::vector<const eCharacter*> expected;
    for(const eCharacter* const c : b.characters()) {
        const int t = c->type();
        if((t >= 44 && t <= 74) || t == 121 || t == 122) expected.push_back(c);
    }
    std::vector<const eCharacter*> listed(b.archerTargetKinds().begin(),
                                          b.archerTargetKinds().end());
    // The order of the list is of no concern, so both sides are sorted by address. Comparing
    // vectors instead of sets lets a character listed twice fail the test.
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
}
}

TEST_F(TowerTest, TargetPreCheckAgreesWithAScanOfAllCharacters) {
    using eMade = std::vector<std::shared_ptr<eCharacter>>;
    struct Case {
        const char* what;
        // Puts its characters into the vector, which keeps them alive until the case has been
        // checked.
        std::function<void(eMade&)> make;
        // For the tower's side (team 1), without and with boats.
        bool soldiers;
        bool withBoats;
    };
    const Case cases[] = {
            {"nobody but citizens", [&](eMade& m) {
                 m.push_back(walker(17, 1, 6, 6));
                 m.push_back(walker(17, 0, 7, 6));
             }, false, false},
            {"enemy hoplite far away", [&](eMade& m) { m.push_back(enemyAt(35, 75)); },
             true, true},
            {"friendly and allied hoplites", [&](eMade& m) {
                 m.push_back(fighter(45, 0, 6, 6));
                 m.push_back(fighter(45, 2, 7, 6));
             }, false, false},
            {"dead enemy hoplite", [&](eMade& m) {
                 m.push_back(enemyAt(6, 6));
                 // Still on the board and still in the list of kinds; only the question whether he
                 // is alive rules him out.
                 m.back()->setHp(0);
             }, false, false},
            {"dying enemy hoplite", [&](eMade& m) {
                 m.push_back(enemyAt(6, 6));
                 // Here the hit points are left alone and the die action by itself makes him count
                 // as dead.
                 m.back()->setActionType(eCharacterActionType::die);
             }, false, false},
            {"enemy war boat", [&](eMade& m) { m.push_back(walker(122, 1, 6, 6)); }, false,
             true},
            {"enemy trireme", [&](eMade& m) { m.push_back(walker(121, 1, 6, 6)); }, false,
             true},
            {"neutral boat", [&](eMade& m) { m.push_back(walker(122, -1, 6, 6)); }, false,
             false},
            {"soldier types outside a soldier class", [&](eMade& m) {
                 // The types 44 and 74 are the two ends of the soldier range, so a boundary that
                 // is off by one shows up here.
                 m.push_back(walker(44, 1, 6, 6));
                 m.push_back(walker(74, -2, 7, 6));
             }, true, true},
            {"types next to the target kinds", [&](eMade& m) {
                 // The direct neighbours of both ranges, 43 and 75 and then 120 and 123, must stay
                 // out of the list.
                 for(const int type : {43, 75, 100, 120, 123}) m.push_back(walker(type, 1, 6, 6));
             }, false, false},
            {"enemy hoplite removed", [&](eMade&) {
                 auto e = enemyAt(6, 6);
                 // The address is kept only to look it up among the board's characters; it is not
                 // followed after the release.
                 eCharacter* const raw = e.get();
                 e->changeTile(nullptr);
                 e.reset();
                 board->clearPendingDeletes();
                 const auto& all = board->characters();
                 ASSERT_EQ(std::find(all.begin(), all.end(), raw), all.end());
             }, false, false},
            {"enemy citizen given a soldier type", [&](eMade& m) {
                 m.push_back(walker(17, 1, 6, 6));
                 // The type changes after the character joined the board, so the list has to
                 // follow the change and not just arrivals and departures.
                 m.back()->setType(50);
             }, true, true},
            {"enemy soldier given a citizen type", [&](eMade& m) {
                 m.push_back(walker(50, 1, 6, 6));
                 m.back()->setType(17);
             }, false, false},
            {"enemy boat among friends", [&](eMade& m) {
                 m.push_back(fighter(45, 0, 6, 6));
                 m.push_back(walker(121, 1, 7, 6));
                 m.push_back(walker(17, 1, 8, 6));
             }, false, true},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eMade made;
        c.make(made);
        expectTargetKindsListed(*board);
        EXPECT_EQ(anyArcherTarget(*board, 1, false), c.soldiers);
        EXPECT_EQ(anyArcherTarget(*board, 1, true), c.withBoats);
        // Runs the same question for both sides and for the negative teams, so the pre-check must
        // match the scan from viewpoints other than the tower's.
        for(const int team : {1, 2, -1, -2}) {
            for(const bool boats : {false, true}) {
                EXPECT_EQ(anyArcherTarget(*board, team, boats), towerFullScan(*board, team, boats))
                        << "team " << team << ", boats " << boats;
            }
        }
        for(const auto& m : made) m->changeTile(nullptr);
        made.clear();
        board->clearPendingDeletes();
        // A character that has left the board must leave the list as well, or the next search
        // would follow a pointer to nothing.
        EXPECT_TRUE(board->archerTargetKinds().empty());
    }
}

TEST_F(TowerTest, LoadedBoardListsItsTargetKindsAgain) {
    const auto e = enemyAt(6, 6);
    const auto own = fighter(45, 0, 7, 6);
    const auto citizen = walker(17, 1, 8, 6);
    auto boat = createCharacter(eCharacterType::enemyBoat, board.get());
    boat->setCityId(1);
    boat->changeTile(tile(9, 6));

    const auto loaded = saveAndLoadBoard(*board, &world);
    ASSERT_TRUE(loaded);

    // The two hoplites and the boat; the citizen is not a target kind.
    EXPECT_EQ(loaded->archerTargetKinds().size(), 3u);
    expectTargetKindsListed(*loaded);
    EXPECT_TRUE(anyArcherTarget(*loaded, 1, false));
    // Seen from team 2 the roles are swapped, and the player's own hoplite is the enemy.
    EXPECT_TRUE(anyArcherTarget(*loaded, 2, true));
    // Only the boat remains an enemy of the player's side once the hoplite
    // is dead.
    for(eCharacter* const c : loaded->characters()) {
        // This has to be done on the loaded board's characters; the hoplite held above belongs to
        // the original board.
        if(c->type() == 45 && c->cityId() == 1) c->setHp(0);
    }
    EXPECT_FALSE(anyArcherTarget(*loaded, 1, false));
    EXPECT_TRUE(anyArcherTarget(*loaded, 1, true));
    // The loaded board finishes its background work before it is emptied, so that no worker still
    // uses what clear removes.
    loaded->waitForWorkers();
    loaded->clear();
}

TEST_F(TowerTest, TowerShootsAnInvaderWalkingIntoRangeInPlay) {
    // People to staff the tower when the city shares out its workforce.
    city->changePopulation(1000);
    const auto t = towerAt(5, 5);
    // An enemy soldier far off, sent past the tower.
    const auto [e, action] = soldier(45, 1, 30, 5);
    e->setHp(1e9);
    action->comeToHelp(tile(0, 5)->x(), tile(0, 5)->y());
    bool shot = false;
    // At most 2,000 x 50 ms = 100 seconds of play; it ends in the tick in which the tower opens
    // fire, so his tile can be checked against the range.
    for(int i = 0; i < 2000 && !shot; i++) {
        board->incTime(50);
        board->waitForWorkers();
        shot = t->attacking();
    }
    ASSERT_TRUE(shot);
    EXPECT_EQ(t->target(), e.get());
    ASSERT_TRUE(e->tile());
    const int range = eNumbers::tower_range_i;
    EXPECT_LE(std::abs(e->tile()->x() - tile(5, 5)->x()), range);
    EXPECT_LE(std::abs(e->tile()->y() - tile(5, 5)->y()), range);
    // The bout goes on in play: arrows fly and the soldier is hurt.
    for(int i = 0; i < 10; i++) {
        // Another 500 ms, more than two of the 200 ms arrow intervals and well short of the end of
        // the bout.
        board->incTime(50);
        board->waitForWorkers();
    }
    EXPECT_LT(e->hp(), 1e9);
    EXPECT_GT(missileCount(), 0);
}
