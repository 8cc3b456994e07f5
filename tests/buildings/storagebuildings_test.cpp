/*
 * Checks the granary, the warehouse and the trade post: their fixed values, the two carts a
 * working store keeps, the overlays for its spaces, and the saved record. Stores are made through
 * the fixture and driven by setWorking and timeChanged; a tick while working is what creates
 * carts. The record tests first write the base class part alone and count offsets from its end, so
 * they depend on the order of fields that the layout test pins down.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "buildings/storage/egranary.h"
#include "buildings/storage/etradepost.h"
#include "buildings/storage/ewarehouse.h"
#include "buildingtestutil.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/citizens/ecarttransporter.h"
#include "support/texturetestutil.h"

namespace {
using eRes = eResourceType;

class eStoreTest : public eBuildingFixture {
protected:
    // The overlay tests fill size 1 and draw with size 1; other sizes stay unfilled there and
    // serve for the checks with empty lists.
    eBuildingTextures& tex() { return eGameTextures::buildingTextures[1]; }

    std::shared_ptr<eWarehouse> warehouse(int x = 20, int y = 4) {
        return place(makeSelfRef<eWarehouse>(board.get(), 0), x, y);
    }
    std::shared_ptr<eGranary> granary(int x = 20, int y = 4) {
        return place(makeSelfRef<eGranary>(board.get(), 0), x, y);
    }

    // Picks the carts out of the characters on one tile, in the tile's own order. The pointers do
    // not keep a cart alive, so they must not be used once it has been removed.
    static std::vector<eCartTransporter*> cartsOn(const eTile* t) {
        std::vector<eCartTransporter*> result;
        for(const auto& c : t->characters()) {
            if(auto* const cart = dynamic_cast<eCartTransporter*>(c.get())) result.push_back(cart);
        }
        return result;
    }

    eTestTextureRegistry fRegistry;
};
}

TEST_F(eStoreTest, KindsOfStore) {
    struct eCase {
        std::shared_ptr<eStorageBuilding> store;
        eBuildingType type;
        int w, h, employees, mask, spaces;
        bool warehouseBase;
    };
    // The granary's mask and the warehouse's share the single bit 0x40, and together they make
    // 0xfffff, the trade post's mask.
    const std::vector<eCase> cases = {
        {makeSelfRef<eGranary>(board.get(), 0), eBuildingType::granary, 4, 4, 18, 0xff, 8, false},
        {makeSelfRef<eWarehouse>(board.get(), 0), eBuildingType::warehouse, 3, 3, 12, 0xfff40, 8,
         true},
        {makeSelfRef<eTradePost>(board.get(), nullptr, 0, 0), eBuildingType::tradePost, 4, 4, 24,
         0xfffff, 15, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(c.store->type(), c.type);
        EXPECT_EQ(c.store->width(), c.w);
        EXPECT_EQ(c.store->height(), c.h);
        EXPECT_EQ(c.store->maxEmployees(), c.employees);
        EXPECT_EQ(c.store->storableMask(), c.mask);
        EXPECT_EQ(c.store->spaceCount(), c.spaces);
        // The cast gives null for a store that is no eWarehouseBase, which the table expects of
        // the granary alone.
        EXPECT_EQ(dynamic_cast<eWarehouseBase*>(c.store.get()) != nullptr, c.warehouseBase);
    }
    // Granary and warehouse draw their overlays whether they work or not.
    EXPECT_TRUE(cases[0].store->activityTest());
    EXPECT_TRUE(cases[1].store->activityTest());
    // Shows that the activity test above passes for a granary that is not working.
    EXPECT_FALSE(cases[0].store->working());
    // Their sheets are asked for in every enabled size.
    EXPECT_TRUE(eGameTextures::buildingTextures[0].granaryLoaded);
    EXPECT_TRUE(eGameTextures::buildingTextures[3].storageLoaded);
}

TEST_F(eStoreTest, AWorkingStoreKeepsTwoCarts) {
    const auto w = warehouse();
    // The store is idle at this point, so the tick must leave both cart slots empty.
    w->timeChanged(10);
    EXPECT_TRUE(cartsOn(at(20, 4)).empty());
    EXPECT_EQ(w->cart1(), nullptr);

    w->setWorking(true);
    w->timeChanged(10);
    const auto carts = cartsOn(at(20, 4));
    ASSERT_EQ(carts.size(), 2u);
    // The first cart on the tile is the one in the first slot, so the order of creation matters
    // here.
    EXPECT_EQ(w->cart1(), carts[0]);
    EXPECT_EQ(w->cart2(), carts[1]);
    for(eCartTransporter* const c : carts) {
        EXPECT_EQ(c->tasks(), 3);
        EXPECT_EQ(c->maxFindDistance(), 10000);
        const auto* const a = dynamic_cast<eCartTransporterAction*>(c->action().get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->building(), w.get());
    }
    // Another tick with both slots taken must not add a third cart.
    w->timeChanged(10);
    EXPECT_EQ(cartsOn(at(20, 4)).size(), 2u);

    // A cart that is gone is replaced on the next working tick.
    eCartTransporter* const second = w->cart2();
    // Without a tile the cart is off the board, and after the deletes the store's slot reads null.
    // The store therefore does not keep a lost cart alive, and the local pointer is not used
    // again.
    second->changeTile(nullptr);
    board->clearPendingDeletes();
    EXPECT_EQ(w->cart2(), nullptr);
    w->timeChanged(10);
    ASSERT_NE(w->cart2(), nullptr);
    // The other slot still holds the very same cart; a refill touches the empty one alone.
    EXPECT_EQ(w->cart1(), carts[0]);
    EXPECT_EQ(cartsOn(at(20, 4)).size(), 2u);
}

TEST_F(eStoreTest, AStoreTakesItsCartsWithIt) {
    auto g = granary();
    g->setWorking(true);
    g->timeChanged(10);
    // Weak pointers show whether the carts are gone without keeping them alive themselves.
    const std::weak_ptr<eStdSelfRef> first = g->cart1()->weakRef();
    const std::weak_ptr<eStdSelfRef> second = g->cart2()->weakRef();
    // One cart is out on the road.
    g->cart2()->changeTile(at(24, 4));
    g->erase();
    // Drops the test's own pointer so that it cannot keep the store alive through the deletes.
    g.reset();
    board->clearPendingDeletes();
    // Both must go, the one on the store's tile and the one sent away, so it is not enough to
    // clear the characters standing at the store.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_TRUE(at(24, 4)->characters().empty());
    EXPECT_TRUE(city->storages().empty());
}

TEST_F(eStoreTest, GranaryOverlays) {
    const auto g = granary();
    fillTextureCollection(tex().granaryOverlay, 5);
    for(auto* t : {&tex().granaryUrchin, &tex().granaryFish, &tex().granaryMeat,
                   &tex().granaryCheese, &tex().granaryCarrots, &tex().granaryOnions,
                   &tex().granaryWheat, &tex().granaryOranges}) {
        *t = std::make_shared<eTexture>();
    }
    // Spaces 0, 1, 3 and 7 hold food and give the four overlays expected below; spaces 2 and 6 are
    // left as they were made.
    g->setSpace(0, eRes::fish, 3);
    g->setSpace(1, eRes::carrots, 4);
    g->setSpace(3, eRes::wheat, 1);
    g->setSpace(4, eRes::wood, 2);    // no food: nothing
    g->setSpace(5, eRes::oranges, 0); // empty: nothing
    g->setSpace(7, eRes::oranges, 2);

    auto o = g->getOverlays(1);
    ASSERT_EQ(o.size(), 4u);
    // Written as a place plus a shift where the goods have one: fish moves x by -0.15 to -3.26,
    // carrots move y by 0.15 to -5.5.
    const struct {
        double x, y;
        std::shared_ptr<eTexture> tex;
    } expected[] = {{-3.11 - 0.15, -5.1, tex().granaryFish},
                    {-3.0, -5.65 + 0.15, tex().granaryCarrots},
                    {-2.64, -4.43, tex().granaryWheat},
                    {-2.2, -6.73, tex().granaryOranges}};
    for(size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(o[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(o[i].y, expected[i].y);
        EXPECT_EQ(o[i].texture, expected[i].tex);
        EXPECT_FALSE(o[i].alignBottom);
    }

    // While working the animation comes first.
    g->setWorking(true);
    board->setFrameCounter(13);
    o = g->getOverlays(1);
    // The animation takes index 0 and pushes the four food sprites one place along.
    ASSERT_EQ(o.size(), 5u);
    EXPECT_DOUBLE_EQ(o[0].x, 0.38);
    EXPECT_DOUBLE_EQ(o[0].y, -3.78);
    // The same rule as for other animations, here over five frames: a shift of 0 gives 13 % 5 = 3,
    // a shift of 4 gives 17 % 5 = 2.
    EXPECT_EQ(o[0].texture, tex().granaryOverlay.getTexture((13 + g->frameShift()) % 5));
    // Empty lists draw nothing.
    EXPECT_TRUE(g->getOverlays(2).empty());
    // Size 2 was given no sprite in this test, so a null texture is a normal answer that callers
    // have to expect.
    EXPECT_EQ(g->getTexture(2), nullptr);
}

TEST_F(eStoreTest, WarehouseOverlays) {
    const auto w = warehouse();
    fillTextureCollection(tex().warehouseOverlay, 3);
    fillTextureCollection(tex().woodStorage, 4);
    fillTextureCollection(tex().wineStorage, 4);
    tex().emptyStorage = std::make_shared<eTexture>();
    tex().sculptureStorage = std::make_shared<eTexture>();
    w->setSpace(0, eRes::wood, 3);
    w->setSpace(1, eRes::wine, 6); // a stack shows at most four
    w->setSpace(2, eRes::sculpture, 1);
    w->setSpace(3, eRes::horse, 2); // no sprite
    w->setSpace(4, eRes::wood, 0);  // shown empty
    w->setSpace(6, eRes::wood, 1);

    const auto o = w->getOverlays(1);
    // Indexed by space. Three columns of three tiles would make nine; (-1, -3) is left out, which
    // gives the eight spaces.
    const double positions[8][2] = {{-1, -2}, {-1, -1}, {0, -3}, {0, -2},
                                    {0, -1},  {1, -3},  {1, -2}, {1, -1}};
    // Pairs of space and texture. A stack of n uses frame min(n, 4) - 1: 3 wood gives frame 2, 6
    // wine gives frame 3, 1 wood gives frame 0. Spaces 5 and 7 were not set and are shown empty,
    // unlike in the granary, while the horses in space 3 give no overlay. So eight spaces make
    // seven entries.
    const std::vector<std::pair<int, std::shared_ptr<eTexture>>> expected = {
        {0, tex().woodStorage.getTexture(2)}, {1, tex().wineStorage.getTexture(3)},
        {2, tex().sculptureStorage},          {4, tex().emptyStorage},
        {5, tex().emptyStorage},              {6, tex().woodStorage.getTexture(0)},
        {7, tex().emptyStorage}};
    ASSERT_EQ(o.size(), expected.size());
    for(size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(i);
        // After the gap at space 3 the list index and the space differ: entry 3 belongs to space
        // 4.
        const int space = expected[i].first;
        EXPECT_DOUBLE_EQ(o[i].x, positions[space][0]);
        EXPECT_DOUBLE_EQ(o[i].y, positions[space][1]);
        EXPECT_EQ(o[i].texture, expected[i].second);
        // Stock is aligned to the bottom, while the work animation checked below is not.
        EXPECT_TRUE(o[i].alignBottom);
    }

    w->setWorking(true);
    const auto working = w->getOverlays(1);
    ASSERT_EQ(working.size(), expected.size() + 1);
    EXPECT_DOUBLE_EQ(working[0].x, -1.24);
    EXPECT_DOUBLE_EQ(working[0].y, -4.32);
    EXPECT_FALSE(working[0].alignBottom);
    // Nothing was filled for size 0, so even a working warehouse with stock draws nothing.
    EXPECT_TRUE(w->getOverlays(0).empty());
}

// The setup gives the fields distinct values, so that a swapped or missing one shows up when the
// record is read number by number.
TEST_F(eStoreTest, RecordLayoutAndRoundTrip) {
    const auto w = warehouse();
    w->setEmployees(12);
    w->setWorking(true);
    w->timeChanged(10);
    w->add(eRes::wood, 6);
    w->add(eRes::sculpture, 1);
    w->setGetMask(eRes::wood);
    w->setEmptyMask(eRes::marble);
    w->setAcceptMask(0xff40);
    w->setMaxCounts({{eRes::wood, 9}});
    // The length worked out below has no place for these goods among the warehouse's own fields,
    // so they have to travel in the base class part.
    w->returnedGoods().push_back({eRes::armor, 2});
    // The second cart is gone.
    w->cart2()->changeTile(nullptr);
    board->clearPendingDeletes();
    board->assignIoIds();
    const int cartId = w->cart1()->ioId();

    const auto bytes = buildingBytesOf(*w);
    std::vector<char> base(1 << 16);
    eWriteStream baseDst(base.data(), base.size());
    w->eEmployingBuilding::write(baseDst);
    const size_t head = baseDst.length();
    const size_t maxima = w->maxCounts().size();
    // Thirteen is the number of bits in the warehouse's mask 0xfff40: twelve in fff and one in 40.
    ASSERT_EQ(maxima, 13u);
    // Counted in 4-byte numbers: 3 masks, 15 counts, 15 resources, the number of maxima, two for
    // each maximum and 2 cart ids. With 13 maxima that is 62 numbers, or 248 bytes after the base
    // part.
    ASSERT_EQ(bytes.size(), head + 4 * (3 + 15 + 15 + 1 + 2 * maxima + 2));

    eReadStream src(bytes.data() + head, bytes.size() - head);
    const auto next = [&]() {
        int32_t v = 0;
        src.readInt(v);
        return v;
    };
    // The masks come in the order get, empty, accept.
    EXPECT_EQ(next(), eRes::wood);
    EXPECT_EQ(next(), eRes::marble);
    EXPECT_EQ(next(), 0xff40);
    std::vector<int32_t> counts;
    for(int i = 0; i < 15; i++) counts.push_back(next());
    // The 6 wood are split into 4 and 2 over two spaces, and the sculpture takes the third.
    // Fifteen places are written although a warehouse has 8 spaces; the rest are 0.
    EXPECT_EQ(counts, (std::vector<int32_t>{4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<int32_t> resources;
    for(int i = 0; i < 15; i++) resources.push_back(next());
    EXPECT_EQ(resources[0], eRes::wood);
    EXPECT_EQ(resources[2], eRes::sculpture);
    EXPECT_EQ(resources[3], 0);
    EXPECT_EQ(next(), 13);
    int32_t last = -1;
    for(size_t i = 0; i < maxima; i++) {
        const int32_t r = next();
        const int32_t m = next();
        // The maxima are stored by strictly rising resource value, so no resource can appear
        // twice.
        EXPECT_GT(r, last);
        last = r;
        // Setting a maximum for wood alone left the others at their starting values, 8 for
        // sculpture and 32 for the rest.
        EXPECT_EQ(m, r == eRes::wood ? 9 : r == eRes::sculpture ? 8 : 32);
    }
    EXPECT_EQ(next(), cartId);
    // A cart slot with nobody in it is written as -1.
    EXPECT_EQ(next(), -1);

    // Reading restores everything and the living cart.
    const auto copy = makeSelfRef<eWarehouse>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->getMask(), eRes::wood);
    EXPECT_EQ(copy->acceptMask(), 0xff40);
    EXPECT_EQ(copy->count(eRes::wood), 6);
    EXPECT_EQ(copy->maxCounts().at(eRes::wood), 9);
    // The id leads to the cart that is still on the board, so the copy takes up the same
    // character.
    EXPECT_EQ(copy->cart1(), w->cart1());
    EXPECT_EQ(copy->cart2(), nullptr);
    ASSERT_EQ(copy->returnedGoods().size(), 1u);
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // The missing cart comes back on the first working tick.
    copy->timeChanged(10);
    // setWorking was not called on the copy. An idle store makes no carts, so the working state
    // must have come with the record.
    EXPECT_NE(copy->cart2(), nullptr);
}

TEST_F(eStoreTest, ReadingOverwritesOnlyTheNamedMaxima) {
    // A store made while its city takes only wheat knows only the wheat
    // maximum; the record names the city the reading store belongs to.
    const int accepted = city->acceptedGoods();
    // The maxima are set up when a store is made, so this has to come before the narrow store and
    // be undone before the wide one.
    city->setAcceptedGoods(eRes::wheat);
    const auto narrow = makeSelfRef<eWarehouse>(board.get(), 0);
    narrow->setMaxCounts({{eRes::wheat, 5}});
    ASSERT_EQ(narrow->maxCounts().size(), 1u);
    const auto bytes = buildingBytesOf(*narrow);
    city->setAcceptedGoods(accepted);

    const auto wide = makeSelfRef<eWarehouse>(board.get(), 0);
    wide->setMaxCounts({{eRes::wood, 7}});
    ASSERT_TRUE(buildingReadAll(*wide, bytes));
    EXPECT_EQ(wide->maxCounts().at(eRes::wheat), 5);
    // The record has no entry for wood, so the 7 set before reading must survive.
    EXPECT_EQ(wide->maxCounts().at(eRes::wood), 7);
    // Marble was neither set nor in the record and keeps its starting value.
    EXPECT_EQ(wide->maxCounts().at(eRes::marble), 32);
}

TEST_F(eStoreTest, ABadMaximaCountFailsTheLoad) {
    const auto w = warehouse();
    auto bytes = buildingBytesOf(*w);
    std::vector<char> base(1 << 16);
    eWriteStream baseDst(base.data(), base.size());
    w->eEmployingBuilding::write(baseDst);
    // The number of maxima follows the three masks and two runs of 15, so it lies 33 * 4 = 132
    // bytes after the base part.
    const size_t countAt = baseDst.length() + 4 * (3 + 15 + 15);
    // One count below zero and one far larger than the bytes that follow could fill.
    for(const int32_t bad : {-1, 100000}) {
        SCOPED_TRACE(bad);
        auto damaged = bytes;
        std::memcpy(damaged.data() + countAt, &bad, 4);
        const auto copy = makeSelfRef<eWarehouse>(board.get(), 0);
        EXPECT_FALSE(buildingReadAll(*copy, damaged));
    }
    // A record cut short fails too.
    bytes.resize(bytes.size() - 6);
    const auto copy = makeSelfRef<eWarehouse>(board.get(), 0);
    EXPECT_FALSE(buildingReadAll(*copy, bytes));
}
