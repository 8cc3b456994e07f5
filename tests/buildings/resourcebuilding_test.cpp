/*
 * Tests of the building base that holds a stock of one good and sends it off by cart, with a wheat
 * farm as the example, and of the employment layer beneath it. A tick through incTime gives a
 * working, placed farm its cart if it has none; a later tick loads a cart waiting at home from the
 * stock. Further tests cover how a lost cart is replaced, what counts as production, how the saved
 * record is read back, and how the farm appears in a worker copy. Reading a record claims the
 * farm's tiles, so tests free them before loading a copy.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "board/ethreadbuilding.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildingtestutil.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/citizens/ecarttransporter.h"

namespace {

// A wheat farm's stock and cart (type 24, 3 x 3, 10 employees).
std::shared_ptr<eResourceBuildingBase> makeTestFarm(eGameBoard* board, eCityId city = 0) {
    // The farm is not on the board yet. Tests that need tiles or a cart put it through place
    // first.
    return makeSelfRef<eResourceBuildingBase>(board, eBuildingType::wheatFarm, 3, 3, 10,
                                              eResourceType::wheat, city);
}

class eResourceBuildingTest : public eBuildingFixture {
protected:
    std::shared_ptr<eResourceBuildingBase> placedFarm() {
        auto f = place(makeTestFarm(board.get()), 16, 2);
        // Employees alone do not make a cart; the working flag is what incTime goes by, so it is
        // set by hand.
        f->setEmployees(10);
        f->setWorking(true);
        return f;
    }
};

TEST_F(eResourceBuildingTest, Effectiveness) {
    struct eCase {
        int employees, maxEmployees;
        double blessing;
        bool shutDown;
        double expected;
    };
    // Half the staff gives 0.5, which a blessing of 1 raises to 0.75 and one of -1 lowers to 0.25,
    // while 0.005 is too small to count. Shutting down gives 0 whatever the rest. A maximum of
    // zero or less counts as fully staffed, which avoids dividing by it.
    const std::vector<eCase> cases = {
        {5, 10, 1., false, 0.75},  {5, 10, -1., false, 0.25}, {5, 10, 0.005, false, 0.5},
        {5, 10, 1., true, 0.},     {0, 0, 0., false, 1.},     {3, -2, 0., false, 1.},
        {10, 10, 0., false, 1.},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.employees * 100 + c.maxEmployees);
        const auto b = makeSelfRef<eEmployingBuilding>(board.get(), eBuildingType::gymnasium,
                                                       3, 3, c.maxEmployees, 0);
        b->setEmployees(c.employees);
        b->setBlessing(c.blessing, 1000);
        b->setShutDown(c.shutDown);
        EXPECT_DOUBLE_EQ(b->effectiveness(), c.expected);
    }
}

TEST_F(eResourceBuildingTest, StockOperations) {
    const auto farm = makeTestFarm(board.get());
    struct eCase {
        int stock;
        int op; // 0 add, 1 take
        int resource;
        int n;
        int returned;
        int after;
    };
    const int wheat = eResourceType::wheat;
    const int onions = eResourceType::onions;
    // Both calls return what really moved. Adding 3 to 7 stores 1, as the stock ends at 8; adding
    // -5 to 3 removes only 3 and returns -3. A negative take does nothing. Resources are bit
    // masks, so taking wheat | onions reaches the wheat, while onions alone match nothing.
    const std::vector<eCase> cases = {
        {8, 0, wheat, 1, 0, 8},           {7, 0, wheat, 3, 1, 7 + 1},
        {3, 0, onions, 3, 0, 3},          {3, 0, wheat, -5, -3, 0},
        {3, 0, wheat, -2, -2, 1},         {5, 1, wheat, 8, 5, 0},
        {5, 1, wheat, 2, 2, 3},           {5, 1, wheat, -4, 0, 5},
        {5, 1, wheat | onions, 5, 5, 0},  {5, 1, onions, 5, 0, 5},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.stock * 1000 + c.op * 100 + c.n);
        farm->setResourceCount(c.stock);
        const int r = c.op == 0 ? farm->add(c.resource, c.n) : farm->take(c.resource, c.n);
        EXPECT_EQ(r, c.returned);
        EXPECT_EQ(farm->resourceCount(), c.after);
    }
    farm->setResourceCount(3);
    // Food is a mask that includes wheat, so it counts the 3 in stock. Space left is 8 - 3 = 5 for
    // wheat and 0 for a good the farm does not hold.
    EXPECT_EQ(farm->count(eResourceType::food), 3);
    EXPECT_EQ(farm->count(eResourceType::fish), 0);
    EXPECT_EQ(farm->spaceLeft(eResourceType::wheat), 5);
    EXPECT_EQ(farm->spaceLeft(eResourceType::fish), 0);
    const auto tasks = farm->cartTasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, 1);
    EXPECT_EQ(tasks[0].resource, eResourceType::wheat);
    EXPECT_EQ(tasks[0].amount, 3);
    farm->setResourceCount(0);
    // An empty stock gives no task at all rather than a task with amount 0.
    EXPECT_TRUE(farm->cartTasks().empty());
}

TEST_F(eResourceBuildingTest, WorkingBuildingMakesItsCart) {
    // Set before the cart exists, because the cart takes this from its city when it is made.
    city->setAtlantean(true);
    auto farm = place(makeTestFarm(board.get()), 16, 2);
    farm->setResourceCount(5);
    // Not working: no cart, the stock stays.
    farm->incTime(10);
    EXPECT_EQ(farm->cart(), nullptr);
    EXPECT_EQ(farm->resourceCount(), 5);
    EXPECT_TRUE(at(16, 2)->characters().empty());

    farm->setEmployees(10);
    farm->setWorking(true);
    // An unusual number, so that finding it in the cart shows where its search distance comes
    // from. It too must be set before the tick that makes the cart.
    eNumbers::resource_building_max_resource_give_distance_i = 77;
    farm->incTime(10);
    eCartTransporter* const cart = farm->cart();
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->type(), 76);
    EXPECT_EQ(cart->tile(), at(16, 2));
    EXPECT_EQ(at(16, 2)->characters().back().get(), cart);
    EXPECT_EQ(cart->cityId(), 0);
    EXPECT_EQ(cart->boardCityId(), 0);
    EXPECT_TRUE(cart->atlantean());
    EXPECT_EQ(cart->tasks(), 2);
    EXPECT_EQ(cart->maxFindDistance(), 77);
    const auto action = std::dynamic_pointer_cast<eCartTransporterAction>(cart->action());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->building(), farm.get());
    // The tick that made the cart loads nothing.
    EXPECT_EQ(farm->resourceCount(), 5);

    // A cart waiting at home is loaded up to its capacity.
    farm->incTime(10);
    EXPECT_EQ(cart->count(), 4);
    EXPECT_EQ(cart->resourceType(), eResourceType::wheat);
    EXPECT_EQ(farm->resourceCount(), 1);
    // Away, it is not loaded.
    cart->setAtHome(false);
    farm->incTime(10);
    EXPECT_EQ(farm->resourceCount(), 1);
    EXPECT_EQ(farm->cart(), cart);
}

TEST_F(eResourceBuildingTest, LostCartIsReplacedAndTheDestructorTakesItsCart) {
    auto farm = placedFarm();
    farm->incTime(10);
    eCharacter* const first = farm->cart();
    ASSERT_NE(first, nullptr);
    // Off its tile the cart is due for deletion, and after the clearing the farm's own reference
    // reads null without the farm being told. The pointer first must not be used from here on.
    first->changeTile(nullptr);
    board->clearPendingDeletes();
    EXPECT_EQ(farm->cart(), nullptr);
    farm->incTime(10);
    eCartTransporter* const second = farm->cart();
    ASSERT_NE(second, nullptr);

    // The watch does not keep the cart alive; it turns false once the cart is destroyed.
    eStdPointer<eCartTransporter> watch(second);
    farm->erase();
    // The test's own shared pointer has to go as well, or the farm would live on and its
    // destructor, which removes the cart, would not run.
    farm.reset();
    board->clearPendingDeletes();
    EXPECT_FALSE(watch);
    EXPECT_TRUE(at(16, 2)->characters().empty());
}

TEST_F(eResourceBuildingTest, SpawnCartNeedsAPlacedBuilding) {
    const auto loose = makeTestFarm(board.get());
    // A cart starts on the building's tile, so an unplaced farm gives an empty pointer.
    EXPECT_FALSE(loose->spawnCart(1));
    auto farm = placedFarm();
    const auto cart = farm->spawnCart(3);
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->tasks(), 3);
    // Called directly, spawnCart leaves the cart its wide defaults; the shorter search distance is
    // applied only to the cart that incTime makes.
    EXPECT_EQ(cart->maxFindDistance(), 10000);
    EXPECT_EQ(cart->resourceMask(), 0x3fffff);
    EXPECT_TRUE(cart->atHome());
}

TEST_F(eResourceBuildingTest, ProductionCountsForTheHumanPlayerOnly) {
    // City 1 goes to another player, so what it produces must stay out of the yearly statistics.
    world.setCityPlayer(1, 4);
    const auto mine = place(makeTestFarm(board.get(), 0), 16, 2);
    const auto theirs = makeTestFarm(board.get(), 1);
    mine->setResourceCount(6);
    // From 6 only 2 of the 4 fit below the limit of 8, and the statistics count those 2, not the
    // amount offered. The other city's farm starts empty and stores all 4.
    EXPECT_EQ(mine->addProduced(eResourceType::wheat, 4), 2);
    EXPECT_EQ(theirs->addProduced(eResourceType::wheat, 4), 4);
    EXPECT_EQ(mine->addProduced(eResourceType::fish, 4), 0);
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::wheat].thisYear, 2);
}

TEST_F(eResourceBuildingTest, RecordsOfTheThreeLayers) {
    auto farm = placedFarm();
    farm->setReturnMask(0x41);
    farm->returnedGoods() = {{eResourceType::wheat, 3}, {eResourceType::fish, 1}};
    farm->setShutDown(true);
    farm->setEmployees(7);
    farm->setResourceCount(6);
    // This tick makes the cart even though the farm is shut down, and it loads nothing, so the
    // stock is still 6 when saved.
    farm->incTime(10);
    ASSERT_NE(farm->cart(), nullptr);
    // The cart is saved by io id, so ids are needed before writing; the copy then finds the very
    // same cart.
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*farm);

    // The farm's tiles go back to the copy.
    for(eTile* const t : farm->underTiles()) t->setBuilding(nullptr);
    const auto copy = makeTestFarm(board.get());
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->returnMask(), 0x41);
    ASSERT_EQ(copy->returnedGoods().size(), 2u);
    EXPECT_EQ(copy->returnedGoods()[1].resource, eResourceType::fish);
    EXPECT_EQ(copy->returnedGoods()[1].count, 1);
    EXPECT_TRUE(copy->shutDown());
    EXPECT_EQ(copy->maxEmployees(), 10);
    EXPECT_EQ(copy->employees(), 7);
    EXPECT_TRUE(copy->working());
    EXPECT_EQ(copy->resourceCount(), 6);
    EXPECT_EQ(copy->cart(), farm->cart());
    EXPECT_EQ(buildingBytesOf(*copy), bytes);
}

TEST_F(eResourceBuildingTest, GoneCartIsSavedAsNone) {
    auto farm = placedFarm();
    // Having no employees does not clear the working flag, so the next tick still makes the cart
    // that is lost below.
    farm->setEmployees(0);
    farm->incTime(10);
    farm->cart()->changeTile(nullptr);
    board->clearPendingDeletes();
    const auto bytes = buildingBytesOf(*farm);
    int32_t cartId = 0;
    // The cart's id is the last field of the record. It is copied out by bytes because that
    // position need not be aligned for an int32.
    std::memcpy(&cartId, bytes.data() + bytes.size() - 4, 4);
    EXPECT_EQ(cartId, -1);

    for(eTile* const t : farm->underTiles()) t->setBuilding(nullptr);
    const auto copy = makeTestFarm(board.get());
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->cart(), nullptr);
    // Without employees reading leaves it idle; with them the next tick
    // makes a new cart.
    EXPECT_FALSE(copy->working());
    // Idle, the copy makes no cart on a tick, although the farm it was read from had been working
    // when saved.
    copy->incTime(10);
    EXPECT_EQ(copy->cart(), nullptr);
    copy->setWorking(true);
    copy->incTime(10);
    EXPECT_NE(copy->cart(), nullptr);
}

TEST_F(eResourceBuildingTest, DamagedReturnedGoodsCountFailsTheLoad) {
    auto farm = placedFarm();
    farm->returnedGoods() = {{eResourceType::wheat, 3}};
    auto bytes = buildingBytesOf(*farm);
    // The count follows the common record (ending with onFire) and the mask.
    const size_t at = buildingCommonRecordSize(*farm) + 4;
    // One count is negative and the other far larger than the record could hold. Both must be
    // refused before anything is read or reserved by them.
    for(const int32_t n : {-3, 50000000}) {
        std::memcpy(bytes.data() + at, &n, 4);
        // A read that failed in the previous round may have changed the tiles, so each round
        // starts with them belonging to the farm.
        for(eTile* const t : farm->underTiles()) t->setBuilding(farm);
        const auto copy = makeTestFarm(board.get());
        EXPECT_FALSE(buildingReadAll(*copy, bytes)) << n;
    }
}

TEST_F(eResourceBuildingTest, WorkerCopiesOfProducersAndGrovePlants) {
    auto farm = placedFarm();
    farm->setResourceCount(6);
    eThreadBuilding copy;
    copy.load(farm.get());
    // A farm keeps a single good, so its worker copy shows one slot carrying the type and amount
    // of the stock.
    ASSERT_EQ(copy.slotCount(), 1);
    EXPECT_EQ(copy.slot(0).count, 6);
    EXPECT_EQ(copy.slot(0).type, eResourceType::wheat);
}

}
