/*
 * Checks how a workshop's collector leaves home, works a tile and brings a load back, first one
 * decision at a time and then over whole trips on a ticking board. The fixture places fully manned
 * buildings, gives a walker a trip action set up like the building's own, and steps the game in a
 * fixed order. A trip picks its next sub-action in decide(), and the tests read that sub-action
 * and its callbacks to learn what was chosen. Later tests run the work on a tile without a trip,
 * then save and load a trip to check the limits on its numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/ehasresourceobject.h"
#include "board/eregrowforestaction.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "board/poolboardtest.h"
#include "board/pooltestutil.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/etimbermill.h"
#include "characters/actions/ecollectaction.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/actions/ecollectresourceactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/citizens/ebronzeminer.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/elumberjack.h"
#include "characters/citizens/emarbleminer.h"
#include "characters/citizens/esilverminer.h"
#include "characters/citizens/etrailer.h"
#include "characters/echaracterfactory.h"
#include "support/audiorecorder.h"

namespace {
// A board on which tiles with x in 20..45 and y in 0..12 exist, owned by
// city 0; terrain dry unless a test changes it.
class eCollectorTest : public ePoolBoardTest {
protected:

    // A workshop with all its workers, kept so whenever the city shares
    // out its workforce anew.
    template <typename T>
    std::shared_ptr<T> workshop(int x, int y) {
        // The building belongs to city 0 and covers 2 x 2 tiles from the given corner:
        // workshop(20, 2) takes x 20 to 21 and y 2 to 3. It is listed before staff() runs, so it
        // has its workers by the time the caller gets it.
        const auto w = makeSelfRef<T>(fBoard.get(), 0);
        placeOnTiles(*fBoard, w, x, y, 2, 2);
        fStaffed.push_back(w.get());
        staff();
        return w;
    }
    // Runs at the start of each tick, before characters and buildings act, so they see a full
    // workforce. An entry whose building is gone gives a null pointer, which the dynamic_cast
    // passes on and the if skips. A test that wants an unmanned building has to clear fStaffed
    // first.
    void staff() {
        for(const auto& p : fStaffed) {
            if(auto* const b = dynamic_cast<eEmployingBuilding*>(p.get())) {
                b->setEmployees(b->maxEmployees());
                b->setWorking(true);
            }
        }
    }

    // A collector of the building on a tile with a trip action like the
    // building's own.
    std::pair<eResourceCollector*, eCollectResourceAction*> collector(
            const std::shared_ptr<eResourceCollector>& c, eResourceCollectBuilding& home, int x,
            int y) {
        // The walker stands on the home's centre tile while the action is made and set, and is
        // moved to (x, y) last, so the next decide() starts from the tile the test asked for.
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(home.centreTile());
        const auto a = makeSelfRef<eCollectResourceAction>(&home, c.get(), home.hasResource());
        const eResourceType r = home.resourceType();
        // Bronze and silver are worked from a neighbouring tile, so for these two the trip must
        // look around the walker. The other resources are taken from the tile the walker stands
        // on.
        a->setCollectOnOwnTile(r != eResourceType::bronze && r != eResourceType::silver);
        a->setCartKind(home.cartKind());
        a->setAddRawOnDelivery(home.addRawOnDelivery());
        c->setAction(a);
        c->changeTile(at(x, y));
        // Both pointers are plain and own nothing. They must not be used once the test has taken
        // the walker off the board.
        return {c.get(), a.get()};
    }

    // One step of the game: characters, then the buildings' own step; the
    // searches are delivered and the deleted objects freed.
    void tick(int ms = 50) {
        // The character and building lists are copied before they are walked through, because a
        // step can add a character, such as a quarry cart, and would change the list under the
        // loop. A newcomer gets its first step in the next tick. Deleted objects are freed at the
        // very end, so the copied pointers stay usable until then.
        fBoard->incStateCounter();
        staff();
        const auto characters = fBoard->characters();
        for(eCharacter* const c : characters) c->incTime(ms);
        const auto buildings = fBoard->tickedBuildings();
        for(eBuilding* const b : buildings) b->timeChanged(ms);
        fBoard->waitForWorkers();
        fBoard->clearPendingDeletes();
    }
    // The condition is tested before each tick and once more after the last, so it returns true
    // without any tick when the condition already holds. With the default limit and 50 ms a tick,
    // a trip has 4000 x 50 = 200000 ms of game time. The observer runs after each tick, on the
    // state that tick left.
    bool runUntil(const std::function<bool()>& done, int limit = 4000,
                  const std::function<void()>& each = {}) {
        for(int i = 0; i < limit; i++) {
            if(done()) return true;
            tick();
            if(each) each();
        }
        return done();
    }

    // The tile a running collect action of the character works, as its
    // finish callback names it; null when it is not working.
    static eTile* workedTile(const eCharacter* c) {
        // Goes down from the character to its trip, from the trip to its current work and from
        // there to the finish callback. A missing link ends in null, as does work that is no
        // longer running. The tile comes from the callback because a bronze miner does not stand
        // on the tile it works.
        const auto* const trip =
                c ? dynamic_cast<const eCollectResourceAction*>(c->action().get()) : nullptr;
        if(!trip) return nullptr;
        const auto* const work = dynamic_cast<const eCollectAction*>(trip->currentAction().get());
        if(!work || !work->running()) return nullptr;
        const auto* const f = dynamic_cast<const eCRA_collectFinish*>(work->finishAction().get());
        return f ? f->tile() : nullptr;
    }

    // The buildings staff() keeps manned. The tests clear it before they erase a building, so that
    // no entry for that building is left behind.
    std::vector<eStdPointer<eBuilding>> fStaffed;
};
}

// ---- the decision ----

TEST_F(eCollectorTest, DecisionOfTheTrip) {
    // The sub-action decide() is expected to leave in the trip; none stands for a null sub-action.
    enum class eNext { collect, move, wait, none };
    // One starting position with what must follow from it. rawAfter is the mill's stock and
    // carriedAfter the walker's load after the decision. An actionType of -1 means that the action
    // type is not compared.
    struct eCase {
        const char* name;
        int x, y, carried;
        std::function<void(eTimberMill&, eCollectResourceAction&)> setUp;
        eNext next;
        int actionType;
        int rawAfter, carriedAfter;
        bool finished;
        bool searchFailedAfter;
    };
    // For rows where the position and the load alone bring about the case.
    const auto none = [](eTimberMill&, eCollectResourceAction&) {};
    // The mill covers (20, 2) to (21, 3) and the one forest tile is (25, 6). A lumberjack looks
    // for work on its own tile, so at (28, 6), three tiles from the forest, it has to start a
    // search. A load changes the order: carrying 2 at home ends the trip with a stock of 1, while
    // carrying 1 at (28, 6) sends the walker home with the load kept.
    const std::vector<eCase> cases = {
        {"own forest tile", 25, 6, 0, none, eNext::collect, 7, 0, 0, false, false},
        {"own tile busy: search", 25, 6, 0,
         [this](eTimberMill&, eCollectResourceAction&) { at(25, 6)->setBusy(true); },
         eNext::move, 0, 0, 0, false, false},
        {"away, nothing near: search", 28, 6, 0, none, eNext::move, 0, 0, 0, false, false},
        {"away after a failed search: home", 28, 6, 0,
         [](eTimberMill&, eCollectResourceAction& a) { a.setSearchFailed(true); }, eNext::move,
         3, 0, 0, false, false},
        {"home with room and workers: search", 20, 2, 0, none, eNext::move, 0, 0, 0, false,
         false},
        {"inside the building counts as home", 21, 3, 0, none, eNext::move, 0, 0, 0, false,
         false},
        {"home after a failed search: wait", 20, 2, 0,
         [](eTimberMill&, eCollectResourceAction& a) { a.setSearchFailed(true); }, eNext::wait,
         1, 0, 0, false, false},
        {"home with a full stock: wait", 20, 2, 0,
         [](eTimberMill& m, eCollectResourceAction&) { m.setResourceCount(8); }, eNext::wait, 1,
         0, 0, false, false},
        {"home without workers: wait", 20, 2, 0,
         [this](eTimberMill& m, eCollectResourceAction&) {
             // The mill leaves the list before it loses its workers, so that no later staff() call
             // can man it again during this case.
             fStaffed.clear();
             m.setEmployees(0);
             m.setWorking(false);
         },
         eNext::wait, 1, 0, 0, false, false},
        {"full stock, failed search kept", 20, 2, 0,
         [](eTimberMill& m, eCollectResourceAction& a) {
             // Both reasons to wait are present here, and the full stock is looked at first: the
             // walker waits and the failed search stays noted. In the row with room in the stock
             // the same flag is used up by the wait.
             m.setResourceCount(8);
             a.setSearchFailed(true);
         },
         eNext::wait, 1, 0, 0, false, true},
        {"carrying home: delivered, done", 20, 2, 2, none, eNext::none, -1, 1, 0, true, false},
        {"carrying home, staying out: wait", 21, 2, 1,
         [](eTimberMill&, eCollectResourceAction& a) {
             // With this switch off, the delivery does not end the trip. The one unit moves from
             // the walker to the stock and the trip goes on with a wait, whose length must be the
             // 700 ms set here.
             a.setFinishAfterDelivery(false);
             a.setWaitTime(700);
         },
         eNext::wait, 1, 1, 0, false, false},
        {"carrying home, delivered by cart", 20, 2, 1,
         [](eTimberMill&, eCollectResourceAction& a) { a.setAddRawOnDelivery(false); },
         eNext::none, -1, 0, 0, true, false},
        {"carrying away: home", 28, 6, 1, none, eNext::move, 14, 0, 1, false, false},
        {"sent home", 25, 6, 0,
         [](eTimberMill&, eCollectResourceAction& a) { a.setGoHome(true); }, eNext::move, 3, 0,
         0, false, false},
    };
    // Each row gets a mill and a walker of its own. The tile (25, 6) is shared by all rows, so its
    // state has to be put back at the end of the loop.
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mill = workshop<eTimberMill>(20, 2);
        at(25, 6)->setTerrain(eTerrain::forest);
        const auto [walker, trip] = collector(makeLumberjack(fBoard.get()), *mill, c.x, c.y);
        walker->setCarried(c.carried);
        // Cleared so that the action type compared below can only come from the decision or from
        // the row's own set-up.
        walker->setActionType(eCharacterActionType::none);
        // Runs after the building, the walker and the trip are complete, so a row can override
        // what the helpers have set.
        c.setUp(*mill, *trip);
        trip->decide();
        const auto& sub = trip->currentAction();
        switch(c.next) {
        case eNext::collect: {
            // The choice to collect already reserves the tile: it is busy before any work time has
            // passed, which keeps a second collector from picking it. Forest gives a depletion of
            // 1, the same value depletionOf() returns for a forest tile.
            const auto work = std::dynamic_pointer_cast<eCollectAction>(sub);
            ASSERT_TRUE(work);
            EXPECT_EQ(work->tile(), at(25, 6));
            EXPECT_EQ(work->depletion(), 1);
            EXPECT_TRUE(at(25, 6)->busy());
            const auto* const f = dynamic_cast<eCRA_collectFinish*>(work->finishAction().get());
            ASSERT_TRUE(f);
            EXPECT_EQ(f->tile(), at(25, 6));
            EXPECT_EQ(f->owner(), trip);
            // Failure and deletion use the same kind of callback, and both must name the reserved
            // tile, because work can end in either way without ever reaching its finish callback.
            for(const auto& cb : {work->failAction(), work->deleteAction()}) {
                const auto* const fail = dynamic_cast<eCRA_collectFail*>(cb.get());
                ASSERT_TRUE(fail);
                EXPECT_EQ(fail->tile(), at(25, 6));
            }
            break;
        }
        case eNext::move: EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(sub)); break;
        case eNext::wait: {
            const auto w = std::dynamic_pointer_cast<eWaitAction>(sub);
            ASSERT_TRUE(w);
            // The wait is compared with the trip's own wait time, so the check holds for the
            // default as well as for the 700 ms row.
            EXPECT_EQ(w->time(), trip->waitTime());
            break;
        }
        case eNext::none: EXPECT_FALSE(sub); break;
        }
        // Skipped for rows marked -1, where the trip has ended without a next sub-action.
        if(c.actionType >= 0) {
            EXPECT_EQ(walker->actionType(), static_cast<eCharacterActionType>(c.actionType));
        }
        EXPECT_EQ(mill->rawCount(), c.rawAfter);
        EXPECT_EQ(walker->carried(), c.carriedAfter);
        EXPECT_EQ(trip->state() == eCharacterActionState::finished, c.finished);
        EXPECT_EQ(trip->searchFailed(), c.searchFailedAfter);
        // The order to go home counts for one decision. The "sent home" row sets it and decide()
        // must have used it up.
        EXPECT_FALSE(trip->goHome());
        // A search started by decide() is allowed to end while the walker and the mill still
        // exist. Then the walker leaves its tile, the mill is erased and the deleted objects are
        // freed. The busy mark goes too, since the next row would otherwise find the forest tile
        // taken.
        fBoard->waitForWorkers();
        walker->changeTile(nullptr);
        fStaffed.clear();
        mill->erase();
        at(25, 6)->setBusy(false);
        fBoard->clearPendingDeletes();
    }
}

// Two ways out of a trip that cannot go on as planned. A lost way home puts the walker straight
// onto its building, uses up the flag and leaves the trip running without a sub-action, so the
// next decision starts from home. A trip without a building fails at once.
TEST_F(eCollectorTest, LostWayHomeTeleportsAndAMissingBuildingEndsTheTrip) {
    const auto mill = workshop<eTimberMill>(20, 2);
    const auto [walker, trip] = collector(makeLumberjack(fBoard.get()), *mill, 28, 6);
    trip->setWayBackLost(true);
    trip->decide();
    EXPECT_FALSE(trip->wayBackLost());
    EXPECT_EQ(walker->tile(), at(20, 2));
    EXPECT_FALSE(trip->currentAction());
    EXPECT_TRUE(trip->running());

    const auto loose = makeLumberjack(fBoard.get());
    loose->changeTile(at(30, 6));
    // Neither a building nor a resource object is given, so decide() has to notice the missing
    // building before it uses either.
    const auto orphan = makeSelfRef<eCollectResourceAction>(nullptr, loose.get(), nullptr);
    orphan->decide();
    EXPECT_EQ(orphan->state(), eCharacterActionState::failed);
}

// The eight tiles around and the walker's own, x columns outer; the last
// column with a hit wins, within a column the first (lowest y).
TEST_F(eCollectorTest, OreIsTakenFromAroundTheMiner) {
    using eOffsets = std::vector<std::pair<int, int>>;
    // Offsets are relative to the miner at (30, 6), so {1, -1} is tile (31, 5). The hit has a
    // meaning only when found is true.
    struct eCase {
        eOffsets ore;
        eOffsets busy;
        bool found;
        std::pair<int, int> hit;
    };
    // In the second row, column -1 offers (29, 7) and column 1 offers (31, 5); the later column
    // replaces the earlier find, so (31, 5) is worked. In the third row both ores lie in column 0
    // and (30, 5) wins as the lower y. A busy ore is passed over, which moves the sixth row's hit
    // from (31, 6) to (31, 7). An ore two tiles away is out of reach.
    const std::vector<eCase> cases = {
        {{{-1, -1}}, {}, true, {-1, -1}},
        {{{-1, 1}, {1, -1}}, {}, true, {1, -1}},
        {{{0, -1}, {0, 1}}, {}, true, {0, -1}},
        {{{0, 0}}, {}, true, {0, 0}},
        {{{-1, 0}, {0, 1}}, {}, true, {0, 1}},
        {{{1, 0}, {1, 1}}, {{1, 0}}, true, {1, 1}},
        {{{1, 1}}, {{1, 1}}, false, {0, 0}},
        {{{2, 0}}, {}, false, {0, 0}},
        {{}, {}, false, {0, 0}},
    };
    for(size_t i = 0; i < cases.size(); i++) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        const auto foundry = workshop<eFoundry>(20, 2);
        for(const auto& [dx, dy] : c.ore) at(30 + dx, 6 + dy)->setTerrain(eTerrain::copper);
        for(const auto& [dx, dy] : c.busy) at(30 + dx, 6 + dy)->setBusy(true);
        const auto [walker, trip] = collector(makeBronzeMiner(fBoard.get()), *foundry, 30, 6);
        // The foundry takes bronze, so collector() has switched the own-tile rule off, and this is
        // what makes decide() look at the neighbours.
        EXPECT_FALSE(trip->collectOnOwnTile());
        trip->decide();
        if(c.found) {
            const auto work = std::dynamic_pointer_cast<eCollectAction>(trip->currentAction());
            ASSERT_TRUE(work);
            eTile* const target = at(30 + c.hit.first, 6 + c.hit.second);
            EXPECT_EQ(workedTile(walker), target);
            EXPECT_TRUE(target->busy());
            // Ore is worked with a depletion of 0: it is not used up the way a forest or a quarry
            // tile is.
            EXPECT_EQ(work->depletion(), 0);
            EXPECT_EQ(walker->actionType(), eCharacterActionType::work);
        } else {
            const auto move = std::dynamic_pointer_cast<eMoveToAction>(trip->currentAction());
            ASSERT_TRUE(move);
            // The way to a distant ore drops its last step, so the miner stops beside the ore and
            // works it from there.
            EXPECT_TRUE(move->removeLastStep());
            EXPECT_EQ(move->changeMask(), 133);
        }
        fBoard->waitForWorkers();
        walker->changeTile(nullptr);
        fStaffed.clear();
        foundry->erase();
        // The cleaned square reaches two tiles from (30, 6) in both directions, so it also covers
        // the ore at offset {2, 0}. An ore or a busy mark left over would change the hit of a
        // later row.
        for(int x = 28; x <= 32; x++) {
            for(int y = 4; y <= 8; y++) {
                at(x, y)->setTerrain(eTerrain::dry);
                at(x, y)->setBusy(false);
            }
        }
        fBoard->clearPendingDeletes();
    }
}

// ---- whole trips ----

TEST_F(eCollectorTest, LumberjackFellsAForestTile) {
    eNumbers::wood_collect_period_i = 300;
    const auto mill = workshop<eTimberMill>(20, 2);
    eTile* const forest = at(27, 3);
    forest->setTerrain(eTerrain::forest);
    // One unit, so that a single visit empties the tile and fells it.
    forest->setResource(1);
    // Set beforehand to show that a trip which does find forest takes the mark off again.
    mill->setNoResource(true);
    bool sawWork = false;
    const bool done = runUntil([&] { return mill->rawCount() == 1; }, 4000, [&] {
        eCharacter* const c = mill->collector();
        // The checks run just in the ticks in which the lumberjack works. sawWork shows afterwards
        // that there were such ticks, since otherwise the test could pass without having checked
        // anything.
        if(eTile* const t = workedTile(c)) {
            sawWork = true;
            EXPECT_EQ(t, forest);
            EXPECT_EQ(c->tile(), forest);
            EXPECT_TRUE(forest->busy());
            EXPECT_EQ(c->actionType(), eCharacterActionType::work);
        }
    });
    ASSERT_TRUE(done);
    EXPECT_TRUE(sawWork);
    EXPECT_FALSE(mill->noResource());
    EXPECT_FALSE(forest->busy());
    EXPECT_EQ(forest->resource(), 0);
    EXPECT_EQ(forest->terrain(), eTerrain::choppedForest);
    // Felling plans one action for the board, which belongs to this tile and runs a single time.
    // Without it the chopped tile would have nothing here to turn it back into forest.
    ASSERT_EQ(fBoard->plannedActions().size(), 1u);
    const auto* const regrow =
            dynamic_cast<const eRegrowForestAction*>(fBoard->plannedActions()[0].get());
    ASSERT_TRUE(regrow);
    EXPECT_EQ(regrow->tile(), forest);
    EXPECT_EQ(regrow->period(), 500000);
    EXPECT_FALSE(regrow->repeat());
    // Its trip ended with the delivery: the walker is gone.
    tick();
    EXPECT_EQ(mill->collector(), nullptr);
}

// Two mills send out their collectors at the same time with two forest tiles in reach. The busy
// mark set when a tile is chosen is what keeps the walkers apart.
TEST_F(eCollectorTest, TwoLumberjacksNeverShareATile) {
    eNumbers::wood_collect_period_i = 400;
    const auto first = workshop<eTimberMill>(20, 2);
    const auto second = workshop<eTimberMill>(20, 6);
    for(const auto& [x, y] : std::vector<std::pair<int, int>>{{25, 4}, {30, 4}}) {
        at(x, y)->setTerrain(eTerrain::forest);
        // Five units let a tile last through several visits, so the walkers part because a tile is
        // taken and not because it was felled.
        at(x, y)->setResource(5);
    }
    std::set<eTile*> worked;
    const bool done = runUntil(
            [&] { return first->rawCount() >= 1 && second->rawCount() >= 1; }, 4000, [&] {
                eTile* const a = workedTile(first->collector());
                eTile* const b = workedTile(second->collector());
                // Compared when both are at work; two idle walkers would both give null and count
                // as equal.
                if(a && b) {
                    EXPECT_NE(a, b);
                }
                if(a) worked.insert(a);
                if(b) worked.insert(b);
            });
    ASSERT_TRUE(done);
    // Both tiles must have been used, so the test cannot pass with the two lumberjacks taking
    // turns on one of them.
    EXPECT_EQ(worked.size(), 2u);
}

TEST_F(eCollectorTest, BronzeMinerWorksTheOreFromNextToIt) {
    eNumbers::bronze_collect_period_i = 300;
    const auto foundry = workshop<eFoundry>(20, 2);
    eTile* const ore = at(28, 3);
    ore->setTerrain(eTerrain::copper);
    bool sawWork = false;
    ASSERT_TRUE(runUntil([&] { return foundry->rawCount() == 1; }, 4000, [&] {
        eCharacter* const c = foundry->collector();
        if(eTile* const t = workedTile(c)) {
            sawWork = true;
            EXPECT_EQ(t, ore);
            EXPECT_TRUE(ore->busy());
            // Not on the ore, but at most one tile away along x and along y: together these leave
            // the eight tiles around it.
            EXPECT_NE(c->tile(), ore);
            EXPECT_LE(std::abs(c->tile()->x() - ore->x()), 1);
            EXPECT_LE(std::abs(c->tile()->y() - ore->y()), 1);
        }
    }));
    EXPECT_TRUE(sawWork);
    EXPECT_FALSE(ore->busy());
    // The ore stays after the work, and the next trip can use it again.
    EXPECT_EQ(ore->terrain(), eTerrain::copper);
}

TEST_F(eCollectorTest, QuarriedMarbleComesByCart) {
    eNumbers::marble_collect_period_i = 300;
    const auto shop = workshop<eMasonryShop>(20, 2);
    // A quarry of 5 x 5 tiles; only its middle holds marble.
    for(int x = 26; x <= 30; x++) {
        for(int y = 1; y <= 5; y++) {
            at(x, y)->setTerrain(eTerrain::marble);
            at(x, y)->setResource(0);
        }
    }
    eTile* const block = at(28, 3);
    block->setResource(1);
    // Called after the terrain is in place, as the regions are worked out from it. The 25 quarry
    // tiles touch each other and so make one region.
    fBoard->rebuildFirstMineRegions();
    ASSERT_EQ(fBoard->firstMineRegions().size(), 1u);

    // The search fills a plain pointer. The watching pointer set afterwards becomes null when the
    // cart is deleted, which the last check relies on.
    eCartTransporter* cart = nullptr;
    eStdPointer<eCartTransporter> cartWatch;
    ASSERT_TRUE(runUntil([&] { return cart != nullptr; }, 4000, [&] {
        for(eCharacter* const c : fBoard->characters()) {
            if(auto* const t = dynamic_cast<eCartTransporter*>(c); t && t->quarryCart()) cart = t;
        }
    }));
    cartWatch = cart;
    // The cart starts on the quarried tile itself and not at the workshop, loaded with the one
    // block just cut.
    EXPECT_EQ(cart->tile(), block);
    EXPECT_EQ(cart->resourceType(), eResourceType::marble);
    EXPECT_EQ(cart->count(), 1);
    EXPECT_EQ(cart->cityId(), 0);
    EXPECT_EQ(cart->actionType(), eCharacterActionType::walk);
    auto* const trailer = dynamic_cast<eTrailer*>(cart->trailer());
    ASSERT_TRUE(trailer);
    EXPECT_TRUE(trailer->quarryTrailer());
    const auto walk = std::dynamic_pointer_cast<eMoveToAction>(cart->action());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->changeMask(), 5);
    // The quarried tile was dug one level deeper. The empty quarry's
    // deepest tile is not refilled: its neighbours are shallower, so it lies
    // at the pit's wall.
    EXPECT_EQ(block->minedLevel(), 1);
    EXPECT_EQ(block->resource(), 0);

    ASSERT_TRUE(runUntil([&] { return shop->rawCount() > 0; }));
    // One block on the cart arrives as 8 units in a single delivery. With that stock the shop has
    // no more room and stops collecting.
    EXPECT_EQ(shop->rawCount(), 8);
    EXPECT_FALSE(shop->canCollect());
    // The miner's own load is dropped at home.
    runUntil([&] { return shop->collector() == nullptr; });
    // The miner comes home after the cart or before it, and its own load must not raise the stock
    // above 8.
    EXPECT_LE(shop->rawCount(), 8);
    tick();
    EXPECT_FALSE(cartWatch);
}

// The cart's arrival callback may outlive the workshop it was meant for. The test calls collect()
// directly to get a cart, removes the shop while the cart is still on its way, and then lets the
// cart arrive.
TEST_F(eCollectorTest, QuarryCartForAGoneWorkshopDeliversNothing) {
    auto shop = workshop<eMasonryShop>(20, 2);
    shop->timeChanged(1);
    const auto [walker, trip] = collector(makeMarbleMiner(fBoard.get()), *shop, 28, 3);
    EXPECT_EQ(trip->cartKind(), 1);
    trip->collect(at(28, 3));
    eCartTransporter* cart = nullptr;
    for(eCharacter* const c : fBoard->characters()) {
        if(auto* const t = dynamic_cast<eCartTransporter*>(c)) cart = t;
    }
    ASSERT_TRUE(cart);
    EXPECT_TRUE(cart->quarryCart());
    // The delivery hangs on the finish callback of the cart's walk, which is why the test can
    // start it by hand without moving the cart.
    const auto* const arrival =
            dynamic_cast<eCRA_callCollectedActionFinish*>(cart->action()->finishAction().get());
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->building(), shop.get());

    // Black marble, and no cart for kind 0.
    trip->setCartKind(2);
    trip->collect(at(28, 4));
    // Counted after the kind 2 cart has been made, so an equal number below shows that kind 0
    // added nobody.
    const size_t before = fBoard->characters().size();
    trip->setCartKind(0);
    trip->collect(at(28, 5));
    EXPECT_EQ(fBoard->characters().size(), before);

    // The staff list, the board and the local pointer give up the shop in turn, and then the
    // pending deletes are carried out. The callback's building must have become null by then.
    fStaffed.clear();
    shop->erase();
    shop.reset();
    fBoard->clearPendingDeletes();
    EXPECT_EQ(arrival->building(), nullptr);
    // The callback was reached through a const pointer, so constness is cast away for the call.
    // With its building gone the call must return without touching it.
    const_cast<eCRA_callCollectedActionFinish*>(arrival)->call();
}

// There is no forest at first, so the mill's first search finds nothing. The test follows the
// failure from the trip's flag to the building's mark, and then its recovery once forest appears.
TEST_F(eCollectorTest, FailedSearchMarksTheBuilding) {
    const auto mill = workshop<eTimberMill>(20, 2);
    mill->setNoResource(false);
    eCollectResourceAction* trip = nullptr;
    ASSERT_TRUE(runUntil([&] {
        // The collector is looked up again in each round, since the mill may have none yet, and
        // the trip is taken from the walker that is there now.
        eCharacter* const c = mill->collector();
        trip = c ? dynamic_cast<eCollectResourceAction*>(c->action().get()) : nullptr;
        return trip && trip->searchFailed();
    }));
    EXPECT_TRUE(mill->noResource());
    // The next decision at home clears the flag and waits.
    tick();
    EXPECT_FALSE(trip->searchFailed());
    EXPECT_TRUE(std::dynamic_pointer_cast<eWaitAction>(trip->currentAction()));
    EXPECT_EQ(mill->collector()->actionType(), eCharacterActionType::stand);
    // Forest appears: the next search finds it.
    at(30, 8)->setTerrain(eTerrain::forest);
    // The waiting trip must search again by itself; nothing but the terrain has been changed. A
    // find takes the building's mark off and sends the walker on its way.
    ASSERT_TRUE(runUntil([&] { return !mill->noResource(); }));
    EXPECT_EQ(mill->collector()->actionType(), eCharacterActionType::walk);
}

// ---- the work on a tile ----

TEST_F(eCollectorTest, WorkPeriodsByCollector) {
    // Six different periods, so that a collector reading another one's number is noticed. They are
    // set before the first work action is made.
    eNumbers::marble_collect_period_i = 1100;
    eNumbers::wood_collect_period_i = 1200;
    eNumbers::bronze_collect_period_i = 1300;
    eNumbers::silver_collect_period_i = 1400;
    eNumbers::fish_collect_period_i = 1500;
    eNumbers::urchin_collect_period_i = 1600;
    struct eCase {
        int type, period;
    };
    // The numbers are character types: 20 is the marble miner and 21 the lumberjack. Types 27 and
    // 17 have no period of their own among these and fall back to 10000 ms.
    for(const auto& c : std::vector<eCase>{{20, 1100}, {21, 1200}, {22, 1300}, {23, 1400},
                                           {79, 1500}, {78, 1600}, {27, 10000}, {17, 10000}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(eCollectAction::workPeriod(c.type), c.period);
        const auto walker = createCharacter(static_cast<eCharacterType>(c.type), fBoard.get());
        ASSERT_TRUE(walker);
        walker->changeTile(at(25, 6));
        const auto work = makeSelfRef<eCollectAction>(walker.get(), 0);
        // The period has to be exceeded, not just reached. A marble miner is still working after
        // 1100 ms and finishes at 1101, and its work time then starts again from 0.
        work->increment(c.period);
        EXPECT_TRUE(work->running());
        work->increment(1);
        EXPECT_EQ(work->state(), eCharacterActionState::finished);
        EXPECT_EQ(work->workTime(), 0);
        walker->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

TEST_F(eCollectorTest, WorkTakesOneUnitFromTheTile) {
    // One tile before and after a single piece of work. planned is the number of actions the board
    // holds afterwards, here the regrowing of felled forest.
    struct eCase {
        const char* name;
        eTerrain terrain;
        int resource, depletion;
        int resourceAfter;
        eTerrain terrainAfter;
        int minedAfter;
        size_t planned;
    };
    // The new amount is the old one less 1, kept within 0 and 100: 0 stays 0, and 120 gives 119,
    // which is cut to 100. Reaching 0 fells a forest and plans its regrowth, while marble becomes
    // one level deeper. Copper keeps its terrain even at 0.
    const std::vector<eCase> cases = {
        {"forest left", eTerrain::forest, 5, 1, 4, eTerrain::forest, 0, 0},
        {"forest felled", eTerrain::forest, 1, 1, 0, eTerrain::choppedForest, 0, 1},
        {"already empty stays empty", eTerrain::dry, 0, 0, 0, eTerrain::dry, 0, 0},
        {"above 100 is kept within", eTerrain::dry, 120, 0, 100, eTerrain::dry, 0, 0},
        {"marble dug deeper", eTerrain::marble, 1, 2, 0, eTerrain::marble, 1, 0},
        {"black marble dug deeper", eTerrain::blackMarble, 1, 3, 0, eTerrain::blackMarble, 1, 0},
        {"ore never runs out of anything", eTerrain::copper, 1, 0, 0, eTerrain::copper, 0, 0},
    };
    // A marble miner does the work on every terrain in the table, so this one period applies to
    // all rows and a step of 101 ms finishes the work.
    eNumbers::marble_collect_period_i = 100;
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tile and the board are shared by the rows. Without clearing, the action planned for
        // the felled forest would be counted again in the rows after it.
        fBoard->plannedActions().clear();
        eTile* const t = at(25, 6);
        t->setTerrain(c.terrain);
        t->setResource(c.resource);
        t->setMinedLevel(0);
        EXPECT_EQ(eCollectAction::depletionOf(t), c.depletion);
        const auto walker = makeMarbleMiner(fBoard.get());
        walker->changeTile(t);
        walker->setCarried(2);
        const auto work = makeSelfRef<eCollectAction>(walker.get(), c.depletion);
        // The work takes its tile from the walker when it is made, so the walker has to stand
        // there first.
        EXPECT_EQ(work->tile(), t);
        work->increment(101);
        EXPECT_EQ(work->state(), eCharacterActionState::finished);
        // The unit is added to what the walker already carries, 2 + 1 = 3, and does not replace
        // it.
        EXPECT_EQ(walker->carried(), 3);
        EXPECT_EQ(t->resource(), c.resourceAfter);
        EXPECT_EQ(t->terrain(), c.terrainAfter);
        EXPECT_EQ(t->minedLevel(), c.minedAfter);
        EXPECT_EQ(fBoard->plannedActions().size(), c.planned);
        walker->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

TEST_F(eCollectorTest, WorkSoundsWhereTheWalkerIsSeen) {
    // Neither object is handed to the work actions, so both have to stay alive for as long as work
    // is being done.
    eAudioRecorder recorder;
    eSounds sounds;
    const std::vector<std::pair<int, eSoundFamily>> kinds = {
        {20, eSoundFamily::stonecutter}, {21, eSoundFamily::treecutter},
        {22, eSoundFamily::copperminer}, {23, eSoundFamily::silverminer}};
    for(const auto& [type, family] : kinds) {
        sounds.family(family).addFile("/nonexistent/work.wav");
    }
    bool visible = true;
    // The function reads the local flag by reference, so changing the flag later also changes what
    // the board reports. The flag must live as long as the function is in use.
    fBoard->setTileVisible([&visible](eTile*) { return visible; });
    for(const auto& [type, family] : kinds) {
        SCOPED_TRACE(type);
        recorder.fSounds.clear();
        const auto walker = createCharacter(static_cast<eCharacterType>(type), fBoard.get());
        walker->changeTile(at(25, 6));
        const auto work = makeSelfRef<eCollectAction>(walker.get(), 0);
        // Square roots of 100 ms: 10 a tick; the eleventh passes 100.
        for(int i = 0; i < 10; i++) work->increment(100);
        EXPECT_EQ(work->soundCounter(), 100);
        EXPECT_TRUE(recorder.fSounds.empty());
        work->increment(100);
        // After passing 100 the counter starts from 0 and does not keep the 10 above it.
        EXPECT_EQ(work->soundCounter(), 0);
        ASSERT_EQ(recorder.fSounds.size(), 1u);
        EXPECT_EQ(recorder.fSounds[0].set, &sounds.family(family));
        // Unseen: counted, silent.
        visible = false;
        // Eleven more steps take the unseen counter past 100 and back to 0. That is why the 3 ms
        // step below leaves it at 1, the whole part of the square root of 3.
        for(int i = 0; i < 11; i++) work->increment(100);
        EXPECT_EQ(recorder.fSounds.size(), 1u);
        visible = true;
        // Fractions are dropped: 3 ms adds 1.
        work->increment(3);
        EXPECT_EQ(work->soundCounter(), 1);
        walker->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

// ---- saved bodies ----

TEST_F(eCollectorTest, SavedBodiesAndTheirChecks) {
    const auto mill = workshop<eTimberMill>(20, 2);
    const auto [walker, trip] = collector(makeLumberjack(fBoard.get()), *mill, 25, 6);
    at(25, 6)->setTerrain(eTerrain::forest);
    trip->decide();
    // Objects are saved as numbers, so the board has to hand these out before anything is written.
    fBoard->assignIoIds();
    // Writes into a buffer of 65536 bytes and then cuts it to the length used, so that two saved
    // bodies can be compared byte by byte.
    const auto save = [](const eCharacterAction& a) {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        writeCharacterAction(dst, &a);
        buffer.resize(dst.length());
        return buffer;
    };
    // References to other objects are filled in by handleFixups() after reading. The load counts
    // as good when nothing failed and no byte is left over. The walker is captured under a new
    // name because a structured binding cannot be captured directly in C++17.
    const auto load = [this, w = walker](const std::vector<char>& bytes, bool& ok) {
        eReadStream src(bytes.data(), bytes.size());
        auto a = readCharacterAction(src, w);
        src.handleFixups();
        ok = !src.failed() && src.remaining() == 0;
        return a;
    };
    // These values differ from those collector() left in the trip, so a field that is not saved
    // shows up after loading.
    trip->setCartKind(2);
    trip->setWaitTime(1234);
    trip->setSearchFailed(true);
    const auto bytes = save(*trip);
    bool ok = false;
    const auto back = std::dynamic_pointer_cast<eCollectResourceAction>(load(bytes, ok));
    ASSERT_TRUE(ok);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->building(), mill.get());
    EXPECT_EQ(back->cartKind(), 2);
    EXPECT_EQ(back->waitTime(), 1234);
    EXPECT_TRUE(back->searchFailed());
    ASSERT_TRUE(back->hasResource());
    EXPECT_EQ(back->hasResource()->kind(), 6);
    // The work in progress is saved inside the trip and comes back with its tile and depletion.
    const auto work = std::dynamic_pointer_cast<eCollectAction>(back->currentAction());
    ASSERT_TRUE(work);
    EXPECT_EQ(work->tile(), at(25, 6));
    EXPECT_EQ(work->depletion(), 1);
    // Saving the loaded trip must give the same bytes, which also covers fields without a check of
    // their own.
    EXPECT_EQ(save(*back), bytes);

    // Cart kinds run from 0 to 2, and -1 and 3 lie just outside. Saving writes them as they are,
    // and it is the reading side that must refuse them.
    for(const int kind : {-1, 3}) {
        SCOPED_TRACE(kind);
        trip->setCartKind(kind);
        load(save(*trip), ok);
        EXPECT_FALSE(ok);
    }
    // The same for the depletion of work on a tile, which may be 0 to 3.
    for(const int depletion : {-1, 4}) {
        SCOPED_TRACE(depletion);
        const auto bad = makeSelfRef<eCollectAction>(walker, depletion);
        load(save(*bad), ok);
        EXPECT_FALSE(ok);
    }
}
