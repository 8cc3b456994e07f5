// The build tool's preview: the pieces of each tool at the hovered tile,
// their one verdict, the monument site marks and the hippodrome crossing.
#include <gtest/gtest.h>

#include <tuple>

#include "board/eboardgeometry.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/estadiumrenderer.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousingrenderer.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/edairy.h"
#include "buildings/military/egatehouserenderer.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/services/epalace.h"
#include "buildings/services/epalacerenderer.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eaibuild.h"
#include "textures/etexturecollection.h"
#include "ui/game/ebuildpreview.h"
#include "ui/game/ebuildtools.h"
#include "ui/game/egamemenu.h"
#include "gamewidgettestutil.h"

namespace {

// The board's building registration off, as the frame has it while the
// preview's buildings live, or on again.
void setRegistration(eGameBoard& board, bool on) { board.setAlive(on); }

// Fixture for asking the build tool what it would draw at a tile without placing it. preview()
// leaves its pieces in mItems so that a test can cast their buildings and renderers and compare
// positions; they stay alive until the next drop(), which runs before each new preview() and in
// the destructor.
class BuildPreview : public eGameViewTest {
protected:
    BuildPreview() {
        // Tiles exist where y <= x and x + y < 200.
        makeBoard(100, 200);
        makeView();
        mBoard->boardPlayer(0)->setTreasury(100000);
        mView->viewTile(at(40, 20));
        mView->updateViewedCity();
    }
    // This body runs before the base fixture is torn down, so the preview's buildings go while
    // mBoard still exists.
    ~BuildPreview() override { drop(); }

    // The temporary buildings live and go with the registration off.
    void drop() {
        // The pieces must be released between these two switches, since their destructors run
        // inside dropPreview() once nothing else holds them. Registration is left on afterwards,
        // so a caller that wants it off has to switch it off after drop(), not before.
        setRegistration(*mBoard, false);
        dropPreview(mItems);
        setRegistration(*mBoard, true);
    }

    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }

    // The preview of the mode at (x, y) with the registration off, as the
    // frame makes it; the verdict.
    bool preview(int mode, int x, int y) {
        // The old pieces go first, because drop() ends with registration on and would undo the
        // switch below. Hover tile and mode are set while registration is still on; only the
        // building of the pieces and their verdict run with it off.
        drop();
        mView->setHoverTile(x, y);
        // The mode is set without a second argument. Tests that need a trade index therefore call
        // buildPreview() themselves instead of going through this helper.
        mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(mode));
        setRegistration(*mBoard, false);
        buildPreview(*mView, static_cast<eBuildingMode>(mode), x, y, mItems, mTest);
        const bool valid = previewVerdict(mItems, mTest);
        setRegistration(*mBoard, true);
        return valid;
    }
    // Positions in list order, so a comparison with an eTiles literal checks the order of the
    // pieces as well as where they stand.
    std::vector<std::pair<int, int>> tiles() const {
        std::vector<std::pair<int, int>> out;
        for(const ePreviewItem& i : mItems) out.emplace_back(i.x, i.y);
        return out;
    }
    // Puts a real square building of city 0 on the board. The ASSERT only returns from this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    template <typename T>
    void place(int x, int y, int size) {
        ASSERT_TRUE(mBoard->placeBuildingAt(x, y, size, size, 0, 0, true, [this]() {
            return std::shared_ptr<eBuilding>(makeSelfRef<T>(mBoard.get(), 0));
        }));
    }

    // The pieces of the last preview, in the order the tool lists them. The order matters: several
    // tests check which piece comes first at a given rotation.
    std::vector<ePreviewItem> mItems;
    ePlacementTest mTest;
};

using eTiles = std::vector<std::pair<int, int>>;

// The quarters come in the same list order, 2, 3, 1, 0, at every rotation, and only their offsets
// turn. At rotation 2, for example, quarter 2 moves from (40, 20) to (42, 22). All four items
// share one building and differ in their renderer.
TEST_F(BuildPreview, EliteQuartersAndGatehouseHalvesTurnWithTheView) {
    struct eCase {
        int rotation;
        std::vector<std::tuple<int, int, int>> quarters; // quarter, dx, dy
        eTiles gateRotated;
        eTiles gatePlain;
    };
    // The gatehouse columns hold the offsets of half 0 and half 1. The halves lie 3 tiles apart,
    // along y when flipped and along x when not. Which half takes the far place depends on the
    // view: flipped, they swap at rotations 1 and 2; plain, at 2 and 3.
    const eCase cases[] = {
        {0, {{2, 0, 0}, {3, 2, 0}, {1, 2, 2}, {0, 0, 2}}, {{0, 0}, {0, 3}}, {{0, 0}, {3, 0}}},
        {1, {{2, 0, 2}, {3, 0, 0}, {1, 2, 0}, {0, 2, 2}}, {{0, 3}, {0, 0}}, {{0, 0}, {3, 0}}},
        {2, {{2, 2, 2}, {3, 0, 2}, {1, 0, 0}, {0, 2, 0}}, {{0, 3}, {0, 0}}, {{3, 0}, {0, 0}}},
        {3, {{2, 2, 0}, {3, 2, 2}, {1, 0, 2}, {0, 0, 0}}, {{0, 0}, {0, 3}}, {{3, 0}, {0, 0}}},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation));
        mBoard->setRotation(c.rotation);
        EXPECT_TRUE(preview(5, 40, 20));
        ASSERT_EQ(mItems.size(), 4u);
        for(size_t i = 0; i < 4; i++) {
            const auto* const r = dynamic_cast<eEliteHousingRenderer*>(mItems[i].renderer.get());
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->quarter(), std::get<0>(c.quarters[i]));
            EXPECT_EQ(mItems[i].x, 40 + std::get<1>(c.quarters[i]));
            EXPECT_EQ(mItems[i].y, 20 + std::get<2>(c.quarters[i]));
            EXPECT_EQ(mItems[i].building, mItems[0].building);
            EXPECT_EQ(r->width() * r->height(), 4);
        }
        for(const bool rotated : {true, false}) {
            mView->setPreviewFlipped(rotated);
            preview(39, 40, 20);
            ASSERT_EQ(mItems.size(), 2u);
            const eTiles& expected = rotated ? c.gateRotated : c.gatePlain;
            for(size_t i = 0; i < 2; i++) {
                const auto* const r = dynamic_cast<eGatehouseRenderer*>(mItems[i].renderer.get());
                ASSERT_NE(r, nullptr);
                // The list order of the halves is fixed: item 0 is kind 0 and item 1 is kind 1,
                // even where the offsets are swapped.
                EXPECT_EQ(r->kind(), static_cast<int>(i));
                EXPECT_EQ(r->rotated(), rotated);
                EXPECT_EQ(mItems[i].x - 40, expected[i].first);
                EXPECT_EQ(mItems[i].y - 20, expected[i].second);
            }
        }
        mView->setPreviewFlipped(false);
    }
}

TEST_F(BuildPreview, RanchEnclosureOffsetAndItsPlaceInTheList) {
    // Indexed by the preview's own rotation and independent of the view's. The view rotation only
    // decides which of the two pieces is listed first.
    const eTiles offsets = {{3, 0}, {-1, -3}, {-4, 1}, {0, 4}};
    // (view rotation, preview rotation) pairs that draw the enclosure first.
    const bool front[4][4] = {{false, true, true, false},
                              {false, false, true, true},
                              {true, false, false, true},
                              {true, true, false, false}};
    for(int view = 0; view < 4; view++) {
        for(int r = 0; r < 4; r++) {
            SCOPED_TRACE(std::to_string(view) + "/" + std::to_string(r));
            mBoard->setRotation(view);
            mView->setPreviewRotation(r);
            preview(34, 40, 20);
            ASSERT_EQ(mItems.size(), 2u);
            // With two items, e is the enclosure's index and 1 - e the ranch's. View 0 with
            // preview rotation 2 gives e = 0, so the enclosure is item 0 at (36, 21) and the ranch
            // item 1 at (40, 20). The table is true where (r - view) modulo 4 is 1 or 2.
            const size_t e = front[view][r] ? 0 : 1;
            const auto* const enclosure = dynamic_cast<eHorseRanchEnclosure*>(mItems[e].building.get());
            const auto* const ranch = dynamic_cast<eHorseRanch*>(mItems[1 - e].building.get());
            ASSERT_NE(enclosure, nullptr);
            ASSERT_NE(ranch, nullptr);
            EXPECT_EQ(mItems[e].x, 40 + offsets[static_cast<size_t>(r)].first);
            EXPECT_EQ(mItems[e].y, 20 + offsets[static_cast<size_t>(r)].second);
            EXPECT_EQ(mItems[1 - e].x, 40);
        }
    }
}

TEST_F(BuildPreview, PierPostOffsetByShoreAndItsPlaceInTheList) {
    // For each orientation the shore test gives at (40, 20), the water
    // side and the sea trade post's offset from the pier.
    struct eShore {
        int o;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // can be a simple aggregate.
        bool (*water)(int x, int y);
        int dx;
        int dy;
    };
    // The post stands 3 tiles from the pier, on the side away from the water: with water at y <=
    // 19 it goes to (40, 23), with water at x >= 41 to (37, 20).
    const eShore shores[] = {
        {0, [](int, int y) { return y <= 19; }, 0, 3},
        {1, [](int x, int) { return x >= 41; }, -3, 0},
        {2, [](int, int y) { return y >= 20; }, 0, -3},
        {3, [](int x, int) { return x <= 40; }, 3, 0},
    };
    // (view rotation, orientation) pairs that draw the post first.
    const bool front[4][4] = {{false, true, true, false},
                              {true, true, false, false},
                              {true, false, false, true},
                              {false, false, true, true}};
    for(const eShore& s : shores) {
        for(int x = 30; x <= 50; x++) {
            for(int y = 10; y <= 30; y++) {
                // The whole block is written again for each shore, water and dry land alike, so
                // nothing of the previous shore is left to change the orientation found. Its
                // corner (30, 30) is just inside the board, where y <= x must hold.
                at(x, y)->setTerrain(s.water(x, y) ? eTerrain::water : eTerrain::dry);
            }
        }
        int o = -1;
        // The orientation is confirmed before any preview is made; otherwise a wrong shore would
        // show up as a wrong offset or order further down.
        ASSERT_TRUE(mView->shoreSite2x2(40, 20, o));
        ASSERT_EQ(o, s.o);
        for(int view = 0; view < 4; view++) {
            SCOPED_TRACE(std::to_string(view) + "/" + std::to_string(s.o));
            mBoard->setRotation(view);
            mView->gameMenu()->setBuildMode(eBuildingMode::pier, 1);
            // The steps of preview() written out, because the pier mode carries a trade index
            // here. drop() has to come before registration is switched off, as it leaves it on.
            drop();
            mView->setHoverTile(40, 20);
            setRegistration(*mBoard, false);
            buildPreview(*mView, eBuildingMode::pier, 40, 20, mItems, mTest);
            setRegistration(*mBoard, true);
            ASSERT_EQ(mItems.size(), 2u);
            // Here the post comes first where the sum of view rotation and orientation, modulo 4,
            // is 1 or 2; the ranch table goes by a difference instead. View 3 with orientation 2
            // gives 5, so 1, and the post is item 0.
            const size_t p = front[view][s.o] ? 0 : 1;
            const auto* const post = dynamic_cast<eTradePost*>(mItems[p].building.get());
            ASSERT_NE(post, nullptr);
            EXPECT_NE(dynamic_cast<ePier*>(mItems[1 - p].building.get()), nullptr);
            EXPECT_EQ(mItems[p].x, 40 + s.dx);
            EXPECT_EQ(mItems[p].y, 20 + s.dy);
            EXPECT_EQ(std::make_pair(mItems[1 - p].x, mItems[1 - p].y), std::make_pair(40, 20));
        }
    }
    mBoard->setRotation(0);
}

// The list holds 22 palace tiles followed by the two halves, which makes 24. Each tile must point
// at the same palace building that the halves carry, so the pieces are linked to each other and
// not to anything on the board.
TEST_F(BuildPreview, PalaceTilesCornersHalvesAndTheOnePalace) {
    for(const int rotation : {0, 2}) {
        mBoard->setRotation(rotation);
        // Green on free ground once the preview's palace registers nowhere.
        const bool valid = preview(70, 40, 20);
        EXPECT_TRUE(valid);
        ASSERT_EQ(mItems.size(), 24u);
        int corners = 0;
        for(size_t i = 0; i < 22; i++) {
            const auto* const t = dynamic_cast<ePalaceTile*>(mItems[i].building.get());
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->palace(), mItems[22].building.get());
            // Kind 1 marks the corner tiles. For the unflipped palace at (40, 20) these are (38,
            // 17) and (38, 22), at both view rotations tried.
            if(t->kind() == 1) {
                corners++;
                EXPECT_TRUE((mItems[i].x == 38 && mItems[i].y == 17) ||
                            (mItems[i].x == 38 && mItems[i].y == 22));
            }
        }
        EXPECT_EQ(corners, 2);
        // The halves: the second 4 along x, before the first at rotation 2.
        const size_t first = rotation == 2 ? 23 : 22;
        // The halves take indices 22 and 23, which add up to 45, so 45 - first is the other one.
        // At rotation 2 first is 23 and the second half sits at 22.
        EXPECT_NE(dynamic_cast<ePalace1Renderer*>(mItems[first].renderer.get()), nullptr);
        EXPECT_NE(dynamic_cast<ePalace2Renderer*>(mItems[45 - first].renderer.get()), nullptr);
        EXPECT_EQ(mItems[first].x, 40);
        EXPECT_EQ(mItems[45 - first].x, 44);
    }
    mBoard->setRotation(0);
    // Rotated: 4 wide and 8 deep, the second half along y; its corner at
    // (hx + 3, hy - 3).
    mView->setPreviewFlipped(true);
    preview(70, 40, 20);
    ASSERT_EQ(mItems.size(), 24u);
    EXPECT_EQ(mItems[23].x, 40);
    EXPECT_EQ(mItems[23].y, 24);
    bool farCorner = false;
    for(size_t i = 0; i < 22; i++) {
        const auto* const t = dynamic_cast<ePalaceTile*>(mItems[i].building.get());
        if(t->kind() == 1 && mItems[i].x == 43 && mItems[i].y == 17) farCorner = true;
    }
    EXPECT_TRUE(farCorner);
    mView->setPreviewFlipped(false);
    // Dropping the preview leaves the tiles without their palace.
    const auto keep = mItems[0].building;
    drop();
    EXPECT_EQ(static_cast<ePalaceTile*>(keep.get())->palace(), nullptr);
    setRegistration(*mBoard, false);
    mItems.push_back({0, 0, keep, nullptr});
    drop();

    // A city with a palace: every piece red.
    mView->gameMenu()->setBuildMode(eBuildingMode::palace);
    // Pressing and hovering the same tile makes the release act as a single click there, so one
    // real palace is built through the tool.
    mView->setHoverTile(60, 30);
    mView->setPressTile(60, 30);
    ASSERT_TRUE(mView->handleBuildRelease());
    ASSERT_TRUE(mBoard->cityHasPalace(0));
    // The same site was accepted at the start of the test and the new palace stands elsewhere, at
    // (60, 30). The refusal therefore comes from the city already having a palace, not from the
    // ground.
    EXPECT_FALSE(preview(70, 40, 20));
}

TEST_F(BuildPreview, StadiumHalvesMonumentTilesAndWaterParkLooks) {
    // The two halves are 5 tiles apart, along x when plain and along y when flipped, and the first
    // stays on the hovered tile.
    preview(45, 40, 20);
    ASSERT_EQ(mItems.size(), 2u);
    EXPECT_NE(dynamic_cast<eStadium1Renderer*>(mItems[0].renderer.get()), nullptr);
    EXPECT_EQ(tiles(), (eTiles{{40, 20}, {45, 20}}));
    mView->setPreviewFlipped(true);
    preview(45, 40, 20);
    EXPECT_EQ(tiles(), (eTiles{{40, 20}, {40, 25}}));
    mView->setPreviewFlipped(false);

    preview(86, 40, 20);
    // Sixteen monument tiles come first and the monument itself is item 16. The tiles fill a 4 by
    // 4 block from (39, 18) to (42, 21), so the hovered tile (40, 20) is one column and two rows
    // in from its first corner.
    ASSERT_EQ(mItems.size(), 17u);
    const auto* const monument = dynamic_cast<eGodMonument*>(mItems[16].building.get());
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->tiles().size(), 16u);
    EXPECT_EQ(mItems[0].x, 39);
    EXPECT_EQ(mItems[0].y, 18);
    EXPECT_EQ(mItems[15].x, 42);
    EXPECT_EQ(mItems[15].y, 21);
    for(size_t i = 0; i < 16; i++) {
        EXPECT_EQ(dynamic_cast<eGodMonumentTile*>(mItems[i].building.get())->monument(), monument);
    }

    // The look changes every 150 units of preview time and wraps after eight: 149 still gives 0,
    // 450 gives 3, 1050 gives 7, and 1200 is step 8, which is 0 again.
    for(const auto& [time, kind] : {std::pair{0, 0}, {149, 0}, {1050, 7}, {1200, 0}, {450, 3}}) {
        mView->setPreviewTime(time);
        preview(105, 40, 20);
        ASSERT_EQ(mItems.size(), 1u);
        EXPECT_EQ(dynamic_cast<eWaterPark*>(mItems[0].building.get())->kind(), kind) << time;
    }
}

TEST_F(BuildPreview, OneVerdictForAllPieces) {
    EXPECT_TRUE(preview(4, 40, 20));
    ASSERT_NO_FATAL_FAILURE(place<eSmallHouse>(43, 22, 2));
    // The house stands under one quarter of the elite house only.
    mBoard->setRotation(0);
    // The blocked quarter makes the whole preview invalid, yet all four pieces are still listed.
    // The verdict belongs to the set and removes nothing from it.
    EXPECT_FALSE(preview(5, 40, 20));
    EXPECT_EQ(mItems.size(), 4u);
    EXPECT_FALSE(preview(4, 43, 22));
    // A trade index outside the world's list: nothing to show.
    mView->gameMenu()->setBuildMode(eBuildingMode::tradePost, 9);
    // Emptying the list first means the check below really shows that buildPreview() adds nothing
    // for this index.
    drop();
    setRegistration(*mBoard, false);
    buildPreview(*mView, eBuildingMode::tradePost, 40, 20, mItems, mTest);
    setRegistration(*mBoard, true);
    EXPECT_TRUE(mItems.empty());
    // The modes without pieces.
    for(const int mode : {0, 1, 15, 17, 18, 56, 57, 71, 194, 117, 139, 192}) {
        preview(mode, 40, 20);
        EXPECT_TRUE(mItems.empty()) << mode;
    }
    // The failing test refuses every site.
    EXPECT_FALSE(failingPlacementTest()(40, 20, 4, 4));
}

// Both tools here need something already on the board: a roadblock goes only on a road that has
// none yet, and a vendor only on the centre tile of a free agora space.
TEST_F(BuildPreview, RoadblockAndVendorTests) {
    ASSERT_TRUE(mBoard->placeBuildingAt(40, 20, 1, 1, 0, 0, true, [this]() {
        return std::shared_ptr<eBuilding>(newRoad(*mBoard, 0));
    }, false, true));
    EXPECT_TRUE(preview(3, 40, 20));
    // The flag is on the preview's own road piece. The road on the board gets it only when the
    // test sets it below, and the same tile is then refused.
    EXPECT_TRUE(dynamic_cast<eRoad*>(mItems.at(0).building.get())->roadblock());
    EXPECT_FALSE(preview(3, 41, 20));
    dynamic_cast<eRoad*>(at(40, 20)->building().get())->setRoadblock(true);
    EXPECT_FALSE(preview(3, 40, 20));

    // Six road tiles in a column give the agora its frontage. It is built from the neighbouring
    // column, at (50, 32), and then reached through the road tile at (49, 32), which keeps a link
    // to it.
    for(int y = 30; y <= 35; y++) {
        ASSERT_TRUE(mBoard->placeBuildingAt(49, y, 1, 1, 0, 0, true, [this]() {
            return std::shared_ptr<eBuilding>(newRoad(*mBoard, 0));
        }, false, true));
    }
    mView->setHoverTile(50, 32);
    mView->setPressTile(50, 32);
    mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(56));
    ASSERT_TRUE(mView->handleBuildRelease());
    const auto agora =
        dynamic_cast<eAgoraBase*>(dynamic_cast<eRoad*>(at(49, 32)->building().get())->agora());
    ASSERT_NE(agora, nullptr);
    const eTile* const space = agora->spaces().at(0)->centreTile();
    EXPECT_TRUE(preview(58, space->x(), space->y()));
    EXPECT_FALSE(preview(58, space->x() + 1, space->y()));
    ASSERT_TRUE(placeAgoraVendor<eFoodVendor>(*mBoard, space->x(), space->y(), eResourceType::food, 0));
    const eTile* const other = agora->spaces().at(1)->centreTile();
    // The second space is still empty, but a food vendor already stands in this agora, so mode 58
    // is refused there while mode 59 is accepted on the very same tile.
    EXPECT_FALSE(preview(58, other->x(), other->y()));
    EXPECT_TRUE(preview(59, other->x(), other->y()));
}

TEST_F(BuildPreview, MonumentSiteMarksOnlyOnFreeTiles) {
    int x0 = 0;
    int y0 = 0;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(monumentSite(static_cast<eBuildingMode>(139), false, 40, 20, x0, y0, w, h));
    EXPECT_EQ(x0, 40 - w / 2);
    EXPECT_EQ(y0, 20 - h / 2);
    EXPECT_FALSE(monumentSite(static_cast<eBuildingMode>(131), false, 40, 20, x0, y0, w, h));
    EXPECT_FALSE(monumentSite(static_cast<eBuildingMode>(70), false, 40, 20, x0, y0, w, h));
    // Asked again because the two refused calls were handed the same variables, and the size and
    // corner are needed below.
    ASSERT_TRUE(monumentSite(static_cast<eBuildingMode>(139), false, 40, 20, x0, y0, w, h));

    const auto marks = [&]() {
        std::vector<ePreviewDraw> out;
        mView->setHoverTile(40, 20);
        mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(139));
        // The projection passes tile coordinates straight through, so the x and y of each draw can
        // be read back as the tile it marks.
        paintHoverPreview(*mView, 1, 0, nullptr,
                          [](int x, int y, int, int, int, double& px, double& py) {
                              px = x;
                              py = y;
                          },
                          [&](const ePreviewDraw& d) { out.push_back(d); });
        return out;
    };
    auto drawn = marks();
    ASSERT_EQ(static_cast<int>(drawn.size()), w * h);
    for(const ePreviewDraw& d : drawn) EXPECT_TRUE(d.plain);
    // Painting builds its preview with registration off, so it must have switched it on again by
    // the time it returns.
    EXPECT_TRUE(mBoard->alive());
    // A house inside the site: red marks on the free tiles, none on it.
    ASSERT_NO_FATAL_FAILURE(place<eSmallHouse>(x0 + 1, y0 + 1, 2));
    drawn = marks();
    // The two-by-two house takes 4 tiles out of the site. The remaining marks change as a group:
    // all turn invalid and lose their plain look, even those far from the house.
    EXPECT_EQ(static_cast<int>(drawn.size()), w * h - 4);
    for(const ePreviewDraw& d : drawn) {
        EXPECT_FALSE(d.valid);
        EXPECT_FALSE(d.plain);
        EXPECT_FALSE(at(static_cast<int>(d.x), static_cast<int>(d.y))->building());
    }
}

TEST_F(BuildPreview, CrossingEntriesAndTheTilesTheToolLays) {
    using ePieces = std::vector<std::pair<int, int>>;
    // The arguments 10 and 4 are the piece's first coordinate and its length, so the coordinates
    // run over 10 to 13. Each pair is a coordinate and the entry drawn there.
    const auto pieces = [](int kind, int rotation) {
        ePieces out;
        for(const eCrossingPiece& p : crossingPieces(kind, rotation, 10, 4)) {
            out.emplace_back(p.coordinate, p.entry);
        }
        return out;
    };
    // Along x at rotation 2: descending, 11 at x0 + w - 1, 13 at x0.
    EXPECT_EQ(pieces(6, 2), (ePieces{{13, 11}, {12, 12}, {11, 12}, {10, 13}}));
    // The entries come in one of two runs, 11, 12, 12, 13 or 10, 9, 9, 8, with the middle value
    // repeated. Rotation picks the run and whether the coordinates climb or fall; the entries
    // themselves keep their order in the list.
    EXPECT_EQ(pieces(6, 0), (ePieces{{10, 11}, {11, 12}, {12, 12}, {13, 13}}));
    EXPECT_EQ(pieces(2, 1), (ePieces{{10, 10}, {11, 9}, {12, 9}, {13, 8}}));
    EXPECT_EQ(pieces(6, 3), (ePieces{{13, 10}, {12, 9}, {11, 9}, {10, 8}}));
    // Along y.
    EXPECT_EQ(pieces(0, 0), (ePieces{{10, 10}, {11, 9}, {12, 9}, {13, 8}}));
    EXPECT_EQ(pieces(4, 1), (ePieces{{13, 11}, {12, 12}, {11, 12}, {10, 13}}));
    EXPECT_EQ(pieces(0, 2), (ePieces{{13, 10}, {12, 9}, {11, 9}, {10, 8}}));
    EXPECT_EQ(pieces(0, 3), (ePieces{{10, 11}, {11, 12}, {12, 12}, {13, 13}}));
    // Curves draw nothing; nor does an empty piece.
    for(const int curve : {1, 3, 5, 7}) EXPECT_TRUE(pieces(curve, 0).empty());
    // A length of zero gives an empty list even for a straight kind.
    EXPECT_TRUE(crossingPieces(6, 0, 10, 0).empty());

    // A straight piece along x: the preview shows the hovered row, which
    // the tool then lays; next to a crossing it is all red.
    ASSERT_TRUE(mBoard->placeBuildingAt(40, 20, 4, 4, 0, 0, true, [this]() {
        const auto p = makeSelfRef<eHippodromePiece>(mBoard.get(), 0);
        p->setKind(6);
        return std::shared_ptr<eBuilding>(p);
    }));
    const auto* const piece = dynamic_cast<eHippodromePiece*>(at(40, 20)->building().get());
    ASSERT_NE(piece, nullptr);
    // The hovered tile is taken from the piece's own rectangle, not from the coordinates it was
    // placed with, so it lies inside the piece wherever the placement anchors it.
    const SDL_Rect r = piece->tileRect();
    const int hx = r.x + 1;
    const int hy = r.y + 2;
    const eCrossingPreview shown = crossingPreview(*mBoard, hx, hy, 0);
    EXPECT_EQ(shown.piece, piece);
    EXPECT_FALSE(shown.found);
    ASSERT_EQ(shown.tiles.size(), static_cast<size_t>(r.w));
    mView->setHoverTile(hx, hy);
    mView->setPressTile(hx, hy);
    mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(194));
    mView->handleBuildRelease();
    // The tiles are the ones remembered from before the build. Each must now hold a road in place
    // of the piece, and that road must still know which piece it crosses.
    for(const auto& t : shown.tiles) {
        const auto* const road = dynamic_cast<eRoad*>(at(t.x, t.y)->building().get());
        ASSERT_NE(road, nullptr) << t.x << "," << t.y;
        EXPECT_EQ(road->crossedPiece(), piece);
    }
    // The row next to the crossing just laid reports it as found. A tile with no hippodrome piece
    // gives a null piece instead.
    EXPECT_TRUE(crossingPreview(*mBoard, hx, hy - 1, 0).found);
    EXPECT_EQ(crossingPreview(*mBoard, 70, 20, 0).piece, nullptr);
}

TEST_F(BuildPreview, DragMarksAndTheirCounters) {
    const auto point = [](int x, int y, int, int, int, double& px, double& py) {
        px = x;
        py = y;
    };
    // Sets both ends of the drag and collects the marks. With dragging false only the hover marks
    // are asked for. As the projection is the identity, draws carry tile coordinates.
    const auto marks = [&](int mode, int px, int py, int hx, int hy, bool dragging = true) {
        mView->setPressTile(px, py);
        mView->setHoverTile(hx, hy);
        return dragMarks(*mView, static_cast<eBuildingMode>(mode), dragging, 1, nullptr, point);
    };
    // A wall along 5 free tiles: "5 x 1" whichever end is hovered.
    eDragMarks m = marks(37, 40, 20, 44, 20);
    EXPECT_TRUE(m.shown && m.counted);
    EXPECT_EQ(m.draws.size(), 5u);
    EXPECT_EQ(std::make_pair(m.a, m.b), std::make_pair(5, 1));
    m = marks(72, 44, 20, 40, 20);
    EXPECT_EQ(std::make_pair(m.a, m.b), std::make_pair(5, 1));
    for(const ePreviewDraw& d : m.draws) EXPECT_TRUE(d.plain);
    // Water and buildings get no mark.
    at(42, 20)->setTerrain(eTerrain::water);
    m = marks(37, 40, 20, 44, 20);
    EXPECT_EQ(m.draws.size(), 4u);
    at(42, 20)->setTerrain(eTerrain::dry);

    // Twelve goats over fertile ground with one dairy's room of 8: the
    // marks turn red from the ninth goat on.
    for(int x = 40; x <= 45; x++) {
        for(int y = 20; y <= 23; y++) at(x, y)->setTerrain(eTerrain::fertile);
    }
    ASSERT_NO_FATAL_FAILURE(place<eDairy>(60, 30, 2));
    // The room is checked first because the colours below depend on it: eight goats fit and the
    // rest do not.
    const int room = mBoard->freeAnimalSlots(0, buildingTypeOfMode(static_cast<eBuildingMode>(15)));
    ASSERT_EQ(room, 8);
    m = marks(15, 40, 20, 45, 23);
    // Each goat takes a tile and the one below it, so the 6 by 4 field of 24 tiles holds 12. The
    // animal counter is a single number in a, and b is -1.
    EXPECT_EQ(m.a, 12);
    EXPECT_EQ(m.b, -1);
    ASSERT_EQ(m.draws.size(), 24u);
    for(size_t i = 0; i < 24; i++) {
        // Draws come in pairs, one pair for each goat, so i / 2 is the goat's index. Draws 0 to 15
        // belong to goats 0 to 7 and are valid; draw 16 starts the ninth goat and is not.
        EXPECT_EQ(m.draws[i].valid, i / 2 < 8) << i;
        EXPECT_FALSE(m.draws[i].plain);
    }
    // Hovering a goat: green with room on fertile ground, red without.
    m = marks(15, 40, 20, 40, 20, false);
    EXPECT_TRUE(m.shown);
    EXPECT_FALSE(m.counted);
    ASSERT_EQ(m.draws.size(), 2u);
    EXPECT_TRUE(m.draws[0].valid);
    EXPECT_EQ(m.draws[1].y, 21);
    // Same fertile tiles, another animal: the dairy gives it no room, so the marks are red where
    // the goat's were green.
    m = marks(17, 40, 20, 40, 20, false);
    ASSERT_EQ(m.draws.size(), 2u);
    EXPECT_FALSE(m.draws[0].valid);
    // Other tools show no hover marks, and a drag of a tool without drag
    // marks no counter.
    EXPECT_FALSE(marks(37, 40, 20, 40, 20, false).shown);
    m = marks(70, 40, 20, 44, 22);
    EXPECT_FALSE(m.shown || m.counted);

    // Olive trees on the free fertile tiles only.
    at(41, 21)->setTerrain(eTerrain::dry);
    // The drag covers 2 by 2 tiles and one of them has just been made dry, which leaves 3 trees.
    m = marks(10, 40, 20, 41, 21);
    EXPECT_EQ(m.a, 3);
    EXPECT_EQ(m.draws.size(), 3u);

    // Houses: two-by-two sites taken greedily from one row above the
    // drag, x outer; the counter halves the distinct columns and rows.
    for(int x = 40; x <= 45; x++) {
        for(int y = 18; y <= 25; y++) at(x, y)->setTerrain(eTerrain::dry);
    }
    // The drag spans columns 40 to 43 and starts one row higher, at 19, so the sites cover rows 19
    // to 24. That is 4 columns and 6 rows, halved to 2 by 3: six houses of four marks each.
    m = marks(4, 40, 20, 43, 23);
    EXPECT_EQ(m.draws.size(), 6u * 4);
    EXPECT_EQ(std::make_pair(m.a, m.b), std::make_pair(2, 3));
}

TEST_F(BuildPreview, AnchorCorrectionByRotationAndSize) {
    struct eCase {
        int size;
        int rotation;
        double dx;
        double dy;
    };
    // Rotation 0 moves nothing, and the odd sizes tried stay put as well. The shift of an even
    // size depends on size and rotation together: size 4 at rotation 2 takes (10, 20) to (9, 21),
    // while size 6 at the same rotation takes it to (9, 19).
    const eCase cases[] = {{2, 0, 0, 0},  {2, 1, 0, 1},  {4, 2, -1, 1}, {2, 3, -1, 0},
                           {6, 1, -1, 0}, {6, 2, -1, -1}, {6, 3, 0, -1}, {3, 2, 0, 0},
                           {5, 1, 0, 0},  {6, 0, 0, 0}};
    for(const eCase& c : cases) {
        // The function changes its arguments in place, so each case starts from fresh coordinates.
        double x = 10;
        double y = 20;
        anchorCorrection(c.size, c.size, c.rotation, x, y);
        EXPECT_EQ(x, 10 + c.dx) << c.size << "/" << c.rotation;
        EXPECT_EQ(y, 20 + c.dy) << c.size << "/" << c.rotation;
    }
    // Pieces that are not square stay.
    double x = 1;
    double y = 1;
    anchorCorrection(5, 10, 2, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1.0, 1.0));
}

TEST_F(BuildPreview, AgoraSitesAndTheirStalls) {
    const auto point = [](int x, int y, int, int, int, double& px, double& py) {
        px = x;
        py = y;
    };
    // The stalls' two texture collections. The textures have no content here; the collections only
    // need to hold some, since empty ones draw nothing, as the end of the test shows.
    eTextureCollection one;
    eTextureCollection two;
    for(int i = 0; i < 3; i++) one.addTexture();
    two.addTexture();
    const auto marks = [&](int mode, int x, int y) {
        mView->setHoverTile(x, y);
        return agoraMarks(*mView, static_cast<eBuildingMode>(mode), 0, nullptr, nullptr, &one, &two,
                          point);
    };
    // No road: a red block of 3 x 6 (5 x 6) marks and a red strip column.
    for(const auto& [mode, width, column] : {std::tuple{56, 3, 39}, std::tuple{57, 5, 40}}) {
        const eDragMarks m = marks(mode, 40, 20);
        EXPECT_TRUE(m.shown);
        // The block's marks come first and the six strip marks last: 3 * 6 + 6 = 24 for mode 56
        // and 5 * 6 + 6 = 36 for mode 57.
        ASSERT_EQ(static_cast<int>(m.draws.size()), width * 6 + 6) << mode;
        for(const ePreviewDraw& d : m.draws) EXPECT_FALSE(d.valid);
        for(size_t i = static_cast<size_t>(width * 6); i < m.draws.size(); i++) {
            EXPECT_EQ(m.draws[i].x, column);
            // The strip runs down rows 17 to 22. For mode 56 its first mark is index 18, giving 17
            // + 18 - 18 = 17, and its last is index 23, giving 22.
            EXPECT_EQ(m.draws[i].y, 17 + static_cast<int>(i) - width * 6);
        }
    }
    EXPECT_FALSE(marks(4, 40, 20).shown);
    // Along a road: six one-tile stalls and the two-by-two stalls, green.
    for(int y = 30; y <= 35; y++) {
        ASSERT_TRUE(mBoard->placeBuildingAt(49, y, 1, 1, 0, 0, true, [this]() {
            return std::shared_ptr<eBuilding>(newRoad(*mBoard, 0));
        }, false, true));
    }
    const eDragMarks m = marks(56, 50, 32);
    ASSERT_GT(m.draws.size(), 6u);
    // Six one-tile stalls and three two-by-two ones, each drawn once, make nine.
    EXPECT_EQ(m.draws.size(), 9u);
    for(const ePreviewDraw& d : m.draws) EXPECT_TRUE(d.valid);
    // Empty collections draw nothing.
    const eTextureCollection none;
    // The collections are the only thing changed from the green case above, so the missing draws
    // come from them and not from the site.
    mView->setHoverTile(50, 32);
    EXPECT_TRUE(agoraMarks(*mView, static_cast<eBuildingMode>(56), 0, nullptr, nullptr, &none, &none,
                           point).draws.empty());
}

} // namespace
