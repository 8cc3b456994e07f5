/*
 * Exercises a ranch that turns wheat into horses, the enclosure that holds them and a factory that
 * pairs horses with chariots built from wood. Wheat goes into the ranch, bred horses into the
 * enclosure, carts bring them to the factory, and a chariot leaves there together with its horse.
 * Ranch and enclosure point at each other and share maintenance, erasure and collapse, so both
 * links must be set before they act as a pair. The tests set stocks and timers directly, step time
 * with timeChanged, and also cover overlays, worker copies and saved bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ethreadboard.h"
#include "board/ethreadbuilding.h"
#include "board/ewalkableobject.h"
#include "buildings/agoras/evendor.h"
#include "buildings/buildingtestutil.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/animals/ehorse.h"
#include "characters/citizens/ecarttransporter.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
// A ranch on (16, 2) with its enclosure on (19, 2) to (22, 5), both of
// city 0, and a chariot factory on (24, 2); all staffed.
class eHorseRanchTest : public eBuildingFixture {
protected:
    // The factory is placed before staff() runs, because staff() uses both the ranch and the
    // factory pointer.
    void SetUp() override {
        eBuildingFixture::SetUp();
        placePair();
        factory = place(makeSelfRef<eChariotFactory>(board.get(), 0), 24, 2);
        staff();
    }
    // A new ranch and enclosure, linked, on their tiles.
    void placePair() {
        ranch = place(makeSelfRef<eHorseRanch>(board.get(), 0), 16, 2);
        enclosure = place(makeSelfRef<eHorseRanchEnclosure>(board.get(), 0), 19, 2);
        // Each building keeps its own pointer to the other, so the link has to be made in both
        // directions. The pointers are raw; the fixture's shared pointers own the pair.
        ranch->setEnclosure(enclosure.get());
        enclosure->setRanch(ranch.get());
    }
    // The buildings were given a raw pointer to the board, so the fixture lets go of them before
    // the base class tears its part down.
    void TearDown() override {
        ranch.reset();
        enclosure.reset();
        factory.reset();
        eBuildingFixture::TearDown();
    }

    // Fills both employers to their maximum and sets them working. The enclosure is left out
    // because it employs nobody.
    void staff() {
        for(eEmployingBuilding* const b :
            std::vector<eEmployingBuilding*>{ranch.get(), factory.get()}) {
            b->setEmployees(b->maxEmployees());
            b->setWorking(true);
        }
    }
    // This year's horse entry in the board's yearly statistics. It counts horses bred by the
    // ranch, not those put in with addHorse, so the two numbers can differ.
    int horsesBred() { return board->yearlyStatistics()[eResourceType::horse].thisYear; }

    std::shared_ptr<eHorseRanch> ranch;
    std::shared_ptr<eHorseRanchEnclosure> enclosure;
    std::shared_ptr<eChariotFactory> factory;
};
}

TEST_F(eHorseRanchTest, TypesSizesAndWorkers) {
    EXPECT_EQ(ranch->type(), eBuildingType::horseRanch);
    EXPECT_EQ(ranch->width(), 3);
    EXPECT_EQ(ranch->maxEmployees(), 15);
    EXPECT_EQ(enclosure->type(), eBuildingType::horseRanchEnclosure);
    EXPECT_EQ(enclosure->width(), 4);
    EXPECT_EQ(enclosure->height(), 4);
    EXPECT_EQ(factory->type(), eBuildingType::chariotFactory);
    EXPECT_EQ(factory->width(), 4);
    EXPECT_EQ(factory->maxEmployees(), 30);
    // The enclosure has no workers and always works.
    const auto loose = makeSelfRef<eHorseRanchEnclosure>(board.get(), 0);
    EXPECT_TRUE(loose->working());
    EXPECT_EQ(dynamic_cast<eEmployingBuilding*>(loose.get()), nullptr);
}

TEST_F(eHorseRanchTest, ResourceOperationsOfTheThreeBuildings) {
    const int wheat = eResourceType::wheat;
    const int horse = eResourceType::horse;
    const int wood = eResourceType::wood;
    const int chariot = eResourceType::chariot;
    // The ranch: wheat in hundredths.
    struct eRanchCase {
        const char* name;
        int wheatBefore;
        int type, n;
        int added, wheatAfter, count, space;
        std::vector<int> task; // resource and amount, empty for none
    };
    const std::vector<eRanchCase> ranchCases = {
            {"empty takes a cart load", 0, wheat, 4, 4, 400, 4, 4, {wheat, 4}},
            {"a part of a unit counts down", 350, wheat, 0, 0, 350, 3, 5, {wheat, 5}},
            {"eight units want nothing", 750, wheat, 1, 1, 850, 8, 0, {}},
            {"other goods are refused", 120, wood, 3, 0, 120, 1, 7, {wheat, 7}},
    };
    for(const auto& c : ranchCases) {
        SCOPED_TRACE(c.name);
        ranch->setWheat(c.wheatBefore);
        EXPECT_EQ(ranch->add(c.type, c.n), c.added);
        EXPECT_EQ(ranch->wheat(), c.wheatAfter);
        EXPECT_EQ(ranch->count(wheat), c.count);
        EXPECT_EQ(ranch->spaceLeft(wheat), c.space);
        const auto tasks = ranch->cartTasks();
        if(c.task.empty()) {
            EXPECT_TRUE(tasks.empty());
        } else {
            ASSERT_EQ(tasks.size(), 1u);
            EXPECT_EQ(tasks[0].kind, 0);
            EXPECT_EQ(static_cast<int>(tasks[0].resource), c.task[0]);
            EXPECT_EQ(tasks[0].amount, c.task[1]);
        }
    }
    EXPECT_EQ(ranch->spaceLeft(horse), 0);

    // The factory: chariots count only with a horse each.
    struct eFactoryCase {
        const char* name;
        int wood, horses, chariots;
        int takeN;
        int countWood, countHorses, countChariots, taken, chariotsAfter, horsesAfter;
        int spaceWood, spaceHorses;
        size_t tasks;
    };
    const std::vector<eFactoryCase> factoryCases = {
            {"three chariots and one horse offer one", 3, 1, 3, 5, 3, 1, 1, 1, 2, 0, 5, 3, 2},
            {"no horses: nothing taken", 8, 0, 2, 2, 8, 0, 0, 0, 2, 0, 0, 4, 1},
            {"full stock asks nothing", 8, 4, 4, 0, 8, 4, 4, 0, 4, 4, 0, 0, 0},
            {"more than the room", 9, 5, 0, 1, 9, 5, 0, 0, 0, 5, 0, 0, 0},
    };
    for(const auto& c : factoryCases) {
        SCOPED_TRACE(c.name);
        factory->setWood(c.wood);
        factory->setHorses(c.horses);
        factory->setChariots(c.chariots);
        EXPECT_EQ(factory->count(wood), c.countWood);
        EXPECT_EQ(factory->count(horse), c.countHorses);
        EXPECT_EQ(factory->count(chariot), c.countChariots);
        EXPECT_EQ(factory->spaceLeft(wood), c.spaceWood);
        EXPECT_EQ(factory->spaceLeft(horse), c.spaceHorses);
        EXPECT_EQ(factory->cartTasks().size(), c.tasks);
        // Taking comes after the counts, spaces and tasks have been read, because it changes both
        // the chariots and the horses.
        EXPECT_EQ(factory->take(chariot, c.takeN), c.taken);
        EXPECT_EQ(factory->chariots(), c.chariotsAfter);
        EXPECT_EQ(factory->horses(), c.horsesAfter);
    }
    factory->setWood(5);
    factory->setHorses(1);
    const auto tasks = factory->cartTasks();
    // The amounts are the free room: 8 - 5 = 3 wood and 4 - 1 = 3 horses, with wood listed first.
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(static_cast<int>(tasks[0].resource), wood);
    EXPECT_EQ(tasks[0].amount, 3);
    EXPECT_EQ(static_cast<int>(tasks[1].resource), horse);
    EXPECT_EQ(tasks[1].amount, 3);
    EXPECT_EQ(factory->add(wood, 2), 2);
    EXPECT_EQ(factory->add(horse, 1), 1);
    EXPECT_EQ(factory->add(wheat, 1), 0);
    EXPECT_EQ(factory->wood(), 7);
    EXPECT_EQ(factory->horses(), 2);
    // Wood is only used up inside the factory; a cart cannot take it out again.
    EXPECT_EQ(factory->take(wood, 1), 0);

    // The enclosure takes nothing in and asks for nothing.
    EXPECT_EQ(enclosure->add(horse, 1), 0);
    EXPECT_EQ(enclosure->spaceLeft(horse), 0);
    EXPECT_TRUE(enclosure->cartTasks().empty());
}

TEST_F(eHorseRanchTest, HorsesAreTakenNewestFirst) {
    for(int i = 0; i < 3; i++) ASSERT_TRUE(enclosure->addHorse());
    // A copy of the list in the order of breeding, so bred[2] remains the newest after the
    // enclosure's own list changes.
    const std::vector<eCharacter*> bred = enclosure->horses();
    ASSERT_EQ(bred.size(), 3u);
    for(eCharacter* const h : bred) {
        EXPECT_EQ(h->type(), 14);
        EXPECT_EQ(h->tile(), enclosure->centreTile());
        EXPECT_EQ(h->cityId(), 0);
        EXPECT_EQ(h->boardCityId(), 0);
        const auto* const a = dynamic_cast<const eAnimalAction*>(h->action().get());
        ASSERT_TRUE(a);
        EXPECT_EQ(a->type(), eActionTypeId::animalAction);
        // The anchor is the enclosure's corner tile, (19, 2), although the horses start on its
        // centre tile.
        EXPECT_EQ(a->anchorX(), 19);
        EXPECT_EQ(a->anchorY(), 2);
        ASSERT_TRUE(a->walkable());
        EXPECT_EQ(a->walkable()->kind(), 12);
        EXPECT_EQ(a->waitTime(), 500);
        EXPECT_EQ(a->moveTime(), 1000);
    }
    // These pointers turn null when their character is deleted. The raw ones in bred would dangle,
    // so only the surviving bred[0] is still used after the deletes.
    eStdPointer<eCharacter> newest(bred[2]);
    eStdPointer<eCharacter> middle(bred[1]);
    // The ranch holds no horses itself: counting and taking them at the ranch works on the linked
    // enclosure.
    EXPECT_EQ(ranch->count(eResourceType::horse), 3);
    EXPECT_EQ(ranch->take(eResourceType::horse, 2), 2);
    board->clearPendingDeletes();
    EXPECT_FALSE(newest);
    EXPECT_FALSE(middle);
    EXPECT_EQ(enclosure->horses(), std::vector<eCharacter*>{bred[0]});
    // Asking for more than there is gives what is left: of five wanted, the one remaining horse.
    EXPECT_EQ(ranch->take(eResourceType::horse, 5), 1);
    EXPECT_EQ(ranch->take(eResourceType::horse, 1), 0);
    EXPECT_FALSE(enclosure->removeHorse());
    // Wheat is for the ranch's own use and is not given out.
    EXPECT_EQ(ranch->take(eResourceType::wheat, 1), 0);
    // A ranch without an enclosure has no horses.
    ranch->setEnclosure(nullptr);
    EXPECT_EQ(ranch->count(eResourceType::horse), 0);
    EXPECT_EQ(ranch->take(eResourceType::horse, 1), 0);

    // A horse that left the board otherwise no longer counts.
    ranch->setEnclosure(enclosure.get());
    ASSERT_TRUE(enclosure->addHorse());
    // The horse leaves without removeHorse. The enclosure must notice this by itself, or a dead
    // horse would still be counted and offered to carts.
    enclosure->horses()[0]->changeTile(nullptr);
    board->clearPendingDeletes();
    EXPECT_EQ(enclosure->horseCount(), 0);
}

TEST_F(eHorseRanchTest, WheatIsEatenAndHorsesBred) {
    // Wheat is eaten 10 hundredths at a time, once the timer is above 1000, and a horse is bred
    // once its timer is above 40000. Both timers then go back to 0 without keeping the excess. One
    // call eats at most once, however long it is: two calls of 40001 take 800 to 780 and breed two
    // horses. Wheat below a full portion goes to 0, as with 5, and a horse due in that same step
    // is still bred. Without wheat or workers both timers stand still.
    struct eCase {
        const char* name;
        int wheat, wheatTime, horseTime;
        bool working;
        std::vector<int> ticks;
        int wheatAfter, wheatTimeAfter, horseTimeAfter, horses;
    };
    const std::vector<eCase> cases = {
            {"a tenth above the period", 100, 0, 0, true, {1001}, 90, 0, 1001, 0},
            {"exactly the period eats nothing", 100, 0, 0, true, {1000}, 100, 1000, 1000, 0},
            {"0.05 units still breed", 5, 1000, 40000, true, {1}, 0, 0, 0, 1},
            {"no wheat keeps the timers", 0, 700, 39999, true, {5000}, 0, 700, 39999, 0},
            {"no workers, nothing", 500, 1000, 40000, false, {5000}, 500, 1000, 40000, 0},
            {"a horse every period", 800, 0, 0, true, {40001, 40001}, 780, 0, 0, 2},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one board and enclosure, so the horses and the yearly count left by the
        // previous row are removed first.
        while(enclosure->removeHorse()) {}
        board->yearlyStatistics()[eResourceType::horse].thisYear = 0;
        ranch->setWheat(c.wheat);
        ranch->setWheatTime(c.wheatTime);
        ranch->setHorseTime(c.horseTime);
        ranch->setWorking(c.working);
        for(const int ms : c.ticks) ranch->timeChanged(ms);
        EXPECT_EQ(ranch->wheat(), c.wheatAfter);
        EXPECT_EQ(ranch->wheatTime(), c.wheatTimeAfter);
        EXPECT_EQ(ranch->horseTime(), c.horseTimeAfter);
        EXPECT_EQ(enclosure->horseCount(), c.horses);
        EXPECT_EQ(horsesBred(), c.horses);
    }
}

// An enclosure holds six horses. When a horse falls due in a full one, its timer still starts
// again from 0, so the breeding time is lost and not saved up for the next free place.
TEST_F(eHorseRanchTest, TheSeventhHorseIsNeverBred) {
    for(int i = 0; i < 6; i++) ASSERT_TRUE(enclosure->addHorse());
    EXPECT_FALSE(enclosure->addHorse());
    ranch->setWheat(800);
    ranch->setHorseTime(40000);
    ranch->timeChanged(1);
    EXPECT_EQ(enclosure->horseCount(), 6);
    EXPECT_EQ(horsesBred(), 0);
    EXPECT_EQ(ranch->horseTime(), 0);

    // Horses bred for another player's ranch are not counted; one without
    // an enclosure breeds nothing.
    while(enclosure->removeHorse()) {}
    // City 0 now belongs to another player: the horse is bred as usual, but the yearly statistics
    // stay at 0.
    world.setCityPlayer(0, 3);
    ranch->setHorseTime(40000);
    ranch->timeChanged(1);
    EXPECT_EQ(enclosure->horseCount(), 1);
    EXPECT_EQ(horsesBred(), 0);
    ranch->setEnclosure(nullptr);
    ranch->setHorseTime(40000);
    ranch->timeChanged(1);
    // The one horse is still that of the step before; the unlinked ranch added none.
    EXPECT_EQ(enclosure->horseCount(), 1);
}

TEST_F(eHorseRanchTest, TheFactoryBuildsAChariotFromTwoWood) {
    // A chariot uses two wood but is only begun with more than two in stock, so three wood end as
    // one and two stay two. The build time must pass 20000 and then returns to 0. With too little
    // wood or with four chariots in stock it does not run at all, which is why a step of 30000
    // leaves it at 0.
    struct eCase {
        const char* name;
        int wood, chariots;
        std::vector<int> ticks;
        int woodAfter, chariotsAfter, buildTime;
    };
    const std::vector<eCase> cases = {
            {"two wood build nothing", 2, 0, {20001}, 2, 0, 0},
            {"three wood build one and keep one", 3, 0, {20001}, 1, 1, 0},
            {"exactly the period is not enough", 3, 0, {20000}, 3, 0, 20000},
            {"four chariots wait", 8, 4, {30000}, 8, 4, 0},
            {"the fourth is built", 8, 3, {20001, 20001}, 6, 4, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh factory for every row, so no build time carries over. It is never placed:
        // building chariots needs no tile.
        const auto f = makeSelfRef<eChariotFactory>(board.get(), 0);
        f->setWorking(true);
        f->setWood(c.wood);
        f->setChariots(c.chariots);
        for(const int ms : c.ticks) f->timeChanged(ms);
        EXPECT_EQ(f->wood(), c.woodAfter);
        EXPECT_EQ(f->chariots(), c.chariotsAfter);
        EXPECT_EQ(f->buildTime(), c.buildTime);
    }
}

TEST_F(eHorseRanchTest, CartsOfTheRanchAndTheFactory) {
    ranch->setWorking(false);
    factory->setWorking(false);
    // Without workers a step sends out no cart; the same 10 ms do so once staff() has run.
    ranch->timeChanged(10);
    factory->timeChanged(10);
    EXPECT_EQ(ranch->cart(), nullptr);
    EXPECT_EQ(factory->woodCart(), nullptr);
    staff();
    ranch->timeChanged(10);
    factory->timeChanged(10);
    ASSERT_NE(ranch->cart(), nullptr);
    EXPECT_EQ(ranch->cart()->tasks(), 1);
    EXPECT_EQ(ranch->cart()->maxFindDistance(), 10000);
    eCartTransporter* const woodCart = factory->woodCart();
    eCartTransporter* const horseCart = factory->horseCart();
    ASSERT_NE(woodCart, nullptr);
    ASSERT_NE(horseCart, nullptr);
    EXPECT_EQ(woodCart->tasks(), 1);
    // The factory has one cart for each good, and each searches for its own good alone.
    EXPECT_EQ(woodCart->resourceMask(), eResourceType::wood);
    EXPECT_EQ(woodCart->supportKind(), 0);
    EXPECT_EQ(horseCart->tasks(), 1);
    EXPECT_EQ(horseCart->resourceMask(), eResourceType::horse);
    EXPECT_EQ(horseCart->supportKind(), 7);

    // The ranch's cart walks across the enclosure as well.
    const auto* const cartAction =
            dynamic_cast<const eCartTransporterAction*>(ranch->cart()->action().get());
    ASSERT_TRUE(cartAction);
    const auto w = cartAction->cartWalkable();
    // (17, 3) lies in the ranch and (22, 5) is the enclosure's far corner; (23, 5) is the first
    // tile beyond it.
    EXPECT_TRUE(w->test(at(17, 3)));
    EXPECT_TRUE(w->test(at(22, 5)));
    EXPECT_FALSE(w->test(at(23, 5)));
    ranch->setEnclosure(nullptr);
    // The area follows the ranch's present link: without the enclosure the same corner can no
    // longer be walked on, although the cart and its action are the same.
    EXPECT_FALSE(cartAction->cartWalkable()->test(at(22, 5)));
    ranch->setEnclosure(enclosure.get());

    // Lost carts come back; every cart and horse leaves with its building.
    ASSERT_TRUE(enclosure->addHorse());
    eStdPointer<eCharacter> horse(enclosure->horses()[0]);
    // Pointers that turn null on deletion, so the carts can still be asked about after the
    // buildings that own them are gone.
    eStdPointer<eCartTransporter> carts[3] = {ranch->cart(), woodCart, horseCart};
    woodCart->changeTile(nullptr);
    board->clearPendingDeletes();
    // The factory has lost its wood cart, and its next step makes a new one. The new cart takes
    // the old one's place in the array, so that it too is seen to leave with the factory.
    factory->timeChanged(10);
    ASSERT_NE(factory->woodCart(), nullptr);
    carts[1] = factory->woodCart();
    // The enclosure is not erased here: erasing the ranch takes it along, and its horse with it.
    for(auto* b : std::vector<eBuilding*>{ranch.get(), factory.get()}) b->erase();
    ranch.reset();
    enclosure.reset();
    factory.reset();
    board->clearPendingDeletes();
    for(const auto& c : carts) EXPECT_FALSE(c);
    EXPECT_FALSE(horse);
}

// Filling one partner fills the other to 100 as well, but the return value counts only the
// building that was asked. At the ranch that is 100 - 40 = 60, although the enclosure rises by 90
// in the same call. Kinds 2 and 5 are refused by both.
TEST_F(eHorseRanchTest, MaintenanceFillsBothPartners) {
    ranch->setMaintenance(40);
    enclosure->setMaintenance(10);
    EXPECT_EQ(ranch->provide(1, 100), 60);
    EXPECT_EQ(ranch->maintenance(), 100);
    EXPECT_EQ(enclosure->maintenance(), 100);
    ranch->setMaintenance(70);
    enclosure->setMaintenance(30);
    EXPECT_EQ(enclosure->provide(1, 100), 70);
    EXPECT_EQ(ranch->maintenance(), 100);
    EXPECT_EQ(enclosure->maintenance(), 100);
    EXPECT_EQ(ranch->provide(2, 100), 0);
    EXPECT_EQ(enclosure->provide(5, 100), 0);
    // Without a partner only the building itself.
    const auto lone = makeSelfRef<eHorseRanch>(board.get(), 0);
    lone->setMaintenance(0);
    EXPECT_EQ(lone->provide(1, 100), 100);
}

TEST_F(eHorseRanchTest, RanchAndEnclosureGoTogether) {
    // The first and the last tile of each building, ranch first, so that a building cleared or
    // ruined only in part would show.
    const std::vector<eTile*> tiles = {at(16, 2), at(18, 4), at(19, 2), at(22, 5)};
    // The pair has to go whichever partner is erased first, so each round builds a new pair and
    // starts from the other side.
    for(const bool fromRanch : {true, false}) {
        SCOPED_TRACE(fromRanch);
        placePair();
        (fromRanch ? static_cast<eBuilding*>(ranch.get()) : enclosure.get())->erase();
        EXPECT_TRUE(ranch->deleted());
        EXPECT_TRUE(enclosure->deleted());
        for(eTile* const t : tiles) EXPECT_EQ(t->building(), nullptr);
        // Erasing again does nothing more.
        ranch->erase();
        enclosure->erase();
        ranch.reset();
        // The fixture's pointers are released before the pending deletes run, so the old pair does
        // not live on into the next round.
        enclosure.reset();
        board->clearPendingDeletes();
    }

    // A collapse leaves ruins on the tiles of both.
    placePair();
    // Only the enclosure collapses, yet the ranch's tiles have to end as ruins too and not just
    // empty.
    enclosure->collapse();
    EXPECT_TRUE(ranch->deleted());
    for(eTile* const t : tiles) {
        ASSERT_NE(t->building(), nullptr);
        EXPECT_EQ(t->building()->type(), eBuildingType::ruins);
    }
}

// Each copy carries one slot with a good and its count. The ranch shows the enclosure's horses and
// not its wheat. The factory shows chariots that have a horse, the smaller of 3 and 2, and not the
// 3 in stock.
TEST_F(eHorseRanchTest, WorkerCopiesShowHorsesAndReadyChariots) {
    for(int i = 0; i < 4; i++) ASSERT_TRUE(enclosure->addHorse());
    factory->setChariots(3);
    factory->setHorses(2);
    struct eCase {
        const char* name;
        const eBuilding* building;
        int type, count;
    };
    const std::vector<eCase> cases = {
            {"ranch", ranch.get(), eResourceType::horse, 4},
            {"enclosure", enclosure.get(), eResourceType::horse, 4},
            {"factory", factory.get(), eResourceType::chariot, 2},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eThreadBuilding copy;
        copy.load(c.building);
        ASSERT_EQ(copy.slotCount(), 1);
        EXPECT_EQ(static_cast<int>(copy.slot(0).type), c.type);
        EXPECT_EQ(copy.slot(0).count, c.count);
    }
}

TEST_F(eHorseRanchTest, OverlaysOfRanchEnclosureAndFactory) {
    eTestTextureRegistry registry;
    eBuildingTextures& t = eGameTextures::buildingTextures[2];
    fillTextureCollection(t.horseRanchOverlay, 3);
    fillTextureCollection(t.wheatPile, 8);
    board->setFrameCounter(4);
    // No wheat draws no pile, shown as sprite -1. Any other amount draws one of eight sprites: 10
    // and 149 hundredths still show the first, 150 the second, and 899, the highest stock, the
    // last.
    struct eWheatCase {
        int wheat;
        size_t overlays;
        int sprite;
    };
    for(const auto& c : std::vector<eWheatCase>{
                {0, 1, -1}, {10, 2, 0}, {149, 2, 0}, {150, 2, 1}, {899, 2, 7}}) {
        SCOPED_TRACE(c.wheat);
        ranch->setWheat(c.wheat);
        const auto o = ranch->getOverlays(2);
        ASSERT_EQ(o.size(), c.overlays);
        EXPECT_EQ(o[0].x, -2.1);
        EXPECT_EQ(o[0].y, -2.85);
        // The building's own frame shift is added to the frame counter before the remainder by the
        // three sprites is taken.
        EXPECT_EQ(o[0].texture, t.horseRanchOverlay.getTexture((4 + ranch->frameShift()) % 3));
        if(c.sprite < 0) continue;
        EXPECT_EQ(o[1].x, -0.4);
        EXPECT_EQ(o[1].y, -2.7);
        EXPECT_EQ(o[1].texture, t.wheatPile.getTexture(c.sprite));
    }

    // Each horse where it stands.
    fillCharacterSet(registry.characters(2), eCharacterSpriteSet::horse, 2);
    EXPECT_TRUE(enclosure->getOverlays(2).empty());
    ASSERT_TRUE(enclosure->addHorse());
    eCharacter* const h = enclosure->horses()[0];
    h->changeTile(at(21, 4));
    h->setX(0.25);
    h->setY(0.75);
    h->setActionType(eCharacterActionType::stand);
    const auto o = enclosure->getOverlays(2);
    ASSERT_EQ(o.size(), 1u);
    // The place is the horse's tile and its offset within it, less the enclosure's corner and a
    // fixed shift: x is 21.25 - 19 - 0.5 = 1.75 and y is 4.75 - 2 - 3.5 = -0.75.
    EXPECT_DOUBLE_EQ(o[0].x, 21 + 0.25 - 19 - 0.5);
    EXPECT_DOUBLE_EQ(o[0].y, 4 + 0.75 - 2 - 3.5);
    EXPECT_EQ(o[0].texture, h->texture(2));

    // The factory: horses, the chariots instead of the animation, wood.
    for(int i = 0; i < 4; i++) {
        t.chariotFactoryHorses.emplace_back();
        fillTextureCollection(t.chariotFactoryHorses.back(), 2);
    }
    fillTextureCollection(t.chariotFactoryOverlay, 2);
    fillTextureCollection(t.chariotPile, 4);
    fillTextureCollection(t.chariotFactoryOverlay1, 2);
    fillTextureCollection(t.woodPile, 3);
    // Cancels the factory's own frame shift, so the animated overlays stand at frame 0 whatever
    // the shift is.
    board->setFrameCounter(-factory->frameShift());
    // An empty factory draws its animation alone; horses, chariots and wood each bring an overlay
    // of their own.
    EXPECT_EQ(factory->getOverlays(2).size(), 1u);
    factory->setHorses(4);
    factory->setChariots(2);
    factory->setWood(5);
    const auto f = factory->getOverlays(2);
    ASSERT_EQ(f.size(), 4u);
    // Sprites are picked by amount minus one: four horses give index 3 and two chariots index 1.
    EXPECT_EQ(f[0].texture, t.chariotFactoryHorses[3].getTexture(0));
    EXPECT_EQ(f[0].x, -1.68);
    EXPECT_EQ(f[1].texture, t.chariotPile.getTexture(1));
    EXPECT_EQ(f[1].y, -2.95);
    EXPECT_EQ(f[2].texture, t.chariotFactoryOverlay1.getTexture(0));
    EXPECT_EQ(f[2].x, -0.2);
    // More wood than sprites shows the last one.
    EXPECT_EQ(f[3].texture, t.woodPile.getTexture(2));
    EXPECT_EQ(f[3].x, -1.5);
    EXPECT_EQ(f[3].y, -2.85);
}

TEST_F(eHorseRanchTest, SavedBodiesRoundTrip) {
    // The carts are made here, while the ranch has no wheat, so the step leaves the timers alone.
    // Ticking after the wheat and times are set would change the very values that are compared
    // below.
    ranch->timeChanged(10);
    factory->timeChanged(10);
    for(int i = 0; i < 3; i++) ASSERT_TRUE(enclosure->addHorse());
    ranch->setWheat(455);
    ranch->setWheatTime(321);
    ranch->setHorseTime(12345);
    factory->setWood(6);
    factory->setHorses(3);
    factory->setChariots(2);
    // Six wood and two chariots let the factory build, so the build time is above zero when the
    // bytes are made. Otherwise its return to 0 in the copy would prove nothing.
    factory->timeChanged(10);
    ASSERT_GT(factory->buildTime(), 0);
    board->assignIoIds();

    // The ranch: wheat, both times and the cart after the employing body.
    const auto ranchBytes = buildingBytesOf(*ranch);
    {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        // The qualified call writes only the base class part, so its length can be set against the
        // full body: the 16 bytes more are four integers.
        ranch->eEmployingBuilding::write(dst);
        EXPECT_EQ(ranchBytes.size(), dst.length() + 16);
    }
    // The enclosure: only the common record, then the horses.
    const auto enclosureBytes = buildingBytesOf(*enclosure);
    // A count of 4 bytes, then one 4-byte id for each of the three horses.
    EXPECT_EQ(enclosureBytes.size(), buildingCommonRecordSize(*enclosure) + 4 + 3 * 4);
    // The factory: its three counts and two carts; not the build time.
    const auto factoryBytes = buildingBytesOf(*factory);
    {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        factory->eEmployingBuilding::write(dst);
        // Wood, horses, chariots and the ids of the two carts are five integers, 20 bytes.
        EXPECT_EQ(factoryBytes.size(), dst.length() + 20);
    }
    for(const auto* b : std::vector<eBuilding*>{ranch.get(), enclosure.get(), factory.get()}) {
        // The originals let go of their tiles before the copies made from their bytes are read.
        for(eTile* const t : b->underTiles()) t->setBuilding(nullptr);
    }

    const auto ranch2 = makeSelfRef<eHorseRanch>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*ranch2, ranchBytes));
    EXPECT_EQ(ranch2->wheat(), 455);
    EXPECT_EQ(ranch2->wheatTime(), 321);
    EXPECT_EQ(ranch2->horseTime(), 12345);
    // The cart is saved as an id, so the copy ends up pointing at the same character on the board
    // and not at a new one.
    EXPECT_EQ(ranch2->cart(), ranch->cart());
    EXPECT_EQ(buildingBytesOf(*ranch2), ranchBytes);

    const auto enclosure2 = makeSelfRef<eHorseRanchEnclosure>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*enclosure2, enclosureBytes));
    EXPECT_EQ(enclosure2->horses(), enclosure->horses());
    EXPECT_TRUE(enclosure2->working());
    EXPECT_EQ(buildingBytesOf(*enclosure2), enclosureBytes);

    const auto factory2 = makeSelfRef<eChariotFactory>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*factory2, factoryBytes));
    EXPECT_EQ(factory2->wood(), 6);
    EXPECT_EQ(factory2->horses(), 3);
    EXPECT_EQ(factory2->chariots(), 2);
    EXPECT_EQ(factory2->buildTime(), 0);
    EXPECT_EQ(factory2->woodCart(), factory->woodCart());
    EXPECT_EQ(factory2->horseCart(), factory->horseCart());
    EXPECT_EQ(buildingBytesOf(*factory2), factoryBytes);
}

TEST_F(eHorseRanchTest, DamagedBodiesFailAndPlayOn) {
    ranch->timeChanged(10);
    ASSERT_TRUE(enclosure->addHorse());
    board->assignIoIds();
    const int horseId = enclosure->horses()[0]->ioId();
    const int cartId = ranch->cart()->ioId();
    struct eCase {
        const char* name;
        std::function<std::shared_ptr<eBuilding>()> source;
        std::function<std::shared_ptr<eBuilding>()> target;
        std::string message;
    };
    eGameBoard* const g = board.get();
    const auto newRanch = [g]() { return makeSelfRef<eHorseRanch>(g, 0); };
    const auto newFactory = [g]() { return makeSelfRef<eChariotFactory>(g, 0); };
    // Returns a maker and not a ranch, so each row builds its source only when its turn comes. The
    // inner lambda copies the numbers, because the parameters are gone by the time it is called.
    // The setters take values out of range, which is how a damaged body can be written.
    const auto ranchWith = [g](int wheat, int wheatTime) {
        return [=]() -> std::shared_ptr<eBuilding> {
            auto r = makeSelfRef<eHorseRanch>(g, 0);
            r->setWheat(wheat);
            r->setWheatTime(wheatTime);
            return r;
        };
    };
    const auto factoryWith = [g](int wood, int horses, int chariots) {
        return [=]() -> std::shared_ptr<eBuilding> {
            auto f = makeSelfRef<eChariotFactory>(g, 0);
            f->setWood(wood);
            f->setHorses(horses);
            f->setChariots(chariots);
            return f;
        };
    };
    // Most bad values sit right beside a limit, such as 900 for wheat, whose highest stock is 899,
    // or 9 wood for a room of 8. The message names the value and the allowed range, and is
    // compared word for word.
    const std::vector<eCase> cases = {
            {"wheat -10", ranchWith(-10, 0), newRanch, "horse ranch wheat -10 outside 0-899"},
            {"wheat 900", ranchWith(900, 0), newRanch, "horse ranch wheat 900 outside 0-899"},
            {"negative time", ranchWith(100, -1), newRanch, "horse ranch time is negative"},
            {"wood 9", factoryWith(9, 0, 0), newFactory, "chariot factory wood 9 outside 0-8"},
            {"horses -1", factoryWith(2, -1, 0), newFactory,
             "chariot factory horses -1 outside 0-4"},
            {"chariots 5", factoryWith(2, 1, 5), newFactory,
             "chariot factory chariots 5 outside 0-4"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = c.source();
        const auto bytes = buildingBytesOf(*source);
        const auto target = c.target();
        eReadStream src(bytes.data(), bytes.size());
        target->read(src);
        src.handleFixups();
        EXPECT_TRUE(src.failed());
        EXPECT_EQ(src.error(), c.message);
        // The damaged building keeps safe values and plays on.
        auto* const e = dynamic_cast<eEmployingBuilding*>(target.get());
        e->setEmployees(e->maxEmployees());
        e->setWorking(true);
        // One hundred seconds in five steps, long enough for the breeding and build periods to
        // pass if the values left in the building allow it. Like the overlays after it, this has
        // no result to compare; it only has to run through.
        for(int i = 0; i < 5; i++) target->timeChanged(20000);
        target->getOverlays(2);
    }

    // References to the wrong kind of character.
    const auto bytesWithId = [](const eBuilding& b, size_t at, int32_t id) {
        auto bytes = buildingBytesOf(b);
        std::memcpy(bytes.data() + at, &id, 4);
        return bytes;
    };
    {
        // The ranch's cart names the horse.
        const auto bytes = bytesWithId(*ranch, buildingBytesOf(*ranch).size() - 4, horseId);
        const auto target = newRanch();
        eReadStream src(bytes.data(), bytes.size());
        target->read(src);
        // Ids are turned into characters in this step, after the body has been read, so an id of
        // the wrong kind comes to light here and not in read.
        src.handleFixups();
        EXPECT_EQ(src.error(), "horse ranch cart names another kind of character");
        EXPECT_EQ(target->cart(), nullptr);
    }
    {
        // The enclosure's horse names the cart; seven horses are too many.
        const auto bytes = bytesWithId(*enclosure, buildingBytesOf(*enclosure).size() - 4, cartId);
        const auto target = makeSelfRef<eHorseRanchEnclosure>(board.get(), 0);
        eReadStream src(bytes.data(), bytes.size());
        target->read(src);
        src.handleFixups();
        EXPECT_EQ(src.error(), "horse ranch enclosure horse names another kind of character");
        EXPECT_EQ(target->horseCount(), 0);
        const size_t countAt = buildingCommonRecordSize(*enclosure);
        // Keeps the valid common record and then adds a count of 7 and seven ids of zero. The body
        // is long enough for its count, so the limit of six is what fails, and it does so in read,
        // before any ids are resolved.
        std::vector<char> sevenHorses(bytes.begin(), bytes.begin() + countAt);
        sevenHorses.resize(countAt + 4 + 7 * 4, 0);
        const int32_t seven = 7;
        std::memcpy(sevenHorses.data() + countAt, &seven, 4);
        const auto other = makeSelfRef<eHorseRanchEnclosure>(board.get(), 0);
        eReadStream src2(sevenHorses.data(), sevenHorses.size());
        other->read(src2);
        EXPECT_EQ(src2.error(), "horse ranch enclosure horses 7 above 6");
        EXPECT_FALSE(other->removeHorse());
    }
}

// A refreshed worker copy shows what the three buildings hold now: every
// change of the horses (bred, taken at the ranch or the enclosure) and of
// the ready chariots (horses brought, a chariot built or taken) reaches it.
TEST_F(eHorseRanchTest, RefreshedWorkerCopiesFollowHorsesAndChariots) {
    const eResourceType horse = eResourceType::horse;
    factory->setChariots(2);
    eThreadBoard copy;
    copy.initialize(board->width(), board->height());
    int stamp = 1;
    copy.copyAll(*board, city, stamp);
    // The count a copy shows on a building's far corner tile.
    const auto copied = [&copy](const eBuilding& b) {
        const SDL_Rect& r = b.tileRect();
        const eThreadTile* const t = copy.tile(r.x + r.w - 1, r.y + r.h - 1);
        return t && t->building().slotCount() == 1 ? t->building().slot(0).count : -1;
    };
    // The rows run in order on the same buildings, and each expects the totals so far. The
    // chariots are those with a horse: two chariots count 0 until three horses arrive and make it
    // 2, building a third gives 3, and taking one uses up a horse as well and gives 2.
    struct eCase {
        const char* what;
        std::function<void()> change;
        int horses, chariots;
    };
    const eCase cases[] = {
            {"a horse is bred",
             [&]() {
                 ranch->setWheat(100);
                 // The timer is put exactly on the period, so the 1 ms step after it passes the
                 // limit and breeds.
                 ranch->setHorseTime(eNumbers::horse_ranch_horse_spawn_period_i);
                 ranch->timeChanged(1);
             },
             1, 0},
            {"another horse", [&]() { ASSERT_TRUE(enclosure->addHorse()); }, 2, 0},
            {"a cart takes a horse at the ranch", [&]() { ranch->take(horse, 1); }, 1, 0},
            {"horses reach the factory", [&]() { factory->add(horse, 3); }, 1, 2},
            {"the factory builds a chariot",
             [&]() {
                 factory->setWood(3);
                 // One above the build period, because reaching it exactly builds nothing.
                 factory->timeChanged(eNumbers::chariot_building_time_i + 1);
             },
             1, 3},
            {"a cart takes a chariot", [&]() { factory->take(eResourceType::chariot, 1); }, 1, 2},
            {"the enclosure gives its last horse", [&]() { enclosure->take(horse, 6); }, 0, 2},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The buildings are compared first, so a wrong count in them stops the test before it
        // could be mistaken for a stale copy.
        ASSERT_EQ(enclosure->horseCount(), c.horses);
        ASSERT_EQ(factory->count(eResourceType::chariot), c.chariots);
        // Every refresh gets a higher stamp than the one before, starting from the 1 used for the
        // full copy.
        copy.refresh(city, 1023, ++stamp);
        EXPECT_EQ(copied(*ranch), c.horses);
        EXPECT_EQ(copied(*enclosure), c.horses);
        EXPECT_EQ(copied(*factory), c.chariots);
    }
}

// Carts that found no horses or no chariots wait at home; the first horse
// bred wakes the factory's horse cart, and the chariot that horse makes
// ready wakes a chariot vendor's cart.
TEST_F(eHorseRanchTest, CartsWaitingForHorsesAndChariotsWakeWhenTheyCome) {
    // The road runs along the lower edges of the enclosure and the factory and past the vendor's
    // first row, so it links all three. The ranch itself ends two rows above it.
    for(int x = 15; x <= 30; x++) place(makeSelfRef<eRoad>(board.get(), 0), x, 6);
    const auto vendor = place(makeSelfRef<eChariotVendor>(board.get(), 0), 28, 7);
    // Without a horse these two chariots are not on offer, so the vendor's cart finds nothing at
    // first.
    factory->setChariots(2);
    const std::vector<eBuilding*> ticked = {ranch.get(), factory.get(), vendor.get()};
    // The city has no people: a new employer shares out none, and the
    // test keeps the three at work.
    const auto tick = [&]() {
        for(eBuilding* const b : ticked) b->setWorking(true);
        board->incStateCounter();
        // A copy of the list, since characters can come and go while they are stepped.
        const auto characters = board->characters();
        for(eCharacter* const c : characters) c->incTime(50);
        for(eBuilding* const b : ticked) b->timeChanged(50);
        // Waiting for the worker threads in every step lets their work finish before the next one,
        // so the run does not depend on thread timing.
        board->waitForWorkers();
        board->clearPendingDeletes();
    };
    // The condition is tested before each step and once more at the end, so a goal reached in the
    // last step still counts. A limit of 100 steps of 50 ms is 5 seconds of game time.
    const auto runUntil = [&](const std::function<bool()>& done, int limit) {
        for(int i = 0; i < limit && !done(); i++) tick();
        return done();
    };
    const auto stalled = [](eCartTransporter* c) {
        const auto* const a =
                c ? dynamic_cast<const eCartTransporterAction*>(c->action().get()) : nullptr;
        // A cart that does not exist, or that has another kind of action, is not stalled, so the
        // wait below goes on until both carts are out and have found no target.
        return a && a->noTarget();
    };
    ASSERT_TRUE(runUntil([&]() { return stalled(factory->horseCart()) && stalled(vendor->cart()); },
                         100));
    // Waiting long past a wait at home, nothing comes.
    for(int i = 0; i < 100; i++) tick();
    EXPECT_EQ(factory->horses(), 0);
    EXPECT_EQ(vendor->units(), 0);
    // The ranch gets wheat and breeds its first horse at the next step.
    ranch->setWheat(100);
    ranch->setHorseTime(eNumbers::horse_ranch_horse_spawn_period_i);
    ASSERT_TRUE(runUntil([&]() { return vendor->units() > 0; }, 1500));
    EXPECT_EQ(enclosure->horseCount(), 0);
    EXPECT_EQ(factory->horses(), 0);
    // The single horse has left with one of the two chariots. That is why neither enclosure nor
    // factory has a horse and one chariot stays behind.
    EXPECT_EQ(factory->chariots(), 1);
}
