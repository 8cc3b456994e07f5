/*
 * Tests how a god's action picks its targets and casts, from pose times and timed searches to
 * fights that end with the loser leaving the board. A test puts gods on the military world, gives
 * them an action through drive() and often a long wait through walk(), which a cast pushes onto
 * the stack and later resumes. Checks mainly read the pending cast through castOf() without
 * letting time pass. Search timers are ints passed by reference, so a test sets one near the
 * period to decide whether a search runs. The fight table is shared state that the world's
 * constructor fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/eplayercitytarget.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodvisitaction.h"
#include "godactiontestutil.h"
#include "support/charactertestutil.h"
#include "support/gametextsfill.h"

namespace {
using G = eGodType;

// Each test gets a new world, so recorded sounds, gods and buildings do not carry over from one
// test to the next. Only loops inside a test have to clean up after themselves.
class GodActionTest : public ::testing::Test, public eGodWorld {};

// The ms of the blessing casts and of every other cast, by god.
constexpr int kBlessingCast[14] = {500, 420, 420, 340, 320, 620, 660,
                                   660, 320, 340, 620, 420, 620, 640};
// Both tables are indexed by the god's number. They differ for five gods, at 1, 3, 4, 5 and 13, so
// only those can show that the wrong column was read. Athena, at 4, blesses in 320 ms and casts
// otherwise in 400.
constexpr int kOtherCast[14] = {500, 360, 420, 360, 400, 400, 660,
                                660, 320, 340, 620, 420, 620, 420};
}

// ---- casts and range acts ----

TEST_F(GodActionTest, CastTimesFollowThePoseAndTheChain) {
    // Every god is tried, because a wrong entry in the time tables would affect one god only and
    // leave the others passing.
    for(int g = 0; g < 14; g++) {
        SCOPED_TRACE(g);
        const auto c = god(static_cast<G>(g), eGod::visiting, 0, kGodX, kGodY);
        const auto a = drive<eTestGodAction>(*c);
        EXPECT_EQ(a->godType(), static_cast<G>(g));
        const auto target = onTile(tile(kGodX + 2, kGodY));
        // A single blessing cast holds the pose of the blessing column.
        a->spawnGodMissile(eCharacterActionType::bless, c->type(), target, 13, nullptr, nullptr);
        EXPECT_EQ(c->actionType(), eCharacterActionType::bless);
        // The time is read from the wait that holds the pose, so nothing has to be incremented.
        // The next cast replaces this one before it ends.
        EXPECT_EQ(castOf(*a).time, kBlessingCast[g]);
        EXPECT_EQ(castOf(*a).count, 1);
        a->spawnGodMissile(eCharacterActionType::curse, c->type(), target, 11, nullptr, nullptr);
        EXPECT_EQ(castOf(*a).time, kOtherCast[g]);
        // A chain always holds the other column, a blessing pose included.
        a->spawnGodMissiles(eCharacterActionType::bless, c->type(), target, 13, nullptr, nullptr, 3);
        EXPECT_EQ(castOf(*a).time, kOtherCast[g]);
        EXPECT_EQ(castOf(*a).count, 3);
        // Each cast plays its sound: two blessings and a curse.
        EXPECT_EQ(played(static_cast<G>(g), 13), 2);
        EXPECT_EQ(played(static_cast<G>(g), 11), 1);
        // The god leaves its tile so that the next one stands on it alone.
        c->changeTile(nullptr);
    }
    // A character that is no god is driven as Aphrodite.
    const auto hero = walker(113, 0, kGodX, kGodY);
    EXPECT_EQ(drive<eTestGodAction>(*hero)->godType(), G::aphrodite);
}

TEST_F(GodActionTest, RangeActSearchesWhenTheTimerPassesThePeriod) {
    const auto c = god(G::ares, eGod::visiting, 0, kGodX, kGodY);
    const auto a = drive<eTestGodAction>(*c);
    walk(*a);
    const auto act = std::make_shared<eTestCountingAct>(board.get());
    // The search updates this timer through a reference, so its value carries over from one block
    // of increments to the next.
    int timer = 0;
    // The increments after which a search ran.
    const auto searchesIn = [&](int increments) {
        // A search is recognised by the act having been asked about more tiles, since a miss
        // returns false just as a call without a search does. The result lists the increments,
        // counted from 1, at which that happened.
        std::vector<int> at;
        for(int i = 1; i <= increments; i++) {
            const size_t asked = act->fAsked.size();
            EXPECT_FALSE(a->lookForRangeAction(100, timer, 6000, 10, eCharacterActionType::fight2, act, c->type(), 10, 1));
            if(act->fAsked.size() != asked) at.push_back(i);
        }
        return at;
    };
    // The timer must exceed the period; a miss waits half a period.
    EXPECT_EQ(searchesIn(61), std::vector<int>{61});
    // Sixty steps of 100 reach 6000, which is not yet past the period, and the 61st makes 6100 and
    // searches. The miss sets the timer to half the period, so the next search comes after 31
    // steps: 3000 + 3100 = 6100.
    EXPECT_EQ(timer, 3000);
    EXPECT_EQ(act->fAsked.size(), 441u);
    // A range of 10 covers 21 x 21 = 441 tiles. Comparing the set's size with the number of
    // questions shows that no tile was asked about twice.
    EXPECT_EQ(std::set<eTile*>(act->fAsked.begin(), act->fAsked.end()).size(), 441u);
    EXPECT_EQ(searchesIn(31), std::vector<int>{31});

    // A god that stands or has left its tile keeps its timer.
    c->setActionType(eCharacterActionType::stand);
    // A hundred steps would add 10,000 ms, enough for a search if the timer ran while the god
    // stands.
    EXPECT_EQ(searchesIn(100), std::vector<int>{});
    EXPECT_EQ(timer, 3000);
    c->setActionType(eCharacterActionType::walk);
    // The tile is kept so that the god can return to it; the rest of the test counts on the same
    // surroundings.
    eTile* const where = c->tile();
    c->changeTile(nullptr);
    EXPECT_EQ(searchesIn(100), std::vector<int>{});
    EXPECT_EQ(timer, 3000);
    c->changeTile(where);

    // A find casts at once: the walk waits on the stack, the timer starts
    // from 0 and the cast's end resumes the walk.
    act->fTargets = {tile(kGodX + 3, kGodY + 2)};
    const auto w = a->currentAction();
    // One more step of 100 gives 6100 and triggers the search at once.
    timer = 6000;
    EXPECT_TRUE(a->lookForRangeAction(100, timer, 6000, 10, eCharacterActionType::fight2, act, c->type(), 10, 1));
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(c->actionType(), eCharacterActionType::fight2);
    ASSERT_EQ(a->savedActions().size(), 1u);
    EXPECT_EQ(a->savedActions()[0].action, w);
    // Ares's entry in the column of other casts.
    EXPECT_EQ(castOf(*a).time, 420);
    EXPECT_EQ(castOf(*a).act, act);
    EXPECT_TRUE(std::dynamic_pointer_cast<eGA_lookForRangeActionFinish>(castOf(*a).finish));
    // Exactly the pose time passes, so the wait ends in this call, and its finish takes the walk
    // back off the stack.
    a->increment(420);
    EXPECT_EQ(a->currentAction(), w);
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);
    EXPECT_TRUE(a->savedActions().empty());
    act->fTargets.clear();
    // Starting from 0 again takes the full 61 steps, not the 31 that follow a miss.
    EXPECT_EQ(searchesIn(61), std::vector<int>{61});
}

TEST_F(GodActionTest, RangeActAtTheBoardsCornerSearchesOnlyExistingTiles) {
    // Test tile (-20, 0) is board tile (0, 0), the first of the grid.
    const auto c = god(G::hera, eGod::visiting, 0, -20, 0);
    // The count below is derived for the grid's first tile, so the test stops here if the god
    // stands anywhere else.
    ASSERT_EQ(c->tile(), tileAtXY(board.get(), 0, 0));
    const auto a = drive<eTestGodAction>(*c);
    walk(*a);
    const auto act = std::make_shared<eTestCountingAct>(board.get());
    // The timer is already past the period, so a step of 0 ms is enough to search.
    int timer = 6001;
    a->lookForRangeAction(0, timer, 6000, 10, eCharacterActionType::fight2, act, c->type(), 10, 1);
    // On the grid: row = x + y from 0, column = row / 2 - y from 0.
    size_t expected = 0;
    for(int dx = -10; dx <= 10; dx++) {
        for(int dy = -10; dy <= 10; dy++) {
            const int row = dx + dy;
            // The comparison adds 1 for a tile on the grid and 0 otherwise. Offset (1, 0) has row
            // 1 and column 0 and counts, while (0, 1) has row 1 and column -1 and does not.
            // Negative rows are ruled out first, so the rounding of row / 2 does not matter for
            // them.
            expected += row >= 0 && row / 2 - dy >= 0;
        }
    }
    EXPECT_EQ(act->fAsked.size(), expected);
    // Guards the test itself: if the square lay wholly on the board, the corner would not be
    // tested.
    EXPECT_LT(expected, 441u);
    EXPECT_EQ(std::count(act->fAsked.begin(), act->fAsked.end(), nullptr), 0);
}

TEST_F(GodActionTest, SquareWalkMeetsEveryTileOnTheBoardOnceInOrder) {
    // Board tiles: the first of the grid, the middle, both ends of the
    // first row and of the last column, and one off the board.
    const struct {
        int x, y;
    } centres[] = {{0, 0}, {45, 5}, {40, -39}, {1, 0}, {79, 0}, {60, 19}, {-5, 3}};
    for(const auto& k : centres) {
        // Range 0 is the centre tile alone. For the centre off the board, ranges 0 and 1 meet
        // nothing, while range 10 reaches tiles such as (0, 0), at offset (5, -3).
        for(const int range : {0, 1, 10}) {
            SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y) + " range " +
                         std::to_string(range));
            std::vector<eTile*> expected;
            for(int dx = -range; dx <= range; dx++) {
                for(int dy = -range; dy <= range; dy++) {
                    // This plain double loop is the reference: x rises in the outer loop, y in the
                    // inner one, and tiles off the board are left out.
                    if(eTile* const t = tileAtXY(board.get(), k.x + dx, k.y + dy)) {
                        expected.push_back(t);
                    }
                }
            }
            std::vector<eTile*> met;
            EXPECT_FALSE(forEachTileInSquare(*board, k.x, k.y, range, [&](eTile* t) {
                met.push_back(t);
                return false;
            }));
            // Comparing whole vectors catches a wrong order, a tile met twice and a tile left out
            // in a single check.
            EXPECT_EQ(met, expected);
        }
    }
    // A true answer ends the walk there.
    int calls = 0;
    // The square has 25 tiles, so stopping at the seventh proves that the walk breaks out of both
    // directions and does not just finish the current column.
    EXPECT_TRUE(forEachTileInSquare(*board, 45, 5, 2, [&](eTile*) { return ++calls == 7; }));
    EXPECT_EQ(calls, 7);
}

TEST_F(GodActionTest, TargetedBlessingsAndCursesTakeTheirPoseAndSound) {
    eTile* const site = tile(kGodX + 3, kGodY);
    // Placement takes board coordinates, so the position is read from the tile and not from the
    // shifted test coordinates.
    const auto house = placeNew<eTakingBuilding>(*board, site->x(), site->y(), 1, 1,
                                                 board.get(), 0);
    const struct {
        double amount;
        int pose;
        int time;
        int sound;
    } cases[] = {{1.0, 17, 640, 13}, {-1.0, 18, 420, 11}};
    for(const auto& k : cases) {
        SCOPED_TRACE(k.amount);
        // Both cases share the recorder. Clearing it lets the check at the end of the case demand
        // exactly one sound.
        recorder.fSounds.clear();
        const auto c = god(G::tesk, eGod::visiting, 0, kGodX, kGodY);
        const auto a = drive<eTestGodAction>(*c);
        walk(*a);
        // With a period of 0 and a step of 0, a timer of 1 is already past the period.
        int timer = 1;
        EXPECT_TRUE(a->lookForTargetedBless(0, timer, 0, 10, k.amount));
        EXPECT_EQ(static_cast<int>(c->actionType()), k.pose);
        // The cast is inspected but never run to its end, so the first case does not bless the
        // house. A blessed house would not be found by the second.
        const eTestCast cast = castOf(*a);
        EXPECT_EQ(cast.time, k.time);
        const auto act = std::dynamic_pointer_cast<eLookForTargetedBlessGodAct>(cast.act);
        ASSERT_TRUE(act);
        EXPECT_EQ(act->godType(), G::tesk);
        EXPECT_EQ(act->blessing(), k.amount);
        EXPECT_EQ(act->target(), house.get());
        EXPECT_EQ(played(G::tesk, k.sound), 1);
        EXPECT_EQ(recorder.fSounds.size(), 1u);
        c->changeTile(nullptr);
    }
}

TEST_F(GodActionTest, SoldierAttackStrikesEnemiesOfTheGodsTeamFourTimes) {
    const auto c = god(G::athena, eGod::worshipped, 0, kGodX, kGodY);
    const auto a = drive<eTestGodAction>(*c);
    walk(*a);
    // A soldier of the ally (city 2, team 1) is left alone.
    const auto ally = fighter(45, 2, kGodX + 2, kGodY);
    // The step of 1 ms makes 2501, just past the period, so the search runs and its miss is
    // visible as half the period.
    int timer = 2500;
    EXPECT_FALSE(a->lookForSoldierAttack(1, timer, 2500, 10));
    EXPECT_EQ(timer, 1250);
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);

    const auto enemy = fighter(45, 1, kGodX + 4, kGodY + 1);
    // The timer holds 1250 after the miss and must be set again for the next call to search.
    timer = 2500;
    EXPECT_TRUE(a->lookForSoldierAttack(1, timer, 2500, 10));
    EXPECT_EQ(c->actionType(), eCharacterActionType::fight2);
    const eTestCast cast = castOf(*a);
    EXPECT_EQ(cast.count, 4);
    EXPECT_EQ(cast.time, 400);
    const auto act = std::dynamic_pointer_cast<eLookForSoldierAttackGodAct>(cast.act);
    ASSERT_TRUE(act);
    // The act carries the team of the god's city, which decides who counts as an enemy when tiles
    // are searched.
    EXPECT_EQ(act->teamId(), 1);
    EXPECT_EQ(act->target(), enemy.get());
    // Four casts are planned, but the sound has been played for the first one only.
    EXPECT_EQ(played(G::athena, 10), 1);
}

// ---- fights between gods ----

TEST_F(GodActionTest, FightTableIsSymmetricAndFilledOverRememberedPairs) {
    // The world's constructor has already filled the table, so it is emptied to reach the state
    // before filling. The fill below also restores it for whatever test runs next.
    godFightTable().clear();
    // A pair asked for before the table is filled is remembered wrongly.
    EXPECT_EQ(godFightWinner(G::dionysus, G::hera), G::dionysus);
    fillGodFightTable();
    // One entry for each ordered pair, 14 x 14, including a god against its own type.
    EXPECT_EQ(godFightTable().size(), 196u);
    for(int a = 0; a < 14; a++) {
        for(int b = 0; b < 14; b++) {
            const auto ga = static_cast<G>(a);
            const auto gb = static_cast<G>(b);
            const G w = godFightWinner(ga, gb);
            // Either god can be the one that seeks the fight, so the order of the two arguments
            // must not change the winner.
            EXPECT_EQ(w, godFightWinner(gb, ga)) << a << " " << b;
            EXPECT_TRUE(w == ga || w == gb) << a << " " << b;
            if(a == b) { EXPECT_EQ(w, ga); }
            // Tesk loses only to Hera, Koralith only to Tesk, and Dionysus
            // to every other god.
            if(ga == G::tesk && gb != G::tesk) {
                // Both sides are truth values: the opponent wins exactly when it is Hera. This
                // checks the one defeat and the twelve victories with the same line.
                EXPECT_EQ(w == gb, gb == G::hera) << b;
            }
            if(ga == G::koralith && gb != G::koralith) {
                EXPECT_EQ(w == gb, gb == G::tesk) << b;
            }
            if(ga == G::dionysus && gb != G::dionysus) { EXPECT_EQ(w, gb) << b; }
        }
    }
    // Some rows of the table beyond those rules.
    EXPECT_EQ(godFightWinner(G::aphrodite, G::apollo), G::apollo);
    EXPECT_EQ(godFightWinner(G::hades, G::hera), G::hades);
    EXPECT_EQ(godFightWinner(G::hephaestus, G::hermes), G::hephaestus);
    EXPECT_EQ(godFightWinner(G::atlas, G::apollo), G::apollo);
    EXPECT_EQ(godFightWinner(G::demeter, G::athena), G::demeter);
}

TEST_F(GodActionTest, GodFightSearchNeedsAWalkingVisitingOrWorshippedGodInRange) {
    // What the other god is doing. The last kind has a bare wait as its action, so there is no god
    // action to draw into a fight.
    enum eOpponent { walking, standing, plainAction };
    const struct {
        int role;
        // The range is measured along each axis, so the corner at (-10, 10) is still inside, while
        // 11 along one axis is outside.
        int dx, dy;
        eOpponent kind;
        bool fights;
    } cases[] = {
            {eGod::visiting, 10, 0, walking, true},      {eGod::worshipped, 0, -10, walking, true},
            {eGod::visiting, -10, 10, walking, true},    {eGod::visiting, 11, 0, walking, false},
            {eGod::worshipped, 0, 11, walking, false},   {eGod::attacking, 1, 0, walking, false},
            {eGod::visiting, 1, 1, standing, false},     {eGod::visiting, 1, 1, plainAction, false},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.role) + " " + std::to_string(k.dx) + " " +
                     std::to_string(k.dy) + " " + std::to_string(k.kind));
        const auto attacker = god(G::ares, eGod::attacking, -2, kGodX, kGodY);
        const auto a = drive<eTestGodAction>(*attacker);
        walk(*a);
        const auto other = god(G::athena, k.role, 0, kGodX + k.dx, kGodY + k.dy);
        std::shared_ptr<eTestGodAction> b;
        if(k.kind == plainAction) {
            // b stays null in this case, which is why the later check on it is conditional.
            other->setAction(makeSelfRef<eWaitAction>(other.get()));
        } else {
            b = drive<eTestGodAction>(*other);
            walk(*b);
            // This has to follow walk(), which puts the god into the walking pose itself.
            if(k.kind == standing) other->setActionType(eCharacterActionType::stand);
        }
        // The search takes 1000 off a timer past 1000 instead of resetting it, so 1001 leaves 1
        // and no time is lost.
        int timer = 1001;
        // The call returns false even when a fight starts. Whether one did shows in the walk saved
        // on the stack and in the pose.
        EXPECT_FALSE(a->lookForGodFight(0, timer, 10));
        EXPECT_EQ(timer, 1);
        EXPECT_EQ(a->savedActions().size(), k.fights ? 1u : 0u);
        // 3 is the walking pose that walk() set, which stays when no fight starts.
        EXPECT_EQ(static_cast<int>(attacker->actionType()), k.fights ? 5 : 3);
        if(b) { EXPECT_EQ(b->savedActions().size(), k.fights ? 1u : 0u); }
        attacker->changeTile(nullptr);
        other->changeTile(nullptr);
    }
}

TEST_F(GodActionTest, GodFightSearchRunsOnceASecondAndTakesTheFirstColumnsHighestTile) {
    const auto attacker = god(G::hades, eGod::attacking, -2, kGodX, kGodY);
    const auto a = drive<eTestGodAction>(*attacker);
    walk(*a);
    std::vector<std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<eTestGodAction>>> gods;
    // Three gods share the column at -3, and the one at -2 lies a column further on. The highest y
    // in the first column is 7, so the third god must be chosen although it was neither added
    // first nor stands nearest.
    const std::vector<std::pair<int, int>> offsets = {{-2, -9}, {-3, 5}, {-3, 7}, {-3, -6}};
    for(const auto& [dx, dy] : offsets) {
        auto c = god(G::apollo, eGod::visiting, 0, kGodX + dx, kGodY + dy);
        auto b = drive<eTestGodAction>(*c);
        walk(*b);
        gods.push_back({c, b});
    }
    int timer = 0;
    a->lookForGodFight(1000, timer, 10);
    // A timer of exactly 1000 does not search and is left as it is; the next millisecond does.
    EXPECT_EQ(timer, 1000);
    EXPECT_TRUE(a->savedActions().empty());
    a->lookForGodFight(1, timer, 10);
    EXPECT_EQ(timer, 1);
    ASSERT_EQ(a->savedActions().size(), 1u);
    // Only the chosen god has its walk put on the stack. The other three must not notice the
    // fight.
    for(size_t i = 0; i < gods.size(); i++) {
        EXPECT_EQ(gods[i].second->savedActions().size(), i == 2 ? 1u : 0u) << i;
    }
    // The fight's end names the seeker the winner: Hades beats Apollo.
    const auto finish = std::dynamic_pointer_cast<eGAA_fightFinish>(castOf(*a).finish);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->owner(), a.get());
    EXPECT_EQ(finish->second(), gods[2].second.get());
    EXPECT_EQ(finish->firstGod(), static_cast<int>(G::hades));
    EXPECT_EQ(finish->secondGod(), static_cast<int>(G::apollo));
    // Both chains hold the same finish object, so whichever of the two ends first settles the
    // fight for both gods.
    EXPECT_EQ(castOf(*gods[2].second).finish, finish);
}

TEST_F(GodActionTest, FightOutcomesFollowTheTableAndTheSeekerWinsASameTypeFight) {
    const auto sanctuary = createSanctuary(eBuildingType::sanctuaryHades, 5, 5, board.get(), 0);
    const auto koralithSanctuary =
            createSanctuary(eBuildingType::sanctuaryKoralith, 5, 5, board.get(), 0);
    // The expected winner and the sanctuary that must wait, if there is one. Hera beating a
    // worshipped Tesk names none, since the test creates no sanctuary for him; Tesk losing to Hera
    // names none because the loser was an attacker.
    const struct {
        G seeker;
        G opponent;
        int role;
        bool seekerWins;
        eSanctuary* waits;
    } cases[] = {{G::tesk, G::hera, eGod::visiting, false, nullptr},
                 {G::tesk, G::koralith, eGod::worshipped, true, koralithSanctuary.get()},
                 {G::hades, G::hades, eGod::worshipped, true, sanctuary.get()},
                 {G::hera, G::tesk, eGod::worshipped, true, nullptr}};
    for(const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.seeker));
        // The sanctuaries outlive the loop, so a countdown left by one case would show up in the
        // next.
        sanctuary->setArrivalCountdown(0);
        koralithSanctuary->setArrivalCountdown(0);
        const auto s = god(k.seeker, eGod::attacking, -2, kGodX, kGodY);
        const auto a = drive<eTestGodAction>(*s);
        const auto sWalk = walk(*a);
        const auto o = god(k.opponent, k.role, 0, kGodX + 2, kGodY);
        const auto b = drive<eTestGodAction>(*o);
        const auto oWalk = walk(*b);
        int timer = 1001;
        a->lookForGodFight(0, timer, 10);
        const auto finish = std::dynamic_pointer_cast<eGAA_fightFinish>(castOf(*a).finish);
        ASSERT_TRUE(finish);
        // The finish belongs to the winner's action, whichever side began the fight. With two gods
        // of one type the names cannot tell them apart, so the actions are compared.
        EXPECT_EQ(finish->owner(), k.seekerWins ? a.get() : b.get());
        EXPECT_EQ(finish->second(), k.seekerWins ? b.get() : a.get());
        EXPECT_EQ(finish->firstGod(), static_cast<int>(k.seekerWins ? k.seeker : k.opponent));
        EXPECT_EQ(finish->secondGod(), static_cast<int>(k.seekerWins ? k.opponent : k.seeker));
        // The outcome is called directly instead of playing the strikes, which keeps this test
        // independent of their times.
        finish->call();
        const auto& winner = k.seekerWins ? a : b;
        const auto& loser = k.seekerWins ? b : a;
        // The winner must get back the very wait it had before the fight, not a new one.
        EXPECT_EQ(winner->currentAction(), k.seekerWins ? sWalk : oWalk);
        EXPECT_EQ(winner->character()->actionType(), eCharacterActionType::walk);
        EXPECT_EQ(loser->character()->actionType(), eCharacterActionType::die);
        // Only a worshipped loser's sanctuary waits 40 seconds.
        EXPECT_EQ(sanctuary->arrivalCountdown(), k.waits == sanctuary.get() ? 40000 : 0);
        EXPECT_EQ(koralithSanctuary->arrivalCountdown(),
                  k.waits == koralithSanctuary.get() ? 40000 : 0);
        s->changeTile(nullptr);
        o->changeTile(nullptr);
    }
}

TEST_F(GodActionTest, EachGodStrikesSixSecondsWorthAtTheOpponentsTileOfNow) {
    // Each count is 6000 divided by the god's cast time and rounded to the nearest whole number.
    // Hades has 6000 / 320 = 18.75, so 19 strikes; Demeter has 6000 / 660 = 9.09, so 9.
    const int strikes[14] = {12, 17, 14, 17, 15, 15, 9, 9, 19, 18, 10, 14, 10, 14};
    const auto opponent = god(G::hera, eGod::visiting, 0, kGodX + 3, kGodY);
    for(int g = 0; g < 14; g++) {
        SCOPED_TRACE(g);
        const auto c = god(static_cast<G>(g), eGod::attacking, -2, kGodX, kGodY);
        const auto a = drive<eTestGodAction>(*c);
        const auto finish = std::make_shared<eCountingCallback>(*board);
        // The fight is started directly, so these are one side's strikes and the opponent needs no
        // action of its own.
        a->fightGod(opponent.get(), finish);
        const eTestCast cast = castOf(*a);
        EXPECT_EQ(cast.count, strikes[g]);
        EXPECT_EQ(cast.time, kOtherCast[g]);
        EXPECT_EQ(cast.finish, finish);
        EXPECT_EQ(c->actionType(), eCharacterActionType::fight2);
        const auto act = std::dynamic_pointer_cast<ePlayFightGodHitSoundGodAct>(cast.act);
        ASSERT_TRUE(act);
        EXPECT_EQ(act->type(), 3);
        EXPECT_EQ(act->god(), opponent.get());
        // The target is the tile, not the opponent: a chain aims there
        // wherever the opponent goes.
        const auto w = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
        // The chain is nested two levels down: the wait's finish launches the missile, and that
        // finish holds the one that continues the chain.
        const auto end = std::dynamic_pointer_cast<eGMA_spawnMissileFinish>(w->finishAction());
        const auto chain =
                std::dynamic_pointer_cast<eGMA_spawnMultipleMissilesFinish>(end->finish());
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->tile(), tile(kGodX + 3, kGodY));
        EXPECT_EQ(chain->target(), nullptr);
        c->changeTile(nullptr);
    }
}

TEST_F(GodActionTest, HadesAgainstDemeterEndsAtDemetersNinthStrike) {
    eGameTextsFill texts;
    // The texts are laid out in rows of 14, so the row comes from Hades and the column from
    // Demeter.
    texts.set(332, godTextIndex(G::hades) * 14 + godTextIndex(G::demeter), "Hades won");
    std::vector<std::pair<int, std::string>> tips;
    int elapsed = 0;
    board->setShowTip([&](const ePlayerCityTarget& t, const std::string& text) {
        tips.push_back({elapsed, text});
        EXPECT_EQ(t.kind, 1);
        EXPECT_EQ(t.cityId, 0);
    });
    const auto hades = god(G::hades, eGod::attacking, -2, kGodX, kGodY);
    const auto a = drive<eTestGodAction>(*hades);
    const auto hadesWalk = walk(*a);
    const auto demeter = god(G::demeter, eGod::visiting, 0, kGodX + 4, kGodY);
    const auto b = drive<eTestGodAction>(*demeter);
    walk(*b);
    int timer = 1001;
    a->lookForGodFight(0, timer, 10);
    int vanished = -1;
    // The loop normally ends when Demeter has left her tile; the limit of 7000 only keeps a
    // failing test from running forever. Both cast times are multiples of 20, so no strike falls
    // between two steps.
    for(; elapsed < 7000 && demeter->tile(); elapsed += 20) {
        a->increment(20);
        b->increment(20);
        // elapsed is raised after the body, so the end of the current step is elapsed + 20. The
        // tip stores the start of its step instead, hence the difference of 20 between the two
        // expected times.
        if(vanished < 0 && demeter->actionType() == eCharacterActionType::die) vanished = elapsed + 20;
    }
    // 9 x 660 = 5,940 ms, before Hades's 19 x 320 = 6,080.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first, 5940 - 20);
    EXPECT_EQ(tips[0].second, "Hades won");
    EXPECT_EQ(vanished, 5940);
    EXPECT_EQ(a->currentAction(), hadesWalk);
    EXPECT_EQ(hades->actionType(), eCharacterActionType::walk);
    // The loser leaves the board 500 ms after it took the vanishing pose.
    EXPECT_EQ(demeter->tile(), nullptr);
    // The step that takes her off the board is still added before the loop's condition is tested,
    // so elapsed is the end of that step.
    EXPECT_EQ(elapsed, 5940 + 500);
    // The callback refers to local variables of this test, while the board belongs to the fixture
    // and outlives them.
    board->setShowTip(nullptr);
}
