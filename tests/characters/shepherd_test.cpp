/*
 * Plays a herder's trip on a small pool board, from one decision up to whole rounds of grooming,
 * collecting and delivering, and then through saving and loading. A test either puts a herder down
 * by hand and calls decide(), or lets the building send one through timeChanged() and steps the
 * board with tick(). A decision leaves its result in the trip's current action, the walker's
 * action type, the animal's busy flag and the building's stock, and the checks read those. Path
 * searches run on worker threads, so their results count only after waitForWorkers() has delivered
 * them. Objects taken off the board are freed later, by clearPendingDeletes().
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "board/poolboardtest.h"
#include "board/pooltestutil.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/edairy.h"
#include "buildings/production/eanimalbuilding.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/actions/eshepherdactioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/animals/egoat.h"
#include "characters/animals/esheep.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egoatherd.h"
#include "characters/citizens/eshepherd.h"

namespace {
// A board on which tiles with x in 20..45 and y in 0..12 exist, owned by
// city 0; a carding shed on (20, 2) with all its workers.
class eShepherdTest : public ePoolBoardTest {
protected:
    // The seed is fixed before the board is built, so that draws from the shared generator repeat
    // from run to run. Staffing comes last because it asks the finished shed for its maximum.
    void SetUp() override {
        seedRandom(7);
        ePoolBoardTest::SetUp();
        fShed = makeSelfRef<eCardingShed>(fBoard.get(), 0);
        placeOnTiles(*fBoard, fShed, 20, 2, 2, 2);
        staff();
    }
    // Brings the shed back to full staff. tick() calls it before the board is stepped, so a test
    // that needs a short-staffed shed has to call timeChanged() directly. The early return serves
    // tests that erase the shed and go on playing without it.
    void staff() {
        if(!fShed || fShed->deleted()) return;
        fShed->setEmployees(fShed->maxEmployees());
        fShed->setWorking(true);
    }

    // An animal standing still on (x, y) beside its pen.
    template <typename T>
    std::shared_ptr<T> animal(int x, int y) {
        // The animal gets its action only once it stands on its tile, and its pen goes on the tile
        // at y + 1: an animal on (26, 6) has its pen on (26, 7). Type 8 gets a sheep pen, another
        // type a goat pen.
        const auto a = makeSelfRef<T>(fBoard.get());
        a->setCityId(0);
        a->setBoardCityId(0);
        a->changeTile(at(x, y));
        a->setAction(makeSelfRef<eAnimalAction>(a.get(), x, y,
                                                std::make_shared<eWalkableObject>(6), 0));
        const auto pen = makeSelfRef<eAnimalBuilding>(
                fBoard.get(), a.get(),
                a->type() == 8 ? eBuildingType::sheep : eBuildingType::goat, 0);
        placeOnTiles(*fBoard, pen, x, y + 1, 1, 1);
        fPens.push_back(pen);
        return a;
    }

    // A shepherd of the shed with its trip, on (x, y).
    std::pair<eShepherd*, eShepherdAction*> shepherd(int x, int y) {
        // The trip is made while the walker stands on the shed's centre tile, and the walker is
        // moved to (x, y) afterwards. So (x, y) is where the trip is caught under way, not where
        // it set out. Both returned pointers own nothing: don't use them after the walker has left
        // its tile and the pending deletes are cleared.
        const auto c = makeSelfRef<eShepherd>(fBoard.get());
        c->setCityId(0);
        c->setBoardCityId(0);
        c->changeTile(fShed->centreTile());
        const auto a = makeSelfRef<eShepherdAction>(fShed.get(), c.get(), 8);
        c->setAction(a);
        c->changeTile(at(x, y));
        return {c.get(), a.get()};
    }

    // One step of the game: characters, then buildings; the searches are
    // delivered and the deleted objects freed.
    void tick(int ms = 50) {
        staff();
        playStep(*fBoard, ms);
    }
    bool runUntil(const std::function<bool()>& done, int limit = 4000,
                  const std::function<void()>& each = {}) {
        // The step is tick(), so the shed is staffed again before the board moves. The observer
        // runs after the step and sees its results. It is tested first because calling an empty
        // std::function throws.
        return playUntil(done, limit, [&] {
            tick();
            if(each) each();
        });
    }
    // What the building has made: its stock and what its cart has taken.
    static int produced(const eResourceBuildingBase& b) {
        // A unit that the cart takes leaves the stock, so the two are added to keep the sum steady
        // across the loading. With no cart the stock alone counts.
        return b.resourceCount() + (b.cart() ? b.cart()->count() : 0);
    }
    // Counts by the numeric type; herders are type 6, which is what the tests below pass in.
    int characters(int type) const {
        int n = 0;
        for(eCharacter* const c : fBoard->characters()) n += c->type() == type;
        return n;
    }

    std::shared_ptr<eCardingShed> fShed;
    // Shares ownership of the pens, so that they outlive the animal() call that made them.
    std::vector<std::shared_ptr<eBuilding>> fPens;
};
}

// Runs the trip's decision once per row of a table. A row gives the walker's tile, its load and a
// change to the trip, the sheep or the shed, and then the expected sub-action and counters. A
// failing ASSERT leaves the whole test, so the rows after it are not run.
TEST_F(eShepherdTest, DecisionOfTheTrip) {
    enum class eNext { groom, collect, move, wait, none };
    // x and y place the walker, while the sheep stands on (26, 6) in each row. The shed covers
    // (20, 2) to (21, 3), so rows on those tiles are at home and the others are away. The fields
    // ending in After are read once decide() has returned.
    struct eCase {
        const char* name;
        int x, y, carried;
        std::function<void(eShepherdAction&, eSheep*)> setUp;
        eNext next;
        int actionType;
        int stockAfter, carriedAfter, groomCountAfter;
        bool finished, noAnimalAfter;
    };
    const auto none = [](eShepherdAction&, eSheep*) {};
    // The rows show which condition wins. A walker that carries something goes home even from a
    // sheep's tile. A groom count of 20 still searches and is kept, while 21 sends the herder home
    // and is set back to 0. noAnimal is used up by the decision that reads it, so a herder at home
    // waits once and can search the next time.
    const std::vector<eCase> cases = {
            {"home: search", 20, 2, 0, none, eNext::move, 0, 0, 0, 0, false, false},
            {"home, full stock: wait", 21, 3, 0,
             [this](eShepherdAction&, eSheep*) { fShed->setResourceCount(8); }, eNext::wait, 0,
             8, 0, 0, false, false},
            {"home, no workers: wait", 20, 2, 0,
             [this](eShepherdAction&, eSheep*) {
                 fShed->setEmployees(0);
                 fShed->setWorking(false);
             },
             eNext::wait, 0, 0, 0, 0, false, false},
            {"home after no animal: wait once", 20, 2, 0,
             [](eShepherdAction& a, eSheep*) { a.setNoAnimal(true); }, eNext::wait, 0, 0, 0, 0,
             false, false},
            {"a sheep on the tile: groom", 26, 6, 0, none, eNext::groom, 4, 0, 0, 0, false,
             false},
            {"a ready sheep: collect", 26, 6, 0,
             [](eShepherdAction&, eSheep* s) { s->setResource(1); }, eNext::collect, 7, 0, 0, 0,
             false, false},
            {"a busy sheep first: no tending", 26, 6, 0,
             [](eShepherdAction&, eSheep* s) { s->setBusy(true); }, eNext::move, 0, 0, 0, 0,
             false, false},
            {"away, no animal found: home", 27, 6, 0,
             [](eShepherdAction& a, eSheep*) { a.setNoAnimal(true); }, eNext::move, 3, 0, 0, 0,
             false, false},
            {"away after 21 groomings: home", 27, 6, 0,
             [](eShepherdAction& a, eSheep*) { a.setGroomCount(21); }, eNext::move, 3, 0, 0, 0,
             false, false},
            {"away after 20 groomings: search", 27, 6, 0,
             [](eShepherdAction& a, eSheep*) { a.setGroomCount(20); }, eNext::move, 0, 0, 0, 20,
             false, false},
            {"carrying away: home", 26, 6, 1, none, eNext::move, 14, 0, 1, 0, false, false},
            {"carrying home: delivered, done", 21, 2, 1, none, eNext::none, 0, 1, 0, 0, true,
             false},
            {"carrying home, staying out: wait", 21, 2, 2,
             [](eShepherdAction& a, eSheep*) { a.setFinishOnReturn(false); }, eNext::wait, 0, 2,
             0, 0, false, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sheep = animal<eSheep>(26, 6);
        const auto [walker, trip] = shepherd(c.x, c.y);
        walker->setCarried(c.carried);
        // Clears the action type that the set-up may have left, so the value compared below comes
        // from the decision itself.
        walker->setActionType(eCharacterActionType::none);
        c.setUp(*trip, sheep.get());
        // Taken before decide(), so it tells how the row set the sheep up and not what the
        // decision made of it.
        const bool wasReady = sheep->resource() == 1;
        trip->decide();
        const auto& sub = trip->currentAction();
        switch(c.next) {
        case eNext::groom:
        case eNext::collect: {
            const auto w = std::dynamic_pointer_cast<eWaitAction>(sub);
            ASSERT_TRUE(w);
            // Busy is set as soon as the wait begins. It reserves the animal, because a herder
            // that finds it busy does not tend it.
            EXPECT_TRUE(sheep->busy());
            const bool groom = c.next == eNext::groom;
            // Grooming takes 1000 ms with the sheep in view; collecting takes 2000 ms, during
            // which the sheep is hidden.
            EXPECT_EQ(w->time(), groom ? 1000 : 2000);
            EXPECT_EQ(sheep->visible(), groom);
            if(groom) {
                const auto* const f = dynamic_cast<eSA_groomDecisionFinish*>(w->finishAction().get());
                ASSERT_TRUE(f);
                EXPECT_EQ(f->owner(), trip);
                EXPECT_EQ(f->animal(), sheep.get());
                // A wait can also end by failing or by being dropped, and neither runs the finish
                // callback. Both need a callback that knows the animal, or the sheep would stay
                // busy and no herder would tend it again.
                for(const auto& cb : {w->failAction(), w->deleteAction()}) {
                    const auto* const d = dynamic_cast<eSA_groomDecisionDeleteFail*>(cb.get());
                    ASSERT_TRUE(d);
                    EXPECT_EQ(d->animal(), sheep.get());
                }
            } else {
                EXPECT_TRUE(wasReady);
                const auto* const f =
                        dynamic_cast<eSA_collectDecisionFinish*>(w->finishAction().get());
                ASSERT_TRUE(f);
                EXPECT_EQ(f->owner(), trip);
                // The same holds for collecting, where an early end concerns an animal that is
                // hidden as well as busy.
                for(const auto& cb : {w->failAction(), w->deleteAction()}) {
                    const auto* const d = dynamic_cast<eSA_collectDecisionDeleteFail*>(cb.get());
                    ASSERT_TRUE(d);
                    EXPECT_EQ(d->animal(), sheep.get());
                }
            }
            break;
        }
        // The search has only been started here. Its result is not delivered yet, so the check
        // goes no further than the kind of action.
        case eNext::move: EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(sub)); break;
        case eNext::wait: {
            const auto w = std::dynamic_pointer_cast<eWaitAction>(sub);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->time(), 2000);
            break;
        }
        case eNext::none: EXPECT_FALSE(sub); break;
        }
        EXPECT_EQ(static_cast<int>(walker->actionType()), c.actionType);
        EXPECT_EQ(fShed->resourceCount(), c.stockAfter);
        EXPECT_EQ(walker->carried(), c.carriedAfter);
        EXPECT_EQ(trip->groomCount(), c.groomCountAfter);
        EXPECT_EQ(trip->state() == eCharacterActionState::finished, c.finished);
        EXPECT_EQ(trip->noAnimal(), c.noAnimalAfter);
        // The search of a move row may still be running, so the workers finish before the walker
        // goes. Walker and sheep then leave their tiles and are freed, which keeps the next row's
        // tile free of a second sheep that would be found first.
        fBoard->waitForWorkers();
        walker->changeTile(nullptr);
        sheep->changeTile(nullptr);
        // The rows share one shed: one of them fills its stock to 8 and another takes its workers
        // away, so both are put back.
        fShed->setResourceCount(0);
        fBoard->clearPendingDeletes();
        staff();
    }
}

TEST_F(eShepherdTest, TheFirstAnimalOfItsKindOnTheTileDecides) {
    // A goat and a walker before the sheep do not count.
    const auto goat = animal<eGoat>(26, 6);
    const auto sheep = animal<eSheep>(26, 6);
    const auto [walker, trip] = shepherd(26, 6);
    trip->decide();
    EXPECT_TRUE(sheep->busy());
    EXPECT_FALSE(goat->busy());
    // A second sheep behind a busy one is not looked at.
    const auto second = animal<eSheep>(26, 6);
    // Dropping the wait runs its delete callback, which is what clears the busy flag checked next.
    trip->setCurrentAction(nullptr);
    EXPECT_FALSE(sheep->busy()) << "the interrupted grooming frees the animal";
    // The first sheep is made busy by hand. The decision stops at it and starts a search, although
    // a free sheep stands on the same tile.
    sheep->setBusy(true);
    trip->decide();
    EXPECT_FALSE(second->busy());
    EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(trip->currentAction()));

    // Without its building the trip fails; a lost way home teleports.
    trip->setCurrentAction(nullptr);
    trip->setWayBackLost(true);
    trip->decide();
    // The walker stood on (26, 6). The lost way puts it straight onto the shed's tile, and the
    // flag is cleared so that this happens once.
    EXPECT_EQ(walker->tile(), at(20, 2));
    EXPECT_FALSE(trip->wayBackLost());
    trip->setBuilding(nullptr);
    trip->decide();
    EXPECT_EQ(trip->state(), eCharacterActionState::failed);
}

TEST_F(eShepherdTest, ASheepIsGroomedFifteenTimesThenShorn) {
    const auto sheep = animal<eSheep>(27, 7);
    eShepherd* walker = nullptr;
    int groomings = 0;
    int lastCount = 0;
    // Counts the rises of the sheep's groom count and remembers the herder last seen on the board.
    // The last count is taken over on a fall too, so a count that starts again from a lower value
    // is still followed.
    const auto watch = [&]() {
        if(sheep->groomCount() != lastCount) {
            if(sheep->groomCount() > lastCount) groomings++;
            lastCount = sheep->groomCount();
        }
        for(eCharacter* const c : fBoard->characters()) {
            if(c->type() == 6) walker = static_cast<eShepherd*>(c);
        }
    };
    ASSERT_TRUE(runUntil([&] { return sheep->resource() == 1; }, 20000, watch));
    // The count rises 14 times, from 0 to 14. The next grooming sets the resource and does not
    // show as a rise.
    EXPECT_EQ(groomings, 14) << "the fifteenth makes it ready";
    ASSERT_TRUE(walker);
    // This pointer turns null when the character is deleted, so the test can wait for the end of
    // this one herder without touching freed memory.
    eStdPointer<eCharacter> first(walker);
    ASSERT_TRUE(runUntil([&] { return produced(*fShed) == 1; }, 20000));
    // By the time the unit is in the shed the sheep has been released: visible, free and without
    // its resource, so a new round of grooming can start. The sprite set shows that it was shorn.
    EXPECT_EQ(sheep->resource(), 0);
    EXPECT_TRUE(sheep->visible());
    EXPECT_FALSE(sheep->busy());
    EXPECT_EQ(sheep->spriteSet(), eCharacterSpriteSet::nudeSheep);
    // Exactly one unit, and the herder's trip ends at home.
    ASSERT_TRUE(runUntil([&] { return !first; }, 200));
    EXPECT_EQ(produced(*fShed), 1);
    // The next one leaves after the wait time.
    ASSERT_TRUE(runUntil([&] { return characters(6) == 1; }, 60));
}

TEST_F(eShepherdTest, AGoatIsReadyAfterTenAndABusyAnimalIsSkipped) {
    // The dairy takes over the same four tiles, so the shed has to be gone first. With fShed null,
    // staff() does nothing from here on.
    fShed->erase();
    fShed.reset();
    fBoard->clearPendingDeletes();
    const auto dairy = makeSelfRef<eDairy>(fBoard.get(), 0);
    placeOnTiles(*fBoard, dairy, 20, 2, 2, 2);
    dairy->setEmployees(8);
    dairy->setWorking(true);
    // The nearer goat is someone else's all the time.
    const auto taken = animal<eGoat>(23, 3);
    taken->setBusy(true);
    const auto goat = animal<eGoat>(28, 8);
    int groomings = 0;
    int last = 0;
    // The dairy is staffed by the observer because tick() looks after fShed alone. Ten groomings
    // give nine rises, as the tenth makes the goat ready. The busy goat is checked after each
    // step, not just at the end.
    ASSERT_TRUE(runUntil([&] { return produced(*dairy) == 1; }, 20000, [&] {
        dairy->setEmployees(8);
        dairy->setWorking(true);
        if(goat->groomCount() > last) groomings++;
        last = goat->groomCount();
        EXPECT_EQ(taken->groomCount(), 0);
        EXPECT_EQ(taken->resource(), 0);
    }));
    EXPECT_EQ(groomings, 9);
    EXPECT_TRUE(taken->busy());
}

TEST_F(eShepherdTest, TheBuildingSendsOneHerderAtATime) {
    // The first one leaves on the first tick with workers.
    fShed->setWorking(false);
    fShed->setEmployees(0);
    fShed->timeChanged(50);
    EXPECT_EQ(characters(6), 0);
    // The spawn time starts far above the wait, so the first herder need not wait. Time is
    // gathered in proportion to the staff, so 50 ms without workers add nothing.
    EXPECT_EQ(fShed->spawnTime(), 1000000.);
    staff();
    fShed->timeChanged(50);
    ASSERT_EQ(characters(6), 1);
    EXPECT_EQ(fShed->spawnTime(), 0.);
    eCharacter* const herder = fShed->shepherd();
    ASSERT_TRUE(herder);
    EXPECT_EQ(herder->tile(), fShed->centreTile());
    EXPECT_EQ(herder->cityId(), 0);
    const auto* const trip = dynamic_cast<const eShepherdAction*>(herder->action().get());
    ASSERT_TRUE(trip);
    // Type 8 is the sheep, the kind that a carding shed's herder looks for.
    EXPECT_EQ(trip->animalType(), 8);
    EXPECT_EQ(trip->building(), fShed.get());
    EXPECT_EQ(trip->walker(), herder);
    EXPECT_TRUE(trip->finishOnReturn());
    EXPECT_EQ(trip->homeTile(), fShed->centreTile());
    // No time gathers while it lives.
    fShed->timeChanged(5000);
    EXPECT_EQ(fShed->spawnTime(), 0.);
    EXPECT_EQ(characters(6), 1);

    // Gone: half-staffed, 4000 ms make 2000, which is not above the wait.
    herder->changeTile(nullptr);
    fBoard->clearPendingDeletes();
    fShed->setEmployees(4);
    fShed->timeChanged(4000);
    // With 4 of 8 workers, 4000 ms count as 4000 * 4 / 8 = 2000. The time has to be above 2000, so
    // nobody leaves yet.
    EXPECT_EQ(fShed->spawnTime(), 2000.);
    EXPECT_EQ(characters(6), 0);
    // A full stock sends nobody; the time starts again. (The cart, full
    // already, takes nothing.)
    ASSERT_TRUE(fShed->cart());
    fShed->cart()->addResource(eResourceType::fleece, 4);
    fShed->setResourceCount(8);
    // At half staff these 2 ms add 1, which makes 2001 and passes the wait. The full stock then
    // stops the herder, and the time goes back to 0 instead of staying due.
    fShed->timeChanged(2);
    EXPECT_EQ(fShed->spawnTime(), 0.);
    EXPECT_EQ(characters(6), 0);

    // Taken off the board with its building.
    fShed->setResourceCount(0);
    // 5000 is already past the wait, so a single millisecond is enough to send the next herder.
    fShed->setSpawnTime(5000.);
    fShed->timeChanged(1);
    ASSERT_TRUE(fShed->shepherd());
    eStdPointer<eCharacter> watch(fShed->shepherd());
    // The test's own reference is dropped as well before the deletes are cleared; otherwise it
    // would keep the shed alive.
    fShed->erase();
    fShed.reset();
    fBoard->clearPendingDeletes();
    EXPECT_FALSE(watch);
}

TEST_F(eShepherdTest, TheAnimalTestDrawsFromItsOwnGenerator) {
    // The worker's tile test draws from a generator seeded on the main
    // thread: the search takes one draw of the shared generator, however
    // many tiles the worker tests.
    const auto sheep = animal<eSheep>(30, 9);
    const auto second = animal<eSheep>(25, 8);
    fShed->timeChanged(50);
    eCharacter* const walker = fShed->shepherd();
    ASSERT_TRUE(walker);
    auto* const trip = dynamic_cast<eShepherdAction*>(walker->action().get());
    ASSERT_TRUE(trip);
    // Works out the expected value: after seeding with 11 and spending one draw, the next
    // randomInt() has to give this number. If the search took no draw or more than one, the
    // comparison below would see another value.
    seedRandom(11);
    randomBits32();
    const int next = randomInt();
    for(int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        seedRandom(11);
        // The old search is dropped and noAnimal cleared before deciding again, because a set flag
        // would make the herder wait or go home instead of searching.
        trip->setCurrentAction(nullptr);
        trip->setNoAnimal(false);
        trip->decide();
        const auto search = std::dynamic_pointer_cast<eMoveToAction>(trip->currentAction());
        ASSERT_TRUE(search);
        // Within 40 steps, refreshed by the board's changes of mask 69.
        EXPECT_EQ(search->changeMask(), 69);
        EXPECT_EQ(search->maxFindDistance(), 40);
        // The tile tests must have run before the generator is read, or a draw made on a worker
        // could come too late to be noticed.
        fBoard->waitForWorkers();
        EXPECT_EQ(randomInt(), next);
    }
    // It finds a sheep in the end.
    ASSERT_TRUE(runUntil([&] {
        return walker->tile() == at(30, 9) || walker->tile() == at(25, 8);
    }));
}

TEST_F(eShepherdTest, SavedTripRoundTripsAndNamesItsBuilding) {
    const auto [walker, trip] = shepherd(26, 6);
    trip->setGroomCount(6);
    trip->setNoAnimal(true);
    trip->setFinishOnReturn(false);
    // References to the building and the walker are saved as io ids, so the ids have to be given
    // out before the trip is written.
    fBoard->assignIoIds();
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    writeCharacterAction(dst, trip);
    buffer.resize(dst.length());

    const auto other = makeSelfRef<eShepherd>(fBoard.get());
    other->changeTile(at(26, 6));
    eReadStream src(buffer.data(), buffer.size());
    const auto back = std::dynamic_pointer_cast<eShepherdAction>(
            readCharacterAction(src, other.get()));
    ASSERT_TRUE(back);
    src.handleFixups();
    EXPECT_FALSE(src.failed());
    EXPECT_EQ(back->building(), fShed.get());
    // The trip was read for another herder, yet it names the first one. The walker comes from the
    // saved reference, which handleFixups() resolves, and not from the character passed to the
    // reader.
    EXPECT_EQ(back->walker(), walker);
    EXPECT_EQ(back->groomCount(), 6);
    EXPECT_TRUE(back->noAnimal());
    EXPECT_FALSE(back->finishOnReturn());
    EXPECT_EQ(back->animalType(), 8);
    std::vector<char> again(1 << 16);
    eWriteStream dst2(again.data(), again.size());
    writeCharacterAction(dst2, back.get());
    again.resize(dst2.length());
    // Writing the loaded trip again must give the same bytes, which also covers saved fields that
    // have no check of their own above.
    EXPECT_EQ(again, buffer);

    // A building reference naming a pen fails the load; the trip without
    // its building then fails at its first decision.
    const auto pen = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr, eBuildingType::sheep, 0);
    // The pen was made after the first numbering, so the ids are given out again before one is
    // copied into the record.
    fBoard->assignIoIds();
    trip->setBuilding(nullptr);
    std::vector<char> wrong(1 << 16);
    eWriteStream dst3(wrong.data(), wrong.size());
    writeCharacterAction(dst3, trip);
    wrong.resize(dst3.length());
    // The building's io id comes before finishOnReturn, groomCount and
    // noAnimal: 4 + 1 + 4 + 1 bytes before the end.
    const int32_t id = pen->ioId();
    std::memcpy(wrong.data() + wrong.size() - 10, &id, 4);
    eReadStream src2(wrong.data(), wrong.size());
    const auto damaged = readCharacterAction(src2, other.get());
    // Reading succeeds, because at that point the building is just a number. The wrong kind shows
    // when handleFixups() looks the id up.
    ASSERT_TRUE(damaged);
    src2.handleFixups();
    EXPECT_EQ(src2.error(), "herder's building names another kind of building");
    other->setAction(damaged);
    for(int i = 0; i < 3; i++) tick();
    EXPECT_EQ(other->tile(), nullptr) << "the failed trip takes the herder off the board";
}

// Groom counts come back as play makes them: a herder's below its trip's
// limit plus one, an animal's below the most groomings it needs. At the
// int's limit the next grooming would overflow.
TEST_F(eShepherdTest, GroomCountsBeyondPlayFailTheLoad) {
    const auto [walker, trip] = shepherd(26, 6);
    fBoard->assignIoIds();
    std::vector<char> tripBytes(1 << 16);
    eWriteStream dst(tripBytes.data(), tripBytes.size());
    writeCharacterAction(dst, trip);
    tripBytes.resize(dst.length());
    // groomCount, then the noAnimal byte, at the end.
    const auto loadTrip = [&](int32_t count) {
        // Patches a copy of the record: 4 bytes of count and 1 byte of noAnimal put the count 5
        // bytes before the end. A field added behind groomCount would move this offset.
        std::vector<char> bytes = tripBytes;
        std::memcpy(bytes.data() + bytes.size() - 5, &count, 4);
        eReadStream src(bytes.data(), bytes.size());
        auto a = readCharacterAction(src, walker);
        if(!src.failed()) src.handleFixups();
        return std::make_pair(a, src.failed() ? src.error() : std::string());
    };
    // A trip goes home once its count is above the limit, so limit + 1 is the largest count play
    // can leave. With a limit of 20 that is 21, and 22 must fail.
    const int most = eNumbers::largest(eNumbers::shepherd_goatherd_max_groom_i) + 1;
    for(const int32_t bad : {INT_MAX, -1, most + 1}) {
        EXPECT_NE(loadTrip(bad).second.find("herder groom count"), std::string::npos) << bad;
    }
    // The largest count loads; the herder's next decision ends the round.
    const auto [loaded, error] = loadTrip(most);
    ASSERT_EQ(error, "");
    walker->setAction(loaded);
    for(int i = 0; i < 20; i++) tick();
    const auto* const played = dynamic_cast<const eShepherdAction*>(walker->action().get());
    // The trip may have ended within these steps, and then there is no count to check.
    if(played) {
        EXPECT_LT(played->groomCount(), most);
    }

    const auto sheep = animal<eSheep>(30, 8);
    std::vector<char> sheepBytes(1 << 16);
    eWriteStream sheepDst(sheepBytes.data(), sheepBytes.size());
    sheep->write(sheepDst);
    sheepBytes.resize(sheepDst.length());
    // groomCount, then the resource, at the end.
    const auto loadSheep = [&](int32_t count) {
        std::vector<char> bytes = sheepBytes;
        // Two 4-byte values close the sheep's record, so the count starts 8 bytes before the end.
        std::memcpy(bytes.data() + bytes.size() - 8, &count, 4);
        eReadStream src(bytes.data(), bytes.size());
        const auto s = makeSelfRef<eSheep>(fBoard.get());
        s->read(src);
        const std::string e = src.failed() ? src.error() : std::string();
        // Takes the sheep off the tile it may have been read onto, so that repeated loads don't
        // leave extra animals on the board.
        s->changeTile(nullptr);
        return e;
    };
    EXPECT_NE(loadSheep(INT_MAX).find("animal groom count"), std::string::npos);
    EXPECT_NE(loadSheep(-3).find("animal groom count"), std::string::npos);
    // One below the limit is the highest count a sheep keeps, since the grooming that would reach
    // the limit makes it ready instead.
    EXPECT_EQ(loadSheep(eNumbers::sheep_max_groom_i - 1), "");
}
