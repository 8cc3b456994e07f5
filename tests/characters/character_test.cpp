/*
 * Checks a board character from creation to saving: its moves between tiles, its side and fight
 * rules, damage, death, clock and byte form. The fixture builds a world, then a board over it, and
 * the tests set a walker's state directly before stepping it with incTime or calling a callback by
 * hand. Where a draw decides, the generator is seeded just before the call. A character taken off
 * its tile goes to the board's delete queue, so it is freed once that queue is cleared and the
 * test drops its own pointer. Some tests patch saved bytes at fixed offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <memory>
#include <vector>

#include "audio/esounds.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/efightaction.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/ewaitaction.h"
#include "support/audiorecorder.h"
#include "support/charactertestutil.h"
#include "support/randomtestutil.h"

namespace {
// Compares addresses, not contents, so two walkers with equal fields are still told apart. The
// tile must not be null.
bool onTile(const eTile* t, const eCharacter* c) {
    const auto& list = t->characters();
    return std::any_of(list.begin(), list.end(),
                       [c](const auto& p) { return p.get() == c; });
}

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        // Cities 0 and 3 belong to players of team 1, city 1 to team 2;
        // city 5 has a player without a team, city 6 no player.
        fWorld.setCityPlayer(0, 10);
        fWorld.setCityPlayer(3, 11);
        fWorld.setCityPlayer(1, 20);
        fWorld.setCityPlayer(5, 30);
        fWorld.setPlayerTeam(10, 1);
        fWorld.setPlayerTeam(11, 1);
        fWorld.setPlayerTeam(20, 2);
        fBoard = makeCharacterTestBoard(8, 8, &fWorld);
        // The cell lies away from the edges of the 8 x 8 board, so the neighbouring tiles that get
        // buildings in the carrying test exist.
        fCentre = fBoard->tileAtCell(3, 4);
    }

    // Makes a walker that stands on no tile yet; a test that needs it placed calls changeTile
    // itself. The board lists it by plain pointer, so the returned pointer has to be kept while
    // the walker is in use.
    std::shared_ptr<eTestWalker> walker(int type, eCityId city = -1, double attack = 0.) {
        auto c = makeWalker(*fBoard, type);
        c->setCityId(city);
        c->setAttack(attack);
        return c;
    }

    // Declared before the board, which is given its address: members are destroyed in reverse
    // order, so the world outlives the board.
    eWorldBoard fWorld;
    std::shared_ptr<eGameBoard> fBoard;
    // Borrowed from fBoard and valid only as long as the board lives.
    eTile* fCentre = nullptr;
};
}

// The helper passes city -1 and attack 0 explicitly, so those two checks confirm its arguments;
// the other values are what a newly made walker has by itself.
TEST_F(CharacterTest, NewCharacterHasItsDefaults) {
    const auto c = walker(17);
    EXPECT_EQ(c->type(), 17);
    EXPECT_EQ(c->hp(), 100.);
    EXPECT_EQ(c->attack(), 0.);
    EXPECT_EQ(c->speed(), 1.);
    EXPECT_EQ(c->orientation(), 7);
    EXPECT_EQ(c->x(), 0.5);
    EXPECT_EQ(c->y(), 0.5);
    EXPECT_EQ(c->cityId(), -1);
    EXPECT_EQ(c->boardCityId(), -1);
    EXPECT_EQ(c->actionType(), eCharacterActionType::none);
    EXPECT_EQ(c->ioId(), -1);
    EXPECT_EQ(c->time(), 0);
    EXPECT_TRUE(c->visible());
    EXPECT_FALSE(c->busy());
    EXPECT_FALSE(c->atlantean());
    EXPECT_FALSE(c->hasOverlay());
    EXPECT_FALSE(c->action());
    EXPECT_EQ(c->tile(), nullptr);
    // The seed is drawn at random, so only its lower bound can be checked.
    EXPECT_GE(c->seed(), 0);
    EXPECT_EQ(fBoard->characters(), std::vector<eCharacter*>{c.get()});
    EXPECT_EQ(c->texture(0), nullptr);
    EXPECT_EQ(c->overlay(0).texture, nullptr);
}

TEST_F(CharacterTest, ChangeTileMovesBetweenListsAndLeavesTheBoard) {
    auto a = walker(17);
    const auto b = walker(17);
    eTile* const other = fBoard->tileAtCell(1, 1);
    a->changeTile(fCentre);
    // With true as second argument b goes to the front of the list, ahead of a, which arrived
    // first.
    b->changeTile(fCentre, true);
    ASSERT_EQ(fCentre->characters().size(), 2u);
    EXPECT_EQ(fCentre->characters()[0].get(), b.get());
    EXPECT_EQ(fCentre->characters()[1].get(), a.get());

    a->changeTile(other);
    EXPECT_EQ(a->tile(), other);
    EXPECT_FALSE(onTile(fCentre, a.get()));
    EXPECT_TRUE(onTile(other, a.get()));

    // A weak pointer watches the character without keeping it alive, so it can show below when the
    // last owner has let go.
    std::weak_ptr<eCharacter> weak = a;
    // A null tile means leaving the board: the character is taken from its tile's list, marked as
    // deleted and queued. It stays usable until the queue is cleared.
    a->changeTile(nullptr);
    EXPECT_EQ(a->tile(), nullptr);
    EXPECT_TRUE(other->characters().empty());
    EXPECT_TRUE(a->deleted());
    ASSERT_EQ(fBoard->pendingDeletes().size(), 1u);
    // The queued character is not placed again.
    a->incTime(10);
    EXPECT_EQ(a->time(), 0);
    // Two owners are left, this pointer and the queue. Only when both have let go does the weak
    // pointer expire and the board's list shrink to b.
    a.reset();
    fBoard->clearPendingDeletes();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(fBoard->characters(), std::vector<eCharacter*>{b.get()});
}

TEST_F(CharacterTest, WalkerOffersWhatItCarriesToTheBuildingsAround) {
    // Sweep order: dx outer, dy inner. The first building met takes 4 of
    // 10, the next takes the remaining 6, a later one is offered nothing.
    auto place = [&](int dx, int dy, int takes) {
        auto b = makeSelfRef<eTakingBuilding>(fBoard.get(), takes);
        fCentre->tileRel(dx, dy)->setBuilding(b);
        return b;
    };
    const auto first = place(-1, 0, 4);
    const auto second = place(0, 1, 100);
    const auto third = place(1, -1, 100);
    const auto c = walker(17);
    // The load has to be set before the move, because the offers are made while the walker arrives
    // on the tile.
    c->setProvide(3, 10);
    c->changeTile(fCentre);
    EXPECT_EQ(first->fOffers, (std::vector<std::pair<int, int>>{{3, 10}}));
    EXPECT_EQ(second->fOffers, (std::vector<std::pair<int, int>>{{3, 6}}));
    EXPECT_TRUE(third->fOffers.empty());
    EXPECT_EQ(c->provideCount(), 0);

    // Nothing to offer: kind 0, or nothing left.
    const auto none = walker(17);
    none->setProvide(0, 10);
    none->changeTile(fCentre);
    const auto empty = walker(17);
    empty->setProvide(3, 0);
    empty->changeTile(fCentre);
    // The first building is enough to check: it comes first in the sweep, so any offer from the
    // two walkers would have reached it and raised its count above 1.
    EXPECT_EQ(first->fOffers.size(), 1u);

    // Keeps offering while something is left.
    const auto rich = walker(17);
    rich->setProvide(5, 10);
    // Traced for a load of 10: the first takes 1 and leaves 9, the second takes 2 and leaves 7,
    // the third is offered 7, takes 3 and leaves 4.
    first->fTakes = 1;
    second->fTakes = 2;
    third->fTakes = 3;
    rich->changeTile(fCentre);
    EXPECT_EQ(rich->provideCount(), 4);
    ASSERT_FALSE(third->fOffers.empty());
    EXPECT_EQ(third->fOffers.back(), (std::pair<int, int>{5, 7}));
}

TEST_F(CharacterTest, SidesComeFromTheWorldBoard) {
    struct eCase {
        eCityId city;
        int team;
    };
    // The side is found in two steps, city to player and player to team: city 3 leads to player 11
    // and so to team 1. A break in either step gives -1, as for city 5 (player 30, no team) and
    // city 6 (no player). The cities -1 and -2 are sides of their own and are returned as they
    // are.
    const eCase cases[] = {{-1, -1}, {-2, -2}, {0, 1}, {3, 1}, {1, 2}, {5, -1}, {6, -1}};
    for(const auto& c : cases) {
        EXPECT_EQ(walker(17, c.city)->teamId(), c.team) << c.city;
    }
    // Without a world board only the two neutral sides are known.
    const auto lone = makeCharacterTestBoard(2, 2);
    const auto w = makeWalker(*lone);
    // City 0 has team 1 in the fixture's world, but this board has no world to ask, so the answer
    // falls back to -1.
    w->setCityId(0);
    EXPECT_EQ(w->teamId(), -1);
    w->setCityId(-2);
    EXPECT_EQ(w->teamId(), -2);
}

TEST_F(CharacterTest, CanFightFollowsItsRulesInOrder) {
    // One fighter as plain numbers; the action type is cast to its enum when the walker is set up.
    struct eSide {
        int type;
        eCityId city;
        double attack;
        int actionType;
    };
    struct eCase {
        const char* what;
        eSide self;
        eSide other;
        bool expected;
    };
    // The order of the rules shows in rows where two of them disagree. Hunter and deer share a
    // side and may still fight, so the hunting rule must decide before the same-team rule does.
    // Attack on one side is enough, as in "two teams" with 1 and 0, while 0 and 0 is refused. The
    // rules are not symmetric: a god does not start a fight, yet a walker may start one with a
    // god. Likewise side -2 may fight a team and side -1 may not.
    const eCase cases[] = {
        {"same team", {17, 0, 1, 1}, {17, 3, 1, 1}, false},
        {"two of side -1", {17, -1, 1, 1}, {17, -1, 1, 1}, false},
        {"two of side -2", {17, -2, 1, 1}, {17, -2, 1, 1}, false},
        {"side -2 against side -1", {17, -2, 1, 1}, {17, -1, 1, 1}, true},
        {"side -1 against side -2", {17, -1, 1, 1}, {17, -2, 1, 1}, true},
        {"side -1 against a team", {17, -1, 1, 1}, {17, 0, 1, 1}, false},
        {"side -2 against a team", {17, 1, 1, 1}, {17, -2, 0, 1}, true},
        {"two teams", {17, 0, 1, 1}, {17, 1, 0, 1}, true},
        {"both without attack", {17, 0, 0, 1}, {17, 1, 0, 1}, false},
        {"already fighting", {17, 0, 1, 4}, {17, 1, 1, 1}, false},
        {"already fighting (5)", {17, 0, 1, 5}, {17, 1, 1, 1}, false},
        {"dying", {17, 0, 1, 6}, {17, 1, 1, 1}, false},
        {"hunter and deer of one side", {27, 0, 1, 3}, {4, 0, 0, 1}, true},
        {"hunter and boar of side -1", {27, -1, 1, 3}, {3, -1, 1, 1}, true},
        {"hunter carrying its prey", {27, 0, 1, 14}, {4, 1, 1, 1}, false},
        {"deer against a hunter of one side", {4, 0, 1, 1}, {27, 0, 1, 3}, true},
        {"walker against a boar", {17, 0, 1, 1}, {3, 1, 1, 1}, false},
        {"against cattle", {17, 0, 1, 1}, {10, 1, 1, 1}, false},
        {"against a horse", {17, 0, 1, 1}, {14, 1, 1, 1}, false},
        {"against an ox", {17, 0, 1, 1}, {19, 1, 1, 1}, false},
        {"god", {85, 0, 1, 1}, {17, 1, 1, 1}, false},
        {"hero", {115, 0, 1, 1}, {17, 1, 1, 1}, false},
        {"two monsters", {95, 0, 1, 1}, {111, 1, 1, 1}, false},
        {"monster against a walker", {100, -2, 1, 1}, {17, 0, 0, 1}, true},
        {"walker against a god", {17, 0, 1, 1}, {85, 1, 1, 1}, true},
        {"soldier against a watchman", {45, 0, 1, 1}, {38, 1, 0, 1}, true},
        {"disgruntled against a watchman", {41, 0, 1, 1}, {38, 1, 0, 1}, true},
    };
    // The generator is not seeded here, so no row may hang on a draw. That is why the soldier and
    // the disgruntled face a watchman, where the one-in-ten rule does not apply.
    for(const auto& c : cases) {
        const auto a = walker(c.self.type, c.self.city, c.self.attack);
        a->setActionTypeValue(static_cast<eCharacterActionType>(c.self.actionType));
        const auto b = walker(c.other.type, c.other.city, c.other.attack);
        b->setActionTypeValue(static_cast<eCharacterActionType>(c.other.actionType));
        EXPECT_EQ(a->canFight(b.get()), c.expected) << c.what;
    }
    const auto dead = walker(17, 0, 1);
    dead->setHp(0);
    // The temporary opponent lives until the end of the full expression, so the plain pointer
    // stays valid during the call.
    EXPECT_FALSE(dead->canFight(walker(17, 1, 1).get()));
    EXPECT_FALSE(walker(17, 0, 1)->canFight(nullptr));
}

TEST_F(CharacterTest, SoldiersAndDisgruntledFightOthersOneTimeInTen) {
    // seedWhere looks for a seed whose draw meets the condition. A draw divisible by 10 lets the
    // fight through, which is one in ten.
    const uint32_t yes = seedWhere([](int r) { return r % 10 == 0; });
    const uint32_t no = seedWhere([](int r) { return r % 10 != 0; });
    for(const int type : {41, 44, 60, 74}) {
        const auto a = walker(type, 0, 1);
        const auto b = walker(17, 1, 0);
        // The seed is set after both walkers exist, because making a character draws a number too
        // and would use up the chosen one. It is set again before each further call for the same
        // reason.
        seedRandom(yes);
        EXPECT_TRUE(a->canFight(b.get())) << type;
        seedRandom(no);
        EXPECT_FALSE(a->canFight(b.get())) << type;
        // The later rules still apply after a lucky draw.
        const auto cow = walker(10, 1, 1);
        seedRandom(yes);
        EXPECT_FALSE(a->canFight(cow.get())) << type;
    }
}

TEST_F(CharacterTest, TakeDamageHurtsOnlyMortals) {
    const auto god = walker(85);
    // The god is given 50 hit points to show that damage leaves them untouched, and false says
    // that it did not fall.
    god->setHp(50);
    EXPECT_FALSE(god->takeDamage(5));
    EXPECT_EQ(god->hp(), 50.);

    const auto weak = walker(17);
    weak->setActionType(eCharacterActionType::walk);
    weak->changeTile(fCentre);
    // From 3 hit points, 1 damage leaves 2 and returns false. The next 5 bring it to -3, return
    // true and start the die action. Hit points are not held at zero.
    weak->setHp(3);
    EXPECT_FALSE(weak->takeDamage(1));
    EXPECT_EQ(weak->hp(), 2.);
    EXPECT_TRUE(weak->takeDamage(5));
    EXPECT_EQ(weak->actionType(), eCharacterActionType::die);
    ASSERT_TRUE(std::dynamic_pointer_cast<eDieAction>(weak->action()));

    // Dead or dying: true, and nothing changes.
    const auto action = weak->action();
    EXPECT_TRUE(weak->takeDamage(5));
    EXPECT_EQ(weak->hp(), -3.);
    EXPECT_EQ(weak->action(), action);
    const auto dying = walker(17);
    // Only the action type says that this one is dying. That is enough for true, and its 100 hit
    // points stay as they are.
    dying->setActionTypeValue(eCharacterActionType::die);
    EXPECT_TRUE(dying->takeDamage(1));
    EXPECT_EQ(dying->hp(), 100.);
}

TEST_F(CharacterTest, KilledCharacterDiesWithACorpseThenLeaves) {
    eAudioRecorder rec;
    eSounds sounds;
    // The named file does not exist. What is checked is which family was asked for, as seen by the
    // recorder.
    sounds.family(eSoundFamily::genDie).addFile("/nonexistent/gen_die1.wav");
    bool visible = true;
    // The flag is captured by reference, so changing it further down changes the board's answer
    // without setting a new callback.
    fBoard->setTileVisible([&](eTile*) { return visible; });

    auto c = walker(17);
    c->changeTile(fCentre);
    c->setActionType(eCharacterActionType::walk);
    auto old = makeSelfRef<eWaitAction>(c.get());
    c->setAction(old);
    std::weak_ptr<eCharacterAction> weakOld = old;
    // Now the character alone holds the wait action. If the weak pointer expires after the kill,
    // the action was really let go and not put aside for later.
    old.reset();
    c->killWithCorpse();
    EXPECT_TRUE(weakOld.expired()); // dropped, not saved
    EXPECT_TRUE(c->savedActions().empty());
    ASSERT_EQ(rec.fSounds.size(), 1u);
    EXPECT_EQ(rec.fSounds[0].set, &sounds.family(eSoundFamily::genDie));
    const auto die = std::dynamic_pointer_cast<eDieAction>(c->action());
    ASSERT_TRUE(die);
    // Both outcomes share one callback, so the character leaves the board whether the die action
    // finishes or fails.
    EXPECT_EQ(die->finishAction(), die->failAction());

    // The corpse stays for the length of the die action.
    for(int i = 0; i < 20; i++) c->incTime(100);
    EXPECT_EQ(c->tile(), fCentre);
    c->incTime(49);
    EXPECT_EQ(c->tile(), nullptr);
    EXPECT_TRUE(fCentre->characters().empty());
    EXPECT_TRUE(c->deleted());

    // Off screen: no sound.
    visible = false;
    const auto d = walker(17);
    d->changeTile(fCentre);
    d->killWithCorpse();
    EXPECT_EQ(rec.fSounds.size(), 1u);
}

TEST_F(CharacterTest, IncTimeAdvancesTheActionOrRemovesTheCharacter) {
    // No action: removed at the next tick.
    const auto idle = walker(17);
    idle->changeTile(fCentre);
    idle->incTime(16);
    EXPECT_EQ(idle->tile(), nullptr);
    EXPECT_TRUE(idle->deleted());

    const auto busy = walker(17);
    busy->changeTile(fCentre);
    // The leaf action adds up the time it is given: 16 and 20 make 36, the same as the character's
    // own clock.
    const auto leaf = makeSelfRef<eTestLeafAction>(busy.get());
    busy->setAction(leaf);
    busy->incTime(16);
    busy->incTime(20);
    EXPECT_EQ(leaf->fElapsed, 36);
    EXPECT_EQ(busy->time(), 36);
    EXPECT_EQ(busy->tile(), fCentre);

    // An action that ended without a successor: removed.
    leaf->setState(eCharacterActionState::finished);
    busy->incTime(16);
    EXPECT_EQ(leaf->fElapsed, 36);
    EXPECT_EQ(busy->tile(), nullptr);
    EXPECT_FALSE(busy->action());

    // An action that replaces itself while it runs.
    const auto swapper = walker(17);
    swapper->changeTile(fCentre);
    auto first = makeSelfRef<eTestLeafAction>(swapper.get());
    const auto second = makeSelfRef<eTestLeafAction>(swapper.get());
    first->fOnIncrement = [&]() { swapper->setAction(second); };
    swapper->setAction(first);
    // The character now holds the only pointer to the first action, which replaces itself from
    // inside its own increment. incTime has to keep it alive until that call returns, or the
    // action would be freed while still running.
    first.reset();
    swapper->incTime(10);
    EXPECT_EQ(swapper->action(), second);
}

TEST_F(CharacterTest, FightingCharacterMakesASoundEvery500Ms) {
    eAudioRecorder rec;
    eSounds sounds;
    sounds.family(eSoundFamily::hopliteHit).addFile("/nonexistent/hit.wav");
    sounds.family(eSoundFamily::hopliteAttack).addFile("/nonexistent/attack.wav");
    fBoard->setTileVisible([](eTile*) { return true; });
    const auto c = walker(45);
    c->changeTile(fCentre);
    // A running action is needed, since incTime would otherwise take the character off the board
    // at the first tick.
    c->setAction(makeSelfRef<eTestLeafAction>(c.get()));
    c->setFighting(true);
    c->setActionType(eCharacterActionType::fight);

    c->incTime(300);
    EXPECT_TRUE(rec.fSounds.empty());
    // An odd draw picks the hit sound and an even one the attack sound. The seed is set right
    // before the tick in which a sound falls due, because that tick makes the draw.
    seedRandom(seedWhere([](int r) { return r % 2 == 1; }));
    c->incTime(300);
    // Time beyond the period is carried over: 300 + 300 = 600, less 500 leaves 100. With the 401
    // of the next tick that makes 501, so the second sound is due.
    EXPECT_EQ(c->fightSoundTime(), 100);
    ASSERT_EQ(rec.fSounds.size(), 1u);
    EXPECT_EQ(rec.fSounds[0].set, &sounds.family(eSoundFamily::hopliteHit));
    seedRandom(seedWhere([](int r) { return r % 2 == 0; }));
    c->incTime(401);
    ASSERT_EQ(rec.fSounds.size(), 2u);
    EXPECT_EQ(rec.fSounds[1].set, &sounds.family(eSoundFamily::hopliteAttack));

    // Not fighting any more: silence.
    c->setActionType(eCharacterActionType::walk);
    c->incTime(2000);
    EXPECT_EQ(rec.fSounds.size(), 2u);
}

TEST_F(CharacterTest, AnimationClockPicksTheFrame) {
    const auto c = walker(17);
    // The clock is set before the action type, because setting the type records the current frame
    // as the start: 800 / 20 = 40.
    c->setTime(800);
    c->setActionType(eCharacterActionType::walk);
    EXPECT_EQ(c->actionStart(), 40);
    c->setTime(1000);
    struct eCase {
        int count;
        bool wrap;
        bool reverse;
        bool once;
        int frame;
    };
    // At time 1,000 the frame is 1,000 / 20 = 50, ten after the start. With 8 frames, 10 wraps to
    // 2, stops at 7, or gives -1 when played once. With 12 frames played backwards it is 11 - 10 =
    // 1. A count of 0 has to be caught before any remainder is taken.
    const eCase cases[] = {
        {8, true, false, false, 2},   // frame 10 wraps
        {8, false, false, false, 7},  // stops on the last frame
        {8, false, false, true, -1},  // played out
        {12, false, false, true, 10},
        {12, false, true, false, 1},  // backwards
        {0, true, false, false, -1},  // no frames
    };
    for(const auto& k : cases) {
        EXPECT_EQ(c->animationFrame(k.count, k.wrap, k.reverse, k.once), k.frame)
                << k.count << k.wrap << k.reverse << k.once;
    }
    // A clock behind the action's start never gives a negative index.
    c->setTime(700);
    EXPECT_EQ(c->animationFrame(8, true, false, false), 3);
    EXPECT_EQ(c->animationFrame(8, false, false, false), 0);
}

TEST_F(CharacterTest, OrientationTurnsWithTheView) {
    const auto c = walker(17);
    c->setOrientation(1);
    EXPECT_EQ(c->rotatedOrientation(), eOrientation::right);
    // Each step of the rotation turns the orientation by two of eight: 1 + 2 * 3 = 7, and in the
    // next case 7 + 2 * 1 = 9, which wraps to 1, the same right as at the start.
    fBoard->setRotation(3);
    EXPECT_EQ(c->rotatedOrientation(), eOrientation::top);
    fBoard->setRotation(1);
    c->setOrientation(7);
    EXPECT_EQ(c->rotatedOrientation(), eOrientation::right);
    // A value outside the eight directions is handed back unchanged and not wrapped into range.
    c->setOrientation(9);
    EXPECT_EQ(static_cast<int>(c->rotatedOrientation()), 9);
}

TEST_F(CharacterTest, FightEndRestoresTheInterruptedAction) {
    const auto c = walker(45);
    c->changeTile(fCentre);
    const auto interrupted = makeSelfRef<eTestLeafAction>(c.get());
    // Puts in place by hand what a fight saves when it begins: the action type, the action and the
    // orientation to return to.
    c->savedActions().push_back({eCharacterActionType::walk, interrupted, 2});
    c->setAction(makeSelfRef<eTestLeafAction>(c.get()));
    c->setFighting(true);
    c->setActionType(eCharacterActionType::fight);
    // Restoring the pose restarts its animation at the current time, so the start becomes 400 / 20
    // = 20.
    c->setTime(400);
    eChar_fightFinish finish(*fBoard, c.get());
    finish.call();
    EXPECT_EQ(c->action(), interrupted);
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(c->actionStart(), 20);
    EXPECT_EQ(c->orientation(), 2);
    EXPECT_FALSE(c->fighting());
    EXPECT_TRUE(c->savedActions().empty());

    // Nothing saved: nothing popped; the ended fight leaves the character
    // without a running action, so it leaves at its next tick.
    const auto fightAction = c->action();
    c->setFighting(true);
    finish.call();
    EXPECT_EQ(c->action(), fightAction);
    EXPECT_FALSE(c->fighting());

    // Dead: it starts dying, without callbacks.
    c->setHp(0);
    finish.call();
    const auto die = std::dynamic_pointer_cast<eDieAction>(c->action());
    ASSERT_TRUE(die);
    // Without a finish callback nothing takes the character away when the action ends. It leaves
    // because incTime removes a character whose action has ended without a successor.
    EXPECT_FALSE(die->finishAction());
}

TEST_F(CharacterTest, FightInterruptsTheActionUntilTheOpponentFalls) {
    const auto a = walker(45, 0, 1);
    const auto b = walker(45, 1, 1);
    a->changeTile(fCentre);
    b->changeTile(fCentre);
    b->setHp(100);
    const auto leaf = makeSelfRef<eTestLeafAction>(a.get());
    a->setAction(leaf);
    a->setActionType(eCharacterActionType::walk);
    // A value other than the default 7 shows later that the orientation was restored and not just
    // left at its default.
    a->setOrientation(6);
    // Starting a fight saves the running action with its type and orientation, then puts a fight
    // action in its place.
    a->fight(b.get());
    const auto fightAction = std::dynamic_pointer_cast<eFightAction>(a->action());
    ASSERT_TRUE(fightAction);
    EXPECT_EQ(fightAction->opponent(), b.get());
    EXPECT_EQ(a->actionType(), eCharacterActionType::fight);
    EXPECT_TRUE(a->fighting());
    ASSERT_EQ(a->savedActions().size(), 1u);
    EXPECT_EQ(a->savedActions().back().action, leaf);
    EXPECT_EQ(a->savedActions().back().actionType, eCharacterActionType::walk);

    // Damage is the attack times the time: 60 ms leave 40 hit points.
    a->incTime(60);
    EXPECT_DOUBLE_EQ(b->hp(), 40.);
    EXPECT_EQ(a->action(), fightAction);
    // The interrupted action gets no time while the fight lasts.
    EXPECT_EQ(leaf->fIncrements, 0);
    // Another 60 brings the opponent from 40 to -20. The fight ends and its callback restores the
    // saved action within this same tick.
    a->incTime(60);
    EXPECT_TRUE(b->dead());
    // The opponent fell: the interrupted action is back, with its pose.
    EXPECT_EQ(a->action(), leaf);
    EXPECT_EQ(a->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(a->orientation(), 6);
    EXPECT_FALSE(a->fighting());
}

TEST_F(CharacterTest, KillCallbackActsOnlyOnALiveCharacter) {
    auto c = walker(17);
    c->changeTile(fCentre);
    c->setActionType(eCharacterActionType::walk);
    // The last argument chooses between a death with a corpse and plain removal, which the second
    // character shows by leaving its tile at once.
    eChar_killWithCorpseFinish withCorpse(*fBoard, c.get(), true);
    withCorpse.call();
    ASSERT_TRUE(std::dynamic_pointer_cast<eDieAction>(c->action()));
    EXPECT_EQ(c->tile(), fCentre);
    // Now dying: the same callback removes it.
    withCorpse.call();
    EXPECT_EQ(c->tile(), nullptr);

    const auto d = walker(17);
    d->changeTile(fCentre);
    eChar_killWithCorpseFinish plain(*fBoard, d.get(), false);
    plain.call();
    EXPECT_EQ(d->tile(), nullptr);

    // A character that is gone: nothing happens.
    std::weak_ptr<eCharacter> weak = c;
    c.reset();
    fBoard->clearPendingDeletes();
    // The callback object still exists here, so this also proves that it does not keep its
    // character alive.
    ASSERT_TRUE(weak.expired());
    EXPECT_EQ(withCorpse.character(), nullptr);
    withCorpse.call();
    eChar_fightFinish(*fBoard, nullptr).call();
}

TEST_F(CharacterTest, BaseFieldsHaveTheirExactSavedForm) {
    const auto c = walker(17, 3);
    c->setActionTypeValue(eCharacterActionType::stand);
    c->setBoardCityId(2);
    c->setBusy(true);
    c->setHp(1.5);
    c->setAttack(0.25);
    c->setSpeed(2.);
    c->setAtlantean(true);
    std::vector<uint8_t> buffer(64);
    eWriteStream dst(buffer.data(), buffer.size());
    // The qualified name calls the base version directly and not an override, so just the base
    // fields are written.
    c->eCharacterBase::write(dst);
    ASSERT_EQ(dst.length(), 38u);
    buffer.resize(38);
    // The order is action type, city and board city as four bytes each, the busy flag, then hit
    // points, attack and speed as eight-byte doubles, and the last flag: 12 + 1 + 24 + 1 = 38. The
    // lowest byte comes first. A change of order or width makes older saved data unreadable.
    const std::vector<uint8_t> expected = {
        1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1,
        0, 0, 0, 0, 0, 0, 0xf8, 0x3f,  // 1.5
        0, 0, 0, 0, 0, 0, 0xd0, 0x3f,  // 0.25
        0, 0, 0, 0, 0, 0, 0, 0x40,     // 2.0
        1};
    EXPECT_EQ(buffer, expected);
}

TEST_F(CharacterTest, SavedCharacterReadsBackWithANewSeed) {
    const auto c = walker(17, 0, 0.75);
    c->changeTile(fCentre);
    c->setActionType(eCharacterActionType::walk);
    c->setBoardCityId(1);
    c->setBusy(true);
    c->setHp(42.5);
    c->setSpeed(1.25);
    c->setAtlantean(true);
    c->setVisible(false);
    c->setProvide(8, 9999);
    c->setOrientation(5);
    c->setX(0.25);
    c->setY(0.75);
    c->setFighting(true);
    c->setTime(123456);
    c->setHasOverlay(true);
    const auto die = makeSelfRef<eDieAction>(c.get());
    c->setActionType(eCharacterActionType::fight);
    const auto wait = makeSelfRef<eWaitAction>(c.get());
    wait->setTime(77);
    c->setAction(wait);
    c->savedActions().push_back({eCharacterActionType::walk, die, 6});
    // An entry may hold no action. It has to come back as an entry with a null action and must not
    // be skipped.
    c->savedActions().push_back({eCharacterActionType::stand, nullptr, 2});
    // Ids are -1 until they are assigned, so this has to happen before writing for the saved id to
    // mean something.
    fBoard->assignIoIds();

    std::vector<char> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    c->write(dst);
    ASSERT_FALSE(dst.failed());

    eWorldBoard world2;
    // Reading into a second board shows that the tile is found again by its place, since a pointer
    // from the first board would be of no use.
    const auto board2 = makeCharacterTestBoard(8, 8, &world2);
    eTile* const tile2 = board2->tileAtCell(3, 4);
    const auto first = makeWalker(*board2);
    // Someone already stands on the tile, so it can be seen that the loaded character is added
    // behind and not in front.
    first->changeTile(tile2);
    // The new character draws its own seed. Choosing a draw that differs from the saved one keeps
    // the last comparison from failing by chance.
    seedRandom(seedWhere([&](int r) { return r != c->seed(); }));
    const auto r = makeWalker(*board2);
    eReadStream src(buffer.data(), dst.length());
    r->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    // The reader must consume exactly what was written; a byte more or less would shift whatever
    // follows in a larger file.
    EXPECT_EQ(src.position(), dst.length());
    src.handleFixups();

    EXPECT_EQ(r->actionType(), eCharacterActionType::fight);
    EXPECT_EQ(r->cityId(), 0);
    EXPECT_EQ(r->boardCityId(), 1);
    EXPECT_TRUE(r->busy());
    EXPECT_EQ(r->hp(), 42.5);
    EXPECT_EQ(r->attack(), 0.75);
    EXPECT_EQ(r->speed(), 1.25);
    EXPECT_TRUE(r->atlantean());
    EXPECT_EQ(r->ioId(), c->ioId());
    EXPECT_FALSE(r->visible());
    EXPECT_EQ(r->provideKind(), 8);
    EXPECT_EQ(r->provideCount(), 9999);
    EXPECT_EQ(r->tile(), tile2);
    ASSERT_EQ(tile2->characters().size(), 2u);
    EXPECT_EQ(tile2->characters()[1].get(), r.get()); // at the back
    EXPECT_EQ(r->orientation(), 5);
    EXPECT_EQ(r->x(), 0.25);
    EXPECT_EQ(r->y(), 0.75);
    EXPECT_TRUE(r->fighting());
    EXPECT_EQ(r->time(), 123456);
    EXPECT_TRUE(r->hasOverlay());
    EXPECT_EQ(r->actionStart(), c->actionStart());
    const auto w2 = std::dynamic_pointer_cast<eWaitAction>(r->action());
    ASSERT_TRUE(w2);
    EXPECT_EQ(w2->time(), 77);
    EXPECT_EQ(w2->character(), r.get());
    ASSERT_EQ(r->savedActions().size(), 2u);
    EXPECT_EQ(r->savedActions()[0].actionType, eCharacterActionType::walk);
    EXPECT_TRUE(std::dynamic_pointer_cast<eDieAction>(r->savedActions()[0].action));
    EXPECT_EQ(r->savedActions()[0].orientation, 6);
    EXPECT_EQ(r->savedActions()[1].actionType, eCharacterActionType::stand);
    EXPECT_FALSE(r->savedActions()[1].action);
    EXPECT_EQ(r->savedActions()[1].orientation, 2);
    EXPECT_NE(r->seed(), c->seed());
    // Reading placed it without handing anything out.
    EXPECT_EQ(r->provideCount(), 9999);
}

TEST_F(CharacterTest, ClockNumbersReadFromAFileStayInRange) {
    // The animation start and the collected fight-sound time come from the
    // file as any int: the frame and the sound clock must not overflow.
    const auto c = walker(45);
    c->changeTile(fCentre);
    c->setFighting(true);
    c->setActionType(eCharacterActionType::fight);
    std::vector<char> buffer(1024);
    eWriteStream dst(buffer.data(), buffer.size());
    c->write(dst);
    buffer.resize(dst.length());
    // Offsets as below: the sound time follows the fighting flag; without
    // actions the animation start is followed only by the empty count.
    const size_t soundAt = 38 + 4 + 1 + 8 + 9 + 4 + 16 + 1;
    const size_t startAt = buffer.size() - 8;
    // Each row makes plain int arithmetic run over: at time 1,000 the frame is 50, and 50 -
    // INT_MIN does not fit an int, nor does -50 - INT_MAX.
    const struct {
        int32_t start;
        int32_t soundTime;
        int time;
    } cases[] = {
        {INT_MIN, INT_MAX, 1000},
        {INT_MAX, INT_MAX, -1000},
        {INT_MIN, 0, INT_MAX},
    };
    for(const auto& k : cases) {
        auto bytes = buffer;
        std::memcpy(bytes.data() + startAt, &k.start, 4);
        std::memcpy(bytes.data() + soundAt, &k.soundTime, 4);
        const auto r = makeWalker(*fBoard, 45);
        eReadStream src(bytes.data(), bytes.size());
        r->read(src);
        ASSERT_FALSE(src.failed()) << src.error();
        ASSERT_EQ(r->actionStart(), k.start);
        r->setTime(k.time);
        for(const bool wrap : {true, false}) {
            for(const bool reverse : {true, false}) {
                const int f = r->animationFrame(8, wrap, reverse, false);
                EXPECT_GE(f, 0);
                EXPECT_LT(f, 8);
            }
        }
        // The character was saved without an action, so it needs one here to survive the tick.
        r->setAction(makeSelfRef<eTestLeafAction>(r.get()));
        r->incTime(16);
        // Adding 16 to INT_MAX stops at INT_MAX, and the sound that falls due takes 500 off. From
        // 0 the 16 are simply kept.
        EXPECT_EQ(r->fightSoundTime(), k.soundTime == INT_MAX ? INT_MAX - 500 : 16);
        r->changeTile(nullptr);
    }
}

TEST_F(CharacterTest, NumbersMovementTrustsFailTheLoadNamingTheField) {
    const auto c = walker(17);
    c->changeTile(fCentre);
    const auto move = makeSelfRef<eMoveAroundAction>(c.get(), fCentre->x(), fCentre->y(),
                                                     std::make_shared<eWalkableObject>(0));
    c->setAction(move);
    std::vector<char> buffer(1024);
    eWriteStream dst(buffer.data(), buffer.size());
    c->write(dst);
    buffer.resize(dst.length());
    // Offsets: hp at 13, attack 21, speed 29 (base 38), then io-id 4,
    // visible 1, provide 8, tile 9, orientation 4, x at 64 and y at 72;
    // the move action's start and target points follow its walkable and
    // direction and target tile.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const size_t actionAt = 38 + 4 + 1 + 8 + 9 + 4 + 16 + 1 + 4 + 4 + 1;
    // present, type, io-id, state, three callbacks, walkable (present, kind),
    // direction, target tile (absent), hold
    const size_t startAt = actionAt + 1 + 4 + 4 + 4 + 3 + 1 + 4 + 4 + 1 + 1;
    // NaN compares false with everything, so a range test alone could let it pass. Speed also has
    // bounds: -1 and 1e300 are refused while 3 loads.
    const struct {
        size_t at;
        double value;
        const char* field; // nullptr: loads
    } cases[] = {
        {13, nan, "hp"},          {21, inf, "attack"},
        {29, nan, "speed"},       {29, 1e300, "speed"},
        {29, -1., "speed"},       {29, 3., nullptr},
        {64, nan, "position"},    {72, -inf, "position"},
        {startAt, nan, "point"},  {startAt + 24, inf, "point"},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(k.at);
        auto bytes = buffer;
        std::memcpy(bytes.data() + k.at, &k.value, 8);
        const auto r = makeWalker(*fBoard);
        eReadStream src(bytes.data(), bytes.size());
        // Keeps what the read prints out of the test log. Each capture has to be ended before the
        // next one starts.
        testing::internal::CaptureStdout();
        r->read(src);
        testing::internal::GetCapturedStdout();
        if(!k.field) {
            EXPECT_FALSE(src.failed()) << src.error();
            EXPECT_EQ(r->speed(), k.value);
            r->changeTile(nullptr);
            continue;
        }
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find(k.field), std::string::npos) << src.error();
        // The tile comes before the position in the data, so even a failed read may have placed
        // the character. It is taken off again before the next row.
        r->changeTile(nullptr);
    }
}

TEST_F(CharacterTest, DamagedCharacterInputFailsCleanly) {
    const auto c = walker(17);
    c->changeTile(fCentre);
    c->setAction(makeSelfRef<eWaitAction>(c.get()));
    std::vector<char> buffer(1024);
    eWriteStream dst(buffer.data(), buffer.size());
    c->write(dst);
    buffer.resize(dst.length());
    // Offsets: base 38, io-id 4, visible 1, provide 8, tile 9, orientation
    // 4, x and y 16, fighting 1, sound time 4, time 4, overlay 1, then the
    // action's present byte and type id.
    const size_t actionId = 38 + 4 + 1 + 8 + 9 + 4 + 16 + 1 + 4 + 4 + 1 + 1;
    // Confirms the offset before anything is patched: 44 is the id of the wait action set above.
    // If the layout changes, this stops the test instead of letting it damage some other field.
    ASSERT_EQ(buffer[actionId], 44);

    auto unknown = buffer;
    unknown[actionId] = 8; // the fight action: not readable here
    auto badCount = buffer;
    // This is the highest byte of a four-byte count, so 0 becomes 0x7f000000, over two billion
    // entries, far more than the data can hold.
    badCount[badCount.size() - 1] = 0x7f; // huge saved-action count
    // The third input lacks its last three bytes, so the count is cut off after its first byte.
    for(const auto& bytes : {unknown, badCount,
                             std::vector<char>(buffer.begin(), buffer.end() - 3)}) {
        const auto r = makeWalker(*fBoard);
        eReadStream src(bytes.data(), bytes.size());
        r->read(src);
        EXPECT_TRUE(src.failed());
        EXPECT_TRUE(r->savedActions().empty());
    }
}
