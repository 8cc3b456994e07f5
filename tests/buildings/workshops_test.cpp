/*
 * Drives the production workshops through ticks, stock calls, drawing and saving, and checks the
 * counts, carts, overlays and bytes that result. Tests create a workshop on the fixture's board,
 * set its raw and product counts directly, then call timeChanged and read the state back. A
 * workshop left without tiles keeps carts out of the picture; the cart and save tests place one on
 * the map. Sprites live in a shared texture set and some limits in static eNumbers fields, so
 * those values are written before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/production/earmory.h"
#include "buildings/production/eblackmarbleworkshop.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/eolivepress.h"
#include "buildings/production/esculpturestudio.h"
#include "buildings/production/ewinery.h"
#include "buildingtestutil.h"
#include "characters/citizens/ecarttransporter.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
using eProcessingMaker = std::function<std::shared_ptr<eProcessingBuilding>(eGameBoard*)>;

// Hides the concrete class behind a factory returning the common base pointer, so one table can
// hold olive presses, wineries, studios and armories and each row can make a fresh one for the
// board it is given.
template <typename T>
eProcessingMaker workshopMakerOf() {
    return [](eGameBoard* b) { return makeSelfRef<T>(b, 0); };
}

class eWorkshopTest : public eBuildingFixture {
protected:
    // A workshop with all its workers and no tiles (so no carts).
    template <typename T>
    static std::shared_ptr<T> loose(const std::shared_ptr<T>& w) {
        // Staffing and the working flag are separate settings. A tick gathers processing time
        // while the flag is on, so both are set here and the same object is handed back for
        // nesting in other calls.
        w->setEmployees(w->maxEmployees());
        w->setWorking(true);
        return w;
    }
    // Returns a reference, so tests change the shared set itself. Index 2 matches the size passed
    // to getTexture and getOverlays; filling another index would leave those calls without the
    // test's sprites.
    eBuildingTextures& sizeTwo() { return eGameTextures::buildingTextures[2]; }

    eTestTextureRegistry fRegistry;
};
}

TEST_F(eWorkshopTest, KindsOfProcessingWorkshop) {
    using T = eBuildingTextures;
    // The last members are pointers to fields of the texture set. They let the loop reach the
    // loaded flag, sprite and overlay collection of whichever workshop the row describes, as in
    // t.*c.sprite.
    struct eCase {
        const char* name;
        eProcessingMaker make;
        eBuildingType type;
        int employees;
        int raw, product, rawPerProduct, period;
        bool T::*loaded;
        std::shared_ptr<eTexture> T::*sprite;
        eTextureCollection T::*animation;
        double x, y;
    };
    // Set ahead of the makers so that the olive press row can expect exactly 21000. The periods in
    // the other rows are not set by this test.
    eNumbers::olive_press_processing_period_i = 21000;
    const std::vector<eCase> cases = {
        {"olive press", workshopMakerOf<eOlivePress>(), eBuildingType::olivePress, 12, 0x200,
         0x800, 1, 21000, &T::olivePressLoaded, &T::olivePress, &T::olivePressOverlay, -3.65,
         -3.75},
        {"winery", workshopMakerOf<eWinery>(), eBuildingType::winery, 12, 0x100, 0x400, 1, 20000,
         &T::wineryLoaded, &T::winery, &T::wineryOverlay, -2.2, -3.25},
        {"sculpture studio", workshopMakerOf<eSculptureStudio>(), eBuildingType::sculptureStudio,
         12, 0x4000, 0x20000, 4, 100000, &T::sculptureStudioLoaded, &T::sculptureStudio,
         &T::sculptureStudioOverlay, -3.73, -4.48},
        {"armory", workshopMakerOf<eArmory>(), eBuildingType::armory, 18, 0x4000, 0x10000, 2,
         40000, &T::armoryLoaded, &T::armory, &T::armoryOverlay, -1.75, -3.15},
    };
    auto& t = sizeTwo();
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = c.make(board.get());
        EXPECT_EQ(w->type(), c.type);
        EXPECT_EQ(w->width(), 2);
        EXPECT_EQ(w->height(), 2);
        EXPECT_EQ(w->maxEmployees(), c.employees);
        EXPECT_EQ(static_cast<int>(w->rawResource()), c.raw);
        EXPECT_EQ(static_cast<int>(w->resourceType()), c.product);
        EXPECT_EQ(w->rawPerProduct(), c.rawPerProduct);
        EXPECT_EQ(w->processingPeriod(), c.period);
        EXPECT_EQ(w->rawMax(), 4);
        EXPECT_EQ(w->rawCount(), 0);
        EXPECT_EQ(w->maxCount(), 8);
        EXPECT_EQ(w->rawCart(), nullptr);
        // The flag must already be true here, before the loop assigns a sprite of its own.
        EXPECT_TRUE(t.*c.loaded);

        // The sprite is replaced after the workshop was made, so the next check passes only if
        // getTexture looks in the shared set at the time of the call.
        t.*c.sprite = std::make_shared<eTexture>();
        EXPECT_EQ(w->getTexture(2), t.*c.sprite);
        fillTextureCollection(t.*c.animation, 5);
        board->setFrameCounter(13);
        const auto overlays = w->getOverlays(2);
        ASSERT_EQ(overlays.size(), 1u);
        EXPECT_EQ(overlays[0].x, c.x);
        EXPECT_EQ(overlays[0].y, c.y);
        // The frame is the board's counter plus the workshop's own shift, wrapped to the five
        // sprites. With a shift of 0, 13 % 5 picks sprite 3; another shift moves the choice, which
        // is why it is read from the workshop.
        EXPECT_EQ(overlays[0].texture, (t.*c.animation).getTexture((13 + w->frameShift()) % 5));
        EXPECT_FALSE(overlays[0].alignBottom);

        // Overlays are shown while it has workers and raw.
        EXPECT_FALSE(w->activityTest());
        w->setRawCount(1);
        // Raw alone is not enough. The workshop has no employees set, yet turning the working flag
        // on below makes the test true, so the flag decides and not the head count. getOverlays
        // already gave an overlay while idle, so it does not apply this test itself.
        EXPECT_FALSE(w->activityTest());
        w->setWorking(true);
        EXPECT_TRUE(w->activityTest());
        w->setRawCount(0);
        EXPECT_FALSE(w->activityTest());
    }
}

TEST_F(eWorkshopTest, ProcessingNeedsEnoughRawAndRoom) {
    // Ticks are fed in order to one workshop, and timeAfter is what remains of the gathered time
    // once finished periods have been subtracted.
    struct eCase {
        const char* name;
        eProcessingMaker make;
        int raw, stock;
        std::vector<int> ticks;
        int rawAfter, stockAfter;
        double timeAfter;
    };
    const auto studio = workshopMakerOf<eSculptureStudio>();
    const auto armory = workshopMakerOf<eArmory>();
    // A period must be exceeded, not just reached: 100000 stays stored, while 100001 completes one
    // and leaves 1. A period is used up even when raw or room is lacking, so two ticks of 100001
    // with three bronze leave 2. In the last row 30000 + 30000 makes one armor and leaves 20000,
    // then 30000 more makes the second and leaves 10000, using 2 bronze each time.
    const std::vector<eCase> cases = {
        {"four bronze, one sculpture", studio, 4, 0, {100001}, 0, 1, 1.},
        {"a period exactly", studio, 4, 0, {100000}, 4, 0, 100000.},
        {"three bronze: periods pass", studio, 3, 0, {100001, 100001}, 3, 0, 2.},
        {"two bronze, one armor", armory, 3, 0, {40001}, 1, 1, 1.},
        {"a full stock consumes nothing", armory, 4, 8, {40001}, 4, 8, 1.},
        {"remainders carry over", armory, 4, 0, {30000, 30000, 30000}, 0, 2, 10000.},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new workshop for each row, so no processing time leaks from one case into the next.
        const auto w = loose(c.make(board.get()));
        w->setRawCount(c.raw);
        w->setResourceCount(c.stock);
        for(const int ms : c.ticks) w->timeChanged(ms);
        EXPECT_EQ(w->rawCount(), c.rawAfter);
        EXPECT_EQ(w->resourceCount(), c.stockAfter);
        EXPECT_EQ(w->processingTime(), c.timeAfter);
    }
    // The studio's missing bronze arrives: the next full period makes the
    // sculpture, the time before it is not stored up.
    const auto w = loose(studio(board.get()));
    w->setRawCount(3);
    // One period of 100000 passes without a sculpture, because four bronze are needed, and 50000
    // is left.
    w->timeChanged(150000);
    EXPECT_EQ(w->processingTime(), 50000.);
    EXPECT_EQ(w->add(eResourceType::bronze, 1), 1);
    // The time is now 90000, still short of a period. The 10001 that follows brings it to 100001,
    // which makes the sculpture and leaves the 1 expected at the end.
    w->timeChanged(40000);
    EXPECT_EQ(w->resourceCount(), 0);
    w->timeChanged(10001);
    EXPECT_EQ(w->resourceCount(), 1);
    EXPECT_EQ(w->rawCount(), 0);
    // Without workers no time is gathered.
    w->setWorking(false);
    // Five periods' worth of time goes by, yet the stored 1 does not move.
    w->timeChanged(500000);
    EXPECT_EQ(w->processingTime(), 1.);
}

TEST_F(eWorkshopTest, RawCartAndProductCart) {
    // Written before the raw cart exists; the cart made by a later tick has to carry this
    // distance.
    eNumbers::processing_building_max_resource_take_distance_i = 33;
    auto w = place(makeSelfRef<eWinery>(board.get(), 0), 16, 2);
    // The workshop stands on the map but has no workers, so this tick must not send out a raw
    // cart. The same tick after staffing does.
    w->timeChanged(10);
    EXPECT_EQ(w->rawCart(), nullptr);
    w->setEmployees(12);
    w->setWorking(true);
    w->timeChanged(10);
    // A plain pointer that does not keep the cart alive. It must not be used once the cart has
    // been taken off its tile and pending deletes have run.
    eCartTransporter* const raw = w->rawCart();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->tasks(), 1);
    EXPECT_EQ(raw->maxFindDistance(), 33);
    ASSERT_NE(w->cart(), nullptr);
    EXPECT_NE(w->cart(), raw);
    EXPECT_EQ(w->cart()->tasks(), 2);

    // A lost raw cart is replaced.
    raw->changeTile(nullptr);
    board->clearPendingDeletes();
    // The workshop's own reference has to go null by itself when the cart is deleted; that is what
    // lets the next tick make another one.
    EXPECT_EQ(w->rawCart(), nullptr);
    w->timeChanged(10);
    eCartTransporter* const second = w->rawCart();
    ASSERT_NE(second, nullptr);

    // Taken off the board with the workshop.
    eStdPointer<eCartTransporter> watch(second);
    w->erase();
    w.reset();
    board->clearPendingDeletes();
    EXPECT_FALSE(watch);
}

TEST_F(eWorkshopTest, StockOperationsOfRawAndProduct) {
    // One armory without workers serves the whole test, since stock calls do not depend on
    // staffing. Both counts are therefore set again at the start of each row.
    const auto w = makeSelfRef<eArmory>(board.get(), 0);
    const int bronze = eResourceType::bronze;
    const int armor = eResourceType::armor;
    struct eCase {
        const char* name;
        int raw, stock;
        int type, n;
        int returned, rawAfter, stockAfter;
    };
    // add returns the change actually made, with its sign. Adding 3 to 3 bronze stops at 4 and
    // returns 1; adding -5 to 3 stops at 0 and returns -3; adding 5 to 6 armor stops at 8 and
    // returns 2.
    const std::vector<eCase> cases = {
        {"raw up to four", 3, 0, bronze, 3, 1, 4, 0},
        {"raw when full", 4, 0, bronze, 2, 0, 4, 0},
        {"raw taken back", 3, 0, bronze, -5, -3, 0, 0},
        {"product up to eight", 0, 6, armor, 5, 2, 0, 8},
        {"another good", 1, 1, eResourceType::wood, 3, 0, 1, 1},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->setRawCount(c.raw);
        w->setResourceCount(c.stock);
        EXPECT_EQ(w->add(c.type, c.n), c.returned);
        EXPECT_EQ(w->rawCount(), c.rawAfter);
        EXPECT_EQ(w->resourceCount(), c.stockAfter);
    }
    w->setRawCount(3);
    w->setResourceCount(5);
    struct eCountCase {
        int mask, count;
    };
    // count takes a mask of goods. When the product is in it, the product count is returned alone:
    // bronze with armor gives 5, not 8. Raw answers to bronze by itself, as bronze with wood gives
    // 0.
    for(const auto& c : std::vector<eCountCase>{{bronze, 3},
                                                {armor, 5},
                                                {bronze | armor, 5},
                                                {bronze | eResourceType::wood, 0},
                                                {eResourceType::wood, 0}}) {
        EXPECT_EQ(w->count(c.mask), c.count) << c.mask;
    }
    // Room is the limit less the count: 4 - 3 for the raw good and 8 - 5 for the product.
    EXPECT_EQ(w->spaceLeft(bronze), 1);
    EXPECT_EQ(w->spaceLeft(armor), 3);
    EXPECT_EQ(w->spaceLeft(eResourceType::wood), 0);
    // Only the product is taken.
    EXPECT_EQ(w->take(bronze, 2), 0);
    EXPECT_EQ(w->take(armor, 2), 2);

    struct eTaskCase {
        int raw, stock;
        std::vector<eCartTask> tasks;
    };
    // The product task comes first and the raw task asks for the free raw space, so 3 raw and 5
    // armor give amounts 5 and 1. A task whose amount would be 0 is left out: full raw drops the
    // second, an empty stock the first.
    const std::vector<eTaskCase> tasks = {
        {3, 5, {{1, armor, 5}, {0, bronze, 1}}},
        {4, 5, {{1, armor, 5}}},
        {0, 0, {{0, bronze, 4}}},
    };
    for(const auto& c : tasks) {
        SCOPED_TRACE(c.raw * 10 + c.stock);
        w->setRawCount(c.raw);
        w->setResourceCount(c.stock);
        const auto got = w->cartTasks();
        ASSERT_EQ(got.size(), c.tasks.size());
        for(size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].kind, c.tasks[i].kind);
            EXPECT_EQ(got[i].resource, c.tasks[i].resource);
            EXPECT_EQ(got[i].amount, c.tasks[i].amount);
        }
    }
}

TEST_F(eWorkshopTest, ProcessingWorkshopSavedBody) {
    const auto w = place(loose(makeSelfRef<eOlivePress>(board.get(), 0)), 16, 2);
    w->timeChanged(10);
    ASSERT_NE(w->rawCart(), nullptr);
    // Set after the tick, so the 10 it added cannot disturb the exact values saved below.
    w->setRawCount(3);
    w->setProcessingTime(777.5);
    // Ids are assigned before anything is written, because the cart is saved as a reference that
    // the copy must resolve to the very same object.
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*w);
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    // The qualified call writes just the base class's part, which gives its length. What the
    // workshop adds on top is then the difference in size.
    w->eResourceBuildingBase::write(dst);
    // The cart, the raw count and the time; not the period.
    EXPECT_EQ(bytes.size(), dst.length() + 4 + 4 + 8);

    // Frees the tiles before the copy reads the same body. The first workshop stays alive, as its
    // cart is compared below.
    for(eTile* const t : w->underTiles()) t->setBuilding(nullptr);
    // Changed between writing and reading, so a copy that reports 5000 took its period from the
    // settings and not from the saved bytes.
    eNumbers::olive_press_processing_period_i = 5000;
    const auto copy = makeSelfRef<eOlivePress>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->rawCart(), w->rawCart());
    EXPECT_EQ(copy->rawCount(), 3);
    EXPECT_EQ(copy->processingTime(), 777.5);
    EXPECT_EQ(copy->processingPeriod(), 5000);
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // The setters accept these values, so the refusal has to come from reading. NaN needs a check
    // of its own kind, since comparisons such as time < 0 are false for it.
    for(const auto& [name, raw, time] :
        std::vector<std::tuple<const char*, int, double>>{{"negative raw", -1, 0.},
                                                          {"time not a number", 0, NAN}}) {
        SCOPED_TRACE(name);
        const auto source = makeSelfRef<eOlivePress>(board.get(), 0);
        source->setRawCount(raw);
        source->setProcessingTime(time);
        const auto target = makeSelfRef<eOlivePress>(board.get(), 0);
        EXPECT_FALSE(buildingReadAll(*target, buildingBytesOf(*source)));
    }
}

TEST_F(eWorkshopTest, StoneWorkshopsSetTheirCartKindAtTheirFirstTick) {
    const auto shop = loose(makeSelfRef<eMasonryShop>(board.get(), 0));
    const auto black = loose(makeSelfRef<eBlackMarbleWorkshop>(board.get(), 0));
    EXPECT_EQ(shop->cartKind(), 0);
    EXPECT_FALSE(shop->cartKindSet());
    // A single unit of time is enough: the kind is set by the first tick, not by a finished
    // period.
    shop->timeChanged(1);
    black->timeChanged(1);
    EXPECT_EQ(shop->cartKind(), 1);
    EXPECT_TRUE(shop->cartKindSet());
    EXPECT_EQ(black->cartKind(), 2);
    // Changed meanwhile, it stays; a loaded shop sets it again.
    shop->setCartKind(0);
    shop->timeChanged(1);
    EXPECT_EQ(shop->cartKind(), 0);
    // The kind is saved but the flag saying it was set is not. The copy therefore loads kind 0
    // with the flag off, and its first tick puts 1 back.
    const auto copy = makeSelfRef<eMasonryShop>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, buildingBytesOf(*shop)));
    EXPECT_EQ(copy->cartKind(), 0);
    EXPECT_FALSE(copy->cartKindSet());
    copy->timeChanged(1);
    EXPECT_EQ(copy->cartKind(), 1);
}

TEST_F(eWorkshopTest, StoneBlockShrinksAsItIsWorked) {
    auto& t = sizeTwo();
    fillTextureCollection(t.masonryShopOverlay, 8);
    fillTextureCollection(t.blackMarbleWorkshopOverlay, 3);
    fillTextureList(t.masonryShopOverlays1, 10);
    fillTextureList(t.masonryShopOverlays2, 10);
    struct eCase {
        bool black;
        int raw;
        int sprite; // -1 for none
        double x, y;
        bool second;
    };
    // The block sprite fits 8 minus the raw count, held between 0 and the last sprite. Raw 12
    // gives 0, raw 5 gives 3, and black marble with raw 1 would give 7 but stops at 2, the last of
    // three. From sprite 4 on, the second set of mason overlays is used.
    const std::vector<eCase> cases = {
        {false, 8, 0, 0.25, -0.75, false}, {false, 12, 0, 0.25, -0.75, false},
        {false, 7, 1, 0.15, -0.85, false}, {false, 5, 3, 0.15, -0.85, false},
        {false, 4, 4, 0.25, -0.9, true},   {false, 3, 5, 0.15, -0.95, true},
        {false, 2, 6, 0.25, -1.05, true},  {false, 1, 7, 0.1, -1.25, true},
        {false, 0, -1, 0., 0., false},     {true, 1, 2, 0.15, -0.85, false},
        {true, 7, 1, 0.15, -0.85, false},
    };
    board->setFrameCounter(27);
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.raw) + (c.black ? " black" : ""));
        std::shared_ptr<eResourceCollectBuilding> w;
        if(c.black) w = makeSelfRef<eBlackMarbleWorkshop>(board.get(), 0);
        else w = makeSelfRef<eMasonryShop>(board.get(), 0);
        w->setRawCount(c.raw);
        const auto overlays = w->getOverlays(2);
        // With no raw left, nothing is drawn, and the row ends here because the checks below index
        // into the overlays.
        if(c.sprite < 0) {
            EXPECT_TRUE(overlays.empty());
            continue;
        }
        ASSERT_EQ(overlays.size(), 2u);
        const auto& blocks = c.black ? t.blackMarbleWorkshopOverlay : t.masonryShopOverlay;
        EXPECT_EQ(overlays[0].texture, blocks.getTexture(c.sprite));
        EXPECT_EQ(overlays[0].x, c.x);
        EXPECT_EQ(overlays[0].y, c.y);
        EXPECT_TRUE(overlays[0].alignBottom);
        // The black marble workshop has blocks of its own but borrows the masonry shop's mason
        // sprites, so both sets come from the same fields for either workshop.
        const auto& set = c.second ? t.masonryShopOverlays2 : t.masonryShopOverlays1;
        EXPECT_EQ(overlays[1].texture, set[3].getTexture((27 + w->frameShift()) % 10));
        EXPECT_EQ(overlays[1].x, 0.5);
        EXPECT_EQ(overlays[1].y, c.second ? -1.0 : -0.9);
        EXPECT_FALSE(overlays[1].alignBottom);
    }
    // Without block sprites neither the block nor the mason is drawn.
    t.masonryShopOverlay = eTextureCollection();
    const auto shop = makeSelfRef<eMasonryShop>(board.get(), 0);
    shop->setRawCount(3);
    EXPECT_TRUE(shop->getOverlays(2).empty());
}
