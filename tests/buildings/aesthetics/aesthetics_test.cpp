/*
 * Builds decorative buildings on a test board and checks their type numbers, footprints, working
 * state, pictures and overlay offsets. A test puts empty fake textures into one texture set
 * through texs, creates a building, asks it for its picture and overlays in that size, and
 * compares pointers, so image content plays no part. What is drawn also depends on shared board
 * state: the frame counter picks the animation frame, and the rotation picks the neighbours a
 * column looks at.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/aesthetics/eaestheticsbuilding.h"
#include "buildings/aesthetics/ecolumn.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/epark.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/buildingtestutil.h"
#include "support/texturetestutil.h"

namespace {

// The building fixture with tiny fake sprites in size 1.
class eAestheticsTest : public eBuildingFixture {
protected:
    // The index 1 has to match the size the tests pass to getTexture and getOverlays, or the fake
    // sprites would sit in a set that is not asked for.
    void SetUp() override {
        eBuildingFixture::SetUp();
        texs = &eGameTextures::buildingTextures[1];
    }
    // Replaces the member in place and returns the same pointer, so a test can tell by identity
    // which slot a building drew from.
    static std::shared_ptr<eTexture> sprite(std::shared_ptr<eTexture>& member) {
        member = std::make_shared<eTexture>();
        return member;
    }

    eTestTextureRegistry registry;
    eBuildingTextures* texs = nullptr;
};

using eAesthMaker = std::function<std::shared_ptr<eBuilding>(eGameBoard*)>;

template <typename T>
eAesthMaker aesthMaker() {
    return [](eGameBoard* b) { return makeSelfRef<T>(b, 0); };
}

TEST_F(eAestheticsTest, TheFamilyAsTabled) {
    // The pointers to members name a slot without an object, so one table value serves both to
    // fill the slot through texs and to read the expected pointer back. Null skips the matching
    // checks.
    struct eCase {
        const char* name;
        eAesthMaker make;
        int type, w, h;
        bool working;
        std::shared_ptr<eTexture> eBuildingTextures::*sprite; // null: none
        eTextureCollection eBuildingTextures::*overlay;       // null: none
        double ox, oy;
    };
    using B = eBuildingTextures;
    // The type numbers are spelled out, so a shift in the enum shows up here. They run from 71 to
    // 95 without 75, which gives the 24 rows counted below.
    const std::vector<eCase> cases = {
        {"park", aesthMaker<ePark>(), 71, 1, 1, false, nullptr, nullptr, 0, 0},
        {"doric", aesthMaker<eDoricColumn>(), 72, 1, 1, true, &B::doricColumn, nullptr, 0, 0},
        {"ionic", aesthMaker<eIonicColumn>(), 73, 1, 1, true, &B::ionicColumn, nullptr, 0, 0},
        {"corinthian", aesthMaker<eCorinthianColumn>(), 74, 1, 1, true, &B::corinthianColumn,
         nullptr, 0, 0},
        {"commemorative", [](eGameBoard* b) { return makeSelfRef<eCommemorative>(4, b, 0); },
         76, 3, 3, false, nullptr, nullptr, 0, 0},
        {"god monument",
         [](eGameBoard* b) { return makeSelfRef<eGodMonument>(eGodType::hera, 0, b, 0); }, 77,
         2, 2, false, nullptr, nullptr, 0, 0},
        {"god monument tile", aesthMaker<eGodMonumentTile>(), 78, 1, 1, false, nullptr, nullptr,
         0, 0},
        {"bench", aesthMaker<eBench>(), 79, 1, 1, true, &B::bench, nullptr, 0, 0},
        {"flower garden", aesthMaker<eFlowerGarden>(), 80, 2, 2, true, &B::flowerGarden,
         nullptr, 0, 0},
        {"gazebo", aesthMaker<eGazebo>(), 81, 2, 2, true, &B::gazebo, nullptr, 0, 0},
        {"hedge maze", aesthMaker<eHedgeMaze>(), 82, 3, 3, true, &B::hedgeMaze, nullptr, 0, 0},
        {"fish pond", aesthMaker<eFishPond>(), 83, 4, 4, true, &B::fishPond, &B::fishPondOverlay,
         0.87, -3.1},
        {"water park", aesthMaker<eWaterPark>(), 84, 2, 2, true, &B::waterPark1,
         &B::waterParkOverlay1, -1.27, -2.08},
        {"bird bath", aesthMaker<eBirdBath>(), 85, 1, 1, true, &B::birdBath, &B::birdBathOverlay,
         -1.35, -1.7},
        {"short obelisk", aesthMaker<eShortObelisk>(), 86, 1, 1, true, &B::shortObelisk,
         nullptr, 0, 0},
        {"tall obelisk", aesthMaker<eTallObelisk>(), 87, 1, 1, true, &B::tallObelisk, nullptr,
         0, 0},
        {"shell garden", aesthMaker<eShellGarden>(), 88, 2, 2, true, &B::shellGarden, nullptr,
         0, 0},
        {"sundial", aesthMaker<eSundial>(), 89, 2, 2, true, &B::sundial, nullptr, 0, 0},
        {"dolphin sculpture", aesthMaker<eDolphinSculpture>(), 90, 3, 3, true,
         &B::dolphinSculpture, nullptr, 0, 0},
        {"orrery", aesthMaker<eOrrery>(), 91, 3, 3, true, &B::orrery, nullptr, 0, 0},
        {"spring", aesthMaker<eSpring>(), 92, 3, 3, true, nullptr, &B::spring, -3.0, -3.0},
        {"topiary", aesthMaker<eTopiary>(), 93, 3, 3, true, &B::topiary, nullptr, 0, 0},
        {"baths", aesthMaker<eBaths>(), 94, 4, 4, true, &B::baths, &B::bathsOverlay, -2.39,
         -3.2},
        {"stone circle", aesthMaker<eStoneCircle>(), 95, 4, 4, true, &B::stoneCircle,
         &B::stoneCircleOverlay, -0.5, -4.0},
    };
    EXPECT_EQ(cases.size(), 24u);
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if(c.sprite) sprite(texs->*(c.sprite));
        if(c.overlay) fillTextureCollection(texs->*(c.overlay), 3);
        const auto b = c.make(board.get());
        EXPECT_EQ(static_cast<int>(b->type()), c.type);
        EXPECT_EQ(b->width(), c.w);
        EXPECT_EQ(b->height(), c.h);
        EXPECT_EQ(b->working(), c.working);
        if(c.sprite) {
            EXPECT_EQ(b->getTexture(1), texs->*(c.sprite));
        }
        if(!c.overlay) continue;
        const auto o = b->getOverlays(1);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_DOUBLE_EQ(o[0].x, c.ox);
        EXPECT_DOUBLE_EQ(o[0].y, c.oy);
        // An animation: frame (counter + shift) modulo its size.
        board->setFrameCounter(7 - b->frameShift());
        // Taking the shift off beforehand makes the sum 7 for any building, and 7 modulo the 3
        // frames is 1, so the expected frame does not depend on the shift.
        EXPECT_EQ(b->getOverlays(1)[0].texture, (texs->*(c.overlay)).getTexture(1));
    }
}

TEST_F(eAestheticsTest, TheSpringIsItsAnimationAlone) {
    fillTextureCollection(texs->spring, 7);
    const auto s = makeSelfRef<eSpring>(board.get(), 0);
    EXPECT_EQ(s->getTexture(1), nullptr);
    ASSERT_EQ(s->getOverlays(1).size(), 1u);
    // No frames, no overlay.
    texs->spring = eTextureCollection();
    // The same spring drew a frame a moment ago, so the collection is looked up at the call and
    // not kept from construction.
    EXPECT_TRUE(s->getOverlays(1).empty());
}

// A column can draw two beams, towards two directions that turn with the board. One layout seen in
// four rotations covers a matching neighbour, one of another order and an empty tile.
TEST_F(eAestheticsTest, ColumnsJoinColumnsOfTheirOwnOrder) {
    const auto beam1 = sprite(texs->corinthianColumnLink1);
    const auto beam2 = sprite(texs->corinthianColumnLink2);
    // A Doric column at (20, 5) with a neighbour in every direction:
    // Doric at x + 1 (direction 2) and y + 1 (direction 4), Ionic at y - 1
    // (direction 0), nothing at x - 1 (direction 6).
    const auto doric = place(makeSelfRef<eDoricColumn>(board.get(), 0), 20, 5);
    const auto east = place(makeSelfRef<eDoricColumn>(board.get(), 0), 21, 5);
    const auto south = place(makeSelfRef<eDoricColumn>(board.get(), 0), 20, 6);
    const auto north = place(makeSelfRef<eIonicColumn>(board.get(), 0), 20, 4);
    struct eCase {
        int rotation;
        int d1, d2;
        bool first, second;
    };
    // A rotation step lowers both directions by 2, wrapping at 8, and the second is the first
    // minus 2. In rotation 1 that gives 2 and 0: direction 2 meets the Doric column at (21, 5),
    // direction 0 the Ionic one at (20, 4), hence the first beam alone.
    const std::vector<eCase> cases = {
        {0, 4, 2, true, true},
        {1, 2, 0, true, false},
        {2, 0, 6, false, false},
        {3, 6, 4, false, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        board->setRotation(c.rotation);
        EXPECT_EQ(eColumn::firstBeamDirection(c.rotation), c.d1);
        EXPECT_EQ(eColumn::secondBeamDirection(c.rotation), c.d2);
        const auto o = doric->getOverlays(1);
        ASSERT_EQ(o.size(), static_cast<size_t>(c.first + c.second));
        // The second beam has no fixed index: it is at 1 in rotation 0, behind the first, and at 0
        // in rotation 3, where it is alone.
        size_t i = 0;
        if(c.first) {
            EXPECT_EQ(o[i].texture, beam1);
            EXPECT_DOUBLE_EQ(o[i].x, -1.95);
            EXPECT_DOUBLE_EQ(o[i].y, -1.9);
            i++;
        }
        if(c.second) {
            EXPECT_EQ(o[i].texture, beam2);
            EXPECT_DOUBLE_EQ(o[i].x, -1.45);
            EXPECT_DOUBLE_EQ(o[i].y, -2.4);
        }
    }
    // The Ionic column looks at the Doric one in rotation 0 (direction 4)
    // and shows no beam towards it.
    board->setRotation(0);
    EXPECT_TRUE(north->getOverlays(1).empty());
    (void)east;
    (void)south;
}

// setKind keeps the remainder by 8 with the sign of its argument, as C++ does: 11 gives 3, 8 gives
// 0, and -11 gives -3 rather than 5. Negative kinds stay negative and draw nothing.
TEST_F(eAestheticsTest, WaterParkKindsKeepTheirRemainder) {
    // Kind 3 draws from the slots numbered 4. The null checks in the loop rely on the sprites of
    // the other kinds being unset.
    fillTextureCollection(texs->waterParkOverlay4, 5);
    sprite(texs->waterPark4);
    const auto w = makeSelfRef<eWaterPark>(board.get(), 0);
    struct eCase {
        int set, kind;
        bool draws;
    };
    const std::vector<eCase> cases = {{11, 3, true}, {3, 3, true}, {13, 5, true},
                                      {-3, -3, false}, {-11, -3, false}, {8, 0, true}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.set);
        w->setKind(c.set);
        EXPECT_EQ(w->kind(), c.kind);
        EXPECT_EQ(w->getTexture(1) != nullptr, c.kind == 3);
        if(!c.draws) {
            EXPECT_EQ(w->getTexture(1), nullptr);
            EXPECT_TRUE(w->getOverlays(1).empty());
        }
    }
    w->setKind(11);
    EXPECT_EQ(w->getTexture(1), texs->waterPark4);
    const auto o = w->getOverlays(1);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_DOUBLE_EQ(o[0].x, -1.27);
    EXPECT_DOUBLE_EQ(o[0].y, -2.08);
    // Kind 5 has no frames here: its animation draws nothing.
    w->setKind(13);
    EXPECT_TRUE(w->getOverlays(1).empty());
    // Both start at 1, so the checks show that overlayOffset wrote through its references.
    double x = 1., y = 1.;
    eWaterPark::overlayOffset(7, x, y);
    EXPECT_DOUBLE_EQ(x, -1.07);
    EXPECT_DOUBLE_EQ(y, -1.86);
}

// The kind is the index into the collection. With nine images 8 is the last one, so -1, 9 and 12
// probe both sides of the range.
TEST_F(eAestheticsTest, CommemorativesDrawTheirKindsImage) {
    fillTextureCollection(texs->commemorative, 9);
    for(const int kind : {-1, 0, 4, 8, 9, 12}) {
        SCOPED_TRACE(kind);
        const auto c = makeSelfRef<eCommemorative>(kind, board.get(), 0);
        const bool known = kind >= 0 && kind <= 8;
        EXPECT_EQ(c->getTexture(1), known ? texs->commemorative.getTexture(kind) : nullptr);
    }
    // A collection shorter than the kinds draws nothing beyond its end.
    texs->commemorative = eTextureCollection();
    fillTextureCollection(texs->commemorative, 2);
    // 5 is a valid kind, but the collection now ends at index 1.
    EXPECT_EQ(makeSelfRef<eCommemorative>(5, board.get(), 0)->getTexture(1), nullptr);
}

TEST_F(eAestheticsTest, GodMonumentAndItsTilesGoTogether) {
    fillTextureCollection(texs->heraStatue, 4);
    fillTextureCollection(texs->palaceTiles, 2);
    auto monument = place(makeSelfRef<eGodMonument>(eGodType::hera, 7, board.get(), 0), 20, 5);
    EXPECT_EQ(monument->getTexture(1), texs->heraStatue.getTexture(1));
    EXPECT_EQ(monument->second(), 7);
    EXPECT_FALSE(monument->working());
    // The tiles of the 4 x 4 footprint around the monument.
    std::vector<std::shared_ptr<eGodMonumentTile>> tiles;
    for(int x = 19; x <= 22; x++) {
        for(int y = 4; y <= 7; y++) {
            // Skips the four squares under the 2 x 2 monument: 16 minus 4 leaves 12 tiles.
            if(x >= 20 && x <= 21 && y >= 5 && y <= 6) continue;
            auto t = place(makeSelfRef<eGodMonumentTile>(board.get(), 0), x, y);
            // This call on the tile also enters it in the monument's own list, which is how
            // tiles() below reaches 12.
            t->setMonument(monument.get());
            tiles.push_back(t);
        }
    }
    ASSERT_EQ(monument->tiles().size(), 12u);
    EXPECT_EQ(tiles[0]->monument(), monument.get());
    EXPECT_EQ(tiles[0]->getTexture(1), texs->palaceTiles.getTexture(0));

    // Erasing any tile takes the monument and every tile.
    tiles[5]->erase();
    EXPECT_EQ(board->buildingAt(20, 5), nullptr);
    for(int x = 19; x <= 22; x++) {
        for(int y = 4; y <= 7; y++) EXPECT_EQ(board->buildingAt(x, y), nullptr) << x << y;
    }
    // The tiles and the monument refer to each other weakly: once the
    // monument is gone the tiles know it.
    monument.reset();
    // The test's own reference has to go as well, since a weak reference still finds the monument
    // while one owner is left. The vector keeps the tiles alive for the check.
    board->clearPendingDeletes();
    EXPECT_EQ(tiles[0]->monument(), nullptr);

    // A tile without a monument erases only itself.
    const auto lone = place(makeSelfRef<eGodMonumentTile>(board.get(), 0), 25, 5);
    const auto neighbour = place(makeSelfRef<eGodMonumentTile>(board.get(), 0), 26, 5);
    lone->erase();
    EXPECT_EQ(board->buildingAt(25, 5), nullptr);
    EXPECT_EQ(board->buildingAt(26, 5), neighbour.get());
}

TEST_F(eAestheticsTest, ParksDrawAOneTilePieceBySeed) {
    fillTextureCollection(texs->park1, 4);
    const auto p = makeSelfRef<ePark>(board.get(), 0);
    // The second remainder keeps the index in range even for a negative seed: -3 % 4 is -3, plus 4
    // is 1.
    EXPECT_EQ(p->getTexture(1), texs->park1.getTexture(((p->seed() % 4) + 4) % 4));
    texs->park1 = eTextureCollection();
    EXPECT_EQ(p->getTexture(1), nullptr);
}

} // namespace
