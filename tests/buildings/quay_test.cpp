/*
 * Tests of the two quays, the fishery with its boat and the urchin quay with its gatherer, driven
 * by moving the state time or ticking the board and then reading state, stock and worker. A
 * staffed quay sends its worker out from a tile in front of it, addRaw marks the return and starts
 * the unpacking, and a tick past the unpacking time adds to the stock. The fishery has one state
 * more, because its boat must be built first. Other tests check the overlay drawn for each state
 * and the saved bytes, both intact and damaged. Times come from the global eNumbers and sprites
 * from the global eGameTextures, so a test that needs particular values sets them before making
 * the objects that use them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ehasresourceobject.h"
#include "board/ewalkableobject.h"
#include "buildings/production/efishery.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "buildings/production/eurchinquay.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/boats/efishingboat.h"
#include "characters/citizens/eurchingatherer.h"
#include "support/productiontestutil.h"
#include "support/texturetestutil.h"

namespace {
// Quays made through the helpers are staffed and placed, so they act on ticks. Those made with
// makeSelfRef directly stand on no tile and serve checks of plain values, sprites and saved bytes.
class eQuayTest : public eProductionTest {
protected:
    // A staffed fishery or urchin quay with its centre tile at (x, y).
    std::shared_ptr<eFishery> fishery(int orientation, int x = 30, int y = 5) {
        // The two 2s are the footprint, followed by the orientation and the city. The default spot
        // (30, 5) leaves room for a second quay at (36, 6), which several tests place at the same
        // time.
        return staffed<eFishery>(x, y, 2, 2, orientation, 0);
    }
    std::shared_ptr<eUrchinQuay> urchinQuay(int orientation, int x = 30, int y = 5) {
        return staffed<eUrchinQuay>(x, y, 2, 2, orientation, 0);
    }
    // Taking the character off its tile only marks it for deletion; clearing the pending deletes
    // finishes the job, after which worker() gives null. Without a worker this changes nothing. A
    // raw pointer to the worker taken earlier must not be used afterwards.
    void removeWorker(eQuayBuilding& q) {
        if(eCharacter* const w = q.worker()) w->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
    // Brings the fishery's boat out: past the building time.
    void launchBoat(eFishery& f) {
        // The state time is put right at the limit, so a single tick of 1 passes it and moves the
        // fishery from state 1 to state 2. A failed ASSERT leaves only this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        f.setStateTime(eNumbers::fishery_boat_build_time_i);
        tick(1);
        ASSERT_EQ(f.state(), 2);
        ASSERT_NE(f.worker(), nullptr);
    }

    eTestTextureRegistry fRegistry;
};
}

TEST_F(eQuayTest, KindsOfQuay) {
    using T = eBuildingTextures;
    // The orientations 2 and 3 differ from each other and from 0, so the check below proves that
    // the constructor argument is kept. Neither quay is placed or ticked, hence no worker yet.
    const auto f = makeSelfRef<eFishery>(fBoard.get(), 2, 0);
    const auto u = makeSelfRef<eUrchinQuay>(fBoard.get(), 3, 0);
    struct eCase {
        const char* name;
        eQuayBuilding* quay;
        eBuildingType type;
        int product;
        int state;
        int orientation;
        bool T::*loaded;
    };
    // The starting states differ: the fishery begins at 1, building its boat, while the urchin
    // quay begins at 0, already gathering.
    const std::vector<eCase> cases = {
        {"fishery", f.get(), eBuildingType::fishery, 0x2, 1, 2, &T::fisheryLoaded},
        {"urchin quay", u.get(), eBuildingType::urchinQuay, 0x1, 0, 3, &T::urchinQuayLoaded},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const eQuayBuilding& q = *c.quay;
        EXPECT_EQ(q.type(), c.type);
        EXPECT_EQ(q.width(), 2);
        EXPECT_EQ(q.height(), 2);
        EXPECT_EQ(q.maxEmployees(), 10);
        EXPECT_EQ(static_cast<int>(q.resourceType()), c.product);
        EXPECT_EQ(q.maxCount(), 8);
        EXPECT_EQ(q.resourceCount(), 0);
        EXPECT_EQ(q.state(), c.state);
        EXPECT_EQ(q.stateTime(), 0);
        EXPECT_FALSE(q.full());
        EXPECT_TRUE(q.noResource());
        EXPECT_EQ(q.orientation(), c.orientation);
        EXPECT_EQ(q.worker(), nullptr);
        // The pointer to member picks the flag of this kind's own sprites, which must be set in
        // each of the four size containers.
        for(int size = 0; size < 4; size++) {
            EXPECT_TRUE(eGameTextures::buildingTextures[static_cast<size_t>(size)].*c.loaded);
        }
    }
}

TEST_F(eQuayTest, WorkerStartsInFrontOfTheQuayAndLoopsOverDeepWater) {
    struct eCase {
        int orientation;
        int dx, dy;
    };
    // Offset of the start tile from the centre tile, by orientation. With orientation 1 the quay
    // at (30, 5) starts its worker at (32, 4), and the fishery at (36, 6) starts its boat at (38,
    // 5).
    const std::vector<eCase> cases = {{0, 0, -2}, {1, 2, -1}, {2, 1, 1}, {3, -1, 0}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const auto quay = urchinQuay(c.orientation);
        const auto fish = fishery(c.orientation, 36, 6);
        // The tick inside launchBoat also gives the staffed urchin quay its gatherer, so both
        // workers exist for the checks below.
        ASSERT_NO_FATAL_FAILURE(launchBoat(*fish));
        // The view rotation plays no part.
        fBoard->setRotation(3);
        EXPECT_EQ(quay->workerStartTile(), at(30 + c.dx, 5 + c.dy));
        fBoard->setRotation(0);
        struct eWorker {
            eQuayBuilding* quay;
            int x, y, type, resourceKind, wait;
        };
        const std::vector<eWorker> workers = {
            {quay.get(), 30 + c.dx, 5 + c.dy, 78, 2, eNumbers::urchin_quay_unpack_time_i},
            {fish.get(), 36 + c.dx, 6 + c.dy, 79, 1, eNumbers::fishery_unpack_time_i},
        };
        for(const auto& w : workers) {
            eCharacter* const worker = w.quay->worker();
            ASSERT_NE(worker, nullptr);
            EXPECT_EQ(worker->type(), w.type);
            EXPECT_EQ(worker->cityId(), 0);
            EXPECT_EQ(worker->boardCityId(), 0);
            // The trip is read through the worker's action, since the quay only hands out the
            // worker. Its home tile must be the start tile, as that is where the worker comes back
            // to deliver.
            const auto trip = std::dynamic_pointer_cast<eCollectResourceAction>(worker->action());
            ASSERT_TRUE(trip);
            EXPECT_EQ(trip->homeTile(), at(w.x, w.y));
            EXPECT_EQ(trip->building(), w.quay);
            // Deep water, and the start tile at the water's edge.
            const auto walk = std::dynamic_pointer_cast<eRectWalkableObject>(trip->walkable());
            // The walkable is a one-tile rectangle around the start tile joined to the deep water
            // kind. Without that rectangle a worker could neither leave nor reach a start tile
            // that is not deep water itself.
            ASSERT_TRUE(walk);
            EXPECT_EQ(walk->effectiveKind(), 10);
            EXPECT_EQ(walk->rect().x, w.x);
            EXPECT_EQ(walk->rect().y, w.y);
            EXPECT_EQ(walk->rect().w, 1);
            EXPECT_EQ(walk->rect().h, 1);
            ASSERT_TRUE(trip->hasResource());
            EXPECT_EQ(trip->hasResource()->kind(), w.resourceKind);
            EXPECT_EQ(trip->waitTime(), w.wait);
            EXPECT_FALSE(trip->finishAfterDelivery());
            EXPECT_TRUE(trip->collectOnOwnTile());
            EXPECT_TRUE(trip->addRawOnDelivery());
        }
        // The next orientation uses the same tiles, so workers and quays must be gone first.
        // fStaffed is emptied as well, so that the erased quays are not kept there into the next
        // round.
        removeWorker(*quay);
        removeWorker(*fish);
        quay->erase();
        fish->erase();
        fStaffed.clear();
        fBoard->clearPendingDeletes();
    }
}

TEST_F(eQuayTest, NoTileInFrontNoWorker) {
    // At the board's first cell, (0, 0), the tiles two rows up do not exist.
    const eTile* const corner = fBoard->tileAtCell(0, 0);
    // Cell coordinates are not tile coordinates, so the tile is looked up by cell and its own x
    // and y are used for placing.
    ASSERT_NE(corner, nullptr);
    const auto quay = urchinQuay(0, corner->x(), corner->y());
    // Orientation 4 lies outside 0-3 and has no offset, so it gives no start tile even in the
    // middle of the board.
    const auto odd = urchinQuay(4);
    EXPECT_EQ(quay->workerStartTile(), nullptr);
    EXPECT_EQ(odd->workerStartTile(), nullptr);
    // Several ticks, because a staffed quay without a worker tries again on each of them; a
    // missing start tile must stop every try and leave the state at 0.
    for(int i = 0; i < 3; i++) tick();
    EXPECT_EQ(quay->worker(), nullptr);
    EXPECT_EQ(odd->worker(), nullptr);
    EXPECT_TRUE(charactersOfType(78).empty());
    EXPECT_EQ(quay->state(), 0);
}

TEST_F(eQuayTest, FisheryBuildsSailsAndUnpacks) {
    const auto f = fishery(0);
    // Nothing before the building time is passed.
    f->setStateTime(eNumbers::fishery_boat_build_time_i - 1);
    tick(1);
    EXPECT_EQ(f->state(), 1);
    EXPECT_EQ(f->worker(), nullptr);
    tick(1);
    EXPECT_EQ(f->state(), 2);
    EXPECT_EQ(f->stateTime(), 0);
    eCharacter* const boat = f->worker();
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->type(), 79);

    // A delivery starts the unpacking; the boat faces the quay.
    boat->setOrientation(3);
    tick(500);
    EXPECT_EQ(f->addRaw(), 0);
    EXPECT_EQ(f->state(), 3);
    EXPECT_EQ(f->stateTime(), 0);
    EXPECT_EQ(boat->orientation(), 6);
    // Ticking exactly the unpacking time leaves the state at 3 and the stock empty. One more unit
    // ends it, adds 3 fish and returns to state 2 rather than 1, because the boat is still there.
    tick(eNumbers::fishery_unpack_time_i);
    EXPECT_EQ(f->state(), 3);
    EXPECT_EQ(f->resourceCount(), 0);
    tick(1);
    EXPECT_EQ(f->state(), 2);
    EXPECT_EQ(f->stateTime(), 0);
    EXPECT_EQ(f->resourceCount(), 3);
    EXPECT_FALSE(f->full());

    // From 6 the unpacking adds 2 and the stock is full; a take clears it.
    f->setResourceCount(6);
    f->addRaw();
    tick(eNumbers::fishery_unpack_time_i + 1);
    EXPECT_EQ(f->resourceCount(), 8);
    EXPECT_TRUE(f->full());
    EXPECT_EQ(f->take(eResourceType::fish, 1), 1);
    EXPECT_FALSE(f->full());

    // A boat lost while unpacking: back to building, the unpacking yields
    // nothing.
    f->setResourceCount(0);
    f->addRaw();
    tick(3000);
    // The following tick is long enough to end the unpacking, yet the state becomes 1 with time 0
    // and no fish. The missing boat must therefore be noticed before the unpacking time is looked
    // at.
    removeWorker(*f);
    tick(eNumbers::fishery_unpack_time_i + 1);
    EXPECT_EQ(f->state(), 1);
    EXPECT_EQ(f->stateTime(), 0);
    EXPECT_EQ(f->resourceCount(), 0);
}

TEST_F(eQuayTest, WithoutWorkersTheStateStands) {
    const auto f = fishery(1);
    const auto u = urchinQuay(2, 36, 6);
    ASSERT_NO_FATAL_FAILURE(launchBoat(*f));
    removeWorker(*u);
    f->addRaw();
    // The fishery is now 200 into its unpacking. The urchin quay is still staffed and gets a new
    // gatherer in this tick, so it has to be removed again before the staff goes.
    tick(200);
    removeWorker(*u);
    unstaff(*f);
    unstaff(*u);
    // Three times the unpacking time would finish the work with staff present. Without staff the
    // state time stays at 200, so unpacking can resume where it stopped.
    tick(eNumbers::fishery_unpack_time_i * 3);
    EXPECT_EQ(f->state(), 3);
    EXPECT_EQ(f->stateTime(), 200);
    EXPECT_EQ(f->resourceCount(), 0);
    // The boat at sea keeps working; a lost gatherer is not replaced.
    EXPECT_NE(f->worker(), nullptr);
    EXPECT_EQ(u->worker(), nullptr);
    // A lost boat does not restart the building either.
    removeWorker(*f);
    tick();
    EXPECT_EQ(f->state(), 3);
}

TEST_F(eQuayTest, UrchinQuayReplacesItsGathererAndUnpacks) {
    const auto u = urchinQuay(1);
    tick();
    eCharacter* const first = u->worker();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), 78);
    EXPECT_EQ(u->addRaw(), 0);
    EXPECT_EQ(first->orientation(), 0);
    EXPECT_EQ(u->state(), 1);
    // The same strict limit as for the fishery: at exactly the unpacking time nothing is added,
    // and one unit later the stock holds 3 and the state is back to 0.
    tick(eNumbers::urchin_quay_unpack_time_i);
    EXPECT_EQ(u->resourceCount(), 0);
    tick(1);
    EXPECT_EQ(u->state(), 0);
    EXPECT_EQ(u->stateTime(), 0);
    EXPECT_EQ(u->resourceCount(), 3);
    // A lost gatherer is replaced at the next tick, and the unpacking is
    // over.
    u->addRaw();
    removeWorker(*u);
    // A single tick both makes the new gatherer and drops the unpacking. The count of one below
    // shows that the lost gatherer is gone and that no second one was made.
    tick();
    ASSERT_NE(u->worker(), nullptr);
    EXPECT_EQ(u->state(), 0);
    EXPECT_EQ(charactersOfType(78).size(), 1u);
}

TEST_F(eQuayTest, SpritesAndOverlaysFollowTheRotatedOrientation) {
    // Only the container at index 1 is filled. The checks at the end rely on the one at index 2
    // staying empty.
    auto& t = eGameTextures::buildingTextures[1];
    fillTextureCollection(t.fishery, 4);
    fillTextureCollection(t.urchinQuay, 4);
    for(eTextureCollection* const c :
        {&t.fisheryBoatBuilding1, &t.fisheryBoatBuilding2, &t.fisheryUnpacking1, &t.fisheryUnpacking2,
         &t.fisheryUnpacking3, &t.fisheryUnpacking4, &t.urchinUnpacking1, &t.urchinUnpacking2,
         &t.urchinUnpacking3, &t.urchinUnpacking4}) {
        fillTextureCollection(*c, 3);
    }
    fillTextureList(t.fisheryOverlay, 3, 4);
    const std::vector<const eTextureCollection*> boatSets = {&t.fisheryBoatBuilding1,
                                                             &t.fisheryBoatBuilding2};
    const std::vector<const eTextureCollection*> waterSets = {&t.fisheryOverlay[0], &t.fisheryOverlay[1],
                                                              &t.fisheryOverlay[2], &t.fisheryOverlay[3]};
    const std::vector<const eTextureCollection*> fishSets = {&t.fisheryUnpacking1, &t.fisheryUnpacking2,
                                                             &t.fisheryUnpacking3, &t.fisheryUnpacking4};
    const std::vector<const eTextureCollection*> urchinSets = {&t.urchinUnpacking1, &t.urchinUnpacking2,
                                                               &t.urchinUnpacking3, &t.urchinUnpacking4};
    fBoard->setFrameCounter(5);
    // Overlay offsets indexed by the rotated orientation, not by the quay's own.
    struct eOffsets {
        double x[4];
        double y[4];
    };
    const eOffsets boatBuilding{{0.2, -0.25, -0.3, 0.}, {-2.25, -1.9, -2.38, -2.}};
    const eOffsets atSea{{0.2, -0.25, -0.3, 0.25}, {-2., -1.9, -2.38, -2.2}};
    const eOffsets fishUnpacking{{-0.3, 0.2, -0.35, -0.75}, {-2.95, -2.3, -1.75, -2.3}};
    const eOffsets gathering{{-0.25, 0.5, 0.25, -0.75}, {-2.5, -2.25, -1.38, -2.2}};
    const eOffsets urchinUnpacking{{0.19, 0.6, 0.05, 0.05}, {-1.84, -1.45, -1.4, -2.1}};
    struct eCase {
        const char* name;
        bool fish;
        int state;
        const std::vector<const eTextureCollection*>* sets;
        // Boat building has just two sprite sets, chosen by the parity of the rotated orientation.
        // The other states have one set for each of the four directions. The offsets use all four
        // values in both cases.
        bool byParity;
        const eOffsets* offsets;
    };
    const std::vector<eCase> cases = {
        {"building a boat", true, 1, &boatSets, true, &boatBuilding},
        {"boat at sea", true, 2, &waterSets, false, &atSea},
        {"unpacking fish", true, 3, &fishSets, false, &fishUnpacking},
        {"gathering", false, 0, &waterSets, false, &gathering},
        {"unpacking urchins", false, 1, &urchinSets, false, &urchinUnpacking},
    };
    for(const auto& c : cases) {
        for(int orientation = 0; orientation < 4; orientation++) {
            for(int rotation = 0; rotation < 4; rotation++) {
                SCOPED_TRACE(std::string(c.name) + " " + std::to_string(orientation) + "/" +
                             std::to_string(rotation));
                fBoard->setRotation(rotation);
                std::shared_ptr<eQuayBuilding> q;
                if(c.fish) q = makeSelfRef<eFishery>(fBoard.get(), orientation, 0);
                else q = makeSelfRef<eUrchinQuay>(fBoard.get(), orientation, 0);
                q->setState(c.state);
                // Orientation 3 under rotation 2 gives 5 % 4 = 1: base sprite 1 and, while a boat
                // is being built, the second set (1 % 2 = 1) at offset (-0.25, -1.9).
                const int r = (orientation + rotation) % 4;
                EXPECT_EQ(q->rotatedOrientation(), r);
                EXPECT_EQ(q->getTexture(1), (c.fish ? t.fishery : t.urchinQuay).getTexture(r));
                const auto overlays = q->getOverlays(1);
                ASSERT_EQ(overlays.size(), 1u);
                const auto& set = *(*c.sets)[static_cast<size_t>(c.byParity ? r % 2 : r)];
                EXPECT_EQ(overlays[0].texture, buildingAnimationFrame(*q, set));
                EXPECT_DOUBLE_EQ(overlays[0].x, c.offsets->x[r]);
                EXPECT_DOUBLE_EQ(overlays[0].y, c.offsets->y[r]);
                EXPECT_FALSE(overlays[0].alignBottom);
            }
        }
    }
    // No container for the size, or sets not loaded: nothing.
    fBoard->setRotation(0);
    const auto f = makeSelfRef<eFishery>(fBoard.get(), 0, 0);
    // Index 9 lies past the four size containers, so it must be refused before the array is read;
    // index 2 exists but holds no sprites.
    EXPECT_EQ(f->getTexture(9), nullptr);
    EXPECT_TRUE(f->getOverlays(9).empty());
    EXPECT_EQ(f->getTexture(2), nullptr);
    EXPECT_TRUE(f->getOverlays(2).empty());
}

TEST_F(eQuayTest, SavedBodyAndItsChecks) {
    const auto f = fishery(3);
    ASSERT_NO_FATAL_FAILURE(launchBoat(*f));
    f->addRaw();
    tick(700);
    f->setResourceCount(8);
    // Taking 0 moves no goods but lets take settle the full flag for a stock of 8. That flag and
    // the cleared noResource both differ from a new quay's values, so the load has to restore
    // them.
    f->take(eResourceType::fish, 0);
    f->setNoResource(false);
    // The worker is saved as its io id, so ids must be given out before the bytes are written.
    // Reading turns the id back into the same living character.
    fBoard->assignIoIds();
    const std::vector<char> bytes = buildingBytesOf(*f);
    const auto back = makeSelfRef<eFishery>(fBoard.get(), 3, 0);
    EXPECT_EQ(productionReadError(*back, bytes), "");
    EXPECT_EQ(back->state(), 3);
    EXPECT_EQ(back->stateTime(), 700);
    EXPECT_TRUE(back->full());
    EXPECT_FALSE(back->noResource());
    EXPECT_EQ(back->worker(), f->worker());
    // Writing the loaded copy again must give the same bytes, which also covers saved fields that
    // have no check of their own here.
    EXPECT_EQ(buildingBytesOf(*back), bytes);

    const auto u = urchinQuay(0, 36, 6);
    tick();
    fBoard->assignIoIds();
    const std::vector<char> uBytes = buildingBytesOf(*u);
    const auto uBack = makeSelfRef<eUrchinQuay>(fBoard.get(), 0, 0);
    EXPECT_EQ(productionReadError(*uBack, uBytes), "");
    EXPECT_EQ(uBack->worker(), u->worker());
    EXPECT_EQ(buildingBytesOf(*uBack), uBytes);

    // Damaged values fail the load, naming the field; the building then
    // plays on without following them.
    const int32_t gathererId = u->worker()->ioId();
    struct eCase {
        const char* name;
        bool fish;
        std::function<void(eQuayBuilding&)> spoil;
        // The worker's io id written instead of the saved one, or -2.
        int32_t workerId;
        const char* error;
    };
    const auto none = [](eQuayBuilding&) {};
    const std::vector<eCase> cases = {
        {"fishery state 0", true, [](eQuayBuilding& q) { q.setState(0); }, -2,
         "fishery state 0 outside 1-3"},
        {"fishery state 4", true, [](eQuayBuilding& q) { q.setState(4); }, -2,
         "fishery state 4 outside 1-3"},
        {"quay state 2", false, [](eQuayBuilding& q) { q.setState(2); }, -2,
         "urchin quay state 2 outside 0-1"},
        {"quay state -1", false, [](eQuayBuilding& q) { q.setState(-1); }, -2,
         "urchin quay state -1 outside 0-1"},
        {"negative time", true, [](eQuayBuilding& q) { q.setStateTime(-5); }, -2,
         "fishery state time -5 below 0"},
        {"fishery worker a gatherer", true, none, gathererId,
         "fishery worker names an object of the wrong kind"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<eQuayBuilding> source;
        if(c.fish) source = makeSelfRef<eFishery>(fBoard.get(), 0, 0);
        else source = makeSelfRef<eUrchinQuay>(fBoard.get(), 0, 0);
        c.spoil(*source);
        std::vector<char> saved = buildingBytesOf(*source);
        // The worker's io id is the last int32.
        if(c.workerId != -2) saved = withInt32(saved, 4, c.workerId);
        std::shared_ptr<eQuayBuilding> target;
        // The target is staffed and placed, unlike the source, so the ticks after the failed load
        // really run its state changes.
        if(c.fish) target = staffed<eFishery>(40, 2, 2, 2, 0, 0);
        else target = staffed<eUrchinQuay>(40, 2, 2, 2, 0, 0);
        EXPECT_EQ(productionReadError(*target, saved), c.error);
        EXPECT_EQ(target->worker(), nullptr);
        // Long ticks push the building through its changes of state after the refused load. A bad
        // value that had been kept could show up as a state outside the kind's range.
        for(int i = 0; i < 3; i++) tick(20000);
        EXPECT_GE(target->state(), c.fish ? 1 : 0);
        EXPECT_LE(target->state(), c.fish ? 3 : 1);
        target->erase();
        fBoard->clearPendingDeletes();
    }
}

TEST_F(eQuayTest, FishingBoatFishesAndComesBackToBeUnpacked) {
    // A lake east of the quay: x 33-44; fish at (40, 6).
    for(int x = 33; x <= 44; x++) {
        for(int y = 0; y <= 12; y++) at(x, y)->setTerrain(eTerrain::water);
    }
    fCity->incResourceTileChanges();
    // Fishing grounds are part of the map: set before any worker copy.
    at(40, 6)->setFish(true);
    // The boat's trip gets its waiting time when the boat is made, so both numbers must be set
    // before launchBoat.
    eNumbers::fish_collect_period_i = 500;
    eNumbers::fishery_unpack_time_i = 800;
    // Orientation 1 starts the boat at (31 + 2, 6 - 1) = (33, 5), the western edge of the lake, as
    // the next line confirms.
    const auto f = fishery(1, 31, 6);
    ASSERT_TRUE(at(33, 5)->isWater());
    ASSERT_NO_FATAL_FAILURE(launchBoat(*f));
    auto* const boat = dynamic_cast<eResourceCollector*>(f->worker());
    ASSERT_NE(boat, nullptr);
    // State 3 is reached only through a delivery, so this waits for the whole trip: out to the
    // fish, collecting, and home again. The boat is already empty then, while the stock grows only
    // after the unpacking.
    EXPECT_TRUE(runUntil([&] { return f->state() == 3; }));
    EXPECT_FALSE(f->noResource());
    EXPECT_EQ(boat->tile(), at(33, 5));
    EXPECT_EQ(boat->carried(), 0);
    EXPECT_TRUE(runUntil([&] { return f->resourceCount() == 3; }));
    // The boat goes on fishing.
    EXPECT_EQ(f->worker(), boat);
    // Each unpacking adds 3, so a stock of 6 needs a second complete trip.
    EXPECT_TRUE(runUntil([&] { return f->resourceCount() == 6; }));
}

