/*
 * Checks the parts of a sanctuary: how they use up materials stage by stage, how their bodies are
 * saved and read, and which textures and overlays they draw. A part and its sanctuary are joined
 * by two calls, setMonument on the part and addPart on the sanctuary. The part then builds from
 * the materials stored in the sanctuary, and some drawing waits until all parts are finished. Many
 * tests move one state forward step by step, such as the stages done, the board's rotation or the
 * altar's clock, so the order of their statements matters. The byte offsets confirmed for saved
 * bodies are also used to damage one field at a time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/sanctuaries/etemplemonumentbuilding.h"
#include "buildings/sanctuaries/etemplestatuebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "characters/actions/eartisanactioncallbacks.h"
#include "characters/echaracterfactory.h"
#include "support/texturetestutil.h"

namespace {

// Records the hooks of a stage finish in the order they run.
struct eHookLog {
    std::vector<std::string> calls;
};

// Overrides partBuilt with a version that only records the call, so the log shows when the
// sanctuary is told about a finished stage.
class eLoggingSanctuary : public eSanctuary {
public:
    eLoggingSanctuary(eGameBoard* board, eHookLog& log)
        : eSanctuary(board, eBuildingType::sanctuaryHera, 2, 2, 10, 0), fLog(log) {}
    void partBuilt() override { fLog.calls.push_back("partBuilt"); }
    // Not owned: the log has to be declared before the objects that write to it, so that it
    // outlives them.
    eHookLog& fLog;
};

// Writes the stage count into each entry. An entry "stageBuilt 1" after the first finish proves
// that the count was raised before the hook ran; with the old order it would read "stageBuilt 0".
class eLoggingPart : public eSanctBuilding {
public:
    eLoggingPart(const std::vector<eSanctCost>& stages, eGameBoard* board, eHookLog& log)
        : eSanctBuilding(stages, board, eBuildingType::templeStatue, 1, 1, 0), fLog(log) {}
    void stageBuilt() override {
        // The counted stage and the materials have moved before the hook.
        fLog.calls.push_back("stageBuilt " + std::to_string(stagesDone()));
    }
    eHookLog& fLog;
};

class eSanctuaryPartsTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        // The base SetUp has to run first, since the sanctuary is made with the board it provides.
        sanctuary = makeSelfRef<eSanctuary>(board.get(), eBuildingType::sanctuaryHera, 8, 8, 60, 0);
    }
    void TearDown() override {
        // The sanctuary was made with a plain pointer to the board, so it is released before the
        // base fixture takes its own things down.
        sanctuary.reset();
        eBuildingFixture::TearDown();
    }

    // The piece placed at (x, y) as a part of the sanctuary.
    template <typename T>
    std::shared_ptr<T> piece(const std::shared_ptr<T>& p, int x, int y) {
        // Both links are needed: setMonument gives the part a plain pointer to its sanctuary, and
        // addPart puts it in the list that completeAll walks. Parts made without this helper, as
        // in the tests of saved bodies, belong to no sanctuary unless the test links them itself.
        place(p, x, y);
        p->setMonument(sanctuary.get());
        sanctuary->addPart(p);
        return p;
    }
    // Finishes every stage of every part: the sanctuary is complete.
    void completeAll() {
        // Only parts added so far are reached, so call it after the last piece is placed. A part
        // can be set back afterwards to make the sanctuary incomplete again.
        for(const auto& p : sanctuary->parts()) p->setStagesDone(p->stageCount());
    }

    std::shared_ptr<eSanctuary> sanctuary;
};

// A body written, read into a fresh object and written again gives the
// same bytes.
template <typename T>
void expectRoundTrip(const T& original, T& fresh) {
    // Comparing bytes finds a field that is dropped or read out of order only if the original
    // differs there from a new object. That is why callers change stages, orientation or the
    // altar's clock first. A failed read leaves only this helper.
    const std::vector<char> bytes = buildingBytesOf(original);
    ASSERT_TRUE(buildingReadAll(fresh, bytes));
    EXPECT_EQ(buildingBytesOf(fresh), bytes);
}

// The bytes with the int32 at offset replaced.
std::vector<char> withInt(std::vector<char> bytes, size_t offset, int32_t value) {
    // The vector is taken by value, so the caller's bytes stay intact for the next case. memcpy is
    // used because offsets such as common + 1 need not be aligned for an int32. Nothing checks the
    // range: offset + 4 must not exceed the size.
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
    return bytes;
}

// Stands for the current cost of a piece with no stage left, and for a store that has been used
// up.
const eSanctCost kNone{};

} // namespace

TEST_F(eSanctuaryPartsTest, APieceSumsItsStagesAndIsWorkableOnlyWithItsMaterials) {
    const auto p = piece(makeSelfRef<eSanctBuilding>(
                                 std::vector<eSanctCost>{{1, 2, 0, 0, 0}, {0, 1, 3, 4, 5}},
                                 board.get(), eBuildingType::templeStatue, 1, 1, 0),
                         20, 5);
    // The totals add the stages up column by column: {1, 2, 0, 0, 0} and {0, 1, 3, 4, 5} give {1,
    // 3, 3, 4, 5}. The current cost is that of the first unfinished stage alone.
    EXPECT_EQ(p->stageCount(), 2);
    EXPECT_EQ(p->totals(), (eSanctCost{1, 3, 3, 4, 5}));
    EXPECT_EQ(p->current(), (eSanctCost{1, 2, 0, 0, 0}));
    // Overlays are drawn whether or not the piece is staffed.
    EXPECT_FALSE(p->working());
    EXPECT_TRUE(p->activityTest());

    EXPECT_FALSE(p->canBeWorkedOn());
    // Exactly the cost of the first stage is enough; the materials of the second need not be there
    // yet.
    sanctuary->stored() = {1, 2, 0, 0, 0};
    EXPECT_TRUE(p->canBeWorkedOn());
    // The materials are still in store, so the refusal comes from the block alone.
    p->setBlocked(true);
    EXPECT_FALSE(p->canBeWorkedOn());
    p->setBlocked(false);
    p->setStagesDone(2);
    EXPECT_EQ(p->current(), kNone);
    // More than any stage costs, so the refusal that follows comes from having no stage left and
    // not from a shortage.
    sanctuary->stored() = {9, 9, 9, 9, 9};
    EXPECT_FALSE(p->canBeWorkedOn());

    // Without stages: nothing to build, ever.
    const auto empty = piece(makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>{}, board.get(),
                                                         eBuildingType::templeStatue, 1, 1, 0),
                             21, 5);
    // The sanctuary still stores 9 of each material here, so a shortage cannot explain why this
    // piece refuses work.
    EXPECT_EQ(empty->current(), kNone);
    EXPECT_EQ(empty->totals(), kNone);
    EXPECT_FALSE(empty->canBeWorkedOn());
}

TEST_F(eSanctuaryPartsTest, FinishingTheLastStageRunsTheHooksInOrderThenNothingMore) {
    eHookLog log;
    // A separate sanctuary replaces the fixture's one, because its partBuilt has to be logged. For
    // the same reason the part is linked by hand below and not through piece.
    const auto monument = makeSelfRef<eLoggingSanctuary>(board.get(), log);
    const auto p = place(makeSelfRef<eLoggingPart>(
                                 std::vector<eSanctCost>{{0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}},
                                 board.get(), log),
                         20, 5);
    p->setMonument(monument.get());
    monument->addPart(p);
    // Just enough for both stages. The first finish takes {0, 1, 0, 0, 0} and leaves {0, 0, 1, 0,
    // 0}, which the second one takes.
    monument->stored() = {0, 1, 1, 0, 0};
    // Set by hand before each finish, as no artisan is involved. The check after the second finish
    // shows that finishing clears the flag again.
    p->setWorkedOn(true);
    eArtA_buildFinish(*board, p.get()).call();
    p->setWorkedOn(true);
    eArtA_buildFinish(*board, p.get()).call();
    EXPECT_FALSE(p->workedOn());
    EXPECT_EQ(p->stagesDone(), 2);
    EXPECT_EQ(p->current(), kNone);
    // What leaves the store has to turn up in used, so the two together still account for the {0,
    // 1, 1, 0, 0} delivered.
    EXPECT_EQ(monument->stored(), kNone);
    EXPECT_EQ(monument->used(), (eSanctCost{0, 1, 1, 0, 0}));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"stageBuilt 1", "partBuilt", "stageBuilt 2",
                                                   "partBuilt"}));
    // A finished piece counts nothing more, whatever is delivered.
    monument->stored() = {5, 5, 5, 5, 5};
    // Calling the finish again on a completed piece must leave the store, the count and the log as
    // they are. Four log entries mean that neither hook ran a third time.
    eArtA_buildFinish(*board, p.get()).call();
    EXPECT_EQ(p->stagesDone(), 2);
    EXPECT_EQ(monument->stored(), (eSanctCost{5, 5, 5, 5, 5}));
    EXPECT_EQ(log.calls.size(), 4u);
}

TEST_F(eSanctuaryPartsTest, ThePieceBodyKeepsItsFlagsAndStagesAndRecomputesTheCurrentStage) {
    const auto temple = makeSelfRef<eTempleBuilding>(board.get(), 0);
    temple->setWorkedOn(true);
    temple->setBlocked(true);
    temple->setStagesDone(1);
    const std::vector<char> bytes = buildingBytesOf(*temple);
    // The size of the record that comes before the piece's own fields; the offsets below are
    // counted from its end.
    const size_t common = buildingCommonRecordSize(*temple);
    // worked on (byte), stages done (int32), blocked (byte), orientation.
    ASSERT_EQ(bytes.size(), common + 10);
    EXPECT_EQ(bytes[common], 1);
    // This is the lowest byte of the int32 holding the stages done, which comes first in
    // little-endian order. The blocked flag follows after its four bytes, at 1 + 4 = 5.
    EXPECT_EQ(bytes[common + 1], 1);
    EXPECT_EQ(bytes[common + 5], 1);

    struct eCase {
        int done;
        eSanctCost current;
    };
    // The temple has three stages costing {2, 2}, {1, 1} and {2, 2} in the first two materials.
    // The first and third cost the same, so it is the cases 1 and 3 that would show a current cost
    // left over from a new temple.
    for(const eCase& c : {eCase{0, {2, 2, 0, 0, 0}}, eCase{2, {2, 2, 0, 0, 0}},
                          eCase{1, {1, 1, 0, 0, 0}}, eCase{3, kNone}}) {
        const auto fresh = makeSelfRef<eTempleBuilding>(board.get(), 0);
        // Only the stage count is replaced. The current cost has no field of its own in the body,
        // so reading has to work it out from that count, while both flags come from the bytes as
        // saved.
        ASSERT_TRUE(buildingReadAll(*fresh, withInt(bytes, common + 1, c.done))) << c.done;
        EXPECT_EQ(fresh->stagesDone(), c.done);
        EXPECT_EQ(fresh->current(), c.current) << c.done;
        EXPECT_TRUE(fresh->workedOn());
        EXPECT_TRUE(fresh->blocked());
    }
}

TEST_F(eSanctuaryPartsTest, EveryTempleBodyRoundTripsInItsOrder) {
    const auto temple = makeSelfRef<eTempleBuilding>(board.get(), 0);
    temple->setOrientation(3);
    temple->setStagesDone(2);
    const auto temple2 = makeSelfRef<eTempleBuilding>(board.get(), 0);
    expectRoundTrip(*temple, *temple2);
    EXPECT_EQ(temple2->orientation(), 3);
    EXPECT_EQ(temple2->stagesDone(), 2);
    const size_t common = buildingCommonRecordSize(*temple);
    // Six bytes of piece body (1 + 4 + 1) and four for the orientation.
    EXPECT_EQ(buildingBytesOf(*temple).size(), common + 6 + 4);

    const auto altar = makeSelfRef<eTempleAltarBuilding>(board.get(), 0);
    // The first tick only starts a sacrifice and leaves its clock at 0. It takes the second one to
    // bring the clock to 1234, still within the 25000 for which the sacrifice is shown.
    altar->timeChanged(10);
    altar->timeChanged(1234);
    const auto altar2 = makeSelfRef<eTempleAltarBuilding>(board.get(), 0);
    expectRoundTrip(*altar, *altar2);
    EXPECT_EQ(altar2->sacrificeState(), 2);
    EXPECT_EQ(altar2->sacrificeTime(), 1234);
    const std::vector<char> altarBytes = buildingBytesOf(*altar);
    // After the six bytes of the piece body come two int32 fields: the state at common + 6 and the
    // time at common + 10.
    ASSERT_EQ(altarBytes.size(), common + 6 + 8);
    int32_t state = 0;
    std::memcpy(&state, altarBytes.data() + common + 6, 4);
    EXPECT_EQ(state, 2);

    // Tiles, statues and monuments keep only the piece body.
    const auto tile = makeSelfRef<eTempleTileBuilding>(12, board.get(), 0);
    tile->setStagesDone(1);
    // Built with the same arguments as the original, because the six bytes after the common record
    // hold only flags and stages. The statues and monuments below are paired in the same way.
    const auto tile2 = makeSelfRef<eTempleTileBuilding>(12, board.get(), 0);
    expectRoundTrip(*tile, *tile2);
    // A tile has a single stage, so one stage done makes it finished.
    EXPECT_TRUE(tile2->finished());
    EXPECT_EQ(buildingBytesOf(*tile).size(), common + 6);
    const auto statue = makeSelfRef<eTempleStatueBuilding>(eGodType::hera, 1, board.get(), 0);
    const auto statue2 = makeSelfRef<eTempleStatueBuilding>(eGodType::hera, 1, board.get(), 0);
    expectRoundTrip(*statue, *statue2);
    EXPECT_EQ(buildingBytesOf(*statue).size(), common + 6);
    const auto monument =
            makeSelfRef<eTempleMonumentBuilding>(eGodType::hera, 2, board.get(), 0);
    monument->setStagesDone(1);
    const auto monument2 =
            makeSelfRef<eTempleMonumentBuilding>(eGodType::hera, 2, board.get(), 0);
    expectRoundTrip(*monument, *monument2);
    EXPECT_EQ(monument2->stagesDone(), 1);
    EXPECT_EQ(buildingBytesOf(*monument).size(), common + 6);
}

TEST_F(eSanctuaryPartsTest, DamagedBodiesFailNamingTheFieldAndThePieceStillPlays) {
    eTestTextureRegistry textures;
    const auto temple = makeSelfRef<eTempleBuilding>(board.get(), 0);
    const auto altar = makeSelfRef<eTempleAltarBuilding>(board.get(), 0);
    const auto tile = makeSelfRef<eTempleTileBuilding>(3, board.get(), 0);
    const size_t common = buildingCommonRecordSize(*temple);
    const std::vector<char> templeBytes = buildingBytesOf(*temple);
    const std::vector<char> altarBytes = buildingBytesOf(*altar);
    const std::vector<char> tileBytes = buildingBytesOf(*tile);

    struct eCase {
        const char* what;
        // Not owned. The objects are held by temple2, altar2 and tile2 for the whole test.
        eSanctBuilding* target;
        std::vector<char> bytes;
        const char* field;
    };
    const auto temple2 = makeSelfRef<eTempleBuilding>(board.get(), 0);
    const auto altar2 = makeSelfRef<eTempleAltarBuilding>(board.get(), 0);
    const auto tile2 = makeSelfRef<eTempleTileBuilding>(3, board.get(), 0);
    // Each case breaks one field just past its limit. The tile has one stage, so -1 and 2 both
    // fall outside 0 to 1; orientations and altar states run from 0 to 3, so 4 is refused; and the
    // time may not be negative. The other bytes stay valid, so the error must name the broken
    // field.
    const eCase cases[] = {
        {"stages done below 0", tile2.get(), withInt(tileBytes, common + 1, -1), "stages done"},
        {"stages done past the count", tile2.get(), withInt(tileBytes, common + 1, 2),
         "stages done"},
        {"temple orientation", temple2.get(), withInt(templeBytes, common + 6, 4),
         "temple orientation"},
        {"altar state", altar2.get(), withInt(altarBytes, common + 6, 4),
         "altar sacrifice state"},
        {"altar time", altar2.get(), withInt(altarBytes, common + 10, -1),
         "altar sacrifice time"},
    };
    for(const eCase& c : cases) {
        eReadStream src(c.bytes.data(), c.bytes.size());
        // tile2 and altar2 are each read twice, so their second case also starts from what an
        // earlier failed read left behind.
        c.target->read(src);
        EXPECT_TRUE(src.failed()) << c.what;
        EXPECT_NE(src.error().find(c.field), std::string::npos) << c.what << ": " << src.error();
        // Whatever was left in the object must not break play.
        for(int i = 0; i < 3; i++) {
            // Three steps of 40000 add up to 120000, more than the 100001 after which the altar
            // starts its next sacrifice, so its states change while it is being drawn.
            c.target->timeChanged(40000);
            for(int size = 0; size < 4; size++) {
                c.target->getTexture(size);
                c.target->getOverlays(size);
            }
        }
        // The refused counts -1 and 2 must not remain in the object, since the stage count also
        // decides the cost and the texture.
        EXPECT_LE(c.target->stagesDone(), c.target->stageCount());
        EXPECT_GE(c.target->stagesDone(), 0);
    }
    // A truncated body fails.
    std::vector<char> cut = templeBytes;
    // Takes away half of the four orientation bytes that end the body, so the read runs out in the
    // middle of a field.
    cut.resize(cut.size() - 2);
    eReadStream src(cut.data(), cut.size());
    temple2->read(src);
    EXPECT_TRUE(src.failed());
}

TEST(eTempleSpriteIndex, FollowsTheTableOfRotationOrientationAndNeighbours) {
    // Rows: view rotation r, orientation o; columns: (adjacent, rotated)
    // = (no, no), (no, yes), (yes, no), (yes, yes).
    struct eCase {
        int r;
        int o;
        int expected[4];
    };
    const eCase cases[] = {
        {0, 0, {0, 0, 0, 0}}, {0, 1, {1, 1, 1, 1}}, {0, 2, {2, 2, 2, 2}}, {0, 3, {3, 3, 3, 3}},
        {1, 0, {1, 1, 1, 3}}, {1, 1, {0, 0, 0, 2}}, {1, 2, {3, 1, 3, 1}}, {1, 3, {2, 0, 2, 0}},
        {2, 0, {0, 0, 2, 2}}, {2, 1, {1, 1, 3, 3}}, {2, 2, {0, 0, 0, 0}}, {2, 3, {1, 1, 1, 1}},
        {3, 0, {1, 1, 3, 1}}, {3, 1, {0, 0, 2, 0}}, {3, 2, {1, 3, 1, 3}}, {3, 3, {0, 2, 0, 2}},
    };
    for(const eCase& c : cases) {
        // k counts through the four columns: k >= 2 means adjacent and an odd k means rotated. For
        // r 1 and o 0, k = 3 is (yes, yes) and expects 3, while the other columns expect 1. At
        // rotation 0 the index is the orientation itself, whatever the neighbours.
        for(int k = 0; k < 4; k++) {
            EXPECT_EQ(eTempleBuilding::spriteIndex(c.o, c.r, k >= 2, k % 2 == 1), c.expected[k])
                    << "r " << c.r << " o " << c.o << " column " << k;
        }
    }
    // The sum wraps at 4: 1 + 2 = 3, and 3 + 3 = 6 gives 2.
    EXPECT_EQ(rotatedOrientation(1, 2), 3);
    EXPECT_EQ(rotatedOrientation(3, 3), 2);
    EXPECT_EQ(rotatedOrientation(2, 0), 2);
}

TEST_F(eSanctuaryPartsTest, OnlyATempleOnASideCountsAsAdjacentAndItIsNotSaved) {
    // At rotation 0 a neighbour changes nothing in the sprite index. At rotation 2 it turns the
    // index of orientation 0 from 0 into 2, so the two index checks below can tell the cases
    // apart.
    board->setRotation(2);
    // Side by side along x: (15..18) and (19..22).
    const auto a = piece(makeSelfRef<eTempleBuilding>(board.get(), 0), 15, 1);
    const auto b = piece(makeSelfRef<eTempleBuilding>(board.get(), 0), 19, 1);
    // Touching b's corner only.
    const auto corner = piece(makeSelfRef<eTempleBuilding>(board.get(), 0), 23, 5);
    // A statue beside the corner temple is no temple.
    piece(makeSelfRef<eTempleStatueBuilding>(eGodType::hera, 0, board.get(), 0), 22, 5);
    EXPECT_TRUE(a->anotherTempleAdjacent());
    EXPECT_TRUE(b->anotherTempleAdjacent());
    EXPECT_FALSE(corner->anotherTempleAdjacent());
    EXPECT_EQ(a->spriteIndex(), 2);
    EXPECT_EQ(corner->spriteIndex(), 0);

    // The flag is not saved: a temple read back works it out anew from
    // the board, true beside another temple, false alone.
    for(const auto& [original, adjacent] :
        {std::pair{corner, false}, std::pair{b, true}}) {
        const auto fresh = makeSelfRef<eTempleBuilding>(board.get(), 0);
        // fresh is never placed or linked by the test itself, so its answer rests on what the
        // saved bytes give back and on the temples standing on the board.
        ASSERT_TRUE(buildingReadAll(*fresh, buildingBytesOf(*original)));
        EXPECT_EQ(fresh->anotherTempleAdjacent(), adjacent);
    }
}

TEST_F(eSanctuaryPartsTest, TheTempleDrawsItsStagesAndTheAtlanteanTempleWhenFinished) {
    eTestTextureRegistry textures;
    // The size passed to getTexture selects the texture set, so set 1 goes with the calls using
    // size 1.
    eBuildingTextures& t = eGameTextures::buildingTextures[1];
    fillTextureList(t.teskSanctuary, 3, 4);
    fillTextureCollection(t.koralithSanctuary, 4);
    // The finished Atlantean temple's sheet is loaded on first use only.
    t.koralithSanctuaryLoaded = false;
    fillTextureCollection(t.sanctuaryOverlay, 5);
    fillTextureCollection(t.sanctuaryOverlayMirrored, 5);

    const auto temple = piece(makeSelfRef<eTempleBuilding>(board.get(), 0), 20, 2);
    temple->setOrientation(1);
    board->setRotation(0);
    // With no stage done there is nothing to draw.
    EXPECT_EQ(temple->getTexture(1), nullptr);
    for(int done = 1; done <= 3; done++) {
        temple->setStagesDone(done);
        // At rotation 0 the sprite index equals the orientation, here 1, and selects the list.
        // Within it the stages 1 to 3 use textures 0 to 2.
        EXPECT_EQ(temple->getTexture(1), t.teskSanctuary[1].getTexture(done - 1)) << done;
    }
    EXPECT_TRUE(t.teskSanctuary3Loaded);
    // A finished temple in an ordinary city must not load the Atlantean sheet.
    EXPECT_FALSE(t.koralithSanctuaryLoaded);

    city->setAtlantean(true);
    const auto atlantean = piece(makeSelfRef<eTempleBuilding>(board.get(), 0), 20, 7);
    atlantean->setOrientation(2);
    atlantean->setStagesDone(2);
    // Even in an Atlantean city an unfinished temple uses the ordinary stages: orientation 2
    // selects the list and two stages done give texture 1. The other sheet takes over only at
    // stage 3.
    EXPECT_EQ(atlantean->getTexture(1), t.teskSanctuary[2].getTexture(1));
    atlantean->setStagesDone(3);
    // Drawn first: drawing loads the sheet, which adds to the list.
    const auto finished = atlantean->getTexture(1);
    EXPECT_EQ(finished, t.koralithSanctuary.getTexture(2));
    EXPECT_TRUE(t.koralithSanctuaryLoaded);
}

TEST_F(eSanctuaryPartsTest, TheTempleOverlayShowsOnACompleteSanctuaryForIndexesZeroAndOne) {
    eTestTextureRegistry textures;
    eBuildingTextures& t = eGameTextures::buildingTextures[0];
    fillTextureCollection(t.sanctuaryOverlay, 5);
    fillTextureCollection(t.sanctuaryOverlayMirrored, 5);
    const auto temple = piece(makeSelfRef<eTempleBuilding>(board.get(), 0), 20, 2);
    const auto tile = piece(makeSelfRef<eTempleTileBuilding>(0, board.get(), 0), 26, 2);
    EXPECT_TRUE(temple->getOverlays(0).empty());
    completeAll();
    // The temple itself stays finished. One unbuilt tile elsewhere in the sanctuary is enough to
    // hide its overlay.
    tile->setStagesDone(0);
    EXPECT_TRUE(temple->getOverlays(0).empty());
    completeAll();
    // Chosen so that counter + seed leaves 2 modulo 5 for any seed. With seed % 5 = 4 the counter
    // is (7 - 4) % 5 = 3, and 3 + 4 = 7 leaves 2. Starting from 7 and not from 2 keeps the
    // difference from going below zero.
    board->setFrameCounter((7 - temple->seed() % 5) % 5);

    struct eCase {
        int orientation;
        const eTextureCollection* anim;
        double x;
        double y;
    };
    // Orientations 0 and 1 have an animation each, with its own offset; for 2 and 3 a null anim
    // means that no overlay is expected.
    for(const eCase& c : {eCase{0, &t.sanctuaryOverlay, -0.45, -2.75},
                          eCase{1, &t.sanctuaryOverlayMirrored, 1.45, -4.65},
                          eCase{2, nullptr, 0, 0}, eCase{3, nullptr, 0, 0}}) {
        temple->setOrientation(c.orientation);
        const auto overlays = temple->getOverlays(0);
        if(!c.anim) {
            EXPECT_TRUE(overlays.empty()) << c.orientation;
            continue;
        }
        ASSERT_EQ(overlays.size(), 1u) << c.orientation;
        EXPECT_DOUBLE_EQ(overlays[0].x, c.x);
        EXPECT_DOUBLE_EQ(overlays[0].y, c.y);
        // Frame counter + seed, modulo the five frames.
        EXPECT_EQ(overlays[0].texture, c.anim->getTexture(2)) << c.orientation;
    }
}

TEST_F(eSanctuaryPartsTest, StatuesMonumentsTilesAndTheAltarDrawTheirStages) {
    eTestTextureRegistry textures;
    eBuildingTextures& t = eGameTextures::buildingTextures[2];
    fillTextureCollection(t.heraSanctuaryStatue, 4);
    fillTextureCollection(t.demeterStatue, 4);
    fillTextureCollection(t.sanctuaryTiles, 6);
    fillTextureCollection(t.sanctuaryFire, 3);
    // Two separate objects, so comparing pointers tells the blank statue and the altar from each
    // other and from the sheet textures.
    t.blankStatue = std::make_shared<eTexture>();
    t.sanctuaryAltar = std::make_shared<eTexture>();

    const auto statue =
            piece(makeSelfRef<eTempleStatueBuilding>(eGodType::hera, 1, board.get(), 0), 20, 2);
    board->setRotation(2);
    EXPECT_EQ(statue->getTexture(2), nullptr);
    statue->setStagesDone(1);
    // The statue's own number and the rotation add up modulo 4: 1 + 2 = 3.
    EXPECT_EQ(statue->getTexture(2), t.heraSanctuaryStatue.getTexture(3));

    const auto monument = piece(
            makeSelfRef<eTempleMonumentBuilding>(eGodType::demeter, 0, board.get(), 0), 22, 2);
    EXPECT_EQ(monument->getTexture(2), nullptr);
    monument->setStagesDone(1);
    // At the first stage the monument is a blank block that looks the same from all four sides.
    // Only the second stage shows the god and follows the rotation, with 0 + 3 = 3 below.
    for(int r = 0; r < 4; r++) {
        board->setRotation(r);
        EXPECT_EQ(monument->getTexture(2), t.blankStatue) << r;
    }
    monument->setStagesDone(2);
    board->setRotation(3);
    EXPECT_EQ(monument->getTexture(2), t.demeterStatue.getTexture(3));

    // Tile kinds 12 and 3: ground 2 with fire, ground 3 without; nothing
    // while unbuilt.
    const auto fire = piece(makeSelfRef<eTempleTileBuilding>(12, board.get(), 0), 25, 2);
    const auto plain = piece(makeSelfRef<eTempleTileBuilding>(3, board.get(), 0), 26, 2);
    // Holds before the tile is built, so working alone does not bring up the flames; the overlays
    // are still empty here.
    EXPECT_TRUE(fire->working());
    EXPECT_EQ(fire->tileTexture(2), nullptr);
    EXPECT_TRUE(fire->getOverlays(2).empty());
    EXPECT_EQ(fire->getTexture(2), nullptr);
    fire->setStagesDone(1);
    plain->setStagesDone(1);
    // Kind 12 draws ground 12 - 10 = 2 and kind 3 draws ground 3 directly. The fire is a separate
    // overlay on top of the ground.
    EXPECT_EQ(fire->tileTexture(2), t.sanctuaryTiles.getTexture(2));
    EXPECT_EQ(plain->tileTexture(2), t.sanctuaryTiles.getTexture(3));
    EXPECT_TRUE(plain->getOverlays(2).empty());
    const auto flames = fire->getOverlays(2);
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_DOUBLE_EQ(flames[0].x, 0.5);
    EXPECT_DOUBLE_EQ(flames[0].y, -0.5);

    const auto altar = piece(makeSelfRef<eTempleAltarBuilding>(board.get(), 0), 20, 7);
    EXPECT_EQ(altar->getTexture(2), nullptr);
    altar->setStagesDone(1);
    EXPECT_EQ(altar->getTexture(2), t.sanctuaryAltar);
}

TEST_F(eSanctuaryPartsTest, TheAltarSacrificesByTheAnimalsOnTheBoard) {
    eTestTextureRegistry textures;
    eBuildingTextures& t = eGameTextures::buildingTextures[0];
    fillTextureCollection(t.altarSheepOverlay, 4);
    // The sheep sheet is loaded when a sheep is first sacrificed.
    t.altarSheepOverlayLoaded = false;
    fillTextureCollection(t.altarGoodsOverlay, 4);
    fillTextureCollection(t.altarBullOverlay, 4);
    const auto altar = piece(makeSelfRef<eTempleAltarBuilding>(board.get(), 0), 20, 7);
    // A second part whose only task is to keep the sanctuary incomplete while the altar is already
    // built.
    const auto other = piece(makeSelfRef<eTempleTileBuilding>(0, board.get(), 0), 25, 2);
    // Drawn only on a complete sanctuary, staffed or not.
    EXPECT_FALSE(altar->activityTest());
    altar->setStagesDone(1);
    EXPECT_FALSE(altar->activityTest());
    other->setStagesDone(1);
    EXPECT_TRUE(altar->activityTest());

    // A new altar sacrifices at its first tick: no animals, goods.
    EXPECT_EQ(altar->sacrificeState(), 0);
    EXPECT_TRUE(altar->getOverlays(0).empty());
    altar->timeChanged(1);
    EXPECT_EQ(altar->sacrificeState(), 2);
    // The tick that starts a sacrifice does not count towards it, so the 25000 below begin from 0.
    EXPECT_EQ(altar->sacrificeTime(), 0);
    const auto goods = altar->getOverlays(0);
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_DOUBLE_EQ(goods[0].x, -1.7);
    EXPECT_DOUBLE_EQ(goods[0].y, -3.4);
    EXPECT_TRUE(t.altarGoodsOverlayLoaded);
    EXPECT_FALSE(t.altarSheepOverlayLoaded);
    // Shown for 25 s.
    altar->timeChanged(25000);
    EXPECT_EQ(altar->sacrificeState(), 2);
    // Exactly 25000 still shows the sacrifice; the first tick beyond ends it.
    altar->timeChanged(1);
    EXPECT_EQ(altar->sacrificeState(), 0);
    EXPECT_TRUE(altar->getOverlays(0).empty());

    const auto sheep = createCharacter(eCharacterType::sheep, board.get());
    // Counted from the start of the goods sacrifice this makes 25001 + 74999 = 100000, which is
    // not yet enough. One more tick brings the next sacrifice, now with a sheep on the board.
    altar->timeChanged(74999);
    EXPECT_EQ(altar->sacrificeState(), 0);
    altar->timeChanged(1);
    EXPECT_EQ(altar->sacrificeState(), 1);
    ASSERT_EQ(altar->getOverlays(0).size(), 1u);
    EXPECT_TRUE(t.altarSheepOverlayLoaded);

    const auto bull = createCharacter(eCharacterType::bull, board.get());
    // A single step of 100001 goes straight from the sheep to the next sacrifice, without the idle
    // state 0 being seen in between. The sheep is still held by its variable, yet with the bull
    // there as well the state is 3.
    altar->timeChanged(100001);
    EXPECT_EQ(altar->sacrificeState(), 3);
    ASSERT_EQ(altar->getOverlays(0).size(), 1u);
    EXPECT_TRUE(t.altarBullOverlayLoaded);
}
