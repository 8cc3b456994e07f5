/*
 * Checks a wharf that turns wood and armor into a trireme in three timed stages, launches it onto
 * nearby water, and later calls it home or lets it leave the board. The fixture lays out the
 * water, places one staffed wharf and offers helpers that pass time. The tests set stock, staff or
 * terrain, give ticks through timeChanged, and read the wharf back; playStep moves the boats on
 * the board. The wharf points to its trireme and the trireme's action points back, so both ends
 * are looked at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/eterrain.h"
#include "board/ewalkableobject.h"
#include "board/pooltestutil.h"
#include "buildings/buildingtestutil.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/etriremewharf.h"
#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/etriremeaction.h"
#include "characters/boats/etrireme.h"
#include "characters/citizens/ecarttransporter.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
// Water covers x >= 18, y >= 2. A wharf on (16, 2) to (18, 4) has its
// first water tile at (18, 2); the one tile with water all around within
// one step of it is (19, 3), its berth.
class eTriremeWharfTest : public eBuildingFixture {
protected:
    // The water starts at x 18, the last of the wharf's three columns, so the wharf stands on land
    // with one column over water. Coordinates without a tile give null and are skipped.
    void SetUp() override {
        eBuildingFixture::SetUp();
        for(int x = 18; x <= 30; x++) {
            for(int y = 2; y <= 10; y++) {
                if(eTile* const t = at(x, y)) t->setTerrain(eTerrain::water);
            }
        }
        // The 1 is the orientation and the 0 the city, as orientation() and the trireme's cityId()
        // show in the tests.
        wharf = place(makeSelfRef<eTriremeWharf>(board.get(), 1, 0), 16, 2);
        staff(*wharf);
    }
    // The board's workers are waited for first, so that no work started by a test still runs when
    // the wharf and the board go away.
    void TearDown() override {
        board->waitForWorkers();
        wharf.reset();
        eBuildingFixture::TearDown();
    }

    // Brings a wharf to full building speed. The number of employees sets the pace: with 50 of 100
    // a stage takes twice as long.
    static void staff(eTriremeWharf& w) {
        w.setShutDown(false);
        w.setEmployees(w.maxEmployees());
        w.setWorking(true);
    }
    // Ticks of ms until the wharf's trireme appears; the number of ticks,
    // or -1 within the limit.
    int ticksToLaunch(eTriremeWharf& w, int ms, int limit) {
        // The trireme is looked for after each tick, so a launch on the first tick gives 1. A
        // wharf that already has a trireme would give 1 as well, so callers start without one.
        for(int i = 1; i <= limit; i++) {
            w.timeChanged(ms);
            if(w.trireme()) return i;
        }
        return -1;
    }
    // Characters and buildings for the given time, with the searches
    // delivered.
    void play(int ticks, int ms = 50) {
        // The fixture's wharf is ticked here by hand before the board's step, so play must not be
        // called once a test has reset it. At the default 50 ms, 200 ticks are 10 seconds.
        for(int i = 0; i < ticks; i++) {
            wharf->timeChanged(ms);
            playStep(*board, ms, false);
        }
    }

    // A test that erases the wharf resets this too; the reset in TearDown then does nothing.
    std::shared_ptr<eTriremeWharf> wharf;
};
}

// The limits are 8 wood and 4 armor. With 7 wood, adding 5 takes 1 and returns 1; with 3 wood,
// adding -10 leaves 0 and returns -3.
TEST_F(eTriremeWharfTest, ResourcesAndCartTasks) {
    EXPECT_EQ(wharf->type(), eBuildingType::triremeWharf);
    EXPECT_EQ(wharf->width(), 3);
    EXPECT_EQ(wharf->height(), 3);
    EXPECT_EQ(wharf->maxEmployees(), 100);
    EXPECT_EQ(wharf->orientation(), 1);
    EXPECT_EQ(wharf->returnMask(), 0x12000);
    const int wood = eResourceType::wood;
    const int armor = eResourceType::armor;
    struct eCase {
        const char* name;
        int wood, armor;
        int type, n;
        // The value returned by add is the change really made, negative when goods go out.
        int added, woodAfter, armorAfter;
        // Pairs of resource and amount in the expected order; the amount is the free space, and a
        // full good has no entry.
        std::vector<std::pair<int, int>> tasks;
    };
    const std::vector<eCase> cases = {
            {"7 wood and 5 more take 1", 7, 4, wood, 5, 1, 8, 4, {}},
            {"7 wood ask 1, full armor nothing", 7, 4, wood, 0, 0, 7, 4, {{wood, 1}}},
            {"armor up to 4", 8, 1, armor, 5, 3, 8, 4, {}},
            {"both asked, wood first", 2, 3, armor, 0, 0, 2, 3, {{wood, 6}, {armor, 1}}},
            {"never below none", 3, 0, wood, -10, -3, 0, 0, {{wood, 8}, {armor, 4}}},
            {"other goods refused", 0, 0, eResourceType::marble, 3, 0, 0, 0,
             {{wood, 8}, {armor, 4}}},
    };
    // One wharf serves all cases, so both stocks are set each time; goods left from the case
    // before would change the free space.
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wharf->setWood(c.wood);
        wharf->setArmor(c.armor);
        EXPECT_EQ(wharf->add(c.type, c.n), c.added);
        EXPECT_EQ(wharf->count(wood), c.woodAfter);
        EXPECT_EQ(wharf->count(armor), c.armorAfter);
        EXPECT_EQ(wharf->spaceLeft(wood), 8 - c.woodAfter);
        EXPECT_EQ(wharf->spaceLeft(armor), 4 - c.armorAfter);
        std::vector<std::pair<int, int>> tasks;
        for(const auto& t : wharf->cartTasks()) {
            EXPECT_EQ(t.kind, 0);
            tasks.emplace_back(t.resource, t.amount);
        }
        EXPECT_EQ(tasks, c.tasks);
        // The wharf hands out nothing, even with 8 wood in stock.
        EXPECT_EQ(wharf->take(wood, 1), 0);
    }
    EXPECT_EQ(wharf->count(eResourceType::marble), 0);
    EXPECT_EQ(wharf->spaceLeft(eResourceType::marble), 0);
}

// A wharf without a berth refuses to launch and stays without a trireme, while the fixture's wharf
// launches one straight onto its berth tile.
TEST_F(eTriremeWharfTest, BerthAndLaunch) {
    EXPECT_EQ(wharf->berthTile(), at(19, 3));
    // Without water it has none; nor beyond five water steps.
    const auto dry = place(makeSelfRef<eTriremeWharf>(board.get(), 0, 0), 15, 7);
    EXPECT_EQ(dry->berthTile(), nullptr);
    EXPECT_FALSE(dry->launchTrireme());
    EXPECT_EQ(dry->trireme(), nullptr);

    // Set beforehand so that the launch can be seen to clear it.
    wharf->setAbroad(true);
    ASSERT_TRUE(wharf->launchTrireme());
    EXPECT_FALSE(wharf->abroad());
    // trireme() gives a general character pointer, so the cast also proves the kind of boat, and
    // ASSERT ends the test before a null is used.
    auto* const trireme = dynamic_cast<eTrireme*>(wharf->trireme());
    ASSERT_TRUE(trireme);
    EXPECT_EQ(trireme->tile(), at(19, 3));
    EXPECT_EQ(trireme->cityId(), 0);
    EXPECT_EQ(trireme->boardCityId(), 0);
    EXPECT_EQ(trireme->range(), 5);
    EXPECT_EQ(trireme->attack(), 0.);
    EXPECT_TRUE(trireme->hasOverlay());
    EXPECT_FALSE(trireme->selected());
    const auto* const a = dynamic_cast<const eTriremeAction*>(trireme->action().get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->homeWharf(), wharf.get());
    EXPECT_FALSE(wharf->launchTrireme()) << "one trireme at a time";

    // At its berth below a squared distance of 8.
    struct eCase {
        int x, y;
        bool atBerth;
    };
    // Distances are taken from (19, 3): (21, 4) gives 4 + 1 = 5 and counts, while (21, 5) gives 4
    // + 4 = 8 and does not, as the limit itself is outside.
    for(const auto& c : std::vector<eCase>{{19, 3, true}, {21, 3, true}, {21, 4, true},
                                           {21, 5, false},
                                           {22, 3, false}, {19, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        trireme->changeTile(at(c.x, c.y));
        EXPECT_EQ(wharf->triremeAtBerth(), c.atBerth);
    }
    trireme->changeTile(at(19, 3));
    // The boat is on the berth tile again, so the false result can only come from the abroad flag.
    wharf->setAbroad(true);
    EXPECT_FALSE(wharf->triremeAtBerth());
    wharf->setAbroad(false);

    // The wharf takes its trireme and its cart off the board. (Each new
    // employer shares out the city's workforce anew: staffed again.)
    staff(*wharf);
    wharf->timeChanged(10);
    ASSERT_TRUE(wharf->cart());
    // These pointers turn null when their character is destroyed, so they can still be asked after
    // the wharf is gone, unlike the raw trireme pointer.
    eStdPointer<eCharacter> boat(trireme);
    eStdPointer<eCartTransporter> cart(wharf->cart());
    wharf->erase();
    wharf.reset();
    // Deferred deletions are carried out here, so the pointers are checked only afterwards.
    board->clearPendingDeletes();
    EXPECT_FALSE(boat);
    EXPECT_FALSE(cart);
}

// At full staff 100 ticks reach exactly 100,000, which does not yet pass the limit, so a stage
// takes 101 ticks and three take 303. The blessing makes a tick count 1500: 67 ticks give 100,500,
// and 3 x 67 = 201. Half the staff counts 500 a tick, so a stage needs 201 ticks and the whole
// trireme 603.
TEST_F(eTriremeWharfTest, ThreeStagesOfFullStaffingMakeATrireme) {
    struct eCase {
        const char* name;
        // Runs after staffing and stocking, so it can overrule either of them.
        std::function<void(eTriremeWharf&)> setUp;
        int ms, limit, ticks;
    };
    const std::vector<eCase> cases = {
            // Each stage ends on the tick that passes 100,000 ms.
            {"full staff", [](eTriremeWharf&) {}, 1000, 400, 303},
            {"blessed: about 66,667 ms a stage", [](eTriremeWharf& w) { w.setBlessing(1., 1000); },
             1000, 400, 201},
            {"half staff", [](eTriremeWharf& w) { w.setEmployees(50); }, 1000, 700, 603},
            {"not enough wood", [](eTriremeWharf& w) { w.setWood(1); }, 1000, 400, -1},
            {"shut down", [](eTriremeWharf& w) { w.setShutDown(true); w.setWorking(false); },
             1000, 400, -1},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the same tiles as the fixture's wharf, and so has the same berth. It is erased at
        // the end of the case to make room for the next one.
        const auto w = place(makeSelfRef<eTriremeWharf>(board.get(), 0, 0), 16, 2);
        staff(*w);
        // Exactly the materials for three stages, so a launch leaves both stocks at 0.
        w->setWood(6);
        w->setArmor(3);
        c.setUp(*w);
        EXPECT_EQ(ticksToLaunch(*w, c.ms, c.limit), c.ticks);
        if(c.ticks > 0) {
            EXPECT_EQ(w->wood(), 0);
            EXPECT_EQ(w->armor(), 0);
            EXPECT_EQ(w->buildStage(), 0);
            EXPECT_EQ(w->buildProgress(), 0.);
        } else {
            EXPECT_EQ(w->buildStage(), 0);
        }
        w->erase();
        board->clearPendingDeletes();
    }

    // The stages one by one: 2 wood and 1 armor each.
    staff(*wharf);
    wharf->setWood(4);
    wharf->setArmor(4);
    // The 101st tick ends the stage. The time beyond the limit is not carried over, so progress
    // starts again at 0.
    for(int i = 0; i < 101; i++) wharf->timeChanged(1000);
    EXPECT_EQ(wharf->buildStage(), 1);
    EXPECT_EQ(wharf->wood(), 2);
    EXPECT_EQ(wharf->armor(), 3);
    EXPECT_EQ(wharf->buildProgress(), 0.);
    ASSERT_TRUE(wharf->cart());
    EXPECT_EQ(wharf->cart()->tasks(), 1);
    EXPECT_EQ(wharf->cart()->maxFindDistance(), 60);
    for(int i = 0; i < 101; i++) wharf->timeChanged(1000);
    EXPECT_EQ(wharf->buildStage(), 2);
    // The third stage waits for its wood; nothing grows meanwhile.
    wharf->timeChanged(1000);
    EXPECT_EQ(wharf->buildProgress(), 0.);
    // Two wood are just enough for the last stage. It still needs its full 101 ticks, because
    // waiting stored no progress.
    wharf->setWood(2);
    EXPECT_EQ(ticksToLaunch(*wharf, 1000, 200), 101);

    // Nothing is built while the trireme lives.
    wharf->setWood(8);
    wharf->setArmor(4);
    wharf->timeChanged(1000);
    EXPECT_EQ(wharf->buildProgress(), 0.);
}

// The first two stages use 202 of the 500 ticks; the third then fills up and stops at exactly
// 100,000. Materials are taken when a stage is completed, so 8 - 2 x 2 = 4 wood and 4 - 2 = 2
// armor remain until there is a berth.
TEST_F(eTriremeWharfTest, WithoutABerthTheLastStageWaits) {
    const auto dry = place(makeSelfRef<eTriremeWharf>(board.get(), 0, 0), 15, 7);
    staff(*dry);
    dry->setWood(8);
    dry->setArmor(4);
    for(int i = 0; i < 500; i++) dry->timeChanged(1000);
    EXPECT_EQ(dry->trireme(), nullptr);
    EXPECT_EQ(dry->buildStage(), 2);
    EXPECT_EQ(dry->buildProgress(), 100000.);
    EXPECT_EQ(dry->wood(), 4) << "the last stage's materials are kept";
    EXPECT_EQ(dry->armor(), 2);
    // Water nearby: it launches at the next tick.
    for(int x = 15; x <= 19; x++) {
        // The new water lies under the wharf itself, which covers (15, 7) to (17, 9), and joins
        // the open water. The berth therefore has to follow the present terrain and cannot be
        // fixed when the wharf is placed.
        for(int y = 7; y <= 10; y++) at(x, y)->setTerrain(eTerrain::water);
    }
    dry->timeChanged(1000);
    ASSERT_TRUE(dry->trireme());
    EXPECT_EQ(dry->buildStage(), 0);
    EXPECT_EQ(dry->wood(), 2);
}

// A trireme is sent abroad twice, first without and then with a way out. Both times the wharf lets
// go of it at once, while the boat lives on until it has left the board.
TEST_F(eTriremeWharfTest, ATriremeGoneAbroadFreesItsWharf) {
    // Without a river exit it leaves the board when its search fails.
    ASSERT_TRUE(wharf->launchTrireme());
    eStdPointer<eCharacter> lost(wharf->trireme());
    dynamic_cast<eTriremeAction*>(lost->action().get())->goAbroad();
    EXPECT_EQ(wharf->trireme(), nullptr);
    play(5);
    EXPECT_FALSE(lost);

    ASSERT_TRUE(wharf->launchTrireme());
    eCharacter* const trireme = wharf->trireme();
    // Selected first, so that going abroad can be seen to take the boat out of the board's
    // selection as well.
    board->selectCharacter(trireme);
    ASSERT_TRUE(trireme->selected());
    ASSERT_EQ(board->selectedCharacters().size(), 1u);
    // The banner provides the river exit, on a water tile that can be reached from the berth.
    createBanner(0, at(28, 9), board.get(), 12);
    auto* const a = dynamic_cast<eTriremeAction*>(trireme->action().get());
    a->goAbroad();
    EXPECT_FALSE(trireme->selected());
    EXPECT_TRUE(board->selectedCharacters().empty());
    EXPECT_TRUE(wharf->abroad());
    EXPECT_EQ(wharf->trireme(), nullptr);
    EXPECT_EQ(trireme->actionType(), eCharacterActionType::walk);
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(move);
    EXPECT_EQ(move->changeMask(), 1);

    // The wharf builds the next one at once.
    wharf->setWood(2);
    wharf->setArmor(1);
    wharf->setBuildStage(2);
    // The last stage is almost over: 99,999 + 10 passes 100,000, so one short tick launches the
    // next trireme. The 2 wood and 1 armor are the price of that stage.
    wharf->setBuildProgress(99999.);
    wharf->timeChanged(10);
    ASSERT_TRUE(wharf->trireme());
    EXPECT_NE(wharf->trireme(), trireme);
    EXPECT_FALSE(wharf->abroad());
    // The departing boat is no longer the wharf's to command.
    EXPECT_EQ(a->homeWharf(), nullptr);
    EXPECT_FALSE(dynamic_cast<eTrireme*>(trireme)->isCommandable());

    // The first sails off by the river exit and leaves the board.
    eStdPointer<eCharacter> gone(trireme);
    // After these 20 seconds only the watching pointer is read, since the raw one may point to a
    // destroyed boat.
    play(400);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(wharf->trireme());
}

// The wharf must remember that it has called, or each tick would replace the move already under
// way. Working again ends that memory. The boat is put at (25, 8), far from the berth, because
// only then is there a reason to call it.
TEST_F(eTriremeWharfTest, AShutDownWharfCallsItsTriremeHomeOnce) {
    ASSERT_TRUE(wharf->launchTrireme());
    eCharacter* const trireme = wharf->trireme();
    trireme->changeTile(at(25, 8));
    auto* const a = dynamic_cast<eTriremeAction*>(trireme->action().get());
    wharf->setShutDown(true);
    wharf->setWorking(false);
    wharf->timeChanged(50);
    const auto first = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->changeMask(), 1);
    wharf->timeChanged(50);
    // The same action object is expected; a new call would start the way home over again.
    EXPECT_EQ(a->currentAction(), first) << "not called again";
    // It sails home over deep water and stands at its berth.
    play(200);
    EXPECT_TRUE(wharf->triremeAtBerth());
    EXPECT_EQ(trireme->tile(), at(19, 3));

    // Working again and shut down once more, it is called again.
    trireme->changeTile(at(25, 8));
    // With the old action removed, a move found later must come from a new call.
    a->setCurrentAction(nullptr);
    staff(*wharf);
    // The wharf gets a tick while it works, in which it must call nobody, before it is shut down
    // again.
    wharf->timeChanged(50);
    EXPECT_FALSE(a->currentAction());
    wharf->setShutDown(true);
    wharf->setWorking(false);
    wharf->timeChanged(50);
    EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(a->currentAction()));
    // A trireme at its berth is not called.
    a->setCurrentAction(nullptr);
    trireme->changeTile(at(20, 4));
    // The wharf works for a tick first, so the missing call is due to the boat's place, at a
    // squared distance of 2 from the berth, and not to the call made earlier.
    staff(*wharf);
    wharf->timeChanged(50);
    wharf->setShutDown(true);
    wharf->timeChanged(50);
    EXPECT_FALSE(a->currentAction());
}

// Each view passes through four states: no progress, building, trireme present, and not working.
// The last shows no overlay even though the trireme is there.
TEST_F(eTriremeWharfTest, OverlaysByViewOrientation) {
    eTestTextureRegistry registry;
    eBuildingTextures& t = eGameTextures::buildingTextures[3];
    fillTextureCollection(t.triremeWharf, 4);
    // With a trireme overlays 1-4 (28 frames), while building 5-8 (10).
    eTextureCollection* const withShip[4] = {&t.triremeWharfOverlay1, &t.triremeWharfOverlay2,
                                                   &t.triremeWharfOverlay3, &t.triremeWharfOverlay4};
    eTextureCollection* const building[4] = {&t.triremeWharfOverlay5, &t.triremeWharfOverlay6,
                                                   &t.triremeWharfOverlay7, &t.triremeWharfOverlay8};
    for(int i = 0; i < 4; i++) {
        fillTextureCollection(*withShip[i], 28);
        fillTextureCollection(*building[i], 10);
    }
    struct eCase {
        int view;
        // An index into the two arrays above, so variant 3 means overlay 4 with a trireme and
        // overlay 8 while building.
        int variant;
        // Overlay offsets: tx and ty with a trireme, bx and by while building.
        double tx, ty, bx, by;
    };
    const std::vector<eCase> cases = {{0, 3, -0.3, -3.5, 0.2, -3.5},
                                      {1, 1, 0.25, -3.4, -0.25, -3.4},
                                      {2, 0, -0.3, -2.38, -0.8, -3.38},
                                      {3, 2, -0.15, -2.4, -0.75, -4.0}};
    // A fixed counter makes the frame predictable: the wharf's own shift is added, and the sum
    // wraps at the length of the collection, 10 or 28.
    board->setFrameCounter(41);
    for(const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // The wharf faces 1: the view orientation is 1 + rotation.
        board->setRotation((c.view + 3) % 4);
        // View 0 needs rotation 3, as 1 + 3 wraps round to 0; the view is also the index of the
        // wharf's base texture.
        EXPECT_EQ(wharf->getTexture(3), t.triremeWharf.getTexture(c.view));
        wharf->setBuildProgress(0.);
        EXPECT_TRUE(wharf->getOverlays(3).empty());
        wharf->setBuildProgress(10.);
        auto o = wharf->getOverlays(3);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].x, c.bx);
        EXPECT_EQ(o[0].y, c.by);
        EXPECT_EQ(o[0].texture,
                  building[c.variant]->getTexture((41 + wharf->frameShift()) % 10));
        // Progress is still 10 here, so the changed overlay shows that a trireme takes precedence
        // over building.
        ASSERT_TRUE(wharf->launchTrireme());
        o = wharf->getOverlays(3);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].x, c.tx);
        EXPECT_EQ(o[0].y, c.ty);
        EXPECT_EQ(o[0].texture,
                  withShip[c.variant]->getTexture((41 + wharf->frameShift()) % 28));
        wharf->setWorking(false);
        EXPECT_TRUE(wharf->getOverlays(3).empty());
        wharf->setWorking(true);
        // Taking the boat off its tile and clearing the deletes removes it; otherwise the launch
        // in the next view would be refused.
        wharf->trireme()->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(eTriremeWharfTest, SavedBodyRoundTripsAndDamagedValuesFail) {
    ASSERT_TRUE(wharf->launchTrireme());
    wharf->timeChanged(10);
    ASSERT_TRUE(wharf->cart());
    wharf->setWood(5);
    wharf->setArmor(2);
    wharf->setBuildStage(1);
    wharf->setBuildProgress(4321.25);
    wharf->setAbroad(true);
    // Characters are saved by id, so the ids have to be given out before the wharf is written.
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*wharf);
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    // Writing the base class part alone gives the offset at which the wharf's own fields begin.
    wharf->eEmployingBuilding::write(dst);
    const size_t body = dst.length();
    // The wharf adds 28 bytes after the base part: cart id at 0, trireme id at 4, wood at 8, armor
    // at 12, stage at 16 and 8 bytes of progress at 20. The damaged cases below rely on these
    // offsets.
    ASSERT_EQ(bytes.size(), body + 4 + 4 + 4 + 4 + 4 + 8);
    // The copy is read onto the same tiles, so they are freed first.
    for(eTile* const tile : wharf->underTiles()) tile->setBuilding(nullptr);
    const auto copy = makeSelfRef<eTriremeWharf>(board.get(), 1, 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    // The ids lead back to the characters on the board, so both wharves now point to the same cart
    // and trireme.
    EXPECT_EQ(copy->cart(), wharf->cart());
    EXPECT_EQ(copy->trireme(), wharf->trireme());
    EXPECT_EQ(copy->wood(), 5);
    EXPECT_EQ(copy->armor(), 2);
    EXPECT_EQ(copy->buildStage(), 1);
    EXPECT_EQ(copy->buildProgress(), 4321.25);
    EXPECT_FALSE(copy->abroad()) << "not saved";
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // Damaged values, each at its place in the body.
    struct eCase {
        const char* name;
        // Counted from the start of the saved bytes, base class part included.
        size_t at;
        std::vector<char> value;
        std::string message;
    };
    const auto int32Bytes = [](int32_t v) {
        std::vector<char> b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    const auto doubleBytes = [](double v) {
        std::vector<char> b(8);
        std::memcpy(b.data(), &v, 8);
        return b;
    };
    const std::vector<eCase> cases = {
            {"wood 9", body + 8, int32Bytes(9), "trireme wharf wood 9 outside 0-8"},
            {"armor -1", body + 12, int32Bytes(-1), "trireme wharf armor -1 outside 0-4"},
            {"stage 3", body + 16, int32Bytes(3), "trireme wharf build stage 3 outside 0-2"},
            {"progress not a number", body + 20, doubleBytes(std::nan("")),
             "trireme wharf build progress is negative or not a number"},
            {"negative progress", body + 20, doubleBytes(-5.),
             "trireme wharf build progress is negative or not a number"},
            {"trireme names the cart", body + 4, int32Bytes(wharf->cart()->ioId()),
             "trireme wharf trireme names another kind of character"},
            {"cart names the trireme", body, int32Bytes(wharf->trireme()->ioId()),
             "trireme wharf cart names another kind of character"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, so one wrong value is tested at a time.
        auto data = bytes;
        std::memcpy(data.data() + c.at, c.value.data(), c.value.size());
        const auto target = makeSelfRef<eTriremeWharf>(board.get(), 1, 0);
        eReadStream src(data.data(), data.size());
        target->read(src);
        for(eTile* const tile : target->underTiles()) tile->setBuilding(nullptr);
        // The error is read only after the fixups, so one check covers both plain values and
        // character ids.
        src.handleFixups();
        EXPECT_EQ(src.error(), c.message);
        staff(*target);
        // The third tick of 40,000 ms already brings 120,000, enough to end a stage. A wharf whose
        // load failed must still keep its stock in range when it is ticked and drawn.
        for(int i = 0; i < 5; i++) target->timeChanged(40000);
        target->getOverlays(3);
        EXPECT_GE(target->wood(), 0);
        EXPECT_LE(target->wood(), 8);
    }
}
