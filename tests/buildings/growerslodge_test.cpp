/*
 * Checks the growers' lodge, the growers it sends out and the trip action that steers them. The
 * lodge step launches a cart and a grower; the trip then decides whether the grower works on the
 * plant under it, searches, waits, goes home or delivers. Searches run on the board's workers, so
 * results are read only after waitForWorkers. Many tests loop over cases on one board and call
 * clearAll between them, since the next lodge takes the same tiles. The last test saves lodge and
 * trip and reads damaged copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/erandom.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/egroweraction.h"
#include "characters/actions/egroweractioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "support/productiontestutil.h"
#include "support/texturetestutil.h"

namespace {
// A staffed lodge at (30, 5)-(31, 6).
class eGrowersTest : public eProductionTest {
protected:
    std::shared_ptr<eGrowersLodge> lodge(int kind = 0) {
        return staffed<eGrowersLodge>(30, 5, 2, 2, kind, 0);
    }
    // A grower of the lodge on (x, y) with a trip like the lodge's own.
    std::pair<eGrower*, eGrowerAction*> grower(eGrowersLodge& l, int x, int y) {
        // Starts at the lodge's corner and is moved to (x, y) once it has its trip. The pair
        // returned holds raw pointers, so it is good only while the grower and its action live.
        const auto g = put<eGrower>(30, 5);
        g->setGrowerKind(l.kind());
        const auto trip = makeSelfRef<eGrowerAction>(&l, g.get());
        trip->setKind(l.kind());
        g->setAction(trip);
        g->changeTile(at(x, y));
        return {g.get(), trip.get()};
    }
    // A grove plant on its tile: kind 0 olive tree, 1 vine, 2 orange tree.
    std::shared_ptr<eResourceBuilding> plant(int kind, int x, int y, bool ripe = false) {
        const auto p = makeSelfRef<eResourceBuilding>(fBoard.get(), kind, 0);
        placeOnTiles(*fBoard, p, x, y, 1, 1);
        // Ripe here means stage 5 with one fruit; otherwise the plant keeps the state it was made
        // with.
        if(ripe) {
            p->setStage(5);
            p->setFruit(1);
        }
        fPlants.push_back(p);
        return p;
    }
    // Empties the board between cases. The order matters: queued searches must end before the
    // objects they may look at go away, and the raw pointers in fStaffed must be dropped before
    // the pending deletes are carried out.
    void clearAll() {
        fBoard->waitForWorkers();
        for(const auto& p : fPlants) p->erase();
        fPlants.clear();
        for(eBuilding* const b : fBoard->buildings()) b->erase();
        fStaffed.clear();
        for(eCharacter* const c : fBoard->characters()) {
            if(c->tile()) c->changeTile(nullptr);
        }
        fBoard->clearPendingDeletes();
        // A case may stop while a grower is still at work, which leaves its tile busy and would
        // make the next case pass over the plant. The area covers the lodge and the plants used by
        // the tests that call clearAll.
        for(int x = 20; x <= 45; x++) {
            for(int y = 0; y <= 12; y++) at(x, y)->setBusy(false);
        }
    }

    std::vector<std::shared_ptr<eResourceBuilding>> fPlants;
    eTestTextureRegistry fRegistry;
};
}

TEST_F(eGrowersTest, KindsOfLodgeAndTheirStock) {
    const auto grapes = makeSelfRef<eGrowersLodge>(fBoard.get(), 0, 0);
    const auto oranges = makeSelfRef<eGrowersLodge>(fBoard.get(), 1, 0);
    EXPECT_EQ(grapes->type(), eBuildingType::growersLodge);
    EXPECT_EQ(oranges->type(), eBuildingType::orangeTendersLodge);
    for(const auto* l : {grapes.get(), oranges.get()}) {
        EXPECT_EQ(l->width(), 2);
        EXPECT_EQ(l->height(), 2);
        EXPECT_EQ(l->maxEmployees(), 12);
        EXPECT_EQ(l->stockMax(), 8);
        EXPECT_FALSE(l->noPlants());
        EXPECT_TRUE(l->spawnEnabled());
        // The launch timer starts far above the wait, so a staffed lodge sends a grower on its
        // first step.
        EXPECT_DOUBLE_EQ(l->spawnTime(), 1000000.);
    }
    EXPECT_TRUE(eGameTextures::buildingTextures[2].growersLodgeLoaded);
    EXPECT_TRUE(eGameTextures::buildingTextures[2].orangeTendersLodgeLoaded);

    using R = eResourceType;
    enum class eOp { add, take, count, space };
    struct eCase {
        const char* name;
        eGrowersLodge* lodge;
        eOp op;
        R type;
        int n;
        int result;
    };
    // Two bits in one value: it equals neither grapes nor olives, so count gives 0 although the
    // lodge holds 3 and 5 of them at that point.
    const R grapesAndOlives = static_cast<R>(0x300);
    // The cases run in order on two shared lodges, so each builds on the stock left before it. In
    // the first lodge 3 grapes leave room for 5 of the 6 olives; after the grapes are taken, 5
    // olives leave 3 free, and taking 2 leaves 3 olives. Moving a row changes the expected results
    // after it.
    const std::vector<eCase> cases = {
        {"grapes in", grapes.get(), eOp::add, R::grapes, 3, 3},
        {"olives up to the shared room", grapes.get(), eOp::add, R::olives, 6, 5},
        {"no room left", grapes.get(), eOp::add, R::oranges, 1, 0},
        {"a negative add", oranges.get(), eOp::add, R::oranges, -2, 0},
        {"another good", grapes.get(), eOp::add, R::wheat, 1, 0},
        {"count of grapes", grapes.get(), eOp::count, R::grapes, 0, 3},
        {"only exact types count", grapes.get(), eOp::count, grapesAndOlives, 0, 0},
        {"space for grapes", grapes.get(), eOp::space, R::grapes, 0, 0},
        {"none for oranges in kind 0", grapes.get(), eOp::space, R::oranges, 0, 0},
        {"take more than held", grapes.get(), eOp::take, R::grapes, 10, 3},
        {"space for olives", grapes.get(), eOp::space, R::olives, 0, 3},
        {"a negative take", grapes.get(), eOp::take, R::olives, -1, 0},
        {"take some", grapes.get(), eOp::take, R::olives, 2, 2},
        {"oranges in", oranges.get(), eOp::add, R::oranges, 5, 5},
        {"space for oranges", oranges.get(), eOp::space, R::oranges, 0, 3},
        {"none for grapes in kind 1", oranges.get(), eOp::space, R::grapes, 0, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No operation returns this value, so an operation missing from the switch would fail the
        // check.
        int got = -100;
        switch(c.op) {
        case eOp::add: got = c.lodge->add(c.type, c.n); break;
        case eOp::take: got = c.lodge->take(c.type, c.n); break;
        case eOp::count: got = c.lodge->count(c.type); break;
        case eOp::space: got = c.lodge->spaceLeft(c.type); break;
        }
        EXPECT_EQ(got, c.result);
    }
    // Cart tasks: grapes, olives, oranges, each held one to carry away.
    grapes->add(R::grapes, 1);
    // add takes oranges into a lodge of kind 0, while spaceLeft answers by kind: the other lodge
    // reports no room for grapes although 3 places are free.
    grapes->add(R::oranges, 2);
    const auto tasks = grapes->cartTasks();
    ASSERT_EQ(tasks.size(), 3u);
    const R order[3] = {R::grapes, R::olives, R::oranges};
    // The 3 olives are what the cases above left over; 1 grape and 2 oranges were just added.
    const int amounts[3] = {1, 3, 2};
    for(int i = 0; i < 3; i++) {
        EXPECT_EQ(tasks[i].kind, 1);
        EXPECT_EQ(tasks[i].resource, order[i]);
        EXPECT_EQ(tasks[i].amount, amounts[i]);
    }
}

TEST_F(eGrowersTest, LodgeStepCartsAndGrowers) {
    fCartsAway = false;
    const auto l = lodge(1);
    // Without workers the step launches nothing and leaves the timer where it was.
    unstaff(*l);
    tick();
    EXPECT_EQ(l->cart(), nullptr);
    EXPECT_EQ(l->grower(), nullptr);
    EXPECT_DOUBLE_EQ(l->spawnTime(), 1000000.);

    fStaffed.push_back(l.get());
    tick();
    eCartTransporter* const cart = l->cart();
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->tasks(), 2);
    auto* const g = dynamic_cast<eGrower*>(l->grower());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->growerKind(), 1);
    EXPECT_EQ(g->cityId(), 0);
    EXPECT_EQ(g->tile(), at(30, 5));
    const auto trip = std::dynamic_pointer_cast<eGrowerAction>(g->action());
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->kind(), 1);
    EXPECT_EQ(trip->lodge(), l.get());
    EXPECT_TRUE(trip->finishAfterDelivery());
    // Launching a grower sets the timer back to 0.
    EXPECT_DOUBLE_EQ(l->spawnTime(), 0.);

    // One kind per tick onto a cart waiting at home.
    l->add(eResourceType::grapes, 2);
    l->add(eResourceType::olives, 3);
    // Puts the cart at home by hand, so the next step can load it. Grapes come first in the order
    // of tasks: both grapes go onto the cart and the 3 olives stay for a later step.
    cart->setAtHome(true);
    l->timeChanged(50);
    EXPECT_EQ(cart->count(), 2);
    EXPECT_EQ(cart->resourceType(), eResourceType::grapes);
    EXPECT_EQ(l->grapes(), 0);
    EXPECT_EQ(l->olives(), 3);

    // A grower is launched after the wait of effective time.
    g->changeTile(nullptr);
    // With the grower off its tile and deleted, the lodge has none and the wait for the next one
    // can begin.
    fBoard->clearPendingDeletes();
    // 6 of 12 workers count time at half speed: 200 steps of 50 ms are 10,000 ms, or 5000
    // effective, which is not enough. The 2 ms after that add 1 more and launch the grower, so the
    // wait has to be exceeded, not just reached.
    l->setEmployees(6);
    fStaffed.clear();
    for(int i = 0; i < 200; i++) l->timeChanged(50);
    EXPECT_EQ(l->grower(), nullptr);
    EXPECT_DOUBLE_EQ(l->spawnTime(), 5000.);
    l->timeChanged(2);
    ASSERT_NE(l->grower(), nullptr);
    // Not while launching is switched off.
    l->grower()->changeTile(nullptr);
    fBoard->clearPendingDeletes();
    l->setSpawnEnabled(false);
    // The timer is far past the wait again, so only the switch can hold the grower back.
    l->setSpawnTime(1000000.);
    l->timeChanged(50);
    EXPECT_EQ(l->grower(), nullptr);
}

TEST_F(eGrowersTest, OverlaysOfTheLodge) {
    auto& t = eGameTextures::buildingTextures[1];
    fillTextureCollection(t.growersLodgeOverlay, 4);
    fillTextureCollection(t.orangeTendersLodgeOverlay, 4);
    fillTextureCollection(t.grapesPile, 4);
    fillTextureCollection(t.olivesPile, 4);
    fillTextureCollection(t.orangesPile, 4);
    t.growersLodge = std::make_shared<eTexture>();
    t.orangeTendersLodge = std::make_shared<eTexture>();
    // Fixes the animation's position, so the frame the lodge draws and the one asked of
    // buildingAnimationFrame below are the same.
    fBoard->setFrameCounter(6);
    const auto grapes = makeSelfRef<eGrowersLodge>(fBoard.get(), 0, 0);
    const auto oranges = makeSelfRef<eGrowersLodge>(fBoard.get(), 1, 0);
    EXPECT_EQ(grapes->getTexture(1), t.growersLodge);
    EXPECT_EQ(oranges->getTexture(1), t.orangeTendersLodge);
    EXPECT_EQ(grapes->getTexture(7), nullptr);

    const auto empty = grapes->getOverlays(1);
    // An empty lodge draws only its animation; piles appear for goods in stock.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].texture, buildingAnimationFrame(*grapes, t.growersLodgeOverlay));
    EXPECT_DOUBLE_EQ(empty[0].x, -1.45);
    EXPECT_DOUBLE_EQ(empty[0].y, -2.2);
    // The expected sprites fit the amount less 1, with 3 as the highest of the four: 6 grapes show
    // sprite 3, 1 olive sprite 0 and, further down, 2 oranges sprite 1.
    grapes->add(eResourceType::grapes, 6);
    grapes->add(eResourceType::olives, 1);
    const auto piled = grapes->getOverlays(1);
    ASSERT_EQ(piled.size(), 3u);
    EXPECT_EQ(piled[1].texture, t.grapesPile.getTexture(3));
    EXPECT_DOUBLE_EQ(piled[1].x, -0.2);
    EXPECT_DOUBLE_EQ(piled[1].y, -1.7);
    EXPECT_EQ(piled[2].texture, t.olivesPile.getTexture(0));
    EXPECT_DOUBLE_EQ(piled[2].x, -0.5);
    EXPECT_DOUBLE_EQ(piled[2].y, -1.85);

    oranges->add(eResourceType::oranges, 2);
    const auto orange = oranges->getOverlays(1);
    ASSERT_EQ(orange.size(), 2u);
    EXPECT_EQ(orange[0].texture, buildingAnimationFrame(*oranges, t.orangeTendersLodgeOverlay));
    EXPECT_DOUBLE_EQ(orange[0].x, -1.75);
    EXPECT_DOUBLE_EQ(orange[0].y, -2.3);
    EXPECT_EQ(orange[1].texture, t.orangesPile.getTexture(1));
    EXPECT_DOUBLE_EQ(orange[1].x, 0.);
    EXPECT_DOUBLE_EQ(orange[1].y, -1.8);
    for(const auto& o : orange) EXPECT_FALSE(o.alignBottom);
}

// Each case puts a grower in one situation, runs a single decision and checks which sub-action the
// trip chose and what happened to the fruit. Tiles (30, 5) and (31, 6) belong to the lodge and
// count as home; (36, 8) is away.
TEST_F(eGrowersTest, DecisionOfTheGrower) {
    enum class eNext { work, search, wait, home, none };
    struct eCase {
        const char* name;
        int lodgeKind;
        int x, y;
        // Runs after lodge, grower and trip exist and just before the decision, so it can change
        // all three.
        std::function<void(eGrowersLodge&, eGrower&, eGrowerAction&)> setUp;
        eNext next;
        // 0 means that the action type is not checked in this case.
        int actionType;
        bool finished;
        bool delivered;
        // Shows when the count is reset: with 5 done the grower searches on and keeps the 5, with
        // 6 it turns home and starts again from 0.
        int groomAfter;
    };
    using L = eGrowersLodge;
    using G = eGrower;
    using A = eGrowerAction;
    const auto none = [](L&, G&, A&) {};
    const std::vector<eCase> cases = {
        {"on a vine: tending", 0, 36, 8, [this](L&, G&, A&) { plant(1, 36, 8); }, eNext::work,
         8, false, false, 0},
        {"on a ripe olive tree: picking", 0, 36, 8,
         [this](L&, G&, A&) { plant(0, 36, 8, true); }, eNext::work, 12, false, false, 0},
        {"on an orange tree: tending", 1, 36, 8, [this](L&, G&, A&) { plant(2, 36, 8); },
         eNext::work, 10, false, false, 0},
        {"an orange tree is not for kind 0", 0, 36, 8, [this](L&, G&, A&) { plant(2, 36, 8); },
         eNext::search, 0, false, false, 0},
        {"a tended vine: search on", 0, 36, 8,
         [this](L&, G&, A&) { plant(1, 36, 8)->setTended(true); }, eNext::search, 0, false, false, 0},
        {"a busy vine: search on", 0, 36, 8,
         [this](L&, G&, A&) {
             plant(1, 36, 8);
             at(36, 8)->setBusy(true);
         },
         eNext::search, 0, false, false, 0},
        {"home with room: search", 0, 30, 5, none, eNext::search, 0, false, false, 0},
        {"home, 8 in stock: wait", 0, 31, 6,
         [](L& l, G&, A&) {
             // 4 and 4 fill the room of 8 that the goods share, though neither fills it alone.
             l.add(eResourceType::grapes, 4);
             l.add(eResourceType::olives, 4);
         },
         eNext::wait, 0, false, false, 0},
        {"home, 8 oranges: wait", 1, 30, 5,
         [](L& l, G&, A&) { l.add(eResourceType::oranges, 8); }, eNext::wait, 0, false, false, 0},
        {"home, no workers: wait", 0, 30, 5, [this](L& l, G&, A&) { unstaff(l); }, eNext::wait,
         0, false, false, 0},
        {"home after a failed search: wait", 0, 30, 5,
         [](L&, G&, A& a) { a.setSearchFailed(true); }, eNext::wait, 0, false, false, 0},
        {"away after a failed search: home", 0, 36, 8,
         [](L&, G&, A& a) { a.setSearchFailed(true); }, eNext::home, 14, false, false, 0},
        {"away, five done: search on", 0, 36, 8, [](L&, G&, A& a) { a.setGroomCount(5); },
         eNext::search, 0, false, false, 5},
        {"away, six done: home", 0, 36, 8, [](L&, G&, A& a) { a.setGroomCount(6); },
         eNext::home, 14, false, false, 0},
        {"fruit away: home", 0, 36, 8, [](L&, G& g, A&) { g.setGrapes(1); }, eNext::home, 14,
         false, false, 0},
        {"fruit home: delivered, done", 0, 30, 5,
         [](L&, G& g, A&) {
             g.setGrapes(1);
             g.setOlives(2);
         },
         eNext::none, 0, true, true, 0},
        {"fruit home, staying out: wait", 1, 30, 5,
         [](L&, G& g, A& a) {
             // With this off, the trip goes on after a delivery: it waits at the lodge instead of
             // finishing.
             g.setOranges(1);
             a.setFinishAfterDelivery(false);
         },
         eNext::wait, 0, false, true, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = lodge(c.lodgeKind);
        auto [g, trip] = grower(*l, c.x, c.y);
        // Cleared so that the type checked later can only come from the setup or the decision.
        g->setActionType(eCharacterActionType::none);
        c.setUp(*l, *g, *trip);
        // Taken after the setup and before the decision, to check fruit as a sum. With 1 grape and
        // 2 olives carried to an empty lodge, 3 and 0 must become 0 and 3; without a delivery both
        // stay.
        const int carried = g->grapes() + g->olives() + g->oranges();
        const int held = l->grapes() + l->olives() + l->oranges();
        decideNow(*trip);
        const auto& sub = trip->currentAction();
        switch(c.next) {
        case eNext::work: {
            const auto work = std::dynamic_pointer_cast<eWaitAction>(sub);
            ASSERT_TRUE(work);
            EXPECT_EQ(work->time(), eNumbers::grower_work_time_i);
            // The tile is marked as soon as the work begins, which keeps other growers off the
            // plant, as the case of the busy vine shows.
            EXPECT_TRUE(at(c.x, c.y)->busy());
            const auto done =
                    std::dynamic_pointer_cast<eGRA_workOnDecisionFinish>(work->finishAction());
            ASSERT_TRUE(done);
            EXPECT_EQ(done->tile(), at(c.x, c.y));
            EXPECT_EQ(done->owner(), trip);
            // One object serves for success and failure, so the work ends through the same
            // callback either way; deletion has a callback of its own.
            EXPECT_EQ(work->failAction(), work->finishAction());
            EXPECT_TRUE(std::dynamic_pointer_cast<eGRA_workOnDecisionDeleteFail>(
                    work->deleteAction()));
            break;
        }
        case eNext::search: {
            const auto move = std::dynamic_pointer_cast<eMoveToAction>(sub);
            ASSERT_TRUE(move);
            EXPECT_EQ(move->maxFindDistance(), eNumbers::grower_max_distance_i);
            EXPECT_EQ(move->changeMask(), 37);
            break;
        }
        case eNext::wait: {
            const auto wait = std::dynamic_pointer_cast<eWaitAction>(sub);
            ASSERT_TRUE(wait);
            EXPECT_EQ(wait->time(), eNumbers::grower_spawn_wait_time_i);
            // The failure is forgotten once the wait is chosen, so the grower searches again
            // afterwards instead of waiting for good.
            EXPECT_FALSE(trip->searchFailed());
            break;
        }
        case eNext::home:
            ASSERT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(sub));
            // Going home clears the mark too; left set, it would make the grower wait on arrival
            // instead of searching.
            EXPECT_FALSE(trip->searchFailed());
            break;
        case eNext::none: EXPECT_FALSE(sub); break;
        }
        if(c.actionType) {
            EXPECT_EQ(static_cast<int>(g->actionType()), c.actionType);
        }
        EXPECT_EQ(trip->state() == eCharacterActionState::finished, c.finished);
        const int carriedAfter = g->grapes() + g->olives() + g->oranges();
        const int heldAfter = l->grapes() + l->olives() + l->oranges();
        if(c.delivered) {
            EXPECT_EQ(carriedAfter, 0);
            EXPECT_EQ(heldAfter, held + carried);
        } else {
            EXPECT_EQ(carriedAfter, carried);
            EXPECT_EQ(heldAfter, held);
        }
        EXPECT_EQ(trip->groomCount(), c.groomAfter);
        // The next case builds its lodge on the same tiles.
        clearAll();
    }
}

// 7 olives leave one place. Grapes are unloaded first, so one of the 2 grapes fits and the other
// is lost together with the olive. The grower still ends up empty and the trip finishes, so a full
// lodge cannot hold it up.
TEST_F(eGrowersTest, FruitTheLodgeCannotStoreIsLost) {
    const auto l = lodge();
    l->add(eResourceType::olives, 7);
    auto [g, trip] = grower(*l, 30, 5);
    g->setGrapes(2);
    g->setOlives(1);
    decideNow(*trip);
    EXPECT_EQ(l->grapes(), 1);
    EXPECT_EQ(l->olives(), 7);
    EXPECT_EQ(g->grapes() + g->olives(), 0);
    EXPECT_EQ(trip->state(), eCharacterActionState::finished);
}

TEST_F(eGrowersTest, GrowerPicksAndBringsTheFruitHome) {
    const auto l = lodge();
    const auto vine = plant(1, 36, 8, true);
    eGrower* const g = grower(*l, 36, 8).first;
    // Watched weakly because the trip, and the grower with it, may be gone once the fruit is
    // delivered. Both outcomes are accepted below, and the grower's raw pointer is not used after
    // the run.
    const std::weak_ptr<eCharacterAction> watched = g->action();
    EXPECT_TRUE(runUntil([&] { return l->grapes() == 1; }));
    EXPECT_TRUE(watched.expired() || !watched.lock()->running());
    EXPECT_EQ(vine->fruit(), 0);
    // Picking sends the vine back to the first stage, marks it as tended and frees its tile.
    EXPECT_EQ(vine->stage(), 0);
    EXPECT_TRUE(vine->tended());
    EXPECT_FALSE(at(36, 8)->busy());
}

TEST_F(eGrowersTest, SearchForPlants) {
    // The coin tosses skip tiles: over several seeds, a vine is never found
    // while grapes are switched off, and found now and then otherwise;
    // olive trees are found while grapes are off.
    struct eCase {
        const char* name;
        int plantKind;
        bool grapesOff;
        bool everFound;
    };
    const std::vector<eCase> cases = {
        {"a vine", 1, false, true},
        {"a vine, grapes switched off", 1, true, false},
        {"an olive tree, grapes switched off", 0, true, true},
        {"an orange tree is not for kind 0", 2, false, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool found = false;
        // A single seed may miss the plant by chance, so only the outcome over all twelve is
        // compared.
        for(uint32_t seed = 1; seed <= 12; seed++) {
            const auto l = lodge();
            if(c.grapesOff) fCity->stopProduction(eResourceType::grapes);
            staff();
            plant(c.plantKind, 34, 5);
            auto [g, trip] = grower(*l, 30, 5);
            seedRandom(seed);
            decideNow(*trip);
            // The search is answered by the workers; before this call neither the failure mark nor
            // the walk can be relied on.
            fBoard->waitForWorkers();
            // A failed search is noted in two places, on the trip and on the lodge, and they must
            // agree.
            EXPECT_EQ(l->noPlants(), trip->searchFailed());
            if(!trip->searchFailed()) {
                found = true;
                EXPECT_EQ(g->actionType(), eCharacterActionType::walk);
            }
            // The city stays the same through the loop, so the stop has to be lifted for the next
            // seed.
            fCity->resumeProduction(eResourceType::grapes);
            clearAll();
        }
        EXPECT_EQ(found, c.everFound);
    }
}

TEST_F(eGrowersTest, SeededSearchesGiveTheSameResultAndDrawOnceFromTheSharedGenerator) {
    const auto searchOnce = [&](uint32_t seed, int& pathLength, int& nextDraw) {
        const auto l = lodge();
        // Eight plants in a slanting pattern: odd columns hold vines, even ones olive trees, and
        // the row runs 5, 6, 7 and starts over. Column 33 has a vine in row 5, column 34 an olive
        // tree in row 6.
        for(int x = 33; x <= 40; x++) plant(x % 2, x, 5 + x % 3);
        auto [g, trip] = grower(*l, 30, 5);
        // Seeded after everything is built, so draws made while building do not count.
        seedRandom(seed);
        decideNow(*trip);
        // The shared pointer keeps the move alive while the workers finish, even if the trip drops
        // it.
        const auto move = std::dynamic_pointer_cast<eMoveToAction>(trip->currentAction());
        fBoard->waitForWorkers();
        // -1 stands for a decision that gave no move, so two such runs still compare equal.
        pathLength = move ? move->pathLength() : -1;
        // The next number shows how far the shared generator has moved; an extra draw during the
        // search would change it.
        nextDraw = randomInt();
        clearAll();
    };
    for(uint32_t seed = 3; seed <= 6; seed++) {
        SCOPED_TRACE(seed);
        int length1 = 0, length2 = 0, draw1 = 0, draw2 = 0;
        searchOnce(seed, length1, draw1);
        searchOnce(seed, length2, draw2);
        EXPECT_EQ(length1, length2);
        EXPECT_EQ(draw1, draw2);
        // Queuing the search took one draw; the workers took none.
        seedRandom(seed);
        // Repeats the one draw expected of the queued search. The number after it must be the one
        // seen above.
        randomBits32();
        EXPECT_EQ(draw1, randomInt());
    }
}

TEST_F(eGrowersTest, SavedLodgeAndTripAndTheirChecks) {
    fCartsAway = false;
    const auto l = lodge();
    // One step gives the lodge a cart and a grower, so the saved record names live objects.
    tick();
    ASSERT_NE(l->cart(), nullptr);
    ASSERT_NE(l->grower(), nullptr);
    l->add(eResourceType::olives, 3);
    l->add(eResourceType::grapes, 5);
    l->setNoPlants(true);
    l->setSpawnTime(1234.5);
    auto* const g = dynamic_cast<eGrower*>(l->grower());
    const auto trip = std::dynamic_pointer_cast<eGrowerAction>(g->action());
    trip->setGroomCount(4);
    trip->setFinishAfterDelivery(false);
    // These two have valid io ids but the wrong class for the places they are put into below.
    const auto hunter = put<eHunter>(40, 2);
    const auto hunting = makeSelfRef<eHuntingLodge>(fBoard.get(), 0);
    // Comes after the last object is made and before the first write, because links are saved as
    // io ids.
    fBoard->assignIoIds();

    const std::vector<char> lodgeBytes = buildingBytesOf(*l);
    // Read while the original still stands, so the ids resolve to the same cart and grower.
    const auto lodgeBack = makeSelfRef<eGrowersLodge>(fBoard.get(), 0, 0);
    EXPECT_EQ(productionReadError(*lodgeBack, lodgeBytes), "");
    EXPECT_EQ(lodgeBack->grapes(), 5);
    EXPECT_EQ(lodgeBack->olives(), 3);
    EXPECT_TRUE(lodgeBack->noPlants());
    EXPECT_EQ(lodgeBack->cart(), l->cart());
    EXPECT_EQ(lodgeBack->grower(), g);
    EXPECT_EQ(buildingBytesOf(*lodgeBack), lodgeBytes);

    const std::vector<char> tripBytes = buildingBytesOf(*trip);
    // Made without a lodge, so the one found afterwards must come from the record.
    const auto tripBack = makeSelfRef<eGrowerAction>(nullptr, g);
    EXPECT_EQ(productionReadError(*tripBack, tripBytes), "");
    EXPECT_EQ(tripBack->lodge(), l.get());
    EXPECT_EQ(tripBack->grower(), g);
    EXPECT_EQ(tripBack->groomCount(), 4);
    EXPECT_EQ(buildingBytesOf(*tripBack), tripBytes);

    // Damaged lodges. From the end: the grower's io id (4 bytes), the
    // time (8), the cart's io id (4), oranges, olives, grapes (4 each).
    std::vector<char> nanTime = lodgeBytes;
    const double nan = std::nan("");
    // 12 from the end skips the grower's id (4) and lands on the first of the time's 8 bytes.
    std::memcpy(nanTime.data() + nanTime.size() - 12, &nan, 8);
    struct eCase {
        const char* name;
        std::vector<char> bytes;
        const char* error;
    };
    // The two stock cases need separate checks. -1, 3, 0 adds up to 2, so the sum alone would let
    // it pass; 5, 3, 1 has each amount in range but makes 9.
    const std::vector<eCase> lodgeCases = {
        {"grapes below 0", withInt32(lodgeBytes, 28, -1), "growers' lodge stock -1, 3, 0 outside 0-8"},
        {"nine in all", withInt32(lodgeBytes, 20, 1), "growers' lodge stock 5, 3, 1 outside 0-8"},
        {"time not a number", nanTime, "growers' lodge spawn time is negative or not a number"},
        {"a hunter as cart", withInt32(lodgeBytes, 16, hunter->ioId()),
         "growers' lodge cart names an object of the wrong kind"},
        {"a hunter as grower", withInt32(lodgeBytes, 4, hunter->ioId()),
         "growers' lodge grower names an object of the wrong kind"},
    };
    for(const auto& c : lodgeCases) {
        SCOPED_TRACE(c.name);
        // Stands apart from the original lodge, which must stay on the board for the ids to
        // resolve.
        const auto target = staffed<eGrowersLodge>(24, 2, 2, 2, 0, 0);
        EXPECT_EQ(productionReadError(*target, c.bytes), c.error);
        // Even after a failed load the lodge must not hold more than its room.
        EXPECT_LE(target->grapes() + target->olives() + target->oranges(), 8);
        // The target is kept after the failed read and ticked, to show that its steps still run.
        for(int i = 0; i < 3; i++) tick(3000);
        target->erase();
        // The target was the last lodge staffed. Its raw pointer leaves the list before the
        // pending deletes are carried out.
        fStaffed.pop_back();
        fBoard->clearPendingDeletes();
    }

    // Damaged trips. From the end: searchFailed (1), groomCount (4),
    // finishAfterDelivery (1), the lodge's io id (4), the grower's (4),
    // kind (4).
    const std::vector<eCase> tripCases = {
        {"kind 2", withInt32(tripBytes, 18, 2), "grower kind 2 outside 0-1"},
        {"groom count -1", withInt32(tripBytes, 5, -1), "grower groom count -1 outside 0-1000000"},
        {"a hunting lodge as lodge", withInt32(tripBytes, 10, hunting->ioId()),
         "grower action lodge names an object of the wrong kind"},
    };
    // The offsets add up from the end: 1 + 4 = 5 for the groom count, + 1 + 4 = 10 for the lodge,
    // + 4 + 4 = 18 for the kind.
    for(const auto& c : tripCases) {
        SCOPED_TRACE(c.name);
        const auto walker = put<eGrower>(36, 8);
        const auto target = makeSelfRef<eGrowerAction>(nullptr, walker.get());
        EXPECT_EQ(productionReadError(*target, c.bytes), c.error);
        // The trip is given to the walker although its load failed; three ticks must pass with it
        // in this state.
        walker->setAction(target);
        for(int i = 0; i < 3; i++) tick();
        walker->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}
