/*
 * Checks how a store keeps goods and how a city works with its stores together. A store enters its
 * city's lists on construction and leaves them when destroyed, so a test only has to hold the
 * returned pointer. The first group drives single stores through their spaces, masks, maxima and
 * returned goods; the second goes through the city's calls, which share work among the stores
 * built so far, and its money and food figures. Two tests load stores into an eThreadBuilding and
 * check that it answers as they do.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ethreadbuilding.h"
#include "buildings/storage/estoragebuilding.h"
#include "worldtestutil.h"

namespace {
class eStorageTest : public ::testing::Test, public eWorldTestBase {
protected:
    eStorageTest() { city = addCity(0, 0); }

    // The 12 is the number of jobs the store brings to its city, 0xfff40 the mask of goods it can
    // hold and the last 8 its number of spaces.
    std::shared_ptr<eStorageBuilding> warehouse(eCityId cityId = 0) {
        return std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3,
                                                  12, 0xfff40, cityId, 8);
    }
    std::shared_ptr<eStorageBuilding> granary() {
        return std::make_shared<eStorageBuilding>(board.get(), eBuildingType::granary, 4, 4, 18,
                                                  0xff, 0, 8);
    }

    eBoardCity* city = nullptr;
};
}

// ---- the storage building ----

TEST_F(eStorageTest, AddFillsSpacesInOrder) {
    auto w = warehouse();
    EXPECT_EQ(w->storableMask(), 0xfff40);
    EXPECT_EQ(w->acceptMask(), 0xfff40);
    EXPECT_EQ(w->returnMask(), 0xfff40);
    // Eight spaces of four pieces give 8 * 4 = 32 for wood; a sculpture fills a space by itself,
    // so 8.
    EXPECT_EQ(w->maxCounts().at(eResourceType::wood), 32);
    EXPECT_EQ(w->maxCounts().at(eResourceType::sculpture), 8);
    EXPECT_EQ(w->add(eResourceType::wheat, 6), 6);
    EXPECT_EQ(w->resources()[0], eResourceType::wheat);
    EXPECT_EQ(w->counts()[0], 4);
    EXPECT_EQ(w->resources()[1], eResourceType::wheat);
    EXPECT_EQ(w->counts()[1], 2);
    // A part full space of the same good is topped up before a new one is opened.
    EXPECT_EQ(w->add(eResourceType::wheat, 1), 1);
    EXPECT_EQ(w->counts()[1], 3);
    EXPECT_EQ(w->count(eResourceType::wheat), 7);
}

TEST_F(eStorageTest, AddRefusesWhatIsNotAccepted) {
    auto w = warehouse();
    EXPECT_EQ(w->add(eResourceType::fish, 4), 0);
    EXPECT_EQ(w->spaceLeft(eResourceType::fish), 0);
    w->setAcceptMask(w->acceptMask() & ~eResourceType::wood);
    EXPECT_EQ(w->add(eResourceType::wood, 4), 0);
    EXPECT_EQ(w->count(eResourceType::allCarried), 0);
    // A granary takes no sculpture.
    auto g = granary();
    EXPECT_EQ(g->add(eResourceType::sculpture, 1), 0);
}

// A maximum counts pieces over all spaces, and it cuts an add short instead of refusing it whole:
// with four in and a limit of 6, two of five go in.
TEST_F(eStorageTest, MaximaLimitWhatIsStored) {
    auto w = warehouse();
    w->setMaxCounts({{eResourceType::wood, 6}});
    EXPECT_EQ(w->add(eResourceType::wood, 4), 4);
    EXPECT_EQ(w->add(eResourceType::wood, 5), 2);
    EXPECT_EQ(w->spaceLeft(eResourceType::wood), 0);
    // Sculptures take one space each.
    EXPECT_EQ(w->add(eResourceType::sculpture, 3), 3);
    // Wood holds spaces 0 and 1, so the sculptures start at space 2 and end at 4. The new maxima
    // name only wood and do not hold back a good without an entry.
    EXPECT_EQ(w->counts()[2], 1);
    EXPECT_EQ(w->counts()[4], 1);
    EXPECT_EQ(w->resources()[4], eResourceType::sculpture);
}

TEST_F(eStorageTest, TakeEmptiesSpacesAndRefillsFromReturnedGoods) {
    auto g = granary();
    g->add(eResourceType::fish, 4);
    g->add(eResourceType::wheat, 3);
    g->add(eResourceType::fish, 2);
    ASSERT_EQ(g->resources()[2], eResourceType::fish);
    g->returnedGoods().push_back({eResourceType::meat, 4});
    g->returnedGoods().push_back({eResourceType::cheese, 3});
    // Returned meat (4) goes first, then the spaces in order.
    EXPECT_EQ(g->take(eResourceType::meat | eResourceType::fish | eResourceType::wheat, 12),
              12);
    // The twelve are 4 meat, 4 fish from space 0, 3 wheat from space 1 and 1 of the 2 fish in
    // space 2.
    EXPECT_EQ(g->counts()[1], 0);
    // Freed spaces take the cheese back; the meat pair was used up.
    EXPECT_EQ(g->resources()[0], eResourceType::cheese);
    EXPECT_EQ(g->counts()[0], 3);
    EXPECT_EQ(g->resources()[2], eResourceType::fish);
    EXPECT_EQ(g->counts()[2], 1);
    EXPECT_TRUE(g->returnedGoods().empty());
}

// The returned pair covers the request and drops from 5 to 2. The rest stays in the list, although
// other spaces are empty.
TEST_F(eStorageTest, ReturnedGoodsAloneLeaveTheSpacesAlone) {
    auto g = granary();
    g->add(eResourceType::fish, 4);
    g->returnedGoods().push_back({eResourceType::fish, 5});
    EXPECT_EQ(g->take(eResourceType::fish, 3), 3);
    EXPECT_EQ(g->counts()[0], 4);
    ASSERT_EQ(g->returnedGoods().size(), 1u);
    EXPECT_EQ(g->returnedGoods()[0].count, 2);
}

// A negative amount must be stopped early: subtracting -3 from a pair or a space would create
// goods.
TEST_F(eStorageTest, TakingNothingChangesNothing) {
    for(const int n : {0, -3}) {
        SCOPED_TRACE(n);
        auto g = granary();
        g->add(eResourceType::fish, 4);
        g->returnedGoods().push_back({eResourceType::fish, 5});
        EXPECT_EQ(g->take(eResourceType::fish, n), 0);
        EXPECT_EQ(g->counts()[0], 4);
        ASSERT_EQ(g->returnedGoods().size(), 1u);
        EXPECT_EQ(g->returnedGoods()[0].count, 5);
        EXPECT_EQ(g->count(eResourceType::fish), 9);
    }
}

// The two fish of the first pair join the four in the space; the three of the second pair are not
// in the sum.
TEST_F(eStorageTest, CountTakesOnlyTheFirstReturnedPair) {
    auto g = granary();
    g->add(eResourceType::fish, 4);
    g->returnedGoods().push_back({eResourceType::fish, 2});
    g->returnedGoods().push_back({eResourceType::fish, 3});
    EXPECT_EQ(g->count(eResourceType::fish), 6);
}

TEST_F(eStorageTest, SpaceLeftCountsEmptySpacesAsFree) {
    auto w = warehouse();
    w->add(eResourceType::wood, 3);
    // A space emptied by hand still names its old resource.
    w->setSpace(1, eResourceType::marble, 0);
    // One more wood fits beside the three in space 0, and seven free spaces take four each: 1 + 28
    // = 29. Space 1 counts as free in spite of its name.
    EXPECT_EQ(w->spaceLeft(eResourceType::wood), 1 + 7 * 4);
    EXPECT_EQ(w->spaceLeft(eResourceType::marble), 7 * 4);
    w->setMaxCounts({{eResourceType::wood, 5}});
    EXPECT_EQ(w->spaceLeft(eResourceType::wood), 2);
}

TEST_F(eStorageTest, TheStoreAndItsWorkerCopyAnswerTheSameSpace) {
    // Spaces in every state, a negative count among them, with and without
    // limits: the copy's searches see exactly the room the store has.
    struct eCase {
        const char* what;
        void (*fill)(eStorageBuilding& w);
    };
    const eCase cases[] = {
        {"empty", [](eStorageBuilding&) {}},
        {"part full", [](eStorageBuilding& w) { w.add(eResourceType::wood, 3); }},
        {"a space emptied by hand",
         [](eStorageBuilding& w) { w.setSpace(1, eResourceType::marble, 0); }},
        {"a negative count",
         [](eStorageBuilding& w) { w.setSpace(2, eResourceType::wood, -3); }},
        {"sculptures",
         [](eStorageBuilding& w) { w.add(eResourceType::sculpture, 2); }},
        {"limited", [](eStorageBuilding& w) {
             // By spaces alone there would be room for 2 + 6 * 4 = 26 more wood, but the limit of
             // 7 leaves one.
             w.add(eResourceType::wood, 6);
             w.setMaxCounts({{eResourceType::wood, 7}, {eResourceType::marble, 0}});
         }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = warehouse();
        c.fill(*w);
        eThreadBuilding copy;
        copy.load(w.get());
        for(const eResourceType r : {eResourceType::wood, eResourceType::marble,
                                     eResourceType::sculpture, eResourceType::wheat}) {
            // Both sides are computed, so this catches a rule that was changed in only one of the
            // two classes.
            EXPECT_EQ(copy.spaceFor(r), w->spaceLeft(r)) << static_cast<int>(r);
        }
    }
}

// Goods of the get mask come first, as kind 0, then what has to leave the store, with kind 1 for
// the marble. The returned wood, a good the store is also fetching, gives no task of its own; the
// returned armor does.
TEST_F(eStorageTest, CartTasks) {
    auto w = warehouse();
    w->add(eResourceType::marble, 4);
    w->add(eResourceType::wood, 4);
    w->setGetMask(eResourceType::wood | eResourceType::bronze);
    w->setEmptyMask(eResourceType::marble);
    w->returnedGoods().push_back({eResourceType::wood, 1});
    w->returnedGoods().push_back({eResourceType::armor, 2});
    const auto tasks = w->cartTasks();
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(tasks[0].kind, 0);
    EXPECT_EQ(tasks[0].resource, eResourceType::wood);
    // Marble and wood fill one space each, which leaves 6 * 4 = 24.
    EXPECT_EQ(tasks[0].amount, 24);
    EXPECT_EQ(tasks[1].resource, eResourceType::bronze);
    EXPECT_EQ(tasks[2].kind, 1);
    EXPECT_EQ(tasks[2].resource, eResourceType::marble);
    EXPECT_EQ(tasks[2].amount, 4);
    EXPECT_EQ(tasks[3].resource, eResourceType::armor);
    EXPECT_EQ(tasks[3].amount, 2);
}

TEST_F(eStorageTest, StoresJoinAndLeaveTheirCity) {
    city->setAcceptedGoods(0xff);
    auto w = warehouse();
    // The store's own mask is cut down to what the city accepts: 0xff and 0xfff40 share only bit
    // 0x40.
    EXPECT_EQ(w->storableMask(), 0x40);
    ASSERT_EQ(city->storages().size(), 1u);
    EXPECT_EQ(city->storages()[0], w.get());
    EXPECT_EQ(city->employers().size(), 1u);
    EXPECT_EQ(city->workforce().jobs(), 12);
    // This destroys the store, which must take itself out of both lists and give back its 12 jobs.
    // The city keeps plain pointers, which would dangle otherwise.
    w.reset();
    EXPECT_TRUE(city->storages().empty());
    EXPECT_TRUE(city->employers().empty());
    EXPECT_EQ(city->workforce().jobs(), 0);
    // Without a city nothing can be stored.
    auto stray = warehouse(3);
    EXPECT_EQ(stray->storableMask(), 0);
}

// ---- the city's stock ----

TEST_F(eStorageTest, ResourceCountReadsTheStockTable) {
    // Adding to a store does not update the city's table, so resourceCount sees the goods only
    // after a recount.
    auto w = warehouse();
    auto g = granary();
    g->add(eResourceType::fish, 5);
    g->add(eResourceType::cheese, 7);
    w->add(eResourceType::wheat, 3);
    w->add(eResourceType::wood, 2);
    EXPECT_EQ(city->resourceCount(eResourceType::food), 0);
    city->recountResources();
    EXPECT_EQ(city->resourceCount(eResourceType::food), 15);
    EXPECT_EQ(city->resourceCount(eResourceType::wood), 2);
    EXPECT_EQ(city->resourceCount(eResourceType::horse), 0);
    // The cache drifts until the next recount.
    w->take(eResourceType::wood, 2);
    EXPECT_EQ(city->resourceCount(eResourceType::wood), 2);
}

// A store that asks for a good parts with it last: the second store gives its five first, then the
// first store gives five of its eight.
TEST_F(eStorageTest, TakeGoesThroughThePassesInOrder) {
    auto first = warehouse();
    auto second = warehouse();
    first->setGetMask(eResourceType::marble);
    first->add(eResourceType::marble, 8);
    second->add(eResourceType::marble, 5);
    EXPECT_EQ(city->takeResource(eResourceType::marble, 10), 10);
    EXPECT_EQ(first->count(eResourceType::marble), 3);
    EXPECT_EQ(second->count(eResourceType::marble), 0);
    // A store that wants to be rid of the good gives first.
    auto third = warehouse();
    third->add(eResourceType::marble, 4);
    third->setEmptyMask(eResourceType::marble);
    EXPECT_EQ(city->takeResource(eResourceType::marble, 2), 2);
    EXPECT_EQ(third->count(eResourceType::marble), 2);
    // Never more than asked, never more than held.
    EXPECT_EQ(city->takeResource(eResourceType::marble, 100), 5);
    EXPECT_EQ(city->takeResource(eResourceType::marble, 0), 0);
    EXPECT_EQ(city->takeResource(eResourceType::marble, -3), 0);
}

TEST_F(eStorageTest, AddPrefersStoresThatAskForTheGood) {
    auto plain = warehouse();
    auto asking = warehouse();
    asking->setGetMask(eResourceType::olives);
    EXPECT_EQ(city->addResource(eResourceType::olives, 6), 6);
    EXPECT_EQ(asking->count(eResourceType::olives), 6);
    EXPECT_EQ(plain->count(eResourceType::olives), 0);
    // Room for 12 more in all stores.
    plain->setMaxCounts({{eResourceType::olives, 6}});
    asking->setMaxCounts({{eResourceType::olives, 12}});
    // The plain store has room for 6 and the asking one for 12 - 6 = 6 more.
    EXPECT_EQ(city->spaceForResource(eResourceType::olives), 12);
    EXPECT_EQ(city->addResource(eResourceType::olives, 20), 12);
    EXPECT_EQ(city->addResource(eResourceType::olives, -2), 0);
}

// Money needs no store, and none is built here. Unlike a take of goods, which stops at what is
// held, a take of drachmas is met in full and may push the treasury below zero.
TEST_F(eStorageTest, DrachmasGoThroughTheOwnersTreasury) {
    world.setActivePlayerId(0);
    eBoardPlayer* const p = board->addBoardPlayer(0);
    // The date must be set before the treasury goes negative, because that day is kept as the debt
    // date.
    board->setDate(eDate(7, 3, -1300));
    EXPECT_EQ(city->spaceForResource(eResourceType::drachmas), 1073741823);
    EXPECT_EQ(city->resourceCount(eResourceType::drachmas), 2500);
    EXPECT_EQ(city->addResource(eResourceType::drachmas, 100), 100);
    EXPECT_EQ(p->thisYearFinances()[2], 100);
    p->setTreasury(300);
    EXPECT_EQ(city->takeResource(eResourceType::drachmas, 500), 500);
    EXPECT_EQ(p->treasury(), -200);
    EXPECT_EQ(p->debtDate(), eDate(7, 3, -1300));
    EXPECT_EQ(p->thisYearFinances()[10], 500);
    // The statistics keep one net figure, while the finances list income and spending under
    // separate entries. Setting the treasury by hand does not show in it.
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, 100 - 500);

    // A city without an owner still answers, and nothing breaks.
    eBoardCity* const free = board->addBoardCity(1);
    EXPECT_EQ(free->resourceCount(eResourceType::drachmas), 0);
    EXPECT_EQ(free->takeResource(eResourceType::drachmas, 50), 50);
    EXPECT_EQ(free->addResource(eResourceType::drachmas, 50), 50);
}

// With 1000 residents, 2000 wheat and 728 fish give a supply of 1000; one fish fewer gives 999, as
// the result is rounded down.
TEST_F(eStorageTest, FoodSupplyAndCapacity) {
    EXPECT_EQ(foodSupply(city->foodRecord()), 0);
    city->changePopulation(1000);
    city->stock()[6].count = 2000;  // wheat
    city->stock()[1].count = 728;   // fish
    city->stock()[12].count = 5000; // fleece is no food
    EXPECT_EQ(foodSupply(city->foodRecord()), 1000);
    city->stock()[1].count = 727;
    EXPECT_EQ(foodSupply(city->foodRecord()), 999);
    // A stock that would last longer than an int counts, for one resident,
    // reads as the largest count rather than overflowing.
    city->changePopulation(1 - 1000);
    // With the 727 fish the sum is one below the largest int, so adding up the stock does not
    // overflow; the limit is met only by what is worked out from it.
    city->stock()[6].count = std::numeric_limits<int>::max() - 728;
    EXPECT_EQ(foodSupply(city->foodRecord()), std::numeric_limits<int>::max());
    city->changePopulation(1000 - 1);
    city->stock()[6].count = 2000;
    city->stock()[1].count = 727;

    auto f1 = addBuilding(eBuildingType::wheatFarm, 0);
    auto f2 = addBuilding(eBuildingType::wheatFarm, 0);
    auto fishery = addBuilding(eBuildingType::fishery, 0);
    auto mill = addBuilding(eBuildingType::timberMill, 0);
    EXPECT_EQ(foodCapacity(city->foodRecord()), 768);

    // A record whose city is gone from the board answers 0.
    eBoardCity other(9, board.get());
    // Built by hand and not added to the board, so the record finds no city for it. The ten
    // residents show that the 0 does not come from an empty population.
    other.changePopulation(10);
    EXPECT_EQ(foodSupply(other.foodRecord()), 0);
    EXPECT_EQ(foodCapacity(other.foodRecord()), 0);
}

TEST_F(eStorageTest, WorkerCopyFollowsTheStoreItIsReloadedFrom) {
    // A copy reloaded again and again keeps up with the store's maxima,
    // whether their goods stay the same or change, and with a tile whose
    // store is replaced by another building.
    auto w = warehouse();
    // One copy object serves the whole test, so anything load leaves behind from the building
    // before shows up in a later answer.
    eThreadBuilding copy;
    copy.load(w.get());
    EXPECT_EQ(copy.maxCount(eResourceType::wood), 32);
    w->setMaxCounts({{eResourceType::wood, 5}});
    w->add(eResourceType::wood, 3);
    copy.load(w.get());
    EXPECT_EQ(copy.maxCount(eResourceType::wood), 5);
    EXPECT_EQ(copy.spaceFor(eResourceType::wood), 2);

    // The store built next can hold only bit 0x40, wheat: that keeps 8 * 4 = 32, and wood has no
    // room.
    city->setAcceptedGoods(0x40);
    auto narrow = warehouse();
    copy.load(narrow.get());
    EXPECT_EQ(copy.maxCount(eResourceType::wheat), 32);
    EXPECT_EQ(copy.maxCount(eResourceType::wood), 0);

    // A road has no spaces, so loading it must clear the slots, mask and maxima of the store
    // before, or the copy would still offer room.
    auto plain = addBuilding(eBuildingType::road, 0);
    copy.load(plain.get());
    EXPECT_EQ(copy.slotCount(), 0);
    EXPECT_EQ(copy.acceptedMask(), 0);
    EXPECT_EQ(copy.maxCount(eResourceType::wheat), 0);
    copy.load(w.get());
    EXPECT_EQ(copy.slotCount(), 8);
    EXPECT_EQ(copy.slot(0).count, 3);
    EXPECT_EQ(copy.maxCount(eResourceType::wood), 5);
}
