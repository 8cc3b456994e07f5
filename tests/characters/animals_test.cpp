/*
 * Puts sheep, goats and wolves on a test board and checks what their actions decide, how a hunt
 * ends and what a save keeps. Chance is pinned by seeding the generator with a seed whose draw a
 * predicate accepts, so one decision can be forced down either branch. Some tests then call a
 * single decision or hunt, others let the board run until a condition holds. The table-driven
 * tests run all their cases on one board, so each case ends with its animal off the board and the
 * pending deletes cleared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ewalkableobject.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/actions/ewolfaction.h"
#include "characters/animals/egoat.h"
#include "characters/animals/esheep.h"
#include "characters/animals/ewolf.h"
#include "support/productiontestutil.h"
#include "support/randomtestutil.h"

namespace {
// Wolves with their marker at (24, 5) and the animals they hunt.
class eAnimalsTest : public eProductionTest {
protected:
    // Returns bare pointers that own nothing. They stay usable while the wolf is on the board, so
    // a test must not touch them once it has taken the wolf off its tile and cleared the pending
    // deletes.
    std::pair<eWolf*, eWolfAction*> wolf(int x, int y, int anchorX = 24, int anchorY = 5) {
        const auto w = put<eWolf>(x, y);
        // Wolves are of no city: every side is their enemy.
        w->setCityId(-2);
        const auto a = makeSelfRef<eWolfAction>(w.get(), anchorX, anchorY);
        w->setAction(a);
        return {w.get(), a.get()};
    }
};
}

TEST_F(eAnimalsTest, PausesAndWalksAroundTheAnchor) {
    eNumbers::animal_move_range_i = 7;
    struct eCase {
        const char* name;
        bool odd;
    };
    for(const auto& c : std::vector<eCase>{{"odd draw: a pause", true}, {"even: a walk", false}}) {
        SCOPED_TRACE(c.name);
        const auto sheep = put<eSheep>(30, 6);
        // The anchor (29, 4) is not the sheep's own tile (30, 6), so the centre checked below can
        // only have come from the anchor.
        const auto a = makeSelfRef<eAnimalAction>(sheep.get(), 29, 4,
                                                  std::make_shared<eWalkableObject>(6), 0);
        a->setWaitTime(700);
        a->setMoveTime(900);
        // The seed goes in right before the decision, as any draw in between would use it up. With
        // odd set, 7 is accepted because 7 % 2 == 1 is true; without it, 8 is, since false equals
        // false.
        seedRandom(seedWhere([&](int r) { return (r % 2 == 1) == c.odd; }));
        decideNow(*a);
        if(c.odd) {
            EXPECT_EQ(sheep->actionType(), eCharacterActionType::pose);
            const auto wait = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
            ASSERT_TRUE(wait);
            EXPECT_EQ(wait->time(), 700);
        } else {
            EXPECT_EQ(sheep->actionType(), eCharacterActionType::walk);
            const auto walk = std::dynamic_pointer_cast<eMoveAroundAction>(a->currentAction());
            ASSERT_TRUE(walk);
            EXPECT_EQ(walk->centreX(), 29);
            EXPECT_EQ(walk->centreY(), 4);
            EXPECT_EQ(walk->radius(), 7);
            EXPECT_EQ(walk->time(), 900);
            ASSERT_TRUE(walk->walkable());
            EXPECT_EQ(walk->walkable()->kind(), 6);
        }
        sheep->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

TEST_F(eAnimalsTest, WolfStartsHuntingByChance) {
    struct eCase {
        const char* name;
        int wait;
        std::function<bool(int)> draw;
        bool hunts;
    };
    // With wait 20 a draw of 40 starts a hunt and 41 does not. The case of -3 takes draws
    // divisible by 3, where a bare remainder would be 0, so it shows that a wait below 1 rules out
    // the hunt whatever the remainder.
    const std::vector<eCase> cases = {
        {"wait 1: every decision", 1, [](int) { return true; }, true},
        {"wait 20, a draw divisible by 20", 20, [](int r) { return r % 20 == 0; }, true},
        {"wait 20, another draw", 20, [](int r) { return r % 20 != 0; }, false},
        {"wait 0: never", 0, [](int) { return true; }, false},
        {"wait -3: never", -3, [](int r) { return r % 3 == 0; }, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eNumbers::wolf_hunt_wait_i = c.wait;
        // Three rounds with different draws per case. For wait 20 and i = 1 the draw must be
        // divisible by 20 and leave 1 when divided by 7, as 120 does.
        for(int i = 0; i < 3; i++) {
            const auto made = wolf(30, 6);
            eWolf* const w = made.first;
            eWolfAction* const a = made.second;
            seedRandom(seedWhere([&](int r) { return c.draw(r) && r % 7 == i; }));
            decideNow(*a);
            // Read before the workers are waited for: there is no prey on the board, and a search
            // that comes back empty ends the hunt.
            EXPECT_EQ(a->hunting(), c.hunts);
            const auto move = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
            EXPECT_EQ(move != nullptr, c.hunts);
            if(move) {
                EXPECT_EQ(move->changeMask(), 69);
                EXPECT_EQ(move->maxFindDistance(), 60);
            }
            fBoard->waitForWorkers();
            w->changeTile(nullptr);
            fBoard->clearPendingDeletes();
        }
    }
}

TEST_F(eAnimalsTest, WolfKillsItsPreyAndGoesBackToItsAnchor) {
    eNumbers::wolf_hunt_wait_i = 1;
    const auto sheep = put<eSheep>(31, 7);
    const auto made = wolf(24, 5);
    eWolf* const w = made.first;
    eWolfAction* const a = made.second;
    // Standing at first, so the walk awaited next comes from the hunt.
    w->setActionType(eCharacterActionType::stand);
    EXPECT_TRUE(runUntil([&] { return a->hunting() && w->actionType() == eCharacterActionType::walk; }));
    EXPECT_TRUE(runUntil([&] { return sheep->dead() || sheep->actionType() == eCharacterActionType::die; }));
    // Down: the wolf turns home at once.
    EXPECT_TRUE(runUntil([&] { return !a->hunting(); }, 20));
    EXPECT_TRUE(runUntil([&] { return w->tile() == at(24, 5); }));
}

TEST_F(eAnimalsTest, WolfWithoutPreyOrWayHome) {
    struct eCase {
        const char* name;
        int anchorX, anchorY;
        std::function<void()> setUp;
        bool leaves;
    };
    // The three cases share the wolf's start at (30, 6). In the last, the eight tiles around (24,
    // 5) become water while the anchor itself stays dry, so the wolf is outside a closed ring.
    const std::vector<eCase> cases = {
        {"no prey: straight home", 24, 5, [] {}, false},
        {"the anchor off the board: it leaves", -500, 5, [] {}, true},
        {"no way to the anchor: it leaves", 24, 5,
         [this] {
             for(int dx = -1; dx <= 1; dx++) {
                 for(int dy = -1; dy <= 1; dy++) {
                     if(dx || dy) at(24 + dx, 5 + dy)->setTerrain(eTerrain::water);
                 }
             }
             fCity->incResourceTileChanges();
         },
         true},
    };
    eNumbers::wolf_hunt_wait_i = 1;
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const auto made = wolf(30, 6, c.anchorX, c.anchorY);
        eWolf* const w = made.first;
        eWolfAction* const a = made.second;
        // A wolf that leaves may be freed, so w can't be asked about it; the weak pointer can,
        // without keeping it alive.
        const std::weak_ptr<eCharacter> watched = w->ref<eCharacter>();
        fBoard->incStateCounter();
        a->hunt();
        fBoard->waitForWorkers();
        EXPECT_FALSE(a->hunting());
        if(c.leaves) {
            EXPECT_TRUE(gone(watched));
        } else {
            const auto move = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
            ASSERT_TRUE(move);
            // The search home reaches 120, twice the 60 of a hunt.
            EXPECT_EQ(move->maxFindDistance(), 120);
            EXPECT_EQ(move->changeMask(), 69);
            // Stop it hunting again once home.
            eNumbers::wolf_hunt_wait_i = 0;
            EXPECT_TRUE(runUntil([&] { return w->tile() == at(24, 5); }));
            eNumbers::wolf_hunt_wait_i = 1;
            w->changeTile(nullptr);
        }
        fBoard->clearPendingDeletes();
        // Restores all nine tiles whichever case ran, so no ring of water is left for the next
        // one.
        for(int x = 23; x <= 25; x++) {
            for(int y = 4; y <= 6; y++) at(x, y)->setTerrain(eTerrain::dry);
        }
        fCity->incResourceTileChanges();
    }
}

TEST_F(eAnimalsTest, DeadPreyOnItsTileSendsTheWolfHomeOnce) {
    eWolfAction* const a = wolf(30, 6).second;
    a->setHunting(true);
    const auto sheep = put<eSheep>(30, 6);
    sheep->setHp(0.);
    tick();
    EXPECT_FALSE(a->hunting());
    // Held as a shared pointer, so a later action can't get the same address and pass for this
    // one.
    const auto home = a->currentAction();
    ASSERT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(home));
    // On its way home it is not sent again.
    tick();
    EXPECT_EQ(a->currentAction(), home);
    // A dying goat counts too; a dead character of another kind does not.
    const auto second = wolf(34, 6);
    const auto other = put<eWolf>(34, 6);
    other->setHp(0.);
    second.second->setHunting(true);
    // A wait keeps the wolf on (34, 6) while the tick looks at who lies there.
    second.second->setCurrentAction(makeSelfRef<eWaitAction>(second.first));
    tick();
    EXPECT_TRUE(second.second->hunting());
    const auto goat = put<eGoat>(34, 6);
    goat->setActionType(eCharacterActionType::die);
    tick();
    EXPECT_FALSE(second.second->hunting());
}

TEST_F(eAnimalsTest, SavedWolfAndItsChecks) {
    const auto made = wolf(30, 6, 27, 3);
    eWolf* const w = made.first;
    eWolfAction* const a = made.second;
    a->setHunting(true);
    a->setWaitTime(1500);
    const std::vector<char> bytes = buildingBytesOf(*a);
    // Starts with anchor (0, 0), so (27, 3) can only come from the bytes.
    const auto back = makeSelfRef<eWolfAction>(w, 0, 0);
    EXPECT_EQ(productionReadError(*back, bytes), "");
    EXPECT_TRUE(back->hunting());
    EXPECT_EQ(back->anchorX(), 27);
    EXPECT_EQ(back->anchorY(), 3);
    EXPECT_EQ(back->waitTime(), 1500);
    EXPECT_EQ(back->type(), eActionTypeId::wolfAction);
    EXPECT_EQ(buildingBytesOf(*back), bytes);

    // Damaged anchors and times fail the load; the wolf then plays on.
    struct eCase {
        const char* name;
        std::function<void(eWolfAction&)> spoil;
        const char* error;
    };
    // Each case spoils one field and leaves the rest valid. INT_MIN is the hardest value: it has
    // no positive int of the same size, so a check by abs() would overflow.
    const std::vector<eCase> cases = {
        {"anchor far off", [](eWolfAction& x) { x.setAnchor(5000, 3); },
         "animal anchor (5000, 3) far off the board"},
        {"anchor far off below", [](eWolfAction& x) { x.setAnchor(2, INT_MIN); },
         "animal anchor (2, -2147483648) far off the board"},
        {"negative wait", [](eWolfAction& x) { x.setWaitTime(-1); },
         "animal wait or move time below 0"},
        {"negative walk", [](eWolfAction& x) { x.setMoveTime(-30); },
         "animal wait or move time below 0"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = wolf(31, 6);
        eWolf* const victim = made.first;
        eWolfAction* const source = made.second;
        c.spoil(*source);
        const std::vector<char> spoiled = buildingBytesOf(*source);
        const auto target = makeSelfRef<eWolfAction>(victim, 24, 5);
        EXPECT_EQ(productionReadError(*target, spoiled), c.error);
        victim->setAction(target);
        for(int i = 0; i < 5; i++) tick(500);
        // The wolf may leave the board by itself during the ticks, and then it has no tile to give
        // up.
        if(victim->tile()) victim->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

