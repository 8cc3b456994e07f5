/*
 * Exercises workshops that send a walker out for raw material, turn the raw units into stock
 * period by period and show their state through overlays. Most tests build a workshop, set its
 * counters by hand, pass time with timeChanged and compare the counters afterwards. Two clocks run
 * side by side: the spawn time launches the collector, the processing time uses up raw units, and
 * both keep the remainder when a period passes. The raw count links them, because raw above rawMax
 * stops collecting and falling back to rawMax resumes it. The last test writes a workshop to
 * bytes, reads it back and damages single fields to see the load refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ehasresourceobject.h"
#include "board/erandom.h"
#include "buildings/production/eblackmarbleworkshop.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/emint.h"
#include "buildings/production/erefinery.h"
#include "buildings/production/etimbermill.h"
#include "buildingtestutil.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/eresourcecollector.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
using eCollectMaker = std::function<std::shared_ptr<eResourceCollectBuilding>(eGameBoard*)>;

// Hides the concrete workshop type behind a function returning the common base, so that one case
// table can hold mills, mints and foundries. Each call makes a new workshop of city 0 that stands
// on no tile yet.
template <typename T>
eCollectMaker collectMakerOf() {
    return [](eGameBoard* b) { return makeSelfRef<T>(b, 0); };
}

// Adds to the building fixture a placed, fully staffed workshop and a way to take its collector
// away between ticks.
class eCollectBuildingTest : public eBuildingFixture {
protected:
    // Employees and the working flag are separate settings, and a test that wants time to count
    // sets both. With the maximum of employees each millisecond passed to timeChanged counts in
    // full.
    template <typename T>
    std::shared_ptr<T> staffed(int x = 16, int y = 2) {
        auto w = place(makeSelfRef<T>(board.get(), 0), x, y);
        w->setEmployees(w->maxEmployees());
        w->setWorking(true);
        return w;
    }
    // Taking the walker off its tile only marks it to go; clearPendingDeletes then destroys it,
    // after which collector() gives null. Without a collector only the flush happens.
    void removeCollector(eResourceCollectBuilding& w) {
        if(eCharacter* const c = w.collector()) c->changeTile(nullptr);
        board->clearPendingDeletes();
    }
    // Entry 1 matches the size 1 that the tests pass to getTexture and getOverlays, so what is
    // filled in here decides what those calls return.
    eBuildingTextures& sizeOne() { return eGameTextures::buildingTextures[1]; }

    eTestTextureRegistry fRegistry;
};
}

TEST_F(eCollectBuildingTest, KindsOfCollectingWorkshop) {
    using T = eBuildingTextures;
    // One row describes one workshop from its creation to its launched collector. The integer
    // columns are compared with cast or plain integer getters, so the numeric values themselves
    // are pinned.
    struct eCase {
        const char* name;
        eCollectMaker make;
        eBuildingType type;
        int employees;
        int product;
        int resourceKind;
        int collectorType;
        bool ownTile;
        int rawMax, rawPerDelivery;
        bool addRawOnDelivery;
        int cartKind; // after the first tick
        // Pointers to members let the same loop read a different flag, sprite and animation of the
        // texture set for each workshop. A null animation stands for a workshop that shows nothing
        // while it works.
        bool T::*loaded;
        std::shared_ptr<eTexture> T::*sprite;
        eTextureCollection T::*animation;
        double animX, animY;
        // Index into the waiting overlay lists, which hold one set of frames per direction.
        int waitDirection;
        double waitX, waitY;
    };
    // Two patterns of supply appear here. The stone workshops have rawMax 0 and take 8 units per
    // delivery, so a single delivery stops them; the others have rawMax 4 and take 1 unit at a
    // time.
    const std::vector<eCase> cases = {
        {"timber mill", collectMakerOf<eTimberMill>(), eBuildingType::timberMill, 12, 0x2000, 6,
         21, true, 4, 1, true, 0, &T::timberMillLoaded, &T::timberMill, &T::timberMillOverlay,
         -3.65, -3.65, 3, 0.9, -1.1},
        {"masonry shop", collectMakerOf<eMasonryShop>(), eBuildingType::masonryShop, 15, 0x8000,
         7, 20, true, 0, 8, false, 1, &T::masonryShopLoaded, &T::masonryShop, nullptr, 0., 0., 3,
         0.5, -1.5},
        {"mint", collectMakerOf<eMint>(), eBuildingType::mint, 15, 0x400000, 3, 23, false, 4, 1,
         true, 0, &T::mintLoaded, &T::mint, &T::mintOverlay, -3.73, -3.73, 3, 0.5, -1.5},
        {"foundry", collectMakerOf<eFoundry>(), eBuildingType::foundry, 15, 0x4000, 4, 22, false,
         4, 1, true, 0, &T::foundryLoaded, &T::foundry, &T::foundryOverlay, -3.8, -3.78, 2, 1.0,
         -2.0},
        {"refinery", collectMakerOf<eRefinery>(), eBuildingType::refinery, 16, 0x40000, 5, 123,
         true, 4, 1, true, 0, &T::refineryLoaded, &T::refinery, &T::refineryOverlay, -5.47, -5.5,
         2, 1.0, -2.0},
        {"black marble workshop", collectMakerOf<eBlackMarbleWorkshop>(),
         eBuildingType::blackMarbleWorkshop, 15, 0x80000, 8, 20, true, 0, 8, false, 2,
         &T::blackMarbleWorkshopLoaded, &T::blackMarbleWorkshop, nullptr, 0., 0., 3, 0.5, -1.5},
    };
    auto& t = sizeOne();
    // The 3 is the number of frames in a set, not the number of sets: directions up to index 3 are
    // read below.
    fillTextureList(t.waitingOverlay1, 3);
    fillTextureList(t.waitingOverlay2, 3);
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = place(c.make(board.get()), 16, 2);
        EXPECT_EQ(w->type(), c.type);
        EXPECT_EQ(w->width(), 2);
        EXPECT_EQ(w->height(), 2);
        EXPECT_EQ(w->maxEmployees(), c.employees);
        // The cast makes the table pin the bit value of the resource, which a changed enumerator
        // would otherwise slip past.
        EXPECT_EQ(static_cast<int>(w->resourceType()), c.product);
        EXPECT_EQ(w->maxCount(), 8);
        ASSERT_TRUE(w->hasResource());
        EXPECT_EQ(w->hasResource()->kind(), c.resourceKind);
        EXPECT_EQ(w->rawMax(), c.rawMax);
        EXPECT_EQ(w->rawPerDelivery(), c.rawPerDelivery);
        EXPECT_EQ(w->addRawOnDelivery(), c.addRawOnDelivery);
        EXPECT_TRUE(w->noResource());
        EXPECT_TRUE(w->canCollect());
        EXPECT_EQ(w->cartKind(), 0);
        EXPECT_EQ(w->processingPeriod(), 10000);
        EXPECT_EQ(w->spawnPeriod(), 5000);
        // The spawn time starts at a whole period, so a new workshop need not wait before it sends
        // its first collector.
        EXPECT_EQ(w->spawnTime(), 5000.);
        // Checked before the first drawing call: the texture sets have to be loaded by the time
        // the workshop stands on the board.
        EXPECT_TRUE(t.*c.loaded);
        EXPECT_TRUE(t.waitingOverlayLoaded);

        // A fresh texture gives the slot a pointer of its own, so the comparison proves that
        // getTexture picked exactly this slot.
        t.*c.sprite = std::make_shared<eTexture>();
        EXPECT_EQ(w->getTexture(1), t.*c.sprite);
        // The guard is needed because applying a null pointer to member is undefined behaviour.
        if(c.animation) fillTextureCollection(t.*c.animation, 4);
        // The raw count alone switches the picture: with one unit the work animation shows, with
        // none the waiting overlay takes its place.
        w->setRawCount(1);
        const auto working = w->getOverlays(1);
        if(c.animation) {
            // At least one instead of exactly one, as only the first overlay is examined; the
            // assertion must come before the indexing.
            ASSERT_GE(working.size(), 1u);
            EXPECT_EQ(working[0].x, c.animX);
            EXPECT_EQ(working[0].y, c.animY);
            EXPECT_FALSE(working[0].alignBottom);
        } else {
            EXPECT_TRUE(working.empty());
        }
        w->setRawCount(0);
        const auto waiting = w->getOverlays(1);
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].x, c.waitX);
        EXPECT_EQ(waiting[0].y, c.waitY);
        // The parity of the building's seed chooses between the two waiting variants: even takes
        // the second list, odd the first. The seed differs between buildings, so the expected list
        // is worked out here.
        const auto& set = w->seed() % 2 == 0 ? t.waitingOverlay2 : t.waitingOverlay1;
        EXPECT_EQ(waiting[0].texture, buildingAnimationFrame(*w, set[c.waitDirection]));

        // The first tick with work launches the collector.
        w->setEmployees(c.employees);
        w->setWorking(true);
        // Ten milliseconds are enough, because the spawn time begins at 5000 and 5010 is already
        // past the period.
        w->timeChanged(10);
        EXPECT_EQ(w->cartKind(), c.cartKind);
        eCharacter* const collector = w->collector();
        ASSERT_NE(collector, nullptr);
        EXPECT_EQ(collector->type(), c.collectorType);
        EXPECT_NE(dynamic_cast<eResourceCollector*>(collector), nullptr);
        EXPECT_EQ(collector->tile(), at(16, 2));
        EXPECT_EQ(collector->cityId(), 0);
        EXPECT_EQ(collector->boardCityId(), 0);
        // The action is inspected as well as the walker, since it carries copies of the workshop's
        // settings that decide what the collector looks for and what happens on delivery.
        const auto action = std::dynamic_pointer_cast<eCollectResourceAction>(collector->action());
        ASSERT_TRUE(action);
        EXPECT_EQ(action->building(), w.get());
        EXPECT_EQ(action->hasResource(), w->hasResource());
        EXPECT_TRUE(action->finishAfterDelivery());
        EXPECT_EQ(action->addRawOnDelivery(), c.addRawOnDelivery);
        EXPECT_EQ(action->cartKind(), c.cartKind);
        EXPECT_EQ(action->collectOnOwnTile(), c.ownTile);
        EXPECT_EQ(action->homeTile(), at(16, 2));

        // Erasing the workshop takes its collector off the board.
        eStdPointer<eCharacter> watch(collector);
        w->erase();
        // Dropping the test's own reference matters: while it is held, the pending delete could
        // not destroy the workshop.
        w.reset();
        board->clearPendingDeletes();
        EXPECT_FALSE(watch);
    }
}

// Walks one mill through launch, waiting, relaunch, full stock, stopped collecting and no workers.
// Each step starts from the spawn time the previous one left, so the order of the blocks cannot be
// changed freely.
TEST_F(eCollectBuildingTest, LaunchesOneCollectorAtATime) {
    const auto mill = staffed<eTimberMill>();
    // Half staffed: 2,500 effective ms per tick of 5,000.
    mill->setEmployees(6);
    // The time starts at 5000 and gains 2500, making 7500. That is past the period, so a collector
    // leaves and 2500 remain.
    mill->timeChanged(5000);
    eCharacter* const first = mill->collector();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mill->spawnTime(), 2500.);
    // While it is out the launch time stands still.
    mill->timeChanged(5000);
    EXPECT_EQ(mill->collector(), first);
    EXPECT_EQ(mill->spawnTime(), 2500.);

    removeCollector(*mill);
    EXPECT_EQ(mill->collector(), nullptr);
    // 2500 and 2500 make exactly 5000. The period must be exceeded, not just reached, so nobody is
    // sent yet.
    mill->timeChanged(5000);
    EXPECT_EQ(mill->spawnTime(), 5000.);
    EXPECT_EQ(mill->collector(), nullptr);
    // At half staff 2 ms count as 1, giving 5001: the collector leaves and 1 ms stays on the
    // clock.
    mill->timeChanged(2);
    ASSERT_NE(mill->collector(), nullptr);
    EXPECT_EQ(mill->spawnTime(), 1.);

    // A full stock: the period passes without a collector. (The cart is
    // out, so it takes nothing.)
    removeCollector(*mill);
    ASSERT_NE(mill->cart(), nullptr);
    mill->cart()->setAtHome(false);
    mill->setResourceCount(8);
    // 4999 and 500 effective ms make 5499. The full stock prevents the launch, yet the period is
    // still deducted, which leaves 499.
    mill->setSpawnTime(4999.);
    mill->timeChanged(1000);
    EXPECT_EQ(mill->collector(), nullptr);
    EXPECT_EQ(mill->spawnTime(), 499.);
    // Collecting stopped: no time is gathered.
    mill->setResourceCount(0);
    mill->setCanCollect(false);
    // Five is above the mill's rawMax of 4. With less raw the tick itself would switch collecting
    // on again.
    mill->setRawCount(5);
    mill->timeChanged(1000);
    EXPECT_EQ(mill->spawnTime(), 499.);
    EXPECT_EQ(mill->collector(), nullptr);
    // Without workers nothing at all.
    mill->setWorking(false);
    // A working mill without raw would resume collecting in its next tick, so canCollect staying
    // false shows that the idle mill skipped that step too.
    mill->setRawCount(0);
    mill->timeChanged(100000);
    EXPECT_EQ(mill->spawnTime(), 499.);
    EXPECT_FALSE(mill->canCollect());
}

// Checks the processing clock on its own: when a unit is used up, what remains of the time and
// when collecting is switched back on.
TEST_F(eCollectBuildingTest, ProcessingOneRawUnitPerPeriod) {
    struct eCase {
        const char* name;
        int raw, stock, rawMax;
        bool canCollect;
        int ms;
        int rawAfter, stockAfter;
        double timeAfter;
        bool canCollectAfter;
    };
    // The period is 10000 and must be exceeded: 10000 ms change nothing, 10001 use one unit and
    // leave 1. A tick of 35000 still uses a single unit and keeps 25000. A full stock consumes the
    // period but not the raw unit. Collecting resumes once the raw count is at most rawMax, so 5
    // going to 4 resumes it and 6 going to 5 does not.
    const std::vector<eCase> cases = {
        {"not yet a period", 2, 0, 4, true, 10000, 2, 0, 10000., true},
        {"a period passed", 2, 0, 4, true, 10001, 1, 1, 1., true},
        {"one unit a tick however long", 3, 0, 4, true, 35000, 2, 1, 25000., true},
        {"a full stock keeps the raw", 2, 8, 4, true, 10001, 2, 8, 1., true},
        {"collecting resumes at rawMax", 5, 0, 4, false, 10001, 4, 1, 1., true},
        {"still above rawMax", 6, 0, 4, false, 10001, 5, 1, 1., false},
        {"no raw, no time", 0, 0, 4, false, 10001, 0, 0, 0., true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No centre tile: no cart takes the stock away.
        const auto mill = makeSelfRef<eTimberMill>(board.get(), 0);
        // Twelve is the mill's full staff, so c.ms counts undiminished.
        mill->setEmployees(12);
        mill->setWorking(true);
        mill->setRawCount(c.raw);
        mill->setResourceCount(c.stock);
        mill->setRawMax(c.rawMax);
        mill->setCanCollect(c.canCollect);
        mill->timeChanged(c.ms);
        EXPECT_EQ(mill->rawCount(), c.rawAfter);
        EXPECT_EQ(mill->resourceCount(), c.stockAfter);
        EXPECT_EQ(mill->processingTime(), c.timeAfter);
        EXPECT_EQ(mill->canCollect(), c.canCollectAfter);
    }
}

// The mint turns a raw unit straight into money for the player who owns its city, and the board's
// statistics count it only in the first case, the player's own city.
TEST_F(eCollectBuildingTest, MintPaysItsOwner) {
    // City 2 goes to player 1, who needs a board entry of his own to have a treasury. City 5 is
    // left without an owner.
    world.setCityPlayer(2, 1);
    eBoardPlayer* const other = board->addBoardPlayer(1);
    struct eCase {
        const char* name;
        eCityId city;
        eBoardPlayer* payee;
        bool counted;
    };
    const std::vector<eCase> cases = {
        {"own city", 0, player, true},
        {"another player's city", 2, other, false},
        {"a city nobody owns", 5, nullptr, false},
    };
    // Fixing the rate here keeps the expected 70 independent of the configured value.
    eNumbers::mint_drachmas_per_silver_i = 70;
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The statistics are cleared for each case, whereas treasuries and finances run on and are
        // therefore compared as differences from the values taken below.
        board->yearlyStatistics().clear();
        const int before0 = player->treasury();
        const int before1 = other->treasury();
        const int earned0 = player->thisYearFinances()[3];
        const int earned1 = other->thisYearFinances()[3];
        const auto mint = makeSelfRef<eMint>(board.get(), c.city);
        mint->setEmployees(15);
        mint->setWorking(true);
        mint->setRawCount(2);
        // A full stock does not stop the silver: it never enters the stock.
        mint->setResourceCount(8);
        // One millisecond over one period: exactly one of the two raw units is minted, so the
        // payee gains 70 and not 140.
        mint->timeChanged(10001);
        EXPECT_EQ(mint->rawCount(), 1);
        EXPECT_EQ(mint->resourceCount(), 8);
        EXPECT_EQ(player->treasury() - before0, c.payee == player ? 70 : 0);
        EXPECT_EQ(player->thisYearFinances()[3] - earned0, c.payee == player ? 70 : 0);
        EXPECT_EQ(other->treasury() - before1, c.payee == other ? 70 : 0);
        EXPECT_EQ(other->thisYearFinances()[3] - earned1, c.payee == other ? 70 : 0);
        EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear,
                  c.counted ? 70 : 0);
        // Silver never enters the stock, so it must not be counted as produced either.
        EXPECT_EQ(board->yearlyStatistics()[eResourceType::silver].thisYear, 0);
    }
}

// Contrasts a workshop with rawMax 0 and deliveries of 8 with one that takes single units up to 4,
// using addRaw in place of a collector.
TEST_F(eCollectBuildingTest, OneDeliveryOfStoneStopsCollectingUntilAllIsProcessed) {
    const auto shop = makeSelfRef<eMasonryShop>(board.get(), 0);
    shop->setEmployees(15);
    shop->setWorking(true);
    // addRaw returns the new raw count. Eight is above the rawMax of 0, so this one delivery
    // already stops collecting.
    EXPECT_EQ(shop->addRaw(), 8);
    EXPECT_FALSE(shop->canCollect());
    for(int i = 1; i <= 8; i++) {
        SCOPED_TRACE(i);
        // Keeps a full stock from holding the raw back, so each round uses one unit.
        shop->setResourceCount(0);
        // Each round leaves one more millisecond on the clock, 1 after the first and 8 after the
        // last, which is far too little to use a second unit.
        shop->timeChanged(10001);
        EXPECT_EQ(shop->rawCount(), 8 - i);
        EXPECT_EQ(shop->canCollect(), i == 8);
    }
    // The mill adds one unit per delivery and stops above four.
    const auto mill = makeSelfRef<eTimberMill>(board.get(), 0);
    for(int i = 1; i <= 4; i++) EXPECT_EQ(mill->addRaw(), i);
    EXPECT_TRUE(mill->canCollect());
    EXPECT_EQ(mill->addRaw(), 5);
    EXPECT_FALSE(mill->canCollect());
}

// The stock pile comes after the work animation in the overlay list, and its sprite grows with the
// stock.
TEST_F(eCollectBuildingTest, PilesShowTheStock) {
    auto& t = sizeOne();
    fillTextureCollection(t.woodPile, 5);
    fillTextureCollection(t.bronzePile, 5);
    fillTextureCollection(t.timberMillOverlay, 4);
    struct eCase {
        const char* name;
        eCollectMaker make;
        int stock;
        int sprite; // -1 for no pile
        double x, y;
    };
    // The sprite index is the stock less one, capped at the last of the five: stock 3 shows sprite
    // 2, stock 8 shows sprite 4. The refinery's pile set is left unfilled on purpose, which must
    // give no pile rather than a null texture.
    const std::vector<eCase> cases = {
        {"wood 1", collectMakerOf<eTimberMill>(), 1, 0, -0.25, -2.5},
        {"wood 3", collectMakerOf<eTimberMill>(), 3, 2, -0.25, -2.5},
        {"wood 8, capped", collectMakerOf<eTimberMill>(), 8, 4, -0.25, -2.5},
        {"no stock", collectMakerOf<eTimberMill>(), 0, -1, 0., 0.},
        {"bronze 2", collectMakerOf<eFoundry>(), 2, 1, -0.5, -2.},
        {"orichalc, empty set", collectMakerOf<eRefinery>(), 2, -1, 0., 0.},
        {"marble has none", collectMakerOf<eMasonryShop>(), 2, -1, 0., 0.},
    };
    // Fetches only the sprite set; the offsets written to x and y are dropped because the cases
    // check them on the overlay itself.
    const auto pileOf = [&t](eResourceType r) -> const eTextureCollection* {
        double x = 0.;
        double y = 0.;
        return productPile(t, r, x, y);
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = c.make(board.get());
        // Raw present: the work animation (if any) comes first.
        w->setRawCount(1);
        w->setResourceCount(c.stock);
        const auto overlays = w->getOverlays(1);
        // Only the mill's work animation was filled above, so only there does the pile move to
        // index 1.
        const size_t first = w->type() == eBuildingType::timberMill ? 1 : 0;
        if(c.sprite < 0) {
            EXPECT_EQ(overlays.size(), first);
            // Without a pile there is nothing at that index, and pileOf may return null.
            continue;
        }
        ASSERT_EQ(overlays.size(), first + 1);
        const auto& pile = overlays[first];
        EXPECT_EQ(pile.texture, pileOf(w->resourceType())->getTexture(c.sprite));
        EXPECT_EQ(pile.x, c.x);
        EXPECT_EQ(pile.y, c.y);
        EXPECT_FALSE(pile.alignBottom);
    }
    // The piles of the other producers.
    double x = 0.;
    double y = 0.;
    // These resource bits share the bronze pile's offset; the wood pile has its own, tested above.
    for(const int r : {0x4, 0x8, 0x40, 0x100, 0x200, 0x4000, 0x10000}) {
        SCOPED_TRACE(r);
        EXPECT_NE(productPile(t, r, x, y), nullptr);
        EXPECT_EQ(x, -0.5);
        EXPECT_EQ(y, -2.);
    }
    for(const int r : {0x1, 0x80, 0x8000, 0x80000, 0x400000, 0x20000}) {
        EXPECT_EQ(productPile(t, r, x, y), nullptr) << r;
    }
}

// The frame shown depends on the board's counter and on a shift per building, the waiting variant
// on the seed's parity.
TEST_F(eCollectBuildingTest, AnimationsFollowTheFrameCounterAndTheSeed) {
    auto& t = sizeOne();
    fillTextureCollection(t.timberMillOverlay, 4);
    // The different lengths, 20 and 12, keep the frame numbers of the two variants apart, so
    // picking the wrong list is noticed.
    fillTextureList(t.waitingOverlay1, 20);
    fillTextureList(t.waitingOverlay2, 12);
    // A fixed start makes the sequence of seeds, and with it the two mills found below, the same
    // on each run.
    seedRandom(7);
    std::shared_ptr<eTimberMill> odd;
    std::shared_ptr<eTimberMill> even;
    // Makes mills until both parities have turned up; a later mill of the same parity simply
    // replaces the earlier one.
    while(!odd || !even) {
        const auto m = makeSelfRef<eTimberMill>(board.get(), 0);
        (m->seed() % 2 == 0 ? even : odd) = m;
    }
    board->setFrameCounter(1001);
    // With a shift of 5 and 4 frames this gives 1006 % 4, which is frame 2.
    const auto frameOf = [&](const eBuilding& b, int n) {
        return (1001 + b.frameShift()) % n;
    };
    odd->setRawCount(2);
    auto o = odd->getOverlays(1);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].texture, t.timberMillOverlay.getTexture(frameOf(*odd, 4)));
    odd->setRawCount(0);
    o = odd->getOverlays(1);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].texture, t.waitingOverlay1[3].getTexture(frameOf(*odd, 20)));
    o = even->getOverlays(1);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].texture, t.waitingOverlay2[3].getTexture(frameOf(*even, 12)));

    // Empty sets draw nothing.
    t.waitingOverlay2.clear();
    EXPECT_TRUE(even->getOverlays(1).empty());
    even->setRawCount(1);
    t.timberMillOverlay = eTextureCollection();
    EXPECT_TRUE(even->getOverlays(1).empty());
    // Size -1 gives no overlays, and size 9 a null texture, instead of a read outside the texture
    // table.
    EXPECT_TRUE(even->getOverlays(-1).empty());
    EXPECT_EQ(even->getTexture(9), nullptr);
}

// Covers the saved record of a workshop: its layout, a full round trip, refused values, the
// largest values allowed and a workshop destroyed before its references are resolved.
TEST_F(eCollectBuildingTest, SavedBodyAndItsChecks) {
    const auto mill = staffed<eTimberMill>();
    // Launches the collector, so that the record holds a real reference. The setters that follow
    // move the fields away from a new mill's values, so a field that is not read back shows up.
    mill->timeChanged(10);
    ASSERT_NE(mill->collector(), nullptr);
    mill->setNoResource(false);
    mill->setCartKind(2);
    mill->setCanCollect(false);
    mill->setAddRawOnDelivery(false);
    mill->setRawCount(6);
    mill->setRawMax(3);
    mill->setRawPerDelivery(5);
    mill->setProcessingPeriod(1234);
    mill->setProcessingTime(55.25);
    mill->setSpawnPeriod(777);
    mill->setSpawnTime(12.5);
    // References are saved as io ids, so the ids must be handed out before anything is written.
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*mill);

    // After the resource building's record: noResource, cartKind, the
    // collector, two flags, four ints, a double, an int and a double.
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    // The qualified call writes only the base part. Its length tells where the workshop's own 47
    // bytes begin.
    mill->eResourceBuildingBase::write(dst);
    ASSERT_EQ(bytes.size(), dst.length() + 1 + 4 + 4 + 2 + 16 + 8 + 4 + 8);
    const char* body = bytes.data() + dst.length();
    EXPECT_EQ(body[0], 0);
    int32_t collectorId = 0;
    // The id sits after the 1-byte flag and the 4-byte cart kind. It is copied out because offset
    // 5 need not be aligned for an int.
    std::memcpy(&collectorId, body + 5, 4);
    EXPECT_EQ(collectorId, mill->collector()->ioId());

    // Detaches the mill from its tiles, so that the copy read from the same record does not meet
    // it there.
    for(eTile* const t : mill->underTiles()) t->setBuilding(nullptr);
    const auto copy = makeSelfRef<eTimberMill>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_FALSE(copy->noResource());
    EXPECT_EQ(copy->cartKind(), 2);
    // The collector is still on the board, so its id resolves to the very same walker.
    EXPECT_EQ(copy->collector(), mill->collector());
    EXPECT_FALSE(copy->canCollect());
    EXPECT_FALSE(copy->addRawOnDelivery());
    EXPECT_EQ(copy->rawCount(), 6);
    EXPECT_EQ(copy->rawMax(), 3);
    EXPECT_EQ(copy->rawPerDelivery(), 5);
    EXPECT_EQ(copy->processingPeriod(), 1234);
    EXPECT_EQ(copy->processingTime(), 55.25);
    EXPECT_EQ(copy->spawnPeriod(), 777);
    EXPECT_EQ(copy->spawnTime(), 12.5);
    // Writing the copy again must give identical bytes, which also covers base fields not compared
    // one by one.
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // Damaged values fail the load.
    const std::vector<std::pair<const char*, std::function<void(eResourceCollectBuilding&)>>>
            damaged = {
                    {"cart kind 3", [](eResourceCollectBuilding& b) { b.setCartKind(3); }},
                    {"cart kind -1", [](eResourceCollectBuilding& b) { b.setCartKind(-1); }},
                    {"raw count -1", [](eResourceCollectBuilding& b) { b.setRawCount(-1); }},
                    {"raw max -2", [](eResourceCollectBuilding& b) { b.setRawMax(-2); }},
                    {"raw per delivery -8",
                     [](eResourceCollectBuilding& b) { b.setRawPerDelivery(-8); }},
                    {"time not a number",
                     [](eResourceCollectBuilding& b) { b.setSpawnTime(std::nan("")); }},
                    // addRaw adds a delivery to the count.
                    {"raw count INT_MAX",
                     [](eResourceCollectBuilding& b) { b.setRawCount(INT_MAX); }},
                    {"raw per delivery INT_MAX",
                     [](eResourceCollectBuilding& b) { b.setRawPerDelivery(INT_MAX); }},
                    {"raw max INT_MAX", [](eResourceCollectBuilding& b) { b.setRawMax(INT_MAX); }},
                    {"raw count past one delivery over the most",
                     [](eResourceCollectBuilding& b) { b.setRawCount(4 + 1 + 1); }},
                    {"processing period -1",
                     [](eResourceCollectBuilding& b) { b.setProcessingPeriod(-1); }},
            };
    // Each entry spoils one field of an otherwise new mill, so that field alone can cause the
    // refusal. With rawMax 4 and 1 unit per delivery a count of 5 is still possible in play, while
    // 6 is not.
    for(const auto& [name, spoil] : damaged) {
        SCOPED_TRACE(name);
        const auto source = makeSelfRef<eTimberMill>(board.get(), 0);
        spoil(*source);
        const auto target = makeSelfRef<eTimberMill>(board.get(), 0);
        // Captures what the refused load may print, keeping the expected failures out of the
        // test's output.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(buildingReadAll(*target, buildingBytesOf(*source)));
        testing::internal::GetCapturedStdout();
    }
    // At the edge of its range the workshop takes deliveries and works.
    {
        const auto source = makeSelfRef<eTimberMill>(board.get(), 0);
        source->setRawMax(eResourceCollectBuilding::sMaxRaw);
        source->setRawPerDelivery(eResourceCollectBuilding::sMaxRaw);
        // The largest count accepted is rawMax plus one delivery, here twice sMaxRaw.
        source->setRawCount(2 * eResourceCollectBuilding::sMaxRaw);
        const auto target = makeSelfRef<eTimberMill>(board.get(), 0);
        ASSERT_TRUE(buildingReadAll(*target, buildingBytesOf(*source)));
        // Lifts the count to three times sMaxRaw, which must still fit into an int.
        target->addRaw();
        target->setWorking(true);
        for(int i = 0; i < 50; i++) target->timeChanged(1000);
        target->erase();
        board->clearPendingDeletes();
    }

    // A workshop gone before the references are resolved is left alone.
    auto gone = makeSelfRef<eTimberMill>(board.get(), 0);
    // The order is the point here: read registers the references, the workshop is destroyed, and
    // only then are they resolved. The resolving must notice that its owner is gone and still not
    // count as a failure.
    eReadStream src(bytes.data(), bytes.size());
    gone->read(src);
    gone.reset();
    board->clearPendingDeletes();
    src.handleFixups();
    EXPECT_FALSE(src.failed());
}
