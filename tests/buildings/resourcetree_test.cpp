/*
 * Builds trees, ruins and placeholders on the fixture's board, drives them through setters,
 * incTime, erase and the save helpers, and compares the resulting state with worked values. The
 * fixture swaps the global texture registry for small filled lists, so a sprite is checked by
 * comparing pointers. The tests that need a standing tree get it from one helper that puts it on a
 * tile, since dirty marks, erasing and ticking go through the board. The texture containers and
 * currentSettings are shared globals, which is why set-up and tear-down bracket each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "app/esettings.h"
#include "board/ethreadbuilding.h"
#include "buildings/ebuildingrenderer.h"
#include "buildings/eplaceholder.h"
#include "buildings/eruins.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildingtestutil.h"
#include "textures/egametextures.h"

namespace {

// Four building containers whose plant and ruin lists hold a few empty
// textures; the registry and the settings are put back afterwards.
class eResourceTreeTest : public eBuildingFixture {
protected:
    // The settings are copied before a test can change them, and the containers are rebuilt from
    // nothing, so load flags and lists from an earlier test cannot leak in.
    void SetUp() override {
        eBuildingFixture::SetUp();
        mSettings = currentSettings;
        auto& containers = eGameTextures::buildingTextures;
        containers.clear();
        for(int i = 0; i < 4; i++) {
            // The container's index is the size passed to getTexture: index 0 is 30 by 15, index 1
            // is 60 by 30, index 3 is 120 by 60.
            containers.emplace_back(30 * (i + 1), 15 * (i + 1), nullptr);
            auto& c = containers.back();
            for(auto* list : {&c.oliveTree, &c.vine, &c.orangeTree}) {
                // Each entry is its own object, so pointer equality tells which list, entry and
                // size a sprite came from. Six entries match the stages 0 to 5.
                for(int k = 0; k < 6; k++) list->addTexture() = std::make_shared<eTexture>();
            }
            for(int k = 0; k < 3; k++) c.ruins.addTexture() = std::make_shared<eTexture>();
        }
    }
    // Undoes SetUp in reverse: the containers and settings go back before the base fixture takes
    // down what it built.
    void TearDown() override {
        eGameTextures::buildingTextures.clear();
        currentSettings = mSettings;
        eBuildingFixture::TearDown();
    }

    std::shared_ptr<eResourceBuilding> tree(int kind, int x = 16, int y = 2) {
        return place(makeSelfRef<eResourceBuilding>(board.get(), kind, 0), x, y);
    }

    eSettings mSettings;
};

TEST_F(eResourceTreeTest, KindsTypesAndPeriods) {
    // Set before the trees are built, and different from the 40000 of the other kinds, so the vine
    // row shows that its period comes from this number.
    eNumbers::vine_ripe_period_i = 30000;
    struct eCase {
        int kind;
        eBuildingType type;
        int period;
    };
    // Kinds outside 0 to 2 fall back to the olive tree: 7 and -1 expect the same type and period
    // as 0.
    const std::vector<eCase> cases = {
        {0, eBuildingType::oliveTree, 40000}, {1, eBuildingType::vine, 30000},
        {2, eBuildingType::orangeTree, 40000}, {7, eBuildingType::oliveTree, 40000},
        {-1, eBuildingType::oliveTree, 40000},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto t = makeSelfRef<eResourceBuilding>(board.get(), c.kind, 0);
        EXPECT_EQ(t->type(), c.type);
        // The kind is derived from the type, so trees built with 0, 7 and -1 report the same kind
        // rather than the number they were given.
        EXPECT_EQ(t->kind(), static_cast<int>(c.type) - 21);
        EXPECT_EQ(t->ripePeriod(), c.period);
        EXPECT_EQ(t->width(), 1);
        EXPECT_EQ(t->stage(), 0);
        EXPECT_EQ(t->fruit(), 0);
        EXPECT_FALSE(t->tended());
    }
}

TEST_F(eResourceTreeTest, StagePeriods) {
    struct eCase {
        int stage;
        double blessing;
        bool sanctuary;
        int period;
    };
    // The base is 40000, doubled to 80000 at stage 5. A blessing shortens growth (40000 * 0.333 =
    // 13320) and lengthens the ripe stage (80000 * 3 = 240000); a negative one does the reverse,
    // giving 120000 and 26640. Sanctuary ownership counts as a blessing and wins over a negative
    // one, as the last row shows.
    const std::vector<eCase> cases = {
        {0, 0., false, 40000},        {5, 0., false, 80000},
        {3, 1., false, 13320},        {5, 1., false, 240000},
        {3, -1., false, 120000},      {5, -1., false, 26640},
        {3, 0., true, 13320},         {5, -1., true, 240000},
    };
    const auto t = tree(0);
    for(const auto& c : cases) {
        // Packs the row into one number for the failure message: stage 5, blessing -1 and a
        // sanctuary give 500 - 10 + 1 = 491.
        SCOPED_TRACE(c.stage * 100 + static_cast<int>(c.blessing) * 10 + c.sanctuary);
        // One tree serves every row, so all three inputs are set each time; a skipped one would
        // carry over from the row before.
        t->setStage(c.stage);
        t->setBlessing(c.blessing, 1000000);
        t->setSanctuaryOwned(c.sanctuary);
        EXPECT_EQ(t->stagePeriod(), c.period);
    }
}

TEST_F(eResourceTreeTest, TendedTreeRipens) {
    const auto t = tree(0);
    t->setStage(4);
    t->setTended(true);
    t->setGrowTime(39995);
    // Cleared after the setters, so the dirty mark checked at the end can only come from the steps
    // below.
    at(16, 2)->setDirty(false);
    // 39995 + 5 is exactly 40000, and reaching the period is not yet enough. The following step of
    // 10 moves the tree to stage 5, gives it a fruit, uses up the tending and leaves 10 on the
    // timer.
    t->incTime(5);
    EXPECT_EQ(t->stage(), 4);
    t->incTime(10);
    EXPECT_EQ(t->stage(), 5);
    EXPECT_EQ(t->fruit(), 1);
    EXPECT_FALSE(t->tended());
    EXPECT_EQ(t->growTime(), 10);
    EXPECT_TRUE(at(16, 2)->dirty());
}

TEST_F(eResourceTreeTest, UntendedTreeBelowRipeNeverGrows) {
    const auto t = tree(1);
    t->setStage(2);
    // This runs to 1000000 ms, far beyond the period. The timer goes on counting, but without
    // tending the stage stays put.
    for(int i = 0; i < 1000; i++) t->incTime(1000);
    EXPECT_EQ(t->stage(), 2);
    EXPECT_EQ(t->growTime(), 1000000);
    // Its timer stops at the largest int instead of overflowing.
    for(int i = 0; i < 3; i++) t->incTime(1000000000);
    // Two of the steps fit, reaching 2001000000; the third would make 3001000000, so the timer is
    // held at the limit.
    EXPECT_EQ(t->growTime(), 2147483647);
    EXPECT_EQ(t->stage(), 2);
}

TEST_F(eResourceTreeTest, RipeCropLeftTooLongIsLost) {
    const auto t = tree(2);
    t->setStage(5);
    t->setFruit(1);
    // 8000 steps of 10 bring the timer to exactly 80000, the doubled period of stage 5, and the
    // crop still hangs. One more step drops it. No tending is set here: the loss does not depend
    // on it.
    for(int ms = 0; ms < 80000; ms += 10) t->incTime(10);
    EXPECT_EQ(t->stage(), 5);
    EXPECT_EQ(t->fruit(), 1);
    t->incTime(10);
    EXPECT_EQ(t->stage(), 0);
    EXPECT_EQ(t->fruit(), 0);
    EXPECT_EQ(t->growTime(), 10);
}

TEST_F(eResourceTreeTest, TreesRunInTheBoardTick) {
    const auto t = tree(0);
    t->setStage(1);
    t->setTended(true);
    // The timer already stands at the period, so a single board tick is enough to show the stage
    // move.
    t->setGrowTime(40000);
    const auto& ticked = board->tickedBuildings();
    ASSERT_NE(std::find(ticked.begin(), ticked.end(), t.get()), ticked.end());
    board->incTime(10);
    EXPECT_EQ(t->stage(), 2);
}

TEST_F(eResourceTreeTest, ErasingTreesRuinsAndPlaceholders) {
    const auto sacred = tree(0, 16, 2);
    sacred->setSanctuaryOwned(true);
    const auto plain = tree(1, 17, 2);
    const auto ruin = place(makeSelfRef<eRuins>(board.get(), 0), 18, 2);
    const auto reserved = place(makeSelfRef<ePlaceholder>(board.get(), 0), 19, 2);
    // The calls go through eBuilding pointers, so virtual dispatch picks each type's own erase:
    // the sanctuary's tree and the placeholder stay, the plain tree and the ruin go.
    for(eBuilding* const b : std::vector<eBuilding*>{sacred.get(), plain.get(), ruin.get(),
                                                     reserved.get()}) {
        b->erase();
    }
    EXPECT_EQ(at(16, 2)->building(), sacred);
    EXPECT_FALSE(sacred->deleted());
    EXPECT_FALSE(at(17, 2)->building());
    EXPECT_FALSE(at(18, 2)->building());
    EXPECT_EQ(at(19, 2)->building(), reserved);
    EXPECT_FALSE(reserved->deleted());
    // The owner of a placeholder removes it with the plain erase.
    reserved->eBuilding::erase();
    EXPECT_FALSE(at(19, 2)->building());
}

TEST_F(eResourceTreeTest, SpritesFollowTheStageAndTheSeed) {
    // The lists are filled by hand: the loaders must not add their sheets.
    for(auto& c : eGameTextures::buildingTextures) {
        c.oliveTreeLoaded = c.vineLoaded = c.storageLoaded = true;
    }
    const auto olive = tree(0, 16, 2);
    const auto vine = tree(1, 17, 2);
    const auto orange = tree(2, 18, 2);
    olive->setStage(3);
    vine->setStage(5);
    const auto& c = eGameTextures::buildingTextures[2];
    EXPECT_EQ(olive->getTexture(2), c.oliveTree.getTexture(3));
    EXPECT_EQ(vine->getTexture(2), c.vine.getTexture(5));
    EXPECT_EQ(orange->getTexture(2), c.orangeTree.getTexture(0));
    EXPECT_NE(olive->getTexture(1), olive->getTexture(2));
    // A stage or size outside the lists draws nothing.
    olive->setStage(6);
    // The lists end at entry 5, so 6 is the first stage past them; likewise 4 is the first size
    // past the four containers.
    EXPECT_EQ(olive->getTexture(2), nullptr);
    olive->setStage(-1);
    EXPECT_EQ(olive->getTexture(2), nullptr);
    EXPECT_EQ(vine->getTexture(4), nullptr);
    EXPECT_EQ(vine->getTexture(-1), nullptr);

    for(int i = 0; i < 6; i++) {
        const auto ruin = makeSelfRef<eRuins>(board.get(), 0);
        // The expected entry is worked out from the ruin's own seed, so the check does not depend
        // on which seed it got: 5 would give entry 2.
        EXPECT_EQ(ruin->getTexture(1),
                  eGameTextures::buildingTextures[1].ruins.getTexture(ruin->seed() % 3));
    }
    const auto reserved = makeSelfRef<ePlaceholder>(board.get(), 0);
    EXPECT_EQ(reserved->getTexture(1), nullptr);
    // Empty lists draw nothing.
    eGameTextures::buildingTextures[1] = eBuildingTextures(60, 30, nullptr);
    const auto ruin = makeSelfRef<eRuins>(board.get(), 0);
    EXPECT_EQ(ruin->getTexture(1), nullptr);
    EXPECT_EQ(vine->getTexture(1), nullptr);
}

TEST_F(eResourceTreeTest, OliveTreesAndVinesLoadTheirSheetInEnabledSizes) {
    // This setting governs the container at index 1, hence the i != 1 in the checks below.
    currentSettings.smallTextures = false;
    tree(0, 16, 2);
    // The orange tree is built as well to show that neither it nor the olive tree marks the vine
    // sheet as loaded.
    tree(2, 17, 2);
    const auto& c = eGameTextures::buildingTextures;
    for(int i = 0; i < 4; i++) {
        EXPECT_EQ(c[i].oliveTreeLoaded, i != 1) << i;
        EXPECT_FALSE(c[i].vineLoaded) << i;
    }
    tree(1, 18, 2);
    for(int i = 0; i < 4; i++) EXPECT_EQ(c[i].vineLoaded, i != 1) << i;
    // Without containers the constructors load nothing and do not fail.
    eGameTextures::buildingTextures.clear();
    tree(1, 19, 2);
}

TEST_F(eResourceTreeTest, TreeAndRuinRecords) {
    const auto t = tree(1);
    t->setSanctuaryOwned(true);
    t->setTended(true);
    t->setGrowTime(1234);
    t->setStage(4);
    t->setFruit(1);
    const auto bytes = buildingBytesOf(*t);
    // After the common record come two one-byte flags and three four-byte numbers: sanctuary and
    // tended, then grow time, stage and fruit. A field added to the record changes this sum.
    EXPECT_EQ(bytes.size(), buildingCommonRecordSize(*t) + 2 + 12);
    // The tile is emptied first, so finding the copy on it later proves that reading the record
    // puts the building back on its tile.
    at(16, 2)->setBuilding(nullptr);
    const auto copy = makeSelfRef<eResourceBuilding>(board.get(), 1, 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_TRUE(copy->sanctuaryOwned());
    EXPECT_TRUE(copy->tended());
    EXPECT_EQ(copy->growTime(), 1234);
    EXPECT_EQ(copy->stage(), 4);
    EXPECT_EQ(copy->fruit(), 1);
    EXPECT_EQ(at(16, 2)->building(), copy);
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    const auto ruin = place(makeSelfRef<eRuins>(board.get(), 0), 17, 2);
    EXPECT_EQ(ruin->formerType(), eBuildingType::noBuilding);
    ruin->setFormerType(eBuildingType::theater);
    ruin->setOnFire(true);
    const auto ruinBytes = buildingBytesOf(*ruin);
    const auto ruinCopy = makeSelfRef<eRuins>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*ruinCopy, ruinBytes));
    EXPECT_EQ(ruinCopy->formerType(), eBuildingType::theater);
    EXPECT_TRUE(ruinCopy->isOnFire());
    EXPECT_EQ(ruinCopy->seed(), ruin->seed());

    // A negative seed from a damaged save still picks a sprite of the list.
    auto damaged = ruinBytes;
    const int32_t seed = -7;
    // The seed starts 34 bytes before the end of the common record. This offset must move with any
    // change to the fields from the seed onwards.
    std::memcpy(damaged.data() + buildingCommonRecordSize(*ruin) - 34, &seed, 4);
    const auto odd = makeSelfRef<eRuins>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*odd, damaged));
    EXPECT_EQ(odd->seed(), -7);
    // In C++ -7 % 3 is -1, which would index before the list; wrapped by adding 3 it becomes entry
    // 2.
    EXPECT_EQ(odd->getTexture(0), eGameTextures::buildingTextures[0].ruins.getTexture(2));
}

TEST_F(eResourceTreeTest, WorkerCopyCarriesTheTendedFlag) {
    const auto t = tree(0);
    eThreadBuilding copy;
    copy.load(t.get());
    EXPECT_FALSE(copy.flagB());
    t->setTended(true);
    // The flag is looked at only after a fresh load, which is what carries the building's state
    // into the copy.
    copy.load(t.get());
    EXPECT_TRUE(copy.flagB());
    EXPECT_EQ(copy.type(), eBuildingType::oliveTree);
}

// A renderer of one piece of a building, with its own kind.
class eTestPieceRenderer : public eBuildingRenderer {
public:
    // Passes a kind on to the base class; a renderer made from a building alone reports kind 0.
    eTestPieceRenderer(const std::shared_ptr<eBuilding>& b, int kind)
        : eBuildingRenderer(b, kind) {}
};

TEST_F(eResourceTreeTest, RenderersForwardToTheirBuilding) {
    const auto t = tree(0);
    t->setStage(2);
    const auto wide = building(24, 18, 2, 3, 2);
    const auto plain = makeSelfRef<eBuildingRenderer>(t);
    EXPECT_EQ(plain->rendererKind(), 0);
    EXPECT_EQ(plain->getBoard(), board.get());
    EXPECT_EQ(plain->getTexture(3), t->getTexture(3));
    EXPECT_TRUE(plain->getOverlays(3).empty());
    EXPECT_EQ(plain->width(), 1);
    EXPECT_EQ(plain->height(), 1);
    EXPECT_TRUE(plain->isPlain());
    // Whatever its kind, a piece renderer reports the size of the whole building, 3 by 2 here.
    for(int kind = 1; kind <= 6; kind++) {
        const auto r = makeSelfRef<eTestPieceRenderer>(wide, kind);
        EXPECT_EQ(r->rendererKind(), kind);
        EXPECT_EQ(r->width(), 3);
        EXPECT_EQ(r->height(), 2);
        EXPECT_EQ(r->building(), wide);
    }
    // The renderer keeps its building alive.
    std::weak_ptr<eBuilding> watch;
    std::shared_ptr<eBuildingRenderer> keeper;
    {
        const auto lone = tree(0, 20, 2);
        watch = lone;
        keeper = makeSelfRef<eBuildingRenderer>(lone);
        // Erasing takes the tree off the board and the block's end drops the local pointer. Once
        // the pending deletes are cleared, the renderer's pointer is the last one, so the tree
        // expires only when the renderer is reset.
        lone->erase();
    }
    board->clearPendingDeletes();
    EXPECT_FALSE(watch.expired());
    keeper.reset();
    EXPECT_TRUE(watch.expired());
}

}
