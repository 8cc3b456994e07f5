/*
 * Drives a corral through its cycle: butchers fetch grown cattle, the corral slaughters and
 * processes them into meat, and calves are led out to empty pens. The corral's own timers start
 * each of these steps, so tests that look at a single trip first hold the timers back and create
 * the walkers by hand. Trips are followed by running the board until a condition holds, with weak
 * pointers watching objects that may disappear on the way. The remaining tests save corrals, pens,
 * trips and callbacks, damage the bytes and check both the error text and that play can go on
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ewalkableobject.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/actions/ereplacecattleactioncallbacks.h"
#include "characters/actions/etakecattleaction.h"
#include "characters/animals/ecattle.h"
#include "characters/animals/egoat.h"
#include "characters/animals/esheep.h"
#include "characters/citizens/ebutcher.h"
#include "support/productiontestutil.h"
#include "support/texturetestutil.h"

namespace {
// A staffed corral at (22, 2)-(25, 5).
class eCorralTest : public eProductionTest {
protected:
    // The fixture also keeps staffed buildings in fStaffed. A test that wants the corral really
    // destroyed must clear that list besides dropping its own pointer.
    std::shared_ptr<eCorral> corral() { return staffed<eCorral>(22, 2, 4, 4, 0); }

    // A head of cattle of a type standing on (x, y).
    eCattle* cattle(int type, int x, int y) { return put<eCattle>(x, y, type).get(); }
    // A cattle pen on (x, y)-(x, y + 1), with no animal.
    std::shared_ptr<eAnimalBuilding> pen(int x, int y) {
        // The null argument is the animal, so the pen starts out free for a calf.
        const auto p = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr, eBuildingType::cattle,
                                                    0);
        placeOnTiles(*fBoard, p, x, y, 1, 2);
        return p;
    }
    // A fetching butcher of the corral on (x, y).
    std::pair<eCharacter*, eTakeCattleAction*> fetcher(eCorral& c, int x, int y) {
        // The butcher gets his action at the corral and is moved to (x, y) afterwards, so a test
        // can begin in the middle of a trip. The plain pointers returned do not keep him or the
        // action alive.
        const auto b = put<eButcher>(22, 2);
        const auto take = makeSelfRef<eTakeCattleAction>(&c, b.get());
        b->setAction(take);
        b->changeTile(at(x, y));
        return {b.get(), take.get()};
    }
    // Holds the corral's own timers back, so that it sends nobody else.
    static void quiet(eCorral& c) {
        // The timers count up towards their periods, so a start this far below zero is not made up
        // within a test.
        c.setTakeTime(-1e9);
        c.setKillTime(-1e9);
        c.setReplaceTime(-1e9);
    }
    // A quiet corral leads a calf out: the calf and its butcher (null, with a
    // failure, where either is missing).
    std::pair<eCharacter*, eCharacter*> leadCalf(eCorral& c) {
        // Must come first, or the corral's timers could add butchers of their own and front()
        // might pick the wrong one.
        quiet(c);
        c.leadCalfOut();
        // Characters are found by type number: 10 is a calf, 28 a butcher.
        const auto calves = charactersOfType(10);
        const auto butchers = charactersOfType(28);
        if(calves.empty() || butchers.empty()) {
            // The fatal ASSERT macros need a function returning void. This one records the failure
            // and goes on, so callers have to check the pair for null.
            ADD_FAILURE() << "no calf led out with its butcher";
            return {nullptr, nullptr};
        }
        return {calves.front(), butchers.front()};
    }

    eTestTextureRegistry fRegistry;
};
}

// Pins the starting state the other tests build on, above all that a new corral has no cattle and
// its clocks stand at zero.
TEST_F(eCorralTest, KindOfBuilding) {
    const auto c = makeSelfRef<eCorral>(fBoard.get(), 0);
    EXPECT_EQ(c->type(), eBuildingType::corral);
    EXPECT_EQ(c->width(), 4);
    EXPECT_EQ(c->height(), 4);
    EXPECT_EQ(c->maxEmployees(), 25);
    EXPECT_EQ(c->resourceType(), eResourceType::meat);
    EXPECT_EQ(c->maxCount(), 8);
    // A new corral assumes that there are no cattle until a search has found some.
    EXPECT_TRUE(c->noCattle());
    EXPECT_EQ(c->cattleCount(), 0);
    EXPECT_DOUBLE_EQ(c->processingLeft(), 0.);
    // One sum for all three timers suffices here, as each of them starts at zero.
    EXPECT_DOUBLE_EQ(c->takeTime() + c->killTime() + c->replaceTime(), 0.);
    EXPECT_TRUE(eGameTextures::buildingTextures[3].corralLoaded);
    EXPECT_TRUE(eGameTextures::characterTextures[3].cattle1Loaded);
}

// One tick runs the steps in a fixed order, and what an earlier step does counts for the later
// ones. Each case sets the counters just short of an event and checks the result of a single tick.
TEST_F(eCorralTest, TimeStepInItsOrder) {
    struct eCase {
        const char* name;
        std::function<void(eCorral&)> setUp;
        int ms;
        int stockAfter, countAfter;
        double processingAfter;
        // The numbers of butchers and calves on the whole board after the tick, not just those
        // sent by this corral.
        int butchers, calves;
    };
    // The periods come from the game's own numbers, so the cases follow if those are changed.
    const double processing = eNumbers::corral_processing_period_i;
    const int kill = eNumbers::corral_kill_period_i;
    // An animal yields 3 meat and the stock holds 8. Processing into a stock of 6 adds only 2, and
    // slaughter starts at 5 but not at 6. An animal being processed blocks the next slaughter, yet
    // when its last millisecond runs out the next one starts in the same tick. The large negative
    // kill times keep the slaughter from lowering a count of 3 before the fetching is decided.
    const std::vector<eCase> cases = {
        {"processing ends: 3 meat",
         [](eCorral& c) { c.setProcessingLeft(30.); }, 40, 3, 0, 0., 0, 0},
        {"processing into a stock of 6: 2 fit",
         [](eCorral& c) {
             c.setProcessingLeft(10.);
             c.setResourceCount(6);
         },
         40, 8, 0, 0., 0, 0},
        {"slaughter with room for 3",
         [kill](eCorral& c) {
             c.setCattleCount(2);
             c.setResourceCount(5);
             c.setKillTime(kill);
         },
         1, 5, 1, processing, 0, 0},
        {"no slaughter without room for 3",
         [kill](eCorral& c) {
             c.setCattleCount(2);
             c.setResourceCount(6);
             c.setKillTime(kill);
         },
         1, 6, 2, 0., 0, 0},
        {"slaughter waits for the processing",
         [kill](eCorral& c) {
             c.setCattleCount(2);
             c.setProcessingLeft(500.);
             c.setKillTime(kill);
         },
         1, 0, 2, 499., 0, 0},
        {"slaughter right after the processing ends",
         [kill](eCorral& c) {
             c.setCattleCount(1);
             c.setProcessingLeft(1.);
             c.setKillTime(kill);
         },
         1, 3, 0, processing, 0, 0},
        {"a fetching butcher per take period",
         [](eCorral& c) { c.setTakeTime(eNumbers::corral_take_period_i); }, 1, 0, 0, 0., 1, 0},
        {"none while 3 wait",
         [](eCorral& c) {
             c.setCattleCount(3);
             c.setTakeTime(eNumbers::corral_take_period_i);
             c.setKillTime(-1000000.);
         },
         1, 0, 3, 0., 0, 0},
        {"a calf per replace period",
         [](eCorral& c) {
             c.setCattleCount(3);
             c.setKillTime(-1000000.);
             c.setReplaceTime(eNumbers::corral_replace_period_i);
         },
         1, 0, 3, 0., 1, 1},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto k = corral();
        c.setUp(*k);
        k->timeChanged(c.ms);
        EXPECT_EQ(k->resourceCount(), c.stockAfter);
        EXPECT_EQ(k->cattleCount(), c.countAfter);
        EXPECT_DOUBLE_EQ(k->processingLeft(), c.processingAfter);
        const auto butchers = charactersOfType(28);
        // Fatal on purpose, because front() is called on these lists below.
        ASSERT_EQ(butchers.size(), static_cast<size_t>(c.butchers));
        ASSERT_EQ(charactersOfType(10).size(), static_cast<size_t>(c.calves));
        if(c.calves) {
            eCharacter* const calf = charactersOfType(10).front();
            const auto follow = std::dynamic_pointer_cast<eFollowAction>(calf->action());
            ASSERT_TRUE(follow);
            // The link goes both ways: the calf follows the butcher, and his action names the
            // calf.
            EXPECT_EQ(follow->followed(), butchers.front());
            const auto lead =
                    std::dynamic_pointer_cast<eReplaceCattleAction>(butchers.front()->action());
            ASSERT_TRUE(lead);
            EXPECT_EQ(lead->calf(), calf);
            EXPECT_EQ(calf->tile(), at(22, 2));
        } else if(c.butchers) {
            const auto take =
                    std::dynamic_pointer_cast<eTakeCattleAction>(butchers.front()->action());
            ASSERT_TRUE(take);
            // Stage 0 is a trip that has not searched yet, so the butcher still stands at the
            // corral's corner.
            EXPECT_EQ(take->stage(), 0);
            EXPECT_EQ(take->corral(), k.get());
            EXPECT_EQ(butchers.front()->tile(), at(22, 2));
            EXPECT_EQ(butchers.front()->cityId(), 0);
        }
        // The cases count characters over the whole board, so each must leave it empty. The
        // corral, the fixture's reference and the walkers have to go before the pending deletes
        // are flushed.
        k->erase();
        fStaffed.clear();
        for(eCharacter* const b : fBoard->characters()) {
            if(b->tile()) b->changeTile(nullptr);
        }
        fBoard->clearPendingDeletes();
    }
    // Without workers no time counts.
    const auto idle = corral();
    // The time given below would be enough for processing, slaughter and fetching, so unchanged
    // clocks can only come from the missing workers.
    unstaff(*idle);
    idle->setProcessingLeft(10.);
    idle->setCattleCount(1);
    idle->setTakeTime(eNumbers::corral_take_period_i);
    idle->timeChanged(100000);
    EXPECT_DOUBLE_EQ(idle->processingLeft(), 10.);
    EXPECT_DOUBLE_EQ(idle->killTime(), 0.);
    EXPECT_TRUE(charactersOfType(28).empty());
}

// The overlay list is built from independent parts in a fixed order: meat pile, cattle, walking
// animal, processing. Each part is present or absent according to the cattle count, the stock and
// the processing time.
TEST_F(eCorralTest, OverlaysByCountStockAndProcessing) {
    auto& t = eGameTextures::buildingTextures[1];
    fillTextureCollection(t.meatPile, 6);
    fillTextureCollection(t.corralOverlay, 3);
    // One set for each cattle count from 1 to 3, chosen by the count less one.
    fillTextureList(t.corralCattle, 3, 3);
    fillTextureCollection(t.corralProcessing, 3);
    t.corral = std::make_shared<eTexture>();
    auto& ct = eGameTextures::characterTextures[1];
    fillCharacterSet(ct, eCharacterSpriteSet::cattle3, 4);
    fBoard->setFrameCounter(7);
    // Neither placed nor staffed: the overlays depend on the counters alone.
    const auto k = makeSelfRef<eCorral>(fBoard.get(), 0);
    EXPECT_EQ(k->getTexture(1), t.corral);
    struct eShown {
        const eTextureCollection* frames;
        double x, y;
        bool bottom;
    };
    // This animal is drawn as soon as the corral holds any cattle, whatever their number, and at a
    // spot that does not change.
    const eShown walker{&ct.cattle3.walk.front(), 1.33, -2.47, false};
    struct eCase {
        int count, stock;
        double processing;
        std::vector<eShown> shown;
        int pileSprite;
    };
    // The empty corral shows its own overlay in place of the cattle. Stock 3 gives pile sprite 2,
    // while stock 7 gives sprite 4, although the set has six sprites. Only the cattle overlays for
    // counts 1 and 2 are aligned to the bottom.
    const std::vector<eCase> cases = {
        {0, 0, 0., {{&t.corralOverlay, -1., -5.2, false}}, -1},
        {1, 0, 0., {{&t.corralCattle[0], 1.38, -2.95, true}, walker}, -1},
        {2, 3, 0., {{&t.corralCattle[1], 1.38, -2.98, true}, walker}, 2},
        {3, 7, 5.,
         {{&t.corralCattle[2], -0.08, -4.44, false}, walker,
          {&t.corralProcessing, -3.33, -4.97, false}},
         4},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.count);
        k->setCattleCount(c.count);
        k->setResourceCount(c.stock);
        k->setProcessingLeft(c.processing);
        const auto overlays = k->getOverlays(1);
        size_t i = 0;
        // The pile comes first when there is meat, which moves the other overlays back by one.
        if(c.pileSprite >= 0) {
            ASSERT_GE(overlays.size(), 1u);
            EXPECT_EQ(overlays[0].texture, t.meatPile.getTexture(c.pileSprite));
            EXPECT_DOUBLE_EQ(overlays[0].x, -1.5);
            EXPECT_DOUBLE_EQ(overlays[0].y, -3.);
            i = 1;
        }
        // The exact size makes sure that nothing beyond the expected parts is drawn, such as
        // processing while its time is zero.
        ASSERT_EQ(overlays.size(), i + c.shown.size());
        for(const auto& s : c.shown) {
            EXPECT_EQ(overlays[i].texture, buildingAnimationFrame(*k, *s.frames));
            EXPECT_DOUBLE_EQ(overlays[i].x, s.x);
            EXPECT_DOUBLE_EQ(overlays[i].y, s.y);
            EXPECT_EQ(overlays[i].alignBottom, s.bottom);
            i++;
        }
    }
}

// Follows a complete fetching trip: the search, the animal that joins the butcher, the arrival and
// the end of the herd on the way in.
TEST_F(eCorralTest, ButcherFetchesGrownCattle) {
    const auto k = corral();
    // Also keeps the corral from slaughtering the animal that comes in, which would spoil the
    // count of 1 checked at the end.
    quiet(*k);
    eCattle* const cow = cattle(12, 32, 6);
    // Stands on the same tile as the grown animal, so distance cannot decide and only the type
    // can.
    eCattle* const calf = cattle(10, 32, 6);
    const auto sent = fetcher(*k, 22, 2);
    eCharacter* const butcher = sent.first;
    eTakeCattleAction* const take = sent.second;
    // The action may be destroyed together with the butcher once the trip ends, and a plain
    // pointer could not tell that apart from a running one.
    const std::weak_ptr<eCharacterAction> watched = butcher->action();
    // Stage 2 is the way home, reached once an animal has been taken along.
    EXPECT_TRUE(runUntil([&] { return take->stage() == 2; }));
    EXPECT_FALSE(k->noCattle());
    EXPECT_FALSE(take->searchFailed());
    // The grown animal follows; the calf stays.
    const auto follow = std::dynamic_pointer_cast<eFollowAction>(cow->action());
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->followed(), butcher);
    EXPECT_FALSE(std::dynamic_pointer_cast<eFollowAction>(calf->action()));
    // A value that cannot be mistaken for a few ticks of normal counting, so the restart upon
    // arrival becomes visible.
    k->setKillTime(999.);
    EXPECT_TRUE(runUntil([&] { return watched.expired() || !watched.lock()->running(); }));
    // An action already gone counts as finished; one still alive must say so itself.
    EXPECT_EQ(watched.expired() ? eCharacterActionState::finished : watched.lock()->state(),
              eCharacterActionState::finished);
    EXPECT_EQ(k->cattleCount(), 1);
    // Restarted when the animal came in, earlier in the tick.
    EXPECT_LE(k->killTime(), 50.);
    // The cattle walk out the rest of the trail and leave.
    EXPECT_TRUE(runUntil([&] { return charactersOfType(12).empty(); }));
}

// A failed search and a map without cattle are different things. Calves and young animals cannot
// be fetched yet but will grow, so they must leave noCattle false.
TEST_F(eCorralTest, SearchOutcomesSetNoCattle) {
    struct eCase {
        const char* name;
        int cattleType;
        bool noCattle;
    };
    const std::vector<eCase> cases = {
        {"only calves", 10, false},
        {"only young cattle", 11, false},
        {"no cattle at all", 0, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto k = corral();
        quiet(*k);
        // Starts from the opposite of the expected value, so the search itself has to set the
        // flag.
        k->setNoCattle(!c.noCattle);
        // Type 0 marks the case in which no animal is put on the map.
        if(c.cattleType) cattle(c.cattleType, 30, 8);
        eTakeCattleAction* const take = fetcher(*k, 22, 2).second;
        decideNow(*take);
        EXPECT_EQ(take->stage(), 1);
        // The search runs on worker threads. Its result is only there once they are done, so the
        // checks have to wait for it.
        fBoard->waitForWorkers();
        EXPECT_TRUE(take->searchFailed());
        EXPECT_EQ(k->noCattle(), c.noCattle);
        // At home it searches again.
        tick();
        tick();
        EXPECT_EQ(take->stage(), 1);
        EXPECT_TRUE(take->running());
        k->erase();
        fStaffed.clear();
        for(eCharacter* const b : fBoard->characters()) {
            if(b->tile()) b->changeTile(nullptr);
        }
        fBoard->clearPendingDeletes();
    }
}

// Starts the trip on its last leg by setting the stage by hand, then checks what the arrival does
// to the corral's count.
TEST_F(eCorralTest, ButcherComingHomeWithCattle) {
    struct eCase {
        const char* name;
        int countBefore;
        bool searchFailed;
        bool corralGone;
        bool reloaded;
        // Not compared where the corral is gone, as there is no count left to read.
        int countAfter;
    };
    // The arrival adds one animal up to a limit of 3, and only when the search succeeded: 0
    // becomes 1, 3 stays 3, and 1 stays 1 after a failed search. The reloaded trip goes from 2 to
    // 3, which shows that it has found its corral again.
    const std::vector<eCase> cases = {
        {"one more", 0, false, false, false, 1},
        {"at most 3", 3, false, false, false, 3},
        {"after a failed search: none", 1, true, false, false, 1},
        {"saved and loaded on the way", 2, false, false, true, 3},
        {"the corral gone: nothing", 0, false, true, false, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = corral();
        quiet(*k);
        k->setCattleCount(c.countBefore);
        const auto sent = fetcher(*k, 30, 6);
        eCharacter* const butcher = sent.first;
        eTakeCattleAction* take = sent.second;
        take->setStage(2);
        take->setSearchFailed(c.searchFailed);
        if(c.reloaded) {
            fBoard->assignIoIds();
            // Made with a null corral, so the corral can only come from the saved bytes.
            const auto loaded = makeSelfRef<eTakeCattleAction>(nullptr, butcher);
            EXPECT_EQ(productionReadError(*loaded, buildingBytesOf(*take)), "");
            // Replaces the old action on the same butcher, who then walks on under the loaded one.
            butcher->setAction(loaded);
            take = loaded.get();
        }
        const std::weak_ptr<eCorral> corralWatched = k;
        if(c.corralGone) {
            k->erase();
            k.reset();
            fStaffed.clear();
            fBoard->clearPendingDeletes();
            // Makes sure that the corral has really been destroyed. A leftover reference, for
            // example one held by the trip, would turn the case into something else.
            ASSERT_TRUE(corralWatched.expired());
        }
        // Taken after a possible reload, so that it watches the action which actually runs.
        const std::weak_ptr<eCharacterAction> watched = butcher->action();
        const std::weak_ptr<eCharacter> butcherWatched = butcher->ref<eCharacter>();
        EXPECT_TRUE(runUntil([&] { return watched.expired() || !watched.lock()->running(); }));
        EXPECT_EQ(watched.expired() ? eCharacterActionState::finished : watched.lock()->state(),
                  eCharacterActionState::finished);
        // A walker whose action has ended leaves at its next step.
        tick();
        EXPECT_TRUE(gone(butcherWatched));
        if(k) {
            EXPECT_EQ(k->cattleCount(), c.countAfter);
            k->erase();
        }
        // Releases the fixture's reference after the erase; the flush could not destroy the corral
        // before that.
        fStaffed.clear();
        fBoard->clearPendingDeletes();
    }
}

// Two pens are on offer and the calf must end up in the empty one, grazing there as the pen's
// animal.
TEST_F(eCorralTest, CalfIsLedToAFreePen) {
    const auto k = corral();
    quiet(*k);
    // The occupied pen lies closer to the corral than the free one, so choosing by distance alone
    // would fail here.
    const auto taken = pen(30, 2);
    taken->setAnimal(cattle(12, 30, 2));
    const auto free = pen(36, 9);
    k->leadCalfOut();
    ASSERT_FALSE(charactersOfType(10).empty());
    ASSERT_FALSE(charactersOfType(28).empty());
    eCharacter* const calf = charactersOfType(10).front();
    eCharacter* const butcher = charactersOfType(28).front();
    // Taken while the butcher is known to be alive; from then on he and his action may vanish.
    const std::weak_ptr<eCharacterAction> lead = butcher->action();
    EXPECT_TRUE(runUntil([&] { return free->animal() == calf; }));
    EXPECT_EQ(calf->tile()->building(), free);
    const auto graze = std::dynamic_pointer_cast<eAnimalAction>(calf->action());
    ASSERT_TRUE(graze);
    // The grazing is anchored to the tile the calf reached, which keeps it at its pen.
    EXPECT_EQ(graze->anchorX(), calf->tile()->x());
    EXPECT_EQ(graze->anchorY(), calf->tile()->y());
    // The animal already living in the other pen must not have been replaced.
    EXPECT_EQ(taken->animal()->type(), 12);
    EXPECT_TRUE(runUntil([&] { return lead.expired() || !lead.lock()->running(); }));
    EXPECT_EQ(lead.expired() ? eCharacterActionState::finished : lead.lock()->state(),
              eCharacterActionState::finished);
}

// With no pen on the map, both walkers have to leave the board instead of waiting for one to
// appear.
TEST_F(eCorralTest, WithoutAFreePenTheButcherGoesHomeAndTheCalfLeaves) {
    const auto k = corral();
    const auto [calf, butcher] = leadCalf(*k);
    ASSERT_TRUE(calf && butcher);
    // Both may be destroyed while the board runs, so the plain pointers must not be used after
    // this.
    const std::weak_ptr<eCharacter> calfWatched = calf->ref<eCharacter>();
    const std::weak_ptr<eCharacter> butcherWatched = butcher->ref<eCharacter>();
    EXPECT_TRUE(runUntil([&] {
        return gone(butcherWatched) && gone(calfWatched);
    }, 400));
}

// Three saved records name a led calf: the butcher's action and the two arrival callbacks. Each is
// read once as written and then with the id of an object that is no cattle.
TEST_F(eCorralTest, ALedCalfIsReadOnlyAsCattle) {
    const auto k = corral();
    const auto [calf, butcher] = leadCalf(*k);
    ASSERT_TRUE(calf && butcher);
    const auto lead = std::dynamic_pointer_cast<eReplaceCattleAction>(butcher->action());
    ASSERT_TRUE(lead);
    // An empty pen gives a wrongly accepted animal a place to go, so the mistake would show in
    // free->animal().
    const auto free = pen(36, 9);
    // The two wrong kinds differ: the sheep is an animal but not cattle, the butcher is no animal
    // at all.
    const auto sheep = put<eSheep>(30, 5);
    const auto stranger = put<eButcher>(31, 5);
    const auto finish = std::make_shared<eRC_finishAction>(*fBoard, lead.get(), butcher, calf);
    const auto walk = std::make_shared<eRC_finishWalkingAction>(*fBoard, calf);
    // Called only when calf, sheep, stranger and pen exist, because an object without an id cannot
    // be named in a record.
    fBoard->assignIoIds();

    // Each record ends with the calf's io id. Read back it names the calf
    // again; naming anything but cattle fails the load, leaves no calf,
    // and play then makes no pen's animal of it.
    struct eRecord {
        const char* name;
        std::vector<char> bytes;
        // The start of the expected error message, which tells which reference was refused.
        const char* field;
        // Reads the bytes into a new object, plays a little with it and
        // gives the error and the calf it holds.
        std::function<std::pair<std::string, eCharacter*>(const std::vector<char>&)> readAndPlay;
    };
    // A new callback read from the bytes and, when that failed, called.
    const auto readCallback = [](const auto& made, const std::vector<char>& bytes) {
        // The call happens only after a failed load, to show that a callback without its calf does
        // nothing harmful. After a good load it would really move the calf into a pen and spoil
        // the later reads.
        const std::string error = productionReadError(*made, bytes);
        if(!error.empty()) made->call();
        return std::make_pair(error, made->animal());
    };
    const std::vector<eRecord> records = {
        {"the butcher's trip", buildingBytesOf(*lead), "replace cattle calf",
         [&](const std::vector<char>& bytes) {
             const auto walker = put<eButcher>(22, 2);
             const auto a = makeSelfRef<eReplaceCattleAction>(walker.get(), nullptr);
             const std::string error = productionReadError(*a, bytes);
             // Noted before the ticks, since play may change what the action holds.
             eCharacter* const read = a->calf();
             if(!error.empty()) {
                 // Only a refused action is put to work; the calf of a good one still belongs to
                 // the first butcher.
                 walker->setAction(a);
                 for(int i = 0; i < 3; i++) tick();
             }
             walker->changeTile(nullptr);
             return std::make_pair(error, read);
         }},
        {"the butcher's arrival", buildingBytesOf(*finish), "led calf",
         [&](const std::vector<char>& bytes) {
             return readCallback(std::make_shared<eRC_finishAction>(*fBoard), bytes);
         }},
        {"the calf's arrival", buildingBytesOf(*walk), "calf walking to a pen",
         [&](const std::vector<char>& bytes) {
             return readCallback(std::make_shared<eRC_finishWalkingAction>(*fBoard), bytes);
         }},
    };
    for(const auto& r : records) {
        SCOPED_TRACE(r.name);
        const auto [error, read] = r.readAndPlay(r.bytes);
        EXPECT_EQ(error, "");
        EXPECT_EQ(read, calf);
        for(eCharacter* const wrong : {static_cast<eCharacter*>(sheep.get()),
                                       static_cast<eCharacter*>(stranger.get())}) {
            SCOPED_TRACE(wrong->type());
            const auto [wrongError, wrongRead] =
                    r.readAndPlay(withInt32(r.bytes, 4, wrong->ioId()));
            EXPECT_EQ(wrongError, std::string(r.field) + " names an object of the wrong kind");
            EXPECT_EQ(wrongRead, nullptr);
            // Even after the play that followed the failed load, no pen may have received an
            // animal.
            EXPECT_EQ(free->animal(), nullptr);
        }
    }
    fBoard->clearPendingDeletes();
}

// A pen's record names its animal, and the load checks that its kind fits the type of pen. The
// pens are reused from case to case, each time with another animal set.
TEST_F(eCorralTest, PenSavesItsAnimal) {
    const auto sheepPen = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr,
                                                       eBuildingType::sheep, 0);
    const auto cattlePen = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr,
                                                        eBuildingType::cattle, 0);
    const auto sheep = put<eSheep>(30, 5);
    const auto goat = put<eGoat>(31, 5);
    const auto bull = put<eCattle>(32, 5, 13);
    fBoard->assignIoIds();
    struct eCase {
        const char* name;
        eAnimalBuilding* pen;
        eCharacter* animal;
        bool fits;
    };
    const std::vector<eCase> cases = {
        {"a sheep in a sheep pen", sheepPen.get(), sheep.get(), true},
        {"a bull in a cattle pen", cattlePen.get(), bull.get(), true},
        {"no animal", cattlePen.get(), nullptr, true},
        {"a goat in a sheep pen", sheepPen.get(), goat.get(), false},
        {"a sheep in a cattle pen", cattlePen.get(), sheep.get(), false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // setAnimal takes an animal of the wrong kind without complaint. That is how a bad record
        // is made here, and it leaves the check to the load.
        c.pen->setAnimal(c.animal);
        const std::vector<char> bytes = buildingBytesOf(*c.pen);
        const auto back =
                makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr, c.pen->type(), 0);
        // Having no animal is a valid state and must load without an error, unlike an animal of
        // the wrong kind.
        const std::string error = productionReadError(*back, bytes);
        if(c.fits) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(back->animal(), c.animal);
            // Compared only for good records; after a refusal the animal is missing, so the bytes
            // would differ.
            EXPECT_EQ(buildingBytesOf(*back), bytes);
        } else {
            EXPECT_EQ(error, "pen animal names an object of the wrong kind");
            EXPECT_EQ(back->animal(), nullptr);
        }
        // The pen lives on; without its animal a sheep pen goes at the next
        // month, a cattle pen stays.
        back->nextMonth();
        // In the refused cases the sheep pen is left without an animal and is removed, while the
        // cattle pen stays and waits for a new calf.
        EXPECT_EQ(back->deleted(), !back->animal() && back->type() == eBuildingType::sheep);
    }
}

// Round trips for a corral and for a fetching trip, then damaged versions of both, each with its
// exact error text and some play afterwards.
TEST_F(eCorralTest, SavedCorralAndTripAndTheirChecks) {
    const auto k = corral();
    k->setNoCattle(false);
    // The values all differ, so two times exchanged between writing and reading would be noticed.
    k->setProcessingLeft(123.5);
    k->setCattleCount(2);
    k->setTakeTime(10.);
    k->setKillTime(20.);
    k->setReplaceTime(30.);
    const auto sent = fetcher(*k, 30, 6);
    eCharacter* const butcher = sent.first;
    eTakeCattleAction* const take = sent.second;
    take->setStage(1);
    take->setSearchFailed(true);
    // A building of another kind, needed further down as a wrong corral. It has to exist before
    // the ids are assigned.
    const auto lodge = makeSelfRef<eHuntingLodge>(fBoard.get(), 0);
    fBoard->assignIoIds();

    const std::vector<char> bytes = buildingBytesOf(*k);
    const auto back = makeSelfRef<eCorral>(fBoard.get(), 0);
    EXPECT_EQ(productionReadError(*back, bytes), "");
    EXPECT_FALSE(back->noCattle());
    EXPECT_DOUBLE_EQ(back->processingLeft(), 123.5);
    EXPECT_EQ(back->cattleCount(), 2);
    EXPECT_DOUBLE_EQ(back->replaceTime(), 30.);
    // Equal bytes also cover the take and kill times, which are not compared above.
    EXPECT_EQ(buildingBytesOf(*back), bytes);

    const std::vector<char> tripBytes = buildingBytesOf(*take);
    // With no corral passed in, the one found afterwards must have come from the record.
    const auto tripBack = makeSelfRef<eTakeCattleAction>(nullptr, butcher);
    EXPECT_EQ(productionReadError(*tripBack, tripBytes), "");
    EXPECT_EQ(tripBack->stage(), 1);
    EXPECT_EQ(tripBack->corral(), k.get());
    EXPECT_TRUE(tripBack->searchFailed());
    EXPECT_EQ(buildingBytesOf(*tripBack), tripBytes);

    struct eCase {
        const char* name;
        std::function<void(eCorral&)> spoil;
        const char* error;
    };
    // The count may be 0 to 3 and each time must be finite and not negative. Infinity is refused
    // too, under the same wording as the other bad times.
    const std::vector<eCase> cases = {
        {"count 4", [](eCorral& x) { x.setCattleCount(4); }, "corral cattle count 4 outside 0-3"},
        {"count -1", [](eCorral& x) { x.setCattleCount(-1); },
         "corral cattle count -1 outside 0-3"},
        {"negative time", [](eCorral& x) { x.setTakeTime(-1.); },
         "corral take time is negative or not a number"},
        {"processing not a number", [](eCorral& x) { x.setProcessingLeft(std::nan("")); },
         "corral processing time is negative or not a number"},
        {"endless kill time", [](eCorral& x) { x.setKillTime(INFINITY); },
         "corral kill time is negative or not a number"},
        {"negative replace time", [](eCorral& x) { x.setReplaceTime(-0.5); },
         "corral replace time is negative or not a number"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = makeSelfRef<eCorral>(fBoard.get(), 0);
        c.spoil(*source);
        // Placed and staffed, unlike the source, so that the ticks after the failed load really
        // make it work.
        const auto target = staffed<eCorral>(34, 7, 4, 4, 0);
        EXPECT_EQ(productionReadError(*target, buildingBytesOf(*source)), c.error);
        // A refused count must not stay behind in the corral: the overlays use the count to choose
        // one of three sets.
        EXPECT_GE(target->cattleCount(), 0);
        EXPECT_LE(target->cattleCount(), 3);
        for(int i = 0; i < 3; i++) tick(6000);
        target->erase();
        // Drops only this target. The corral from the start of the test stays in the list, as the
        // trips below still name it.
        fStaffed.pop_back();
        fBoard->clearPendingDeletes();
    }

    // Damaged trips. From the end: searchFailed (1), the corral's io id
    // (4), the stage (4).
    struct eTripCase {
        const char* name;
        std::vector<char> bytes;
        const char* error;
    };
    // Offsets count back from the end: the id starts at 1 + 4 = 5 and the stage at 5 + 4 = 9. Both
    // neighbours of the range 0-2 are tried for the stage.
    const std::vector<eTripCase> tripCases = {
        {"stage 3", withInt32(tripBytes, 9, 3), "take cattle stage 3 outside 0-2"},
        {"stage -1", withInt32(tripBytes, 9, -1), "take cattle stage -1 outside 0-2"},
        {"a hunting lodge as corral", withInt32(tripBytes, 5, lodge->ioId()),
         "take cattle corral names an object of the wrong kind"},
    };
    for(const auto& c : tripCases) {
        SCOPED_TRACE(c.name);
        const auto walker = put<eButcher>(36, 8);
        const auto target = makeSelfRef<eTakeCattleAction>(nullptr, walker.get());
        EXPECT_EQ(productionReadError(*target, c.bytes), c.error);
        // A bad stage refuses the trip before it gets hold of a corral, so the pointer is null in
        // these cases as well.
        EXPECT_EQ(target->corral(), nullptr);
        // The refused action is given to a walker all the same, to show that a trip without a
        // corral can run for some ticks.
        walker->setAction(target);
        for(int i = 0; i < 3; i++) tick();
        walker->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}
