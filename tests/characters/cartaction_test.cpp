#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/enumbers.h"
#include "board/epathfindtask.h"
#include "board/ereadstream.h"
#include "board/ethreadboard.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "board/poolboardtest.h"
#include "board/pooltestutil.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildings/eruins.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/eroad.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/ewarehouse.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/citizens/ecarttransporter.h"

namespace {
using eRes = eResourceType;

// A building whose cart tasks and stock the test sets; it takes what it
// is given up to its room.
class eCartTestHome : public eBuildingWithResource {
public:
    eCartTestHome(eGameBoard* board, int w, int h)
        : eBuildingWithResource(board, eBuildingType::timberMill, w, h, 0) {}
    int add(eResourceType type, int n) override {
        const int a = std::max(0, std::min(n, fRoom));
        fRoom -= a;
        fAdded[type] += a;
        return a;
    }
    int take(eResourceType mask, int n) override {
        const int t = (mask & fStockType) ? std::max(0, std::min(n, fStock)) : 0;
        fStock -= t;
        return t;
    }
    std::vector<eCartTask> cartTasks() const override { return fTasks; }

    std::vector<eCartTask> fTasks;
    int fRoom = 0;
    std::map<int, int> fAdded;
    eResourceType fStockType = eResourceType::none;
    int fStock = 0;
};

// A board on which tiles with x in 20..45 and y in 0..12 exist, owned by
// city 0. Buildings tick through their own step only (no fire or decay).
class eCartActionTest : public ePoolBoardTest {
protected:

    template <typename T>
    std::shared_ptr<T> put(const std::shared_ptr<T>& b, int x, int y) {
        placeOnTiles(*fBoard, b, x, y, b->width(), b->height());
        return b;
    }
    std::shared_ptr<eWarehouse> warehouse(int x, int y, bool working = true) {
        const auto w = put(makeSelfRef<eWarehouse>(fBoard.get(), 0), x, y);
        keepWorking(w.get(), working);
        return w;
    }
    std::shared_ptr<eResourceBuildingBase> farm(int x, int y, int stock) {
        const auto f = put(makeSelfRef<eResourceBuildingBase>(fBoard.get(),
                                                              eBuildingType::wheatFarm, 3, 3,
                                                              10, eRes::wheat, 0),
                           x, y);
        f->setResourceCount(stock);
        keepWorking(f.get(), true);
        return f;
    }
    void roads(int x0, int x1, int y) {
        for(int x = x0; x <= x1; x++) {
            placeNew<eRoad>(*fBoard, x, y, 1, 1, fBoard.get(), 0);
        }
    }
    void roadsDown(int x, int y0, int y1) {
        for(int y = y0; y <= y1; y++) placeNew<eRoad>(*fBoard, x, y, 1, 1, fBoard.get(), 0);
    }

    // The city has no workers: the test says which buildings work, and the
    // flag is set again whenever the workforce is shared out anew.
    void keepWorking(eBuilding* b, bool working) {
        b->setWorking(working);
        fWorking.push_back({b, working});
    }

    // One step as the game view makes it: the state counter moves (worker
    // copies are refreshed for the next searches), characters, then the
    // buildings' own step; the searches are delivered and the deleted
    // objects freed.
    void tick(int ms = 50) {
        fBoard->incStateCounter();
        for(const auto& [b, working] : fWorking) {
            if(eBuilding* const live = b.get()) live->setWorking(working);
        }
        const auto characters = fBoard->characters();
        for(eCharacter* const c : characters) c->incTime(ms);
        const auto buildings = fBoard->tickedBuildings();
        for(eBuilding* const b : buildings) b->timeChanged(ms);
        fBoard->waitForWorkers();
        fBoard->clearPendingDeletes();
    }
    bool runUntil(const std::function<bool()>& done, int limit = 3000) {
        for(int i = 0; i < limit; i++) {
            if(done()) return true;
            tick();
        }
        return done();
    }

    // A cart of the building with its action, on the building's centre.
    std::pair<eCartTransporter*, eCartTransporterAction*> cartOf(eBuildingWithResource& b,
                                                                 int flags) {
        const auto p = b.spawnCart(flags);
        eCartTransporter* const c = p.get();
        return {c, c ? dynamic_cast<eCartTransporterAction*>(c->action().get()) : nullptr};
    }

    // The searches of the cart's action that found nothing in n steps.
    int failedSearches(const eCartTransporterAction& a, int n) {
        int found = 0;
        for(int i = 0; i < n; i++) {
            tick();
            if(a.noTarget()) found++;
        }
        return found;
    }

    ePathFindTask* queuedSearch() {
        const auto queued = fBoard->threadPool().queuedTasks();
        return queued.empty() ? nullptr : dynamic_cast<ePathFindTask*>(queued.back().task);
    }

    std::vector<std::pair<eStdPointer<eBuilding>, bool>> fWorking;
};

// A worker's copy of a tile at (x, y) with the building record the test
// fills.
eThreadTile cartCopyTile(int x, int y) { return eThreadTile(x, y, 0, 0); }

void cartCopyStorage(eThreadTile& t, eBuildingType type,
                     std::vector<std::pair<eResourceType, int>> spaces, int accept, int get,
                     int empty, int maxEach = 32) {
    std::array<eThreadBuilding::eSlot, eThreadBuilding::sMaxStorageSlots> slots{};
    for(size_t i = 0; i < spaces.size(); i++) slots[i] = {spaces[i].second, spaces[i].first};
    std::map<int, int> maxima;
    for(const auto r : eResourceType::fromMask(accept)) maxima[r] = maxEach;
    t.editBuilding().setType(type);
    t.editBuilding().setRect({t.x(), t.y(), 3, 3});
    t.editBuilding().setStorage(8, slots, accept, get, empty, maxima);
}
}

// ---- the tile test ----

TEST(eCartTargetTest, TileTestReadsTheWorkerCopy) {
    const SDL_Rect home{0, 0, 3, 3};
    struct eCase {
        const char* name;
        std::function<void(eThreadTile&)> fill;
        std::vector<eCartTask> tasks;
        bool homeIsStorage;
        int found; // index of the recorded task, -1 for none
    };
    const auto store = [](std::vector<std::pair<eResourceType, int>> spaces, int accept,
                          int get = 0, int empty = 0, int maxEach = 32) {
        return [=](eThreadTile& t) {
            cartCopyStorage(t, eBuildingType::warehouse, spaces, accept, get, empty, maxEach);
        };
    };
    const auto producer = [](eResourceType r, int n) {
        return [=](eThreadTile& t) {
            t.editBuilding().setType(eBuildingType::wheatFarm);
            t.editBuilding().setSingleSlot(r, n);
        };
    };
    const std::vector<eCase> cases = {
        {"no building", [](eThreadTile&) {}, {{1, eRes::wheat, 4}}, false, -1},
        {"bring from a store", store({{eRes::wheat, 3}}, 0xfff40), {{0, eRes::wheat, 4}}, false, 0},
        {"bring nothing held", store({{eRes::wheat, 0}}, 0xfff40), {{0, eRes::wheat, 4}}, false, -1},
        {"store from a store that gets it", store({{eRes::wheat, 3}}, 0xfff40, eRes::wheat),
         {{0, eRes::wheat, 4}}, true, -1},
        {"others from a store that gets it", store({{eRes::wheat, 3}}, 0xfff40, eRes::wheat),
         {{0, eRes::wheat, 4}}, false, 0},
        {"bring from a producer", producer(eRes::wheat, 2), {{0, eRes::wheat, 4}}, true, 0},
        {"producer of another good", producer(eRes::fish, 2), {{0, eRes::wheat, 4}}, false, -1},
        {"a vendor's mask", store({{eRes::cheese, 1}}, 0xff), {{0, eRes::food, 4}}, false, 0},
        {"no units wanted", store({{eRes::wheat, 3}}, 0xfff40), {{0, eRes::wheat, 0}}, false, -1},
        {"take to a store", store({{eRes::wheat, 3}}, 0xfff40), {{1, eRes::wheat, 4}}, false, 0},
        {"take to a store that empties it",
         store({{eRes::wheat, 3}}, 0xfff40, 0, eRes::wheat), {{1, eRes::wheat, 4}}, false, -1},
        {"take to a store that refuses it", store({}, 0xff), {{1, eRes::wood, 4}}, false, -1},
        {"take to a full store", store({{eRes::wood, 3}}, 0xfff40, 0, 0, 3),
         {{1, eRes::wood, 1}}, false, -1},
        {"take to a producer", producer(eRes::wheat, 0), {{1, eRes::wheat, 4}}, false, -1},
        {"second task served", store({{eRes::wood, 2}}, 0xfff40),
         {{0, eRes::marble, 4}, {1, eRes::fish, 4}, {0, eRes::wood, 9}}, false, 2},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eThreadTile t = cartCopyTile(7, 4);
        c.fill(t);
        eCartTransporterAction::eSearchResult result;
        const bool found =
            eCartTransporterAction::cartTargetTest(&t, c.tasks, home, c.homeIsStorage, result);
        EXPECT_EQ(found, c.found >= 0);
        if(c.found < 0) continue;
        const eCartTask& want = c.tasks[static_cast<size_t>(c.found)];
        EXPECT_EQ(result.task.kind, want.kind);
        EXPECT_EQ(result.task.resource, want.resource);
        EXPECT_EQ(result.task.amount, want.amount);
        EXPECT_EQ(result.x, 7);
        EXPECT_EQ(result.y, 4);
    }
    // A tile of the home building never qualifies.
    eThreadTile inside = cartCopyTile(2, 1);
    cartCopyStorage(inside, eBuildingType::warehouse, {{eRes::wheat, 3}}, 0xfff40, 0, 0);
    eCartTransporterAction::eSearchResult result;
    EXPECT_FALSE(eCartTransporterAction::cartTargetTest(&inside, {{0, eRes::wheat, 4}}, home,
                                                        false, result));
}

// ---- whole trips ----

TEST_F(eCartActionTest, IdleStoreCartsStayInsideAndPlanEveryTick) {
    const auto w = warehouse(22, 2);
    roads(20, 30, 5);
    fBoard->threadPool().setPaused(true);
    for(int i = 0; i < 3; i++) {
        w->timeChanged(50);
        const auto characters = fBoard->characters();
        for(eCharacter* const c : characters) c->incTime(50);
    }
    EXPECT_EQ(fBoard->threadPool().queuedTaskCount(), 0);
    for(eCartTransporter* const c : {w->cart1(), w->cart2()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->tile(), at(22, 2));
        EXPECT_TRUE(c->atHome());
        const auto* const a = dynamic_cast<eCartTransporterAction*>(c->action().get());
        EXPECT_EQ(a->currentAction(), nullptr);
    }
    // Work appears: the next decision searches (with no other store, it
    // finds nothing at once) ...
    w->setEmptyMask(eRes::wood);
    w->add(eRes::wood, 3);
    const auto* const a1 = dynamic_cast<eCartTransporterAction*>(w->cart1()->action().get());
    w->cart1()->incTime(50);
    EXPECT_TRUE(a1->noTarget());
    // ... and with a store that takes wood, the workers search.
    warehouse(30, 6);
    const auto* const a2 = dynamic_cast<eCartTransporterAction*>(w->cart2()->action().get());
    w->cart2()->incTime(50);
    EXPECT_FALSE(a2->noTarget());
    EXPECT_EQ(fBoard->threadPool().queuedTaskCount(), 1);
    fBoard->threadPool().setPaused(false);
}

TEST_F(eCartActionTest, ProducerCartDeliversToTheNearestStore) {
    // Farm at (22, 2)-(24, 4); stores below the road at y = 5.
    const auto f = farm(22, 2, 6);
    const auto nearStore = warehouse(27, 6);
    const auto farStore = warehouse(35, 6);
    roads(20, 40, 5);
    tick(); // the farm makes its cart
    eCartTransporter* const cart = f->cart();
    ASSERT_NE(cart, nullptr);
    auto* const a = dynamic_cast<eCartTransporterAction*>(cart->action().get());
    EXPECT_EQ(cart->tasks(), 2);
    tick(); // plan and search; the farm loads its waiting cart
    EXPECT_EQ(cart->count(), 4);
    EXPECT_EQ(f->resourceCount(), 2);
    EXPECT_EQ(a->target(), nearStore.get());
    EXPECT_EQ(a->task().kind, 1);
    EXPECT_EQ(a->task().resource, eRes::wheat);
    EXPECT_EQ(a->task().amount, 6);
    EXPECT_EQ(cart->actionType(), eCharacterActionType::walk);

    ASSERT_TRUE(runUntil([&]() { return nearStore->count(eRes::wheat) == 4; }));
    // It stopped on the road beside the store.
    EXPECT_EQ(cart->tile()->y(), 5);
    EXPECT_EQ(cart->count(), 0);
    ASSERT_TRUE(runUntil([&]() { return nearStore->count(eRes::wheat) == 6; }));
    EXPECT_EQ(f->resourceCount(), 0);
    EXPECT_EQ(farStore->count(eRes::wheat), 0);
    ASSERT_TRUE(runUntil([&]() { return cart->tile() == at(22, 2); }));
    EXPECT_EQ(fCity->goodsInTransit()[eRes::wheat], 0);
}

TEST_F(eCartActionTest, StoresFetchOnlyFromStoresNotGettingTheGood) {
    const auto getter = warehouse(22, 2);
    const auto holder = warehouse(30, 2);
    roads(20, 36, 5);
    getter->setGetMask(eRes::marble);
    holder->add(eRes::marble, 4);
    holder->setGetMask(eRes::marble);
    holder->setAcceptMask(eRes::marble); // its own carts find no work either
    tick(); // carts made
    tick(); // they search and find nothing
    eCartTransporter* const cart = getter->cart1();
    auto* const a = dynamic_cast<eCartTransporterAction*>(cart->action().get());
    EXPECT_TRUE(a->noTarget());
    tick(); // a failed search costs a wait of 1000 ms at home
    const auto* const w = dynamic_cast<eWaitAction*>(a->currentAction().get());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(a->noTarget());
    EXPECT_EQ(w->time(), 1000);
    EXPECT_EQ(cart->tile(), at(22, 2));

    holder->setGetMask(0);
    ASSERT_TRUE(runUntil([&]() { return getter->count(eRes::marble) == 4; }));
    EXPECT_EQ(holder->count(eRes::marble), 0);
}

TEST_F(eCartActionTest, FoundCallbackLoadsFromHomeOrTakesTheEmptyCart) {
    const auto home = warehouse(22, 2, false);
    const auto other = warehouse(30, 2, false);
    roads(20, 36, 5);
    home->add(eRes::marble, 6);
    home->setEmptyMask(eRes::marble);
    auto [cart, a] = cartOf(*home, 3);
    tick();
    // A kind 1 trip loads what a cart carries from home.
    EXPECT_EQ(a->task().kind, 1);
    EXPECT_EQ(a->task().amount, 6);
    EXPECT_EQ(a->target(), other.get());
    EXPECT_EQ(cart->resourceType(), eRes::marble);
    EXPECT_EQ(cart->count(), 4);
    EXPECT_EQ(home->count(eRes::marble), 2);

    // A kind 0 trip shows the empty cart of the good it fetches.
    other->add(eRes::wood, 3);
    home->setGetMask(eRes::wood);
    home->setEmptyMask(0);
    auto [fetcher, b] = cartOf(*home, 3);
    tick();
    EXPECT_EQ(b->task().kind, 0);
    EXPECT_EQ(b->task().resource, eRes::wood);
    EXPECT_EQ(fetcher->resourceType(), eRes::wood);
    EXPECT_EQ(fetcher->count(), 0);
    EXPECT_EQ(fetcher->actionType(), eCharacterActionType::walk);

    // Goods gone from home by the time the path comes: the trip is off.
    home->setGetMask(0);
    home->setEmptyMask(eRes::marble);
    auto [late, c] = cartOf(*home, 3);
    fBoard->threadPool().setPaused(true);
    late->incTime(50);
    ASSERT_NE(queuedSearch(), nullptr);
    home->take(eRes::marble, 10);
    fBoard->threadPool().setPaused(false);
    fBoard->waitForWorkers();
    EXPECT_EQ(c->task().amount, 0);
    EXPECT_EQ(c->target(), nullptr);
    EXPECT_EQ(c->currentAction(), nullptr);
    EXPECT_EQ(late->count(), 0);
}

TEST_F(eCartActionTest, PlanKeepsTheTasksTheCartMayServe) {
    // A home of 3 x 3 at (22, 2) that wants marble and gives wood; a store
    // at (30, 2) holds marble and takes wood.
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    home->fTasks = {{1, eRes::wood, 4}, {0, eRes::marble, 4}};
    home->fStockType = eRes::wood;
    home->fStock = 4;
    const auto store = warehouse(30, 2);
    store->add(eRes::marble, 4);
    roads(20, 36, 5);
    struct eCase {
        int flags;
        int mask;
        int kind; // -1: no search
    };
    for(const auto& c : std::vector<eCase>{{1, eRes::allCarried, 0},
                                           {2, eRes::allCarried, 1},
                                           {3, eRes::marble, 1},
                                           {1, eRes::wood, -1},
                                           {2, eRes::marble, -1}}) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.mask);
        auto [cart, a] = cartOf(*home, c.flags);
        cart->setResourceMask(c.mask);
        fBoard->threadPool().setPaused(true);
        cart->incTime(50);
        ASSERT_EQ(fBoard->threadPool().queuedTaskCount(), c.kind < 0 ? 0 : 1);
        fBoard->threadPool().setPaused(false);
        fBoard->waitForWorkers();
        if(c.kind >= 0) {
            EXPECT_EQ(a->task().kind, c.kind);
        }
        home->fStock = 4;
        cart->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

TEST_F(eCartActionTest, ArrivalExchangesTheTaskThenTheHomesTasks) {
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    home->fTasks = {{0, eRes::wood, 8}, {1, eRes::marble, 4}};
    const auto store = warehouse(30, 2);
    store->add(eRes::wood, 10);
    store->add(eRes::marble, 1);
    auto [cart, a] = cartOf(*home, 1);
    a->setTask({0, eRes::wood, 2});
    a->targetFound(31, 3);
    // The task moves 2; the home's wood task, lowered by the 2 aboard,
    // fills the cart; the marble task needs flag 2.
    EXPECT_EQ(a->task().amount, 0);
    EXPECT_EQ(cart->resourceType(), eRes::wood);
    EXPECT_EQ(cart->count(), 4);
    EXPECT_EQ(store->count(eRes::wood), 6);

    // Nothing is exchanged with a tile that has no building.
    a->setTask({0, eRes::wood, 2});
    a->targetFound(40, 8);
    EXPECT_EQ(a->task().amount, 2);
}

TEST_F(eCartActionTest, ExchangeRules) {
    const auto g = put(makeSelfRef<eGranary>(fBoard.get(), 0), 30, 2);
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    auto [cart, a] = cartOf(*home, 1);
    g->add(eRes::fish, 3);
    g->add(eRes::cheese, 2);
    // A vendor's task names all food: the cart carries the mask itself.
    EXPECT_EQ(a->exchange({0, eRes::food, 9}, g.get()), 4);
    EXPECT_EQ(cart->resourceType(), eRes::food);
    EXPECT_EQ(cart->count(), 4);
    EXPECT_EQ(g->count(eRes::food), 1);
    EXPECT_EQ(a->exchange({0, eRes::food, 9}, g.get()), 0);    // full
    EXPECT_EQ(a->exchange({0, eRes::fish, 1}, g.get()), 0);    // holds another good
    EXPECT_EQ(a->exchange({1, eRes::food, 0}, g.get()), 0);    // nothing asked

    cart->setResource(eRes::wheat, 4);
    EXPECT_EQ(a->exchange({1, eRes::wheat, 3}, g.get()), 3);
    EXPECT_EQ(cart->count(), 1);
    EXPECT_EQ(g->count(eRes::wheat), 3);
    EXPECT_EQ(a->exchange({1, eRes::fish, 3}, g.get()), 0);    // carries another good
    EXPECT_EQ(a->exchange({2, eRes::wheat, 3}, g.get()), 1);   // other kinds deliver
    // One sculpture at a time.
    cart->setResource(eRes::none, 0);
    const auto w = warehouse(34, 2);
    w->add(eRes::sculpture, 3);
    EXPECT_EQ(a->exchange({0, eRes::sculpture, 3}, w.get()), 1);
    EXPECT_EQ(a->exchange({0, eRes::sculpture, 3}, w.get()), 0);
}

TEST_F(eCartActionTest, AtHomeTheTaskIsSettled) {
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    home->fRoom = 2;
    auto [cart, a] = cartOf(*home, 1);
    cart->setResource(eRes::wood, 3);
    a->setTask({0, eRes::wood, 5});
    cart->incTime(50);
    EXPECT_EQ(home->fAdded[eRes::wood], 2);
    EXPECT_EQ(cart->count(), 1);
    EXPECT_EQ(a->task().amount, 0);
    // An empty cart turns back into the ordinary cart.
    cart->setResource(eRes::marble, 0);
    a->setTask({0, eRes::marble, 5});
    cart->incTime(50);
    EXPECT_EQ(cart->resourceType(), eRes::wine);
    EXPECT_EQ(cart->count(), 0);
    EXPECT_EQ(cart->supportKind(), 0);
}

TEST_F(eCartActionTest, LeftoversGoToReturnedGoodsWhenTheHomeMayHoldThem) {
    const auto w = warehouse(22, 2);
    w->setMaxCounts({{eRes::wood, 1}});
    roads(20, 30, 5);
    auto [cart, a] = cartOf(*w, 3);
    cart->setResource(eRes::wood, 4);
    fBoard->threadPool().setPaused(true);
    cart->incTime(50);
    EXPECT_EQ(w->count(eRes::wood), 1 + 3);
    ASSERT_EQ(w->returnedGoods().size(), 1u);
    EXPECT_EQ(w->returnedGoods()[0].resource, eRes::wood);
    EXPECT_EQ(w->returnedGoods()[0].count, 3);
    EXPECT_EQ(cart->count(), 0);
    EXPECT_EQ(fBoard->threadPool().queuedTaskCount(), 0);
    // A granary cannot hold wood: the cart searches for a store to be rid
    // of it (the only one is full, so it finds none at once).
    const auto g = put(makeSelfRef<eGranary>(fBoard.get(), 0), 26, 1);
    auto [other, b] = cartOf(*g, 3);
    other->setResource(eRes::wood, 2);
    other->incTime(50);
    EXPECT_TRUE(g->returnedGoods().empty());
    EXPECT_EQ(other->count(), 2);
    EXPECT_TRUE(b->noTarget());
    fBoard->threadPool().setPaused(false);
}

TEST_F(eCartActionTest, ALoadedCartWithNowhereToGoParksOutside) {
    // Farm at (22, 2)-(24, 4); roads beside it on its left (x = 21) and
    // below (y = 5); a wheat farm that could take wheat is no store.
    const auto f = farm(22, 2, 4);
    const auto other = farm(30, 2, 0);
    roadsDown(21, 3, 4);
    roads(23, 34, 5);
    tick(); // carts made
    eCartTransporter* const cart = f->cart();
    auto* const a = dynamic_cast<eCartTransporterAction*>(cart->action().get());
    tick(); // search; the farm loads the cart
    EXPECT_TRUE(a->noTarget());
    EXPECT_EQ(cart->count(), 4);
    fBoard->threadPool().setPaused(true);
    cart->incTime(50);
    EXPECT_TRUE(a->waitingOutside());
    ePathFindTask* const search = queuedSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->changeMask(), 4);
    fBoard->threadPool().setPaused(false);
    // The row below comes before the column to the left.
    ASSERT_TRUE(runUntil([&]() { return cart->tile() == at(23, 5); }, 200));
    ASSERT_TRUE(runUntil([&]() { return cart->actionType() == eCharacterActionType::stand; }, 200));
    EXPECT_TRUE(cart->atHome());
    // From there it retries; a store comes and takes the load.
    const auto store = warehouse(30, 6);
    ASSERT_TRUE(runUntil([&]() { return store->count(eRes::wheat) == 4; }));
    EXPECT_FALSE(a->waitingOutside());
}

TEST_F(eCartActionTest, WithoutARoadBesideItTheCartWaitsInside) {
    const auto f = farm(22, 2, 4);
    tick();
    tick();
    eCartTransporter* const cart = f->cart();
    auto* const a = dynamic_cast<eCartTransporterAction*>(cart->action().get());
    EXPECT_TRUE(a->noTarget());
    tick();
    const auto* const w = dynamic_cast<eWaitAction*>(a->currentAction().get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->time(), 1000);
    EXPECT_FALSE(a->waitingOutside());
    EXPECT_EQ(cart->tile(), at(22, 2));
    // While nothing that could give it work changes, the cart waits on in
    // periods of 1000 ms without searching again (a failed search would
    // set its flag).
    int ticks = 0;
    while(!a->noTarget() && ticks < 100) {
        tick();
        ticks++;
    }
    EXPECT_EQ(ticks, 100);
    EXPECT_NE(dynamic_cast<eWaitAction*>(a->currentAction().get()), nullptr);
    // A new store: at the end of the wait under way (at most 20 ticks of 50
    // ms) the cart searches again, and fails again without a road.
    const auto store = warehouse(27, 6);
    ticks = 0;
    while(!a->noTarget() && ticks < 100) {
        tick();
        ticks++;
    }
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 21);
}

TEST_F(eCartActionTest, AStalledCartSearchesAgainOnlyAfterAChangeThatMayGiveItWork) {
    // The farm's cart has wheat to take away; the only store takes none.
    const auto f = farm(22, 2, 4);
    const auto store = warehouse(27, 6);
    store->setAcceptMask(eRes::marble);
    roads(20, 42, 5);
    const auto other = farm(32, 2, 0);
    ASSERT_TRUE(runUntil([&]() { return f->cart() && f->cart()->count() == 4; }));
    auto* const a = dynamic_cast<eCartTransporterAction*>(f->cart()->action().get());
    ASSERT_TRUE(runUntil([&]() { return a->noTarget(); }));
    const auto searches = [&](int n) { return failedSearches(*a, n); };
    // Goods that do not make room elsewhere and the store's own wheat-free
    // deliveries leave the cart waiting.
    EXPECT_EQ(searches(60), 0);
    other->setResourceCount(3);
    EXPECT_EQ(searches(60), 0);
    // Houses and ruins come and go beside the road: carts neither cross
    // nor serve them.
    const auto house = placeNew<eSmallHouse>(*fBoard, 24, 6, 2, 2, fBoard.get(), 0);
    placeNew<eRuins>(*fBoard, 30, 3, 1, 1, fBoard.get(), 0);
    EXPECT_EQ(searches(60), 0);
    house->erase();
    EXPECT_EQ(searches(60), 0);
    // Goods stored only take room; room for another good opens nothing
    // for wheat.
    store->add(eRes::marble, 4);
    EXPECT_EQ(searches(60), 0);
    store->take(eRes::marble, 2);
    EXPECT_EQ(searches(60), 0);
    // A space that empties has room for any good: the cart searches again
    // when its wait ends, finds no store for wheat and waits once more.
    store->take(eRes::marble, 2);
    EXPECT_EQ(searches(25), 1);
    EXPECT_EQ(searches(60), 0);
    // The store takes wheat now: the cart finds it and delivers (the other
    // farm's cart brings its three as well).
    store->setAcceptMask(eRes::marble | eRes::wheat);
    EXPECT_TRUE(runUntil([&]() { return store->count(eRes::wheat) == 7; }));
    EXPECT_EQ(f->cart()->count(), 0);
}

// Only a change within the reach of a stalled cart's search wakes it, and
// only one that could make a building serve it: more of a good a store
// already held does not.
TEST_F(eCartActionTest, AStalledCartWakesOnlyForWorkWithinItsReach) {
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    home->fTasks = {{0, eRes::wheat, 4}};
    home->fRoom = 8;
    roads(20, 42, 5);
    // A store off the road holds wheat: the search meets it nowhere.
    const auto offRoad = warehouse(33, 8, false);
    offRoad->add(eRes::wheat, 4);
    const auto [cart, a] = cartOf(*home, 1);
    ASSERT_NE(a, nullptr);
    cart->setResourceMask(eRes::allCarried);
    cart->setMaxFindDistance(16);
    ASSERT_TRUE(runUntil([&]() { return a->noTarget(); }));
    const auto searches = [&](int n) { return failedSearches(*a, n); };
    EXPECT_EQ(searches(60), 0);
    offRoad->add(eRes::wheat, 4);
    EXPECT_EQ(searches(60), 0);
    // A store far beyond the cart's reach comes and fills.
    const auto far = warehouse(40, 30, false);
    far->add(eRes::wheat, 4);
    far->setAcceptMask(eRes::wheat);
    EXPECT_EQ(searches(60), 0);
    // A store on the road within reach: the cart looks once, finds it
    // empty and waits; its first wheat sends the cart there.
    const auto near = warehouse(27, 6, false);
    EXPECT_EQ(searches(25), 1);
    EXPECT_EQ(searches(60), 0);
    near->add(eRes::wheat, 2);
    ASSERT_TRUE(runUntil([&]() { return home->fAdded[eRes::wheat] == 2; }));
    EXPECT_EQ(near->count(eRes::wheat), 0);
}

// A cart that found no way to a store finds it once a road is laid to it.
TEST_F(eCartActionTest, AStalledCartFindsAStoreANewRoadLeadsTo) {
    const auto f = farm(22, 2, 4);
    roads(20, 30, 5);
    const auto store = warehouse(36, 9);
    ASSERT_TRUE(runUntil([&]() { return f->cart() && f->cart()->count() == 4; }));
    auto* const a = dynamic_cast<eCartTransporterAction*>(f->cart()->action().get());
    ASSERT_TRUE(runUntil([&]() { return a->noTarget(); }));
    roads(31, 40, 5);
    roadsDown(37, 6, 8);
    ASSERT_TRUE(runUntil([&]() { return store->count(eRes::wheat) == 4; }));
}

// A search that no building within its reach could serve fails without a
// task for the workers; one that may succeed goes to them.
TEST_F(eCartActionTest, ASearchNoBuildingInReachCouldServeIsNotQueued) {
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    home->fTasks = {{0, eRes::wheat, 4}};
    home->fRoom = 8;
    roads(20, 42, 5);
    const auto far = warehouse(40, 30, false);
    far->add(eRes::wheat, 4);
    const auto offRoad = warehouse(33, 8, false);
    const auto [cart, a] = cartOf(*home, 1);
    cart->setResourceMask(eRes::allCarried);
    cart->setMaxFindDistance(16);
    fBoard->threadPool().setPaused(true);
    cart->incTime(50);
    EXPECT_EQ(fBoard->threadPool().queuedTaskCount(), 0);
    EXPECT_TRUE(a->noTarget());
    EXPECT_EQ(a->currentAction(), nullptr);
    // The next step decides as after a failed search: a wait at home.
    cart->incTime(50);
    EXPECT_NE(dynamic_cast<eWaitAction*>(a->currentAction().get()), nullptr);
    // Wheat within reach, though off the road: the workers search.
    offRoad->add(eRes::wheat, 4);
    ASSERT_TRUE([&]() {
        for(int i = 0; i < 40 && fBoard->threadPool().queuedTaskCount() == 0; i++) cart->incTime(50);
        return fBoard->threadPool().queuedTaskCount() == 1;
    }());
    fBoard->threadPool().setPaused(false);
    fBoard->waitForWorkers();
    EXPECT_TRUE(a->noTarget());
}

// The check before a search never refuses a store the search would reach:
// the search meets no tile farther than its distance limit in columns or
// rows, nor one farther along the way, so the shortest limit at which the
// cart finds the store is the larger of the two.
TEST_F(eCartActionTest, TheCheckBeforeASearchKeepsEveryStoreWithinItsDistance) {
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    home->fTasks = {{0, eRes::wheat, 4}};
    home->fRoom = 8;
    roads(20, 42, 5);
    const auto store = warehouse(36, 6, false);
    store->add(eRes::wheat, 4);
    int first = -1;
    for(int d = 1; d <= 40 && first < 0; d++) {
        const auto [cart, a] = cartOf(*home, 1);
        cart->setResourceMask(eRes::allCarried);
        cart->setMaxFindDistance(d);
        cart->incTime(50);
        fBoard->waitForWorkers();
        if(a->target() == store.get()) {
            first = d;
            const auto* const move = dynamic_cast<eMoveToAction*>(a->currentAction().get());
            ASSERT_NE(move, nullptr);
            // The way ends beside the store; the store's tile is one more.
            const int way = move->pathLength() + 1;
            int grid = INT_MAX;
            const eTile* const start = cart->tile();
            for(eTile* const t : store->underTiles()) {
                grid = std::min(grid, std::max(std::abs(t->column() - start->column()),
                                               std::abs(t->row() - start->row())));
            }
            EXPECT_EQ(d, std::max(way - 1, grid));
        } else {
            EXPECT_TRUE(a->noTarget()) << d;
        }
        cart->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
    EXPECT_GT(first, 5);
}

// The check before a search reads only the goods buildings whose copy record
// holds or may take a task's goods: what each holds and may take follows
// its stock and its rules, and a building gone passes its place on to the
// next one.
TEST_F(eCartActionTest, TheCheckBeforeASearchFollowsEachStoresGoodsAndRules) {
    const auto bits = [](int32_t r) { return static_cast<uint32_t>(r); };
    const auto met = [&](int32_t fetched, int32_t delivered) {
        std::vector<const eBuilding*> m;
        EXPECT_FALSE(fCity->anyGoodsBuilding(bits(fetched), bits(delivered),
                                             [&](const eBuilding* b) {
            m.push_back(b);
            return false;
        }));
        std::sort(m.begin(), m.end());
        return m;
    };
    const auto sorted = [](std::vector<const eBuilding*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto a = warehouse(22, 2);
    const auto b = warehouse(30, 2);
    const auto none = std::vector<const eBuilding*>{};
    a->setAcceptMask(eRes::wheat | eRes::wood);
    b->setAcceptMask(eRes::wood);
    a->add(eRes::wheat, 4);
    EXPECT_EQ(met(eRes::wheat, eRes::none), sorted({a.get()}));
    EXPECT_EQ(met(eRes::wood, eRes::none), none);
    EXPECT_EQ(met(eRes::none, eRes::wood), sorted({a.get(), b.get()}));
    EXPECT_EQ(met(eRes::none, eRes::wheat), sorted({a.get()}));
    // A mask of goods meets every building holding one of them.
    EXPECT_EQ(met(eRes::wheat | eRes::wood, eRes::none), sorted({a.get()}));
    // The stock moves, the rules change.
    b->add(eRes::wood, 2);
    a->take(eRes::wheat, 4);
    EXPECT_EQ(met(eRes::wood, eRes::none), sorted({b.get()}));
    EXPECT_EQ(met(eRes::wheat, eRes::none), none);
    a->setEmptyMask(eRes::wood);
    EXPECT_EQ(met(eRes::none, eRes::wood), sorted({b.get()}));
    // A store gone is met no more; the next one takes its place with its
    // own goods.
    a->erase();
    a.reset();
    fBoard->clearPendingDeletes();
    EXPECT_EQ(met(eRes::none, eRes::wood), sorted({b.get()}));
    const auto c = warehouse(36, 6);
    c->setAcceptMask(eRes::wheat);
    c->add(eRes::wheat, 1);
    EXPECT_EQ(met(eRes::wheat, eRes::wood), sorted({b.get(), c.get()}));
    EXPECT_EQ(met(eRes::wheat, eRes::none), sorted({c.get()}));
    // The first building passing the test ends the walk.
    int tested = 0;
    EXPECT_TRUE(fCity->anyGoodsBuilding(bits(eRes::wheat | eRes::wood), 0,
                                        [&](const eBuilding*) { return ++tested > 0; }));
    EXPECT_EQ(tested, 1);
}

TEST_F(eCartActionTest, ATargetGoneBeforeArrivalMeansASearchWithTheSameTask) {
    const auto f = farm(22, 2, 4);
    auto nearStore = warehouse(27, 6);
    const auto farStore = warehouse(36, 6);
    roads(20, 42, 5);
    tick();
    tick();
    auto* const a = dynamic_cast<eCartTransporterAction*>(f->cart()->action().get());
    ASSERT_EQ(a->target(), nearStore.get());
    nearStore->erase();
    nearStore.reset();
    ASSERT_TRUE(runUntil([&]() { return a->target() == farStore.get(); }));
    EXPECT_EQ(a->task().amount, 4);
    EXPECT_EQ(a->task().resource, eRes::wheat);
    ASSERT_TRUE(runUntil([&]() { return farStore->count(eRes::wheat) == 4; }));
}

// A worker copy lists the tiles of every building that holds goods, through
// every change, and a cart's search fails at once exactly when no tile of
// the copy would pass its tile test.
TEST_F(eCartActionTest, ASearchFailsUnwalkedExactlyWhenNoTileOfTheCopyPasses) {
    const auto f = farm(22, 2, 4);
    auto marbleStore = warehouse(30, 2);
    const auto wheatStore = warehouse(36, 2);
    roads(20, 42, 5);
    marbleStore->add(eRes::marble, 4);
    marbleStore->setAcceptMask(eRes::marble);
    wheatStore->setAcceptMask(eRes::wheat);
    fBoard->waitForWorkers();
    eThreadBoard copy;
    copy.initialize(fBoard->width(), fBoard->height());
    copy.copyAll(*fBoard, fCity, 1);

    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        using eEntry = std::tuple<int, int, const eThreadBuilding*>;
        std::vector<eEntry> holding;
        for(int c = 0; c < copy.columns(); c++) {
            for(int r = 0; r < copy.rows(); r++) {
                const eThreadTile* const t = copy.dtile(c, r);
                if(t->building().holdsGoods()) holding.emplace_back(t->x(), t->y(), &t->building());
            }
        }
        std::vector<eEntry> listed;
        for(const auto& g : copy.goodsTiles()) listed.emplace_back(g.x, g.y, g.record);
        EXPECT_GT(listed.size(), 0u);
        std::sort(holding.begin(), holding.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, holding);
        const std::vector<std::vector<eCartTask>> taskSets = {
                {{0, eRes::wheat, 4}}, {{0, eRes::marble, 4}}, {{0, eRes::wood, 4}},
                {{1, eRes::wheat, 4}}, {{1, eRes::marble, 4}}, {{1, eRes::wood, 4}},
                {{0, eRes::wood, 4}, {1, eRes::marble, 2}}, {{0, eRes::food, 4}}};
        const std::vector<SDL_Rect> homes = {f->tileRect(), wheatStore->tileRect(),
                                             SDL_Rect{0, 0, 1, 1}};
        for(const SDL_Rect& home : homes) {
            for(const bool homeIsStorage : {false, true}) {
                for(const auto& tasks : taskSets) {
                    bool passes = false;
                    for(int c = 0; c < copy.columns() && !passes; c++) {
                        for(int r = 0; r < copy.rows() && !passes; r++) {
                            eCartTransporterAction::eSearchResult result;
                            passes = eCartTransporterAction::cartTargetTest(
                                    copy.dtile(c, r), tasks, home, homeIsStorage, result);
                        }
                    }
                    EXPECT_EQ(eCartTransporterAction::anyCartTarget(copy, tasks, home,
                                                                    homeIsStorage),
                              passes)
                            << tasks.front().kind << " " << tasks.front().resource << " from "
                            << home.x << "," << home.y;
                }
            }
        }
    };
    check("first copy");
    // The marble can be fetched from elsewhere; none is held outside its
    // own store.
    EXPECT_TRUE(eCartTransporterAction::anyCartTarget(copy, {{0, eRes::marble, 4}},
                                                      f->tileRect(), false));
    EXPECT_FALSE(eCartTransporterAction::anyCartTarget(copy, {{0, eRes::marble, 4}},
                                                       marbleStore->tileRect(), true));
    EXPECT_FALSE(eCartTransporterAction::anyCartTarget(copy, {{1, eRes::wood, 4}},
                                                       f->tileRect(), false));

    // A store goes, another comes, the farm's stock is carried off: the
    // list follows each refresh.
    marbleStore->erase();
    marbleStore.reset();
    const auto granary = put(makeSelfRef<eGranary>(fBoard.get(), 0), 30, 6);
    f->setResourceCount(0);
    copy.refresh(fCity, 1023, 2);
    check("after the changes");
    EXPECT_FALSE(eCartTransporterAction::anyCartTarget(copy, {{0, eRes::marble, 4}},
                                                       f->tileRect(), false));
    EXPECT_FALSE(eCartTransporterAction::anyCartTarget(copy, {{0, eRes::wheat, 4}},
                                                       wheatStore->tileRect(), true));
    // A copy made again from nothing lists the same tiles.
    copy.initialize(fBoard->width(), fBoard->height());
    copy.copyAll(*fBoard, fCity, 3);
    check("a new copy");
}

TEST_F(eCartActionTest, FollowersCloseUpAtHome) {
    const auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    auto [cart, a] = cartOf(*home, 1);
    cart->setResource(eRes::wood, 4);
    ASSERT_NE(cart->ox(), nullptr);
    const auto* const ox = dynamic_cast<eFollowAction*>(cart->ox()->action().get());
    const auto* const trailer = dynamic_cast<eFollowAction*>(cart->trailer()->action().get());
    EXPECT_FALSE(ox->resume());
    cart->incTime(50);
    EXPECT_TRUE(ox->resume());
    EXPECT_TRUE(trailer->resume());
}

TEST_F(eCartActionTest, TheAtHomeFlagFollowsTheCartsTileAndItsHome) {
    auto home = put(makeSelfRef<eCartTestHome>(fBoard.get(), 3, 3), 22, 2);
    const auto other = put(makeSelfRef<eCartTestHome>(fBoard.get(), 2, 2), 30, 2);
    auto [cart, first] = cartOf(*home, 1);
    ASSERT_NE(first, nullptr);
    // The way back a cart away from home asks for is never searched.
    fBoard->threadPool().setPaused(true);
    // The flag is set at each step: it is turned over first so that a
    // step that did not set it shows.
    const auto stepAtHome = [](eCartTransporter* c) {
        c->setAtHome(!c->atHome());
        c->incTime(50);
        return c->atHome();
    };
    EXPECT_TRUE(stepAtHome(cart));

    // The action saved and read back answers for the cart's tile and its
    // home as it finds them, whatever the flag was.
    fBoard->assignIoIds();
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeFormatHeader("eTesk.et");
    writeCharacterAction(dst, first);
    eReadStream src(buffer.data(), dst.length());
    src.readFormatHeader();
    const auto read = readCharacterAction(src, cart);
    ASSERT_FALSE(src.failed());
    src.handleFixups();
    auto* const a = dynamic_cast<eCartTransporterAction*>(read.get());
    ASSERT_NE(a, nullptr);
    cart->setAction(read);
    EXPECT_TRUE(stepAtHome(cart));

    cart->changeTile(at(26, 6));
    EXPECT_FALSE(stepAtHome(cart));
    EXPECT_FALSE(stepAtHome(cart));
    cart->changeTile(at(24, 4));
    EXPECT_TRUE(stepAtHome(cart));
    cart->changeTile(at(21, 2));
    EXPECT_FALSE(stepAtHome(cart));
    cart->changeTile(at(22, 2));
    EXPECT_TRUE(stepAtHome(cart));
    // The home's rectangle moves away from the cart and back; the cart
    // stays on its tile.
    home->setTileRect({30, 6, 2, 2});
    EXPECT_FALSE(stepAtHome(cart));
    home->setTileRect({22, 2, 3, 3});
    EXPECT_TRUE(stepAtHome(cart));
    // Another home, then the first again.
    a->setBuilding(other.get());
    EXPECT_FALSE(stepAtHome(cart));
    a->setBuilding(home.get());
    EXPECT_TRUE(stepAtHome(cart));
    // The home gone, with the cart still on its tile.
    home->erase();
    home.reset();
    fBoard->clearPendingDeletes();
    EXPECT_FALSE(stepAtHome(cart));
    fBoard->threadPool().setPaused(false);
}

// ---- the saved form ----

TEST_F(eCartActionTest, RecordFieldsAndFormatVersions) {
    const auto home = warehouse(22, 2);
    const auto target = warehouse(30, 2);
    auto [cart, a] = cartOf(*home, 3);
    a->setTask({1, eRes::marble, 3});
    fBoard->assignIoIds();

    const auto write = [](const eCharacterAction& action, int version) {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeString("eTesk.et");
        dst.writeInt(version);
        writeCharacterAction(dst, &action);
        buffer.resize(dst.length());
        return buffer;
    };
    const auto bytes = write(*a, 3);
    // The cart's own fields are the last 26 bytes.
    const size_t tail = bytes.size() - 26;
    eReadStream fields(bytes.data() + tail, 26);
    int32_t v[5] = {};
    for(auto& x : v) fields.readInt(x);
    bool noTarget = true;
    bool outside = true;
    fields.readBool(noTarget);
    fields.readBool(outside);
    int32_t targetId = 0;
    fields.readInt(targetId);
    EXPECT_EQ(v[0], home->ioId());
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], eRes::marble);
    EXPECT_EQ(v[3], 1);
    EXPECT_EQ(v[4], 0);
    EXPECT_FALSE(noTarget);
    EXPECT_FALSE(outside);
    EXPECT_EQ(targetId, -1);

    // Both flags set, a reserved number and a target, read back through
    // the action factory.
    auto changed = bytes;
    const int32_t reserved = 77;
    std::memcpy(changed.data() + tail + 16, &reserved, 4);
    changed[tail + 20] = 1;
    changed[tail + 21] = 1;
    const int32_t id = target->ioId();
    std::memcpy(changed.data() + tail + 22, &id, 4);
    eReadStream src(changed.data(), changed.size());
    src.readFormatHeader();
    const auto read = readCharacterAction(src, cart);
    ASSERT_FALSE(src.failed());
    EXPECT_EQ(src.remaining(), 0);
    src.handleFixups();
    const auto* const copy = dynamic_cast<eCartTransporterAction*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->building(), home.get());
    EXPECT_EQ(copy->task().amount, 3);
    EXPECT_EQ(copy->reserved(), 77);
    EXPECT_TRUE(copy->noTarget());
    EXPECT_TRUE(copy->waitingOutside());
    EXPECT_EQ(copy->target(), target.get());
    EXPECT_EQ(write(*copy, 3), changed);

    // Files before version 2 end at the flags.
    auto old = write(*a, 1);
    old.resize(old.size() - 4);
    eReadStream oldSrc(old.data(), old.size());
    oldSrc.readFormatHeader();
    const auto oldRead = readCharacterAction(oldSrc, cart);
    ASSERT_FALSE(oldSrc.failed());
    EXPECT_EQ(oldSrc.remaining(), 0);
    oldSrc.handleFixups();
    const auto* const oldCopy = dynamic_cast<eCartTransporterAction*>(oldRead.get());
    ASSERT_NE(oldCopy, nullptr);
    EXPECT_EQ(oldCopy->target(), nullptr);
    EXPECT_EQ(oldCopy->task().resource, eRes::marble);
}

TEST_F(eCartActionTest, ACartWithoutAHomeLeavesTheBoard) {
    // As read from a save whose home building is missing.
    const auto cart = makeCartTransporter(fBoard.get());
    cart->changeTile(at(22, 2));
    const auto a = createCharacterAction(cart.get(), eActionTypeId::cartTransporterAction);
    ASSERT_NE(dynamic_cast<eCartTransporterAction*>(a.get()), nullptr);
    cart->setAction(a);
    cart->incTime(50);
    EXPECT_EQ(a->state(), eCharacterActionState::failed);
    cart->incTime(50);
    EXPECT_EQ(cart->tile(), nullptr);
}
