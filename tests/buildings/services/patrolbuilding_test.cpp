/*
 * Checks how buildings that send out patrolling walkers time them, choose their starting place and
 * route, and survive saving and loading. Most tests use a 2 x 2 fountain and feed it time directly
 * through timeChanged in ticks of 100 ms. A tick adds to the spawn timer, and once the wait is
 * over one walker leaves, from a road beside the building or, with patrol guides, from its centre.
 * While that walker is out the timer stands, so the tests call dismiss before they expect another
 * and often refill the timer to skip the wait. An agora and a venue add their own conditions for
 * sending anyone, and the last tests patch saved bytes to see which records load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/buildingtestutil.h"
#include "buildings/services/efountain.h"
#include "buildings/services/epatroltarget.h"
#include "buildings/services/patroltestutil.h"
#include "characters/actions/epatrolaction.h"
#include "characters/citizens/epeddler.h"
#include "support/agorapalacetestutil.h"
#include "support/texturetestutil.h"

namespace {

// The fountain is placed without a road. A test that wants an unguided walker has to lay one
// beside the building itself.
class ePatrolBuildingTest : public ePatrolTestBase {
protected:
    // A working fountain with all its workers at (10, 10), 2 x 2.
    std::shared_ptr<eFountain> fountain(int employees = 4) {
        auto f = put(makeSelfRef<eFountain>(board.get(), 0), 10, 10);
        f->setWorking(true);
        f->setEmployees(employees);
        return f;
    }
    // Takes the building's walker off the board.
    void dismiss(ePatrolBuildingBase& b) {
        // Leaving its tile is what removes the walker; clearing the pending deletes then makes
        // walker() null, which lets the building's timer run again.
        if(eCharacter* const w = b.walker()) w->changeTile(nullptr);
        board->clearPendingDeletes();
    }
};

TEST_F(ePatrolBuildingTest, TheNextWalkerLeavesAfterTheWaitInEffectiveTime) {
    struct Case {
        const char* name;
        int employees;
        double blessing;
        int ticks; // 100 ms ticks from the first walker's leaving to the next's
    };
    // The counts fit a wait that must exceed 5,000 ms of effective time. With all workers a tick
    // adds 100, so 50 ticks reach only 5,000 and the 51st sends the walker. At half speed a tick
    // adds 50 and it takes 101. At one and a half times the speed 33 ticks give 4,950 and the 34th
    // gives 5,100.
    const Case cases[] = {
        {"all workers", 4, 0., 51},
        {"half the workers", 2, 0., 101},
        {"blessed", 4, 1., 34},
        {"cursed", 4, -1., 101},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(c.name);
        road(9, 10);
        const auto f = fountain(c.employees);
        f->setBlessing(c.blessing, 100000);
        // The full timer sends the first walker at once.
        f->timeChanged(100);
        ASSERT_NE(f->walker(), nullptr);
        EXPECT_EQ(f->spawnTime(), 0.);
        dismiss(*f);
        int ticks = 0;
        // The limit makes a walker that does not come a failed count instead of an endless loop.
        while(!f->walker() && ticks < 500) {
            f->timeChanged(100);
            ticks++;
        }
        EXPECT_EQ(ticks, c.ticks);
        dismiss(*f);
        // Every case builds at (10, 10), so the old fountain must be gone before the next is put
        // there.
        f->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(ePatrolBuildingTest, IdleOrDisabledBuildingsSendNobodyAndTheirTimerStands) {
    road(9, 10);
    const auto f = fountain();
    f->setWorking(false);
    for(int i = 0; i < 100; i++) f->timeChanged(100);
    EXPECT_EQ(f->walker(), nullptr);
    // A new building's timer starts at 1,000,000, far beyond the wait. That is why a single tick
    // is enough to send the first walker in the other tests.
    EXPECT_EQ(f->spawnTime(), 1000000.);
    f->setWorking(true);
    f->setSpawnEnabled(false);
    f->timeChanged(100);
    EXPECT_EQ(f->walker(), nullptr);
    EXPECT_EQ(f->spawnTime(), 1000000.);
    // The activity test follows both.
    EXPECT_FALSE(f->activityTest());
    f->setSpawnEnabled(true);
    EXPECT_TRUE(f->activityTest());
}

TEST_F(ePatrolBuildingTest, WithoutARoadNobodyLeavesAndEachAttemptResetsTheTimer) {
    const auto f = fountain();
    f->timeChanged(100);
    EXPECT_EQ(f->walker(), nullptr);
    EXPECT_EQ(f->spawnTime(), 0.);
    EXPECT_TRUE(board->characters().empty());
    // Fifty ticks bring the timer to exactly 5,000, which does not yet trigger an attempt. The
    // next tick does, and although nobody can leave, the timer starts again from 0 rather than
    // trying on every tick.
    for(int i = 0; i < 50; i++) f->timeChanged(100);
    EXPECT_EQ(f->spawnTime(), 5000.);
    f->timeChanged(100);
    EXPECT_EQ(f->spawnTime(), 0.);
    EXPECT_EQ(f->walker(), nullptr);
}

TEST_F(ePatrolBuildingTest, OneWalkerAtATimeFromSuccessiveRoads) {
    // Beside the 2 x 2 fountain at (10, 10): above, below and left of it.
    road(10, 9);
    road(11, 12);
    road(9, 11);
    const auto f = fountain();
    // The search for a road goes on around the building from where the last one was found, so each
    // road gets its turn. After the third start it comes round to (11, 12) again.
    const std::pair<int, int> starts[] = {{11, 12}, {9, 11}, {10, 9}, {11, 12}};
    for(const auto& s : starts) {
        f->timeChanged(100);
        ASSERT_NE(f->walker(), nullptr);
        EXPECT_EQ(pos(f->walker()->tile()), s);
        EXPECT_EQ(f->walker()->cityId(), 0);
        EXPECT_EQ(f->walker()->boardCityId(), 0);
        // The walker is out: nothing more leaves, the timer stands.
        for(int i = 0; i < 200; i++) f->timeChanged(100);
        // The 200 ticks are 20,000 ms, four times the wait, and none of it is saved up for the
        // next walker.
        EXPECT_EQ(f->spawnTime(), 0.);
        EXPECT_EQ(board->characters().size(), 1u);
        dismiss(*f);
        // Refilled by hand so that the next round's single tick is enough.
        f->setSpawnTime(1000000.);
    }
}

TEST_F(ePatrolBuildingTest, GuidedWalkersLeaveFromTheCentreOnceTheRoutesAreIn) {
    roadLine(9, 5, 9, 20);
    const auto f = fountain();
    f->setPatrolGuides({{9 + kPatrolOx, 16}});
    f->setBothDirections(true);

    // Pausing the pool keeps the route task in the queue, so the state between asking for routes
    // and getting them can be looked at.
    board->threadPool().setPaused(true);
    f->timeChanged(100);
    // The city's buildings changed since the last routes: the route task
    // is queued and the walker waits for it.
    EXPECT_EQ(f->walker(), nullptr);
    EXPECT_TRUE(f->waitingForRoutes());
    // The stamp records which state of the city the routes belong to. As long as it matches the
    // city's count, later walkers reuse them.
    EXPECT_EQ(f->buildingCountStamp(), city->buildingChanges());
    EXPECT_EQ(board->threadPool().queuedTasks().size(), 1u);
    board->threadPool().setPaused(false);
    // No tick follows before the walker is checked: finishing the task is itself what sends the
    // one that was waiting.
    board->waitForWorkers();
    EXPECT_FALSE(f->waitingForRoutes());
    ASSERT_NE(f->walker(), nullptr);
    EXPECT_EQ(f->walker()->tile(), f->centreTile());
    ASSERT_FALSE(f->forwardRoute().empty());
    ASSERT_FALSE(f->reverseRoute().empty());

    // Reverse, forward, reverse...
    const std::vector<eOrientation>* expected[] = {&f->reverseRoute(), &f->forwardRoute(),
                                                   &f->reverseRoute()};
    for(const auto* route : expected) {
        // The route is read from the walker's action, so this compares what the walker really
        // follows with what the building holds.
        const auto a = std::dynamic_pointer_cast<ePatrolAction>(f->walker()->action());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->route(), *route);
        dismiss(*f);
        f->setSpawnTime(1000000.);
        // Nothing changed in the city: no new computation.
        f->timeChanged(100);
        // The stamp still matches the city, so the tick above sent the next walker from the stored
        // routes without queueing a task.
        EXPECT_TRUE(board->threadPool().queuedTasks().empty());
    }
}

TEST_F(ePatrolBuildingTest, GuideRoutesAreCutAtMaxDistanceAndEmptyWithoutGuides) {
    roadLine(9, 0, 9, 39);
    const auto f = fountain();
    int done = 0;
    // Without guides there is nothing to compute: the call returns false and the callback is not
    // run, so a caller must not wait for it.
    EXPECT_FALSE(f->updateGuidedRoutes([&done] { done++; }));
    EXPECT_EQ(done, 0);
    // The limit is shared by the whole program and must be set before the routes are computed. The
    // guide at y = 29 lies further along the road than five tiles, so the limit decides where the
    // walker turns back.
    eNumbers::patroler_max_distance_i = 5;
    const auto g = put(makeSelfRef<eFountain>(board.get(), 0), 10, 20);
    g->setPatrolGuides({{9 + kPatrolOx, 29}});
    ASSERT_TRUE(g->updateGuidedRoutes([&done] { done++; }));
    board->waitForWorkers();
    EXPECT_EQ(done, 1);
    // Five road tiles out, then straight back to the centre tile.
    EXPECT_EQ(g->forwardRoute().size(), 12u);
    // Both directions were not requested for this fountain, so only the forward route is filled.
    EXPECT_TRUE(g->reverseRoute().empty());
    // The building's walker is not sent by a route update of the editor.
    EXPECT_EQ(g->walker(), nullptr);
}

TEST_F(ePatrolBuildingTest, AnAgoraSendsItsPeddlerFromItsCentreWhileItHasVendors) {
    const auto agora = placeTestAgora<eCommonAgora>(*board, 20 + kPatrolOx, 5, 0, 0);
    agora->setWorking(true);
    agora->timeChanged(100);
    EXPECT_EQ(agora->walker(), nullptr);
    const auto [px, py] = agora->spacePosition(1);
    const auto vendor = placeTestVendor<eFoodVendor>(*board, px, py, eResourceType::food, 0);
    ASSERT_NE(vendor, nullptr);
    // The workers as the city's workforce gives them.
    agora->setEmployees(4);
    agora->setWorking(true);
    EXPECT_TRUE(agora->spawnEnabled());
    // One tick is enough, as the agora has kept its full timer while it could send nobody.
    agora->timeChanged(100);
    ASSERT_NE(agora->walker(), nullptr);
    EXPECT_EQ(agora->walker()->tile(), agora->centreTile());
    const auto peddler = dynamic_cast<ePeddler*>(agora->walker());
    ASSERT_NE(peddler, nullptr);
    // The peddler must know its agora, not just be owned by it.
    EXPECT_EQ(peddler->agora(), agora.get());
    EXPECT_EQ(peddler->provideKind(), 8);
    EXPECT_EQ(peddler->provideCount(), 10000);
    agora->erase();
}

TEST_F(ePatrolBuildingTest, AVenueSendsWalkersOnlyWithinAVisit) {
    road(9, 10);
    // The venue gets its walker from the function passed here, so any character will do; the
    // texture and the offsets play no part in what is tested.
    const auto venue = put(makeSelfRef<ePatrolTarget>(
            board.get(), &eBuildingTextures::fountain, 0., 0., nullptr,
            [this]() -> std::shared_ptr<eCharacter> { return makeSelfRef<ePeddler>(board.get()); },
            static_cast<eBuildingType>(8), 2, 2, 4, 0), 10, 10);
    venue->setWorking(true);
    venue->setEmployees(4);
    venue->timeChanged(100);
    // Working, staffed and with a full timer, the venue still sends nobody, because no visit has
    // begun.
    EXPECT_FALSE(venue->spawnEnabled());
    EXPECT_EQ(venue->walker(), nullptr);
    venue->startVisit();
    venue->timeChanged(100);
    ASSERT_NE(venue->walker(), nullptr);
    // A visit starts with 100,000 ms, and the tick that sent the walker has already used 100 of
    // them.
    EXPECT_EQ(venue->visitTimeLeft(), 99900);
    dismiss(*venue);
    // 99,900 ms later the visit is over.
    for(int i = 0; i < 999; i++) venue->timeChanged(100);
    // The time left is now exactly 0, which still counts as a visit. Only the next tick, which
    // takes it to -100, turns sending off.
    EXPECT_TRUE(venue->spawnEnabled());
    EXPECT_NE(venue->walker(), nullptr);
    dismiss(*venue);
    venue->timeChanged(100);
    EXPECT_EQ(venue->visitTimeLeft(), -100);
    EXPECT_FALSE(venue->spawnEnabled());
    // These ticks add up to 10,000 ms, twice the usual wait, so a walker would have left if the
    // venue could still send one.
    for(int i = 0; i < 100; i++) venue->timeChanged(100);
    EXPECT_EQ(venue->walker(), nullptr);
}

TEST_F(ePatrolBuildingTest, TheOverlayFrameFollowsTheCounterShiftAndSpeed) {
    eTestTextureRegistry textures;
    eBuildingTextures& texs = eGameTextures::buildingTextures[1];
    texs.fountain = std::make_shared<eTexture>();
    const auto f = fountain();
    EXPECT_EQ(f->getTexture(1), texs.fountain);
    // No images: nothing drawn.
    EXPECT_TRUE(f->getOverlays(1).empty());
    // The images come only after the empty case was checked, where a frame taken modulo the
    // collection's size would have divided by zero.
    fillTextureCollection(texs.fountainOverlay, 7);
    struct Case {
        int counter;
        double speed;
    };
    const Case cases[] = {{0, 1.}, {5, 1.}, {13, 0.5}, {1000, 0.25}, {3, 0.3}};
    for(const Case& c : cases) {
        board->setFrameCounter(c.counter);
        f->setAnimationSpeed(c.speed);
        const auto o = f->getOverlays(1);
        ASSERT_EQ(o.size(), 1u);
        // The sum is scaled first, then rounded, then wrapped. With counter 13, shift 0 and speed
        // 0.5 it is 6.5, which rounds to 7 and wraps to image 0; cutting off the fraction would
        // give image 6 instead.
        const long long frame = std::llround((c.counter + f->frameShift()) * c.speed) % 7;
        EXPECT_EQ(o[0].texture, texs.fountainOverlay.getTexture(static_cast<int>(frame)));
        EXPECT_DOUBLE_EQ(o[0].x, -1.15);
        EXPECT_DOUBLE_EQ(o[0].y, -2.37);
        EXPECT_FALSE(o[0].alignBottom);
    }
}

TEST_F(ePatrolBuildingTest, TheRecordKeepsTheFieldsAndTheWalker) {
    road(9, 10);
    const auto f = fountain();
    f->setBothDirections(true);
    f->setPatrolGuides({{3, 4}, {5, 6}});
    f->spawnWalker();
    ASSERT_NE(f->walker(), nullptr);
    // The walker is saved by its id, which must be its index among the board's characters. It is
    // the first, as the next line makes sure.
    f->walker()->setIoId(0);
    ASSERT_EQ(board->characters().front(), f->walker());
    (*f->exitMemory())[at(9, 10)] = {1, 2, 3, 4, 5, 6, 7, 8};
    f->setSpawnTime(1234.5);
    f->setSpawnEnabled(false);

    const auto bytes = buildingBytesOf(*f);
    const auto g = makeSelfRef<eFountain>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*g, bytes));
    EXPECT_TRUE(g->bothDirections());
    // With both directions on, the first walker takes the reverse route, and the saved flag makes
    // the loaded building go on with the forward one.
    EXPECT_TRUE(g->lastReversed());
    EXPECT_FALSE(g->spawnEnabled());
    EXPECT_EQ(g->spawnTime(), 1234.5);
    EXPECT_EQ(g->roadIndex(), 0);
    // The loaded building points to the very walker already on the board, not to a copy, since its
    // id is looked up there.
    EXPECT_EQ(g->walker(), f->walker());
    EXPECT_EQ(g->patrolGuides(), f->patrolGuides());
    EXPECT_EQ(*g->exitMemory(), *f->exitMemory());
    // Not saved: computed again for the first walker.
    EXPECT_EQ(g->buildingCountStamp(), 0);
    EXPECT_TRUE(g->forwardRoute().empty());

    // A venue appends its visit time.
    const auto venue = makeSelfRef<ePatrolTarget>(board.get(), nullptr, nullptr,
                                                  static_cast<eBuildingType>(8), 2, 2, 4, 0);
    venue->setVisitTimeLeft(777);
    const auto vbytes = buildingBytesOf(*venue);
    const auto venue2 = makeSelfRef<ePatrolTarget>(board.get(), nullptr, nullptr,
                                                   static_cast<eBuildingType>(8), 2, 2, 4, 0);
    ASSERT_TRUE(buildingReadAll(*venue2, vbytes));
    EXPECT_EQ(venue2->visitTimeLeft(), 777);
}

TEST_F(ePatrolBuildingTest, DamagedRecordsAreMendedOrRefused) {
    const auto f = fountain();
    (*f->exitMemory())[at(1, 1)] = {1, 2, 3};
    f->setPatrolGuides({{1, 2}});
    auto bytes = buildingBytesOf(*f);
    const auto g = makeSelfRef<eFountain>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*g, bytes));
    // A short entry gets its eight stamps.
    EXPECT_EQ((*g->exitMemory())[at(1, 1)], (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0}));

    // A guide count larger than the rest of the record.
    const size_t countAt = bytes.size() - 12;
    // With a single guide the record ends in the count and two coordinates of four bytes each,
    // which puts the count 12 bytes before the end.
    const int32_t huge = 1000000;
    std::memcpy(bytes.data() + countAt, &huge, sizeof(huge));
    const auto h = makeSelfRef<eFountain>(board.get(), 0);
    eReadStream src(bytes.data(), bytes.size());
    h->read(src);
    EXPECT_TRUE(src.failed());
}

TEST_F(ePatrolBuildingTest, ARoadIndexBeyondTheRoadsAroundFailsTheLoad) {
    // Spawning steps the index on by one: it lies among the tiles around
    // the building. At the edge the building sends walkers, ticks and is
    // erased.
    road(9, 10);
    const auto f = fountain();
    const auto bytes = buildingBytesOf(*f);
    // The employing building's record, the three flags and the spawn time.
    const size_t at = buildingCommonRecordSize(*f) + 8 + 9 + 3 + 8;
    // Reading the index back first proves that the offset is right. If the record's layout
    // changes, the test stops here instead of patching some other field.
    int32_t saved = -1;
    std::memcpy(&saved, bytes.data() + at, 4);
    ASSERT_EQ(saved, f->roadIndex());
    const SDL_Rect& r = f->tileRect();
    // The ring around a w x h building has 2 * (w + h) tiles along the sides and 4 at the corners.
    // For the 2 x 2 fountain that makes 12, so the last valid index is 11.
    const int32_t last = 2 * (r.w + r.h) + 3;
    // Four values outside the range, including both neighbours of its ends, must be refused; the
    // two ends themselves must load.
    for(const int32_t index : {INT32_MIN, -1, last + 1, INT32_MAX, 0, last}) {
        SCOPED_TRACE(index);
        auto data = bytes;
        std::memcpy(data.data() + at, &index, 4);
        const auto g = makeSelfRef<eFountain>(board.get(), 0);
        eReadStream src(data.data(), data.size());
        // A refused read may print its error. The output is captured and dropped to keep it out of
        // the test's log.
        testing::internal::CaptureStdout();
        g->read(src);
        testing::internal::GetCapturedStdout();
        const bool loads = index >= 0 && index <= last;
        EXPECT_EQ(src.failed(), !loads);
        if(loads) {
            // References are resolved only after the whole record has been read, and only a record
            // that loaded gets this far.
            src.handleFixups();
            // Three spawns in a row carry an index that starts at the last tile past the end of
            // the ring, so the step back to its beginning is covered too.
            for(int i = 0; i < 3; i++) {
                g->spawnWalker();
                if(eCharacter* const w = g->walker()) w->changeTile(nullptr);
            }
            for(int i = 0; i < 30; i++) board->incTime(50);
        } else {
            // Searching backwards from position 0 can only match at the start, so a result of 0
            // means that the message begins with these words.
            EXPECT_EQ(src.error().rfind("patrol building road index", 0), 0u) << src.error();
        }
        g->erase();
        board->waitForWorkers();
        board->clearPendingDeletes();
    }
}

}
