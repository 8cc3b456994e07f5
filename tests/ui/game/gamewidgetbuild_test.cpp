// The build tools of the game view, each case driven from pixels: the
// press and hover tiles come from pixelToTile, then the release builds.
#include <algorithm>
#include <tuple>

#include "board/eboardgeometry.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/estadium.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/edairy.h"
#include "campaign/eaibuild.h"
#include "campaign/edifficulty.h"
#include "buildings/eroad.h"
#include "buildings/markers/ebanner.h"
#include "buildings/markers/espawner.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/services/epalace.h"
#include "characters/echaracter.h"
#include "characters/actions/esettleraction.h"
#include "characters/echaracterfactory.h"
#include "gamewidgettestutil.h"
#include "support/agorapalacetestutil.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/elabel.h"
#include "../widgetsearch.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/ebuildpaths.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "ui/game/ebuildpreview.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "ui/game/ebuildtools.h"
#include "ui/game/eeraseselection.h"
#include "ui/game/escrubbrushes.h"
#include "buildings/agoras/evendor.h"
#include "ui/game/egamemenu.h"

namespace {

class eBuildToolsTest : public eGameViewTest {
protected:
    eBuildToolsTest() {
        for(int i = 0; i < 300; i++) mTexts.set(19, i, "t" + std::to_string(i));
        for(int i = 0; i < 120; i++) mTexts.set(5, i, "q" + std::to_string(i));
        mTexts.set(19, 201, "need [warning_amount] marble");
        // Tiles exist where y <= x and x + y < 200.
        makeBoard(100, 200);
        makeView();
        player()->setTreasury(100000);
        mView->viewTile(at(40, 20));
        mView->updateViewedCity();
    }

    // A view that edits a scenario: a new one on the board in editor mode.
    void editor() {
        mBoard->setEditorMode(true);
        makeView();
        mView->viewTile(at(40, 20));
        mView->updateViewedCity();
        mWindow.runDeferredCalls();
    }

    eBoardPlayer* player() const { return mBoard->boardPlayer(0); }
    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    int treasury() const { return player()->treasury(); }

    // The pixel at a tile's middle on a flat board.
    void pixelOf(int x, int y, int& px, int& py) const {
        px = (x - y) * mView->tileW() / 2 + mView->dx();
        py = (x + y + 1) * mView->tileH() / 2 + mView->dy();
    }
    // Press at one tile's pixel, hover at another's, as the input does.
    void drag(int px0, int py0, int px1, int py1) {
        int a, b, c, d, x, y;
        pixelOf(px0, py0, a, b);
        pixelOf(px1, py1, c, d);
        mView->pixelToTile(a, b, x, y);
        ASSERT_EQ(x, px0);
        ASSERT_EQ(y, py0);
        mView->setPressTile(x, y);
        mView->pixelToTile(c, d, x, y);
        ASSERT_EQ(x, px1);
        ASSERT_EQ(y, py1);
        mView->setHoverTile(x, y);
    }
    void click(int x, int y) { ASSERT_NO_FATAL_FAILURE(drag(x, y, x, y)); }
    bool release(eBuildingMode mode, int parameter = -1) {
        mView->gameMenu()->setBuildMode(mode, parameter);
        return mView->handleBuildRelease();
    }
    bool release(int mode) { return release(static_cast<eBuildingMode>(mode)); }

    // The title and the text of the open question, in that order.
    std::vector<std::string> questionTexts() {
        std::vector<std::string> out;
        const auto questions = findWidgets<eQuestionWidget>(mView);
        if(questions.size() != 1) return out;
        for(const eLabel* const l : findWidgets<eLabel>(questions[0])) {
            if(!l->text().empty() && l->text()[0] == 'q') out.push_back(l->text());
        }
        return out;
    }
    std::vector<std::string> tipTexts() const {
        std::vector<std::string> out;
        for(const auto& t : mView->tips()) out.push_back(t.text);
        return out;
    }
    int typeAt(int x, int y) const {
        const eTile* const t = at(x, y);
        return t && t->building() ? static_cast<int>(t->building()->type()) : 0;
    }
    void setTerrain(int x0, int x1, int y0, int y1, eTerrain t) {
        for(int x = x0; x <= x1; x++) {
            for(int y = y0; y <= y1; y++) {
                if(eTile* const tile = at(x, y)) tile->setTerrain(t);
            }
        }
    }
    void road(int x, int y) {
        ASSERT_TRUE(mBoard->placeBuildingAt(x, y, 1, 1, 0, 0, true, [this]() {
            return std::shared_ptr<eBuilding>(newRoad(*mBoard, 0));
        }, false, true));
    }
    // A common agora along the road x = 29, y 20-25; null when none stands.
    eAgoraBase* commonAgora() {
        for(int y = 20; y <= 25; y++) road(29, y);
        click(30, 22);
        if(HasFatalFailure()) return nullptr;
        if(!release(56)) return nullptr;
        const auto r = dynamic_cast<eRoad*>(at(29, 22)->building().get());
        return r ? dynamic_cast<eAgoraBase*>(r->agora()) : nullptr;
    }
    template <typename T>
    void place(int x, int y, int size) {
        ASSERT_TRUE(mBoard->placeBuildingAt(x, y, size, size, 0, 0, true, [this]() {
            return std::shared_ptr<eBuilding>(makeSelfRef<T>(mBoard.get(), 0));
        }));
    }
    void piece(int x, int y, int kind) {
        ASSERT_TRUE(mBoard->placeBuildingAt(x, y, 4, 4, 0, 0, true, [this, kind]() {
            const auto p = makeSelfRef<eHippodromePiece>(mBoard.get(), 0);
            p->setKind(kind);
            return std::shared_ptr<eBuilding>(p);
        }));
    }
    // A straight shore along y: land at y >= shoreY, water above it.
    void shore(int shoreY) {
        setTerrain(20, 45, 0, shoreY - 1, eTerrain::water);
        setTerrain(20, 45, shoreY, 60, eTerrain::dry);
    }
};


// ---- site tests ----

TEST_F(eBuildToolsTest, ShoreSitesFaceTheOpenWater) {
    shore(21);
    int o = -1;
    EXPECT_TRUE(mView->shoreSite2x2(30, 21, o));
    EXPECT_EQ(o, 0);

    // One of the two open-water tiles bordering land fails all four tests.
    at(31, 18)->setTerrain(eTerrain::dry);
    EXPECT_FALSE(mView->shoreSite2x2(30, 21, o));
    at(31, 18)->setTerrain(eTerrain::water);

    // Markers: a disaster point passes, an entry point blocks; a walker
    // blocks as well.
    createBanner(1, at(30, 20), mBoard.get(), 6);
    EXPECT_TRUE(mView->shoreSite2x2(30, 21, o));
    createBanner(1, at(31, 21), mBoard.get(), 3);
    EXPECT_FALSE(mView->shoreSite2x2(30, 21, o));
    EXPECT_TRUE(mView->shoreSite2x2(33, 21, o));
    const auto walker = createCharacter(eCharacterType::sheep, mBoard.get());
    at(34, 20)->characters().push_back(walker);
    EXPECT_FALSE(mView->shoreSite2x2(33, 21, o));
    at(34, 20)->characters().clear();
}

TEST_F(eBuildToolsTest, WharfNeedsBothTilesOfItsTest) {
    // (x, y) passes test A but (x - 1, y) does not: orientation 0 fails,
    // and B, C, D do not fit a shore along y.
    shore(20);
    at(28, 19)->setTerrain(eTerrain::dry);
    int o = -1;
    EXPECT_TRUE(isShoreSiteA(at(30, 20)));
    EXPECT_FALSE(isShoreSiteA(at(29, 20)));
    EXPECT_FALSE(mView->shoreSite3x3(30, 20, o));
    EXPECT_TRUE(mView->shoreSite3x3(32, 20, o));
    EXPECT_EQ(o, 0);
    // A shore along x fits orientation 1 after 0 failed.
    setTerrain(20, 45, 0, 60, eTerrain::dry);
    setTerrain(31, 45, 0, 40, eTerrain::water);
    EXPECT_TRUE(mView->shoreSite3x3(30, 20, o));
    EXPECT_EQ(o, 1);
}

TEST_F(eBuildToolsTest, PierTradePostRectangleForOrientationOne) {
    setTerrain(31, 45, 0, 40, eTerrain::water);
    int o = -1;
    ASSERT_TRUE(mView->canBuildPier(30, 20, o, 0, 0, false));
    EXPECT_EQ(o, 1);
    // The post covers x - 4 .. x - 1, y - 2 .. y + 1.
    for(const auto& [x, y, blocks] : std::vector<std::tuple<int, int, bool>>{
            {26, 18, true}, {29, 21, true}, {25, 20, false}, {28, 22, false}, {28, 17, false}}) {
        const auto m = createBanner(1, at(x, y), mBoard.get(), 3);
        EXPECT_EQ(mView->canBuildPier(30, 20, o, 0, 0, false), !blocks) << x << "," << y;
        at(x, y)->removeBanner(m.get());
    }
}

TEST_F(eBuildToolsTest, RoadPathLimitsAndObstacles) {
    std::vector<eOrientation> path;
    // The pressed tile 101 steps away along a line: found; 102: not. The
    // same along y, and round a bend.
    ASSERT_NO_FATAL_FAILURE(drag(106, 5, 5, 5));
    EXPECT_TRUE(mView->findRoadPath(path));
    EXPECT_EQ(path.size(), 101u);
    ASSERT_NO_FATAL_FAILURE(drag(107, 5, 5, 5));
    EXPECT_FALSE(mView->findRoadPath(path));
    ASSERT_NO_FATAL_FAILURE(drag(60, -51, 60, 50));
    EXPECT_TRUE(mView->findRoadPath(path));
    EXPECT_EQ(path.size(), 101u);
    ASSERT_NO_FATAL_FAILURE(drag(60, -52, 60, 50));
    EXPECT_FALSE(mView->findRoadPath(path));
    ASSERT_NO_FATAL_FAILURE(drag(110, 20, 60, -31));
    EXPECT_TRUE(mView->findRoadPath(path));
    EXPECT_EQ(path.size(), 101u);
    ASSERT_NO_FATAL_FAILURE(drag(111, 20, 60, -31));
    EXPECT_FALSE(mView->findRoadPath(path));

    // Round a house, over a road.
    ASSERT_NO_FATAL_FAILURE(place<eSmallHouse>(23, 11, 2));
    ASSERT_NO_FATAL_FAILURE(road(26, 10));
    ASSERT_NO_FATAL_FAILURE(drag(18, 10, 28, 10));
    ASSERT_TRUE(mView->findRoadPath(path));
    EXPECT_EQ(path.size(), 12u);
    ASSERT_NO_FATAL_FAILURE(drag(25, 10, 28, 10));
    ASSERT_TRUE(mView->findRoadPath(path));
    EXPECT_EQ(path.size(), 3u);

    // Forest: the editor's mask takes it, play does not.
    setTerrain(30, 40, 30, 30, eTerrain::forest);
    ASSERT_NO_FATAL_FAILURE(drag(35, 29, 35, 31));
    ASSERT_TRUE(mView->findRoadPath(path));
    EXPECT_GT(path.size(), 2u);
    editor();
    ASSERT_NO_FATAL_FAILURE(drag(35, 29, 35, 31));
    ASSERT_TRUE(mView->findRoadPath(path));
    EXPECT_EQ(path.size(), 2u);

    // Not across a city border.
    mBoard->addBoardCity(1);
    for(int y = 40; y < 50; y++) {
        for(int x = 0; x < 200; x++) {
            if(eTile* const t = at(x, y)) t->setCityId(1);
        }
    }
    ASSERT_NO_FATAL_FAILURE(drag(60, 35, 60, 45));
    EXPECT_FALSE(mView->findRoadPath(path));
}

TEST_F(eBuildToolsTest, BridgeSpans) {
    // A stream one tile wide running along y is spanned along x.
    setTerrain(30, 30, 0, 30, eTerrain::water);
    std::vector<eTile*> tiles;
    bool alongY = true;
    EXPECT_TRUE(findBridgeSpan(*mView, at(30, 20), eTerrain::water, tiles, alongY));
    EXPECT_FALSE(alongY);
    EXPECT_EQ(tiles, std::vector<eTile*>{at(30, 20)});
    // A stream along x is spanned along y.
    setTerrain(50, 90, 10, 10, eTerrain::water);
    EXPECT_TRUE(findBridgeSpan(*mView, at(60, 10), eTerrain::water, tiles, alongY));
    EXPECT_TRUE(alongY);
    EXPECT_EQ(tiles.size(), 1u);
    // Water on both x sides fails.
    setTerrain(40, 40, 0, 35, eTerrain::water);
    at(39, 20)->setTerrain(eTerrain::water);
    at(41, 20)->setTerrain(eTerrain::water);
    EXPECT_FALSE(findBridgeSpan(*mView, at(40, 20), eTerrain::water, tiles, alongY));
    EXPECT_TRUE(tiles.empty());
    // Water from the shore at x = 20 out to the board's edge: no far shore.
    setTerrain(0, 20, 0, 20, eTerrain::water);
    EXPECT_FALSE(findBridgeSpan(*mView, at(20, 10), eTerrain::water, tiles, alongY));
    EXPECT_TRUE(tiles.empty());
    // The same water closed by land at x = 12: a span of eight tiles.
    setTerrain(12, 12, 0, 20, eTerrain::dry);
    EXPECT_TRUE(findBridgeSpan(*mView, at(20, 10), eTerrain::water, tiles, alongY));
    EXPECT_FALSE(alongY);
    EXPECT_EQ(tiles.size(), 8u);
}

TEST_F(eBuildToolsTest, AgoraSitesOnRoadRuns) {
    // A run of five road tiles along y at x = 29: no agora.
    for(int y = 20; y <= 24; y++) ASSERT_NO_FATAL_FAILURE(road(29, y));
    std::vector<eTile*> tiles;
    int o = -1;
    mView->findAgoraSite(tiles, at(30, 22), false, o, 0, 0);
    EXPECT_TRUE(tiles.empty());
    // Six: the common agora of phase 1 (orientation 0, stalls at x + 1, + 2).
    ASSERT_NO_FATAL_FAILURE(road(29, 25));
    mView->findAgoraSite(tiles, at(30, 22), false, o, 0, 0);
    ASSERT_EQ(tiles.size(), 18u);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(tiles[0], at(29, 20)); // the run's far end first
    EXPECT_EQ(tiles[5], at(29, 25));
    EXPECT_EQ(tiles[6], at(30, 20)); // the band line next to the road
    EXPECT_EQ(tiles[12], at(31, 20));
    // The grand agora needs both bands.
    const auto m = createBanner(1, at(27, 22), mBoard.get(), 3);
    mView->findAgoraSite(tiles, at(30, 22), true, o, 0, 0);
    EXPECT_TRUE(tiles.empty());
    at(27, 22)->removeBanner(m.get());
    mView->findAgoraSite(tiles, at(30, 22), true, o, 0, 0);
    ASSERT_EQ(tiles.size(), 36u);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(tiles[6], at(28, 20)); // the orientation 1 list first
    EXPECT_EQ(tiles[18], at(29, 20));
    // A second run right of the mouse: phase 1 still wins.
    for(int y = 20; y <= 25; y++) ASSERT_NO_FATAL_FAILURE(road(32, y));
    mView->findAgoraSite(tiles, at(30, 22), false, o, 0, 0);
    ASSERT_EQ(tiles.size(), 18u);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(tiles[0], at(29, 20));
}

// ---- markers, animals, special sites ----

TEST_F(eBuildToolsTest, MarkerDragKeepsTheLastMarker) {
    eTerrainEditMenu* const menu = mView->terrainEditMenu();
    ASSERT_TRUE(menu);
    menu->setVisible(true);
    menu->setTool(static_cast<int>(eTerrainTool::boarSpawner), 2);
    EXPECT_EQ(menu->brushKind(), 1);
    ASSERT_NO_FATAL_FAILURE(drag(30, 20, 34, 20));
    std::vector<eTile*> brush;
    for(int x = 30; x <= 34; x++) brush.push_back(at(x, 20));
    mView->setBrushTiles(brush);
    EXPECT_TRUE(mView->handleBuildRelease());
    int count = 0;
    for(int x = 30; x <= 34; x++) count += static_cast<int>(at(x, 20)->banners().size());
    EXPECT_EQ(count, 1);
    ASSERT_EQ(at(34, 20)->banners().size(), 1u);
    EXPECT_EQ(at(34, 20)->banners()[0]->type(), 0);
    const auto& spawners = mBoard->spawners();
    EXPECT_NE(std::find(spawners.begin(), spawners.end(),
                        static_cast<eSpawner*>(at(34, 20)->banners()[0].get())),
              spawners.end());
    EXPECT_TRUE(mView->brushTiles().empty());

    // The entry point always takes id 1.
    menu->setTool(static_cast<int>(eTerrainTool::entryPoint), 1);
    mView->setBrushTiles({at(40, 20)});
    mView->handleBuildRelease();
    ASSERT_EQ(at(40, 20)->banners().size(), 1u);
    EXPECT_EQ(at(40, 20)->banners()[0]->type(), 3);
    EXPECT_EQ(at(40, 20)->banners()[0]->id(), 1);
}

TEST_F(eBuildToolsTest, AnimalToolsCountThePens) {
    setTerrain(0, 199, -100, 99, eTerrain::fertile);
    // One carding shed with seven sheep: one more sheep, then the tips once.
    ASSERT_NO_FATAL_FAILURE(place<eCardingShed>(10, 10, 2));
    for(int i = 0; i < 7; i++) {
        ASSERT_TRUE(mBoard->placeAnimal(at(60 + 2 * i, 40), eBuildingType::sheep,
                                        [](eGameBoard& b) {
                                            return createCharacter(eCharacterType::sheep, &b);
                                        },
                                        0, 0, true));
    }
    ASSERT_NO_FATAL_FAILURE(drag(30, 20, 39, 20));
    EXPECT_TRUE(release(eBuildingMode::sheep));
    EXPECT_EQ(mBoard->boardCity(0)->countBuildingsMatching(eBuildingType::sheep), 8);
    EXPECT_EQ(typeAt(30, 20), 19);
    EXPECT_EQ(tipTexts(), (std::vector<std::string>{"t211", "t212"}));
    EXPECT_EQ(mView->placeSoundCount(), 1);

    // Goats without a dairy: the tips, nothing placed.
    ASSERT_NO_FATAL_FAILURE(drag(30, 25, 35, 25));
    release(eBuildingMode::goat);
    EXPECT_EQ(mBoard->boardCity(0)->countBuildingsMatching(eBuildingType::goat), 0);
    const auto tips = tipTexts();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "t215"), tips.end());
    EXPECT_NE(std::find(tips.begin(), tips.end(), "t216"), tips.end());
}

TEST_F(eBuildToolsTest, GoatAndSheepPensSaveAndLoad) {
    setTerrain(0, 199, -100, 99, eTerrain::fertile);
    ASSERT_NO_FATAL_FAILURE(place<eDairy>(10, 10, 2));
    ASSERT_NO_FATAL_FAILURE(place<eCardingShed>(14, 10, 2));
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    release(eBuildingMode::goat);
    ASSERT_NO_FATAL_FAILURE(click(34, 20));
    release(eBuildingMode::sheep);
    for(const auto& [x, penType, animal] :
        {std::tuple{30, 18, eCharacterType::goat}, std::tuple{34, 19, eCharacterType::sheep}}) {
        const auto pen = dynamic_cast<eAnimalBuilding*>(at(x, 20)->building().get());
        ASSERT_TRUE(pen && pen->animal());
        EXPECT_EQ(static_cast<int>(pen->type()), penType);
        EXPECT_EQ(pen->animal()->type(), static_cast<int>(animal));
        EXPECT_TRUE(eAnimalBuilding::animalFitsPen(pen->type(), static_cast<int>(animal)));
    }
    EXPECT_FALSE(eAnimalBuilding::animalFitsPen(static_cast<eBuildingType>(18), 8));
    EXPECT_FALSE(eAnimalBuilding::animalFitsPen(static_cast<eBuildingType>(19), 9));
}

TEST_F(eBuildToolsTest, AvenueNeedsARoadNear) {
    ASSERT_NO_FATAL_FAILURE(road(30, 20));
    ASSERT_NO_FATAL_FAILURE(drag(31, 20, 34, 20));
    EXPECT_TRUE(release(eBuildingMode::avenue));
    EXPECT_EQ(typeAt(31, 20), 75);
    EXPECT_EQ(typeAt(33, 20), 0);
}

TEST_F(eBuildToolsTest, PalaceRingCornersAndSize) {
    ASSERT_NO_FATAL_FAILURE(click(60, 30));
    EXPECT_TRUE(release(eBuildingMode::palace));
    ASSERT_EQ(typeAt(60, 30), 68);
    const auto palace = dynamic_cast<ePalace*>(at(60, 30)->building().get());
    EXPECT_EQ(palace->tiles().size(), 22u);
    for(const auto& [x, y] : {std::pair{58, 27}, std::pair{58, 32}}) {
        const auto t = dynamic_cast<ePalaceTile*>(at(x, y)->building().get());
        ASSERT_TRUE(t) << x << "," << y;
        EXPECT_EQ(t->kind(), 1);
    }
    EXPECT_EQ(typeAt(67, 30), 0); // the fourth side stays free
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::none);
    // A second palace: nothing, mode kept.
    ASSERT_NO_FATAL_FAILURE(click(90, 30));
    release(eBuildingMode::palace);
    EXPECT_EQ(typeAt(90, 30), 0);
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::palace);
}

// ---- variants and terrain tools ----

TEST_F(eBuildToolsTest, HippodromeVariants) {
    ASSERT_NO_FATAL_FAILURE(click(30, 10));
    mView->updateHippodromeVariants();
    EXPECT_EQ(mView->previewVariants(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    mView->setPreviewTime(150 * 3);
    EXPECT_EQ(mView->currentPreviewVariant(), 3);
    // A straight piece of kind 0 on side A (x - 1).
    ASSERT_NO_FATAL_FAILURE(piece(26, 10, 0));
    mView->updateHippodromeVariants();
    EXPECT_EQ(mView->previewVariants(), (std::vector<int>{0, 1, 3, 4}));
    // With one on side C too: {0, 4}; the release builds the one shown.
    ASSERT_NO_FATAL_FAILURE(piece(34, 10, 4));
    mView->updateHippodromeVariants();
    EXPECT_EQ(mView->previewVariants(), (std::vector<int>{0, 4}));
    mView->setPreviewTime(150);
    EXPECT_TRUE(release(193));
    const auto built = dynamic_cast<eHippodromePiece*>(at(30, 10)->building().get());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->kind(), 4);
}

TEST_F(eBuildToolsTest, HippodromeCornerThatDoesNotOpen) {
    ASSERT_NO_FATAL_FAILURE(piece(26, 10, 3));
    ASSERT_NO_FATAL_FAILURE(click(30, 10));
    mView->updateHippodromeVariants();
    EXPECT_TRUE(mView->previewVariants().empty());
    EXPECT_EQ(mView->currentPreviewVariant(), -1);
    release(193);
    EXPECT_EQ(typeAt(30, 10), 0);
    EXPECT_EQ(tipTexts(), (std::vector<std::string>{"t257"}));
}

TEST_F(eBuildToolsTest, HippodromeCrossingRoadCountsAsItsPiece) {
    // A crossing over the x - 1 neighbour's last column: both tiles of
    // side A hold its roads, which stand for the piece (now kind 4).
    ASSERT_NO_FATAL_FAILURE(piece(26, 10, 0));
    ASSERT_NO_FATAL_FAILURE(click(28, 10));
    ASSERT_TRUE(release(194));
    ASSERT_EQ(typeAt(28, 8), 1);
    ASSERT_EQ(typeAt(28, 11), 1);
    ASSERT_NO_FATAL_FAILURE(click(30, 10));
    mView->updateHippodromeVariants();
    EXPECT_EQ(mView->previewVariants(), (std::vector<int>{0, 1, 3, 4}));
}

TEST_F(eBuildToolsTest, AltitudeAndTerrainTools) {
    eTerrainEditMenu* const menu = mView->terrainEditMenu();
    menu->setVisible(true);
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    struct eCase {
        int tool;
        int before;
        int after;
    };
    for(const eCase& c : {eCase{1032, 3, 4}, eCase{1033, -3, -4}, eCase{1034, 124, 126},
                          eCase{1035, -126, -128}, eCase{1037, 9, 0}}) {
        at(30, 20)->setAltitude(c.before);
        menu->setTool(c.tool);
        EXPECT_TRUE(mView->handleBuildRelease());
        EXPECT_EQ(at(30, 20)->altitude(), c.after) << c.tool;
    }
    // Level out to the press tile's whole level.
    ASSERT_NO_FATAL_FAILURE(drag(30, 20, 31, 20));
    at(30, 20)->setAltitude(5);
    menu->setTool(1036);
    mView->handleBuildRelease();
    EXPECT_EQ(at(31, 20)->altitude(), 4);
    EXPECT_EQ(at(30, 20)->altitude(), 4);
    at(30, 20)->setAltitude(0);
    at(31, 20)->setAltitude(0);
    // An unknown id lays that terrain.
    ASSERT_NO_FATAL_FAILURE(click(32, 20));
    menu->setTool(512);
    mView->handleBuildRelease();
    EXPECT_EQ(at(32, 20)->terrain(), eTerrain::tallStones);
    // The climbable toggle is 1039, the lava zone 1055.
    menu->setTool(static_cast<int>(eTerrainTool::climbable));
    mView->handleBuildRelease();
    EXPECT_TRUE(at(32, 20)->walkableSlope());
    menu->setTool(1055);
    mView->handleBuildRelease();
    EXPECT_TRUE(at(32, 20)->lavaZone());
    // An empty tool empties the brush, whatever the build mode.
    menu->setTool(1025);
    mView->setBrushTiles({at(1, 1)});
    mView->gameMenu()->setBuildMode(eBuildingMode::road);
    EXPECT_TRUE(mView->handleBuildRelease());
    EXPECT_TRUE(mView->brushTiles().empty());
    EXPECT_EQ(typeAt(32, 20), 0);
}

TEST_F(eBuildToolsTest, SlopeToolCases) {
    // The only higher neighbour in direction 6 (x - 1): a half step.
    at(29, 20)->setAltitude(2);
    slopeTool(at(30, 20));
    EXPECT_EQ(at(30, 20)->altitude(), 1);
    // The higher neighbour in direction 0 (y - 1) with a direction 2
    // neighbour: the tile ends level.
    at(29, 20)->setAltitude(0);
    at(30, 20)->setAltitude(0);
    at(30, 19)->setAltitude(2);
    slopeTool(at(30, 20));
    EXPECT_EQ(at(30, 20)->altitude(), 0);
}

// ---- the build action ----

TEST_F(eBuildToolsTest, MoneyGuardAndModeZero) {
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    player()->setTreasury(-1000);
    EXPECT_TRUE(release(eBuildingMode::fountain));
    EXPECT_EQ(typeAt(30, 20), 16);
    player()->setTreasury(-1001);
    ASSERT_NO_FATAL_FAILURE(click(40, 20));
    EXPECT_FALSE(release(eBuildingMode::fountain));
    EXPECT_EQ(typeAt(40, 20), 0);
    ASSERT_EQ(mView->tips().size(), 1u);
    EXPECT_EQ(mView->tips()[0].target.kind, 2);
    EXPECT_EQ(mView->tips()[0].text, "t19");
    EXPECT_FALSE(release(eBuildingMode::none));
}

TEST_F(eBuildToolsTest, HousesRoadsAndBridges) {
    // A click in mode 4 places one house over x..x + 1, y - 1..y.
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    EXPECT_TRUE(release(eBuildingMode::commonHousing));
    EXPECT_EQ(typeAt(30, 19), 2);
    EXPECT_EQ(typeAt(31, 20), 2);
    EXPECT_EQ(typeAt(30, 21), 0);
    // A drag packs houses over the rectangle.
    ASSERT_NO_FATAL_FAILURE(drag(60, 40, 63, 43));
    release(eBuildingMode::commonHousing);
    EXPECT_EQ(typeAt(60, 39), 2);
    EXPECT_EQ(typeAt(63, 43), 2);

    // The elite house covers x..x + 3, y - 1..y + 2.
    ASSERT_NO_FATAL_FAILURE(click(70, 30));
    release(eBuildingMode::eliteHousing);
    EXPECT_EQ(typeAt(70, 29), 3);
    EXPECT_EQ(typeAt(73, 32), 3);
    EXPECT_EQ(typeAt(69, 30), 0);

    // No road path: one road at the hover tile.
    setTerrain(90, 90, -100, 99, eTerrain::water);
    ASSERT_NO_FATAL_FAILURE(drag(80, 10, 100, 10));
    release(eBuildingMode::road);
    EXPECT_EQ(typeAt(100, 10), 1);
    EXPECT_EQ(typeAt(99, 10), 0);
    // A path: a road on every tile.
    ASSERT_NO_FATAL_FAILURE(drag(50, 40, 55, 40));
    release(eBuildingMode::road);
    for(int x = 50; x <= 55; x++) EXPECT_EQ(typeAt(x, 40), 1) << x;

    // A bridge over a stream three tiles wide: cost(70) x tiles, once.
    setTerrain(120, 122, 0, 60, eTerrain::water);
    const int before = treasury();
    ASSERT_NO_FATAL_FAILURE(click(120, 30));
    release(eBuildingMode::bridge);
    for(int x = 120; x <= 122; x++) {
        EXPECT_EQ(typeAt(x, 30), 1) << x;
        EXPECT_TRUE(at(x, 30)->isBridge()) << x;
    }
    EXPECT_EQ(before - treasury(),
              3 * buildingCost(mBoard->playerDifficulty(0), static_cast<eBuildingType>(70)));
}

TEST_F(eBuildToolsTest, TipsSoundsAndClearedModes) {
    // Six decorations play no sound.
    struct eCase {
        int mode;
        bool sound;
    };
    int x = 10;
    for(const eCase& c : {eCase{100, true}, eCase{107, false}, eCase{108, false},
                          eCase{109, false}, eCase{110, false}, eCase{111, false},
                          eCase{112, false}, eCase{106, true}, eCase{113, true}}) {
        const int sounds = mView->placeSoundCount();
        ASSERT_NO_FATAL_FAILURE(click(x, 5));
        release(c.mode);
        EXPECT_NE(typeAt(x, 5), 0) << c.mode;
        EXPECT_EQ(mView->placeSoundCount() - sounds, c.sound ? 1 : 0) << c.mode;
        x += 4;
    }
    // The tips also follow a failure: the site is taken.
    for(const auto& [mode, tip] : {std::pair{29, "t197"}, std::pair{30, "t199"},
                                   std::pair{31, "t196"}, std::pair{33, "t194"}}) {
        ASSERT_NO_FATAL_FAILURE(click(10, 5));
        release(mode);
        const auto tips = tipTexts();
        EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << mode;
    }
    // The museum ends the tool even when it fails.
    ASSERT_NO_FATAL_FAILURE(click(10, 5));
    release(eBuildingMode::museum);
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::none);
    // Columns: along the path, no sound.
    const int sounds = mView->placeSoundCount();
    ASSERT_NO_FATAL_FAILURE(drag(60, 40, 64, 40));
    EXPECT_TRUE(release(eBuildingMode::doricColumn));
    for(int cx = 60; cx <= 64; cx++) EXPECT_EQ(typeAt(cx, 40), 72) << cx;
    EXPECT_EQ(mView->placeSoundCount(), sounds);
}

TEST_F(eBuildToolsTest, EditorPlacesFree) {
    editor();
    ASSERT_TRUE(mView->editorMode());
    const int before = treasury();
    ASSERT_NO_FATAL_FAILURE(drag(20, 20, 25, 20));
    release(eBuildingMode::road);
    EXPECT_EQ(typeAt(22, 20), 1);
    ASSERT_NO_FATAL_FAILURE(click(30, 30));
    release(eBuildingMode::fountain);
    EXPECT_EQ(typeAt(30, 30), 16);
    EXPECT_EQ(treasury(), before);
}

// ---- composite and limited buildings ----

TEST_F(eBuildToolsTest, EraseTakesOrdinaryAndAsksForTheRest) {
    setTerrain(30, 30, 20, 20, eTerrain::forest);
    setTerrain(31, 31, 20, 20, eTerrain::choppedForest);
    ASSERT_NO_FATAL_FAILURE(road(32, 20));
    ASSERT_NO_FATAL_FAILURE(road(33, 20));
    const int before = treasury();
    ASSERT_NO_FATAL_FAILURE(drag(30, 20, 33, 20));
    EXPECT_FALSE(release(eBuildingMode::erase));
    EXPECT_EQ(at(30, 20)->terrain(), eTerrain::dry);
    EXPECT_EQ(at(31, 20)->terrain(), eTerrain::dry);
    EXPECT_EQ(typeAt(32, 20), 0);
    EXPECT_EQ(before - treasury(),
              4 * buildingCost(mBoard->playerDifficulty(0), static_cast<eBuildingType>(0)));
    EXPECT_FALSE(mView->dialogOpen());

    // Another player's city is left alone.
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    ASSERT_NO_FATAL_FAILURE(road(50, 20));
    at(50, 20)->setCityId(1);
    at(51, 20)->setCityId(1);
    at(51, 20)->setTerrain(eTerrain::forest);
    ASSERT_NO_FATAL_FAILURE(drag(50, 20, 51, 20));
    release(eBuildingMode::erase);
    EXPECT_EQ(typeAt(50, 20), 1);
    EXPECT_EQ(at(51, 20)->terrain(), eTerrain::forest);

    // A burning building stays.
    ASSERT_NO_FATAL_FAILURE(road(40, 20));
    at(40, 20)->building()->setOnFire(true);
    ASSERT_NO_FATAL_FAILURE(click(40, 20));
    release(eBuildingMode::erase);
    EXPECT_EQ(typeAt(40, 20), 1);

    // A palace part: the question (5, 104), the palace stands meanwhile.
    ASSERT_NO_FATAL_FAILURE(click(60, 30));
    release(eBuildingMode::palace);
    ASSERT_EQ(typeAt(60, 30), 68);
    ASSERT_NO_FATAL_FAILURE(click(58, 27));
    EXPECT_TRUE(release(eBuildingMode::erase));
    EXPECT_TRUE(mView->dialogOpen());
    EXPECT_EQ(typeAt(60, 30), 68);
}

TEST_F(eBuildToolsTest, ErasedHouseSendsItsResidentsOff) {
    // Two houses, one with five residents: one homeless walker carrying
    // five leaves from its centre tile; the empty house sends nobody.
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    release(eBuildingMode::commonHousing);
    ASSERT_NO_FATAL_FAILURE(click(40, 20));
    release(eBuildingMode::commonHousing);
    const auto full = dynamic_cast<eSmallHouse*>(at(30, 20)->building().get());
    ASSERT_TRUE(full);
    full->setPeople(5);
    eTile* const centre = full->centreTile();
    ASSERT_TRUE(centre);
    const size_t standing = centre->characters().size();
    ASSERT_NO_FATAL_FAILURE(drag(30, 19, 41, 20));
    EXPECT_FALSE(release(eBuildingMode::erase));
    EXPECT_EQ(typeAt(30, 20), 0);
    EXPECT_EQ(typeAt(40, 20), 0);
    ASSERT_EQ(centre->characters().size(), standing + 1);
    const auto& walker = centre->characters().back();
    EXPECT_EQ(walker->type(), static_cast<int>(eCharacterType::homeless));
    EXPECT_EQ(walker->cityId(), -1);
    EXPECT_EQ(walker->boardCityId(), 0);
    const auto a = dynamic_cast<eSettlerAction*>(walker->action().get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->people(), 5);
    EXPECT_TRUE(a->finishAction());
    EXPECT_EQ(a->finishAction(), a->failAction());
    EXPECT_EQ(a->finishAction(), a->deleteAction());
    int walkers = 0;
    for(int x = 38; x <= 43; x++) {
        for(int y = 17; y <= 22; y++) walkers += static_cast<int>(at(x, y)->characters().size());
    }
    EXPECT_EQ(walkers, 0);
}

TEST_F(eBuildToolsTest, EraseQuestionsAndTheirAnswers) {
    const int cost = buildingCost(mBoard->playerDifficulty(0), static_cast<eBuildingType>(0));
    // A palace part and a road: the road goes at once, the palace waits for
    // the question (5, 104)/(5, 105); accepting erases it and charges it.
    ASSERT_NO_FATAL_FAILURE(click(60, 30));
    release(eBuildingMode::palace);
    ASSERT_EQ(typeAt(60, 30), 68);
    ASSERT_NO_FATAL_FAILURE(road(58, 26));
    int before = treasury();
    ASSERT_NO_FATAL_FAILURE(drag(58, 26, 58, 27));
    EXPECT_TRUE(release(eBuildingMode::erase));
    EXPECT_EQ(typeAt(58, 26), 0);
    EXPECT_EQ(before - treasury(), cost);
    EXPECT_EQ(questionTexts(), (std::vector<std::string>{"q104", "q105"}));
    EXPECT_EQ(typeAt(60, 30), 68);
    before = treasury();
    clickLeft(findWidgets<eAcceptButton>(mView).at(0));
    EXPECT_FALSE(mView->dialogOpen());
    EXPECT_EQ(typeAt(60, 30), 0);
    EXPECT_EQ(typeAt(58, 27), 0);
    EXPECT_EQ(before - treasury(), cost);
    mWindow.runDeferredCalls();

    // An agora holding a vendor, reached through its road: (5, 16)/(5, 17);
    // refusing leaves it standing, uncharged.
    eAgoraBase* const agora = commonAgora();
    ASSERT_TRUE(agora);
    const eTile* const space = agora->spaces().at(0)->centreTile();
    ASSERT_TRUE(placeTestVendor<eFoodVendor>(*mBoard, space->x(), space->y(),
                                             eResourceType::food, 0));
    before = treasury();
    ASSERT_NO_FATAL_FAILURE(click(29, 22));
    EXPECT_TRUE(release(eBuildingMode::erase));
    EXPECT_EQ(questionTexts(), (std::vector<std::string>{"q16", "q17"}));
    clickLeft(findWidgets<eCancelButton>(mView).at(0));
    EXPECT_FALSE(mView->dialogOpen());
    EXPECT_EQ(typeAt(29, 22), 1);
    EXPECT_EQ(dynamic_cast<eRoad*>(at(29, 22)->building().get())->agora(), agora);
    EXPECT_EQ(treasury(), before);
}

TEST_F(eBuildToolsTest, EraseConfirmedIsFreeInTheEditor) {
    ASSERT_NO_FATAL_FAILURE(click(60, 30));
    release(eBuildingMode::palace);
    ASSERT_EQ(typeAt(60, 30), 68);
    editor();
    const int before = treasury();
    ASSERT_NO_FATAL_FAILURE(click(58, 27));
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    ASSERT_TRUE(mView->handleBuildRelease());
    ASSERT_TRUE(mView->dialogOpen());
    eEraseSelection sel;
    addToEraseSets(sel, at(58, 27)->building().get());
    EXPECT_EQ(sel.palaceAndSanctuaries.size(), 1u);
    EXPECT_EQ(eraseBuildingSets(sel, false), 0);
    EXPECT_EQ(typeAt(60, 30), 68);
    // Accepted: the palace goes, nothing is charged.
    clickLeft(findWidgets<eAcceptButton>(mView).at(0));
    EXPECT_EQ(typeAt(60, 30), 0);
    EXPECT_EQ(treasury(), before);
}

TEST_F(eBuildToolsTest, ShoreBuildingsWithoutRiverWater) {
    setTerrain(31, 45, 0, 40, eTerrain::water);
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    const int sounds = mView->placeSoundCount();
    EXPECT_TRUE(release(eBuildingMode::triremeWharf));
    EXPECT_EQ(typeAt(30, 20), 0);
    EXPECT_EQ(tipTexts(), (std::vector<std::string>{"t25"}));
    EXPECT_EQ(mView->placeSoundCount(), sounds + 1);
    release(eBuildingMode::pier, 1);
    EXPECT_EQ(typeAt(30, 20), 0);
    EXPECT_EQ(typeAt(27, 19), 0);
    // With the river entry on that water the wharf stands, and a pier
    // with its trade post.
    createBanner(1, at(40, 20), mBoard.get(), 11);
    release(eBuildingMode::triremeWharf);
    EXPECT_EQ(typeAt(30, 20), 60);
    ASSERT_NO_FATAL_FAILURE(click(30, 24));
    release(eBuildingMode::pier, 1);
    EXPECT_EQ(typeAt(30, 24), 38);
    EXPECT_EQ(typeAt(27, 23), 37);
    // A world city index out of range builds nothing.
    ASSERT_NO_FATAL_FAILURE(click(30, 14));
    release(eBuildingMode::pier, 9);
    EXPECT_EQ(typeAt(30, 14), 0);
}

TEST_F(eBuildToolsTest, RanchAtRotationTwo) {
    mView->setPreviewRotation(2);
    ASSERT_NO_FATAL_FAILURE(click(50, 30));
    release(eBuildingMode::horseRanch);
    for(int x = 49; x <= 51; x++) {
        for(int y = 29; y <= 31; y++) EXPECT_EQ(typeAt(x, y), 61) << x << "," << y;
    }
    for(int x = 45; x <= 48; x++) {
        for(int y = 29; y <= 32; y++) EXPECT_EQ(typeAt(x, y), 62) << x << "," << y;
    }
}

TEST_F(eBuildToolsTest, GatehouseOverARoad) {
    // A road along y through the gate tiles (52, 29) and (52, 30): they
    // pass, and get roads of the gatehouse in place of the old ones.
    for(int y = 25; y <= 35; y++) ASSERT_NO_FATAL_FAILURE(road(52, y));
    const std::shared_ptr<eBuilding> old = at(52, 29)->building();
    ASSERT_NO_FATAL_FAILURE(click(50, 30));
    EXPECT_TRUE(release(eBuildingMode::gatehouse));
    ASSERT_EQ(typeAt(50, 29), 59);
    EXPECT_EQ(typeAt(54, 30), 59);
    eBuilding* const gate = at(50, 29)->building().get();
    for(const int y : {29, 30}) {
        const auto r = dynamic_cast<eRoad*>(at(52, y)->building().get());
        ASSERT_TRUE(r) << y;
        EXPECT_EQ(r->coveringGatehouse(), gate) << y;
        EXPECT_EQ(r->centreTile(), at(52, y)) << y;
    }
    EXPECT_NE(at(52, 29)->building(), old);
    EXPECT_EQ(typeAt(52, 28), 1);
}

TEST_F(eBuildToolsTest, CompositesTestEveryPartFirst) {
    // Climbable tiles below higher ground pass the site test but take no
    // building: the ranch's enclosure would cover (55, 29..31), so neither
    // part is placed.
    at(56, 30)->setAltitude(2);
    at(56, 30)->updateSlopeFlagsAround();
    for(int x = 55; x <= 57; x++) {
        for(int y = 29; y <= 31; y++) at(x, y)->setWalkableSlope(true);
    }
    ASSERT_TRUE(at(55, 30)->elevationEdge());
    ASSERT_TRUE(mBoard->canBuildRect(52, 56, 28, 32, false, 0, 0, false, false, 0));
    const int before = treasury();
    ASSERT_NO_FATAL_FAILURE(click(50, 30));
    EXPECT_TRUE(release(eBuildingMode::horseRanch));
    EXPECT_EQ(typeAt(50, 30), 0);
    EXPECT_EQ(typeAt(53, 30), 0);
    EXPECT_EQ(treasury(), before);
    // The same for a palace whose ring and body meet those tiles: no ring
    // tile either.
    ASSERT_NO_FATAL_FAILURE(click(57, 33));
    EXPECT_TRUE(release(eBuildingMode::palace));
    EXPECT_EQ(typeAt(57, 33), 0);
    EXPECT_EQ(typeAt(55, 35), 0);
    EXPECT_EQ(typeAt(60, 30), 0);
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::palace);
}

TEST_F(eBuildToolsTest, LimitedBuildings) {
    // A second stadium: nothing, mode kept.
    ASSERT_NO_FATAL_FAILURE(click(60, 30));
    release(eBuildingMode::stadium);
    ASSERT_EQ(typeAt(60, 30), 9);
    ASSERT_NO_FATAL_FAILURE(click(80, 10));
    release(eBuildingMode::stadium);
    EXPECT_EQ(typeAt(80, 10), 0);
    EXPECT_EQ(mView->gameMenu()->buildMode(), eBuildingMode::stadium);

    // Sanctuaries: the limit, then the marble.
    eBoardCity* const city = mBoard->boardCity(0);
    ASSERT_NO_FATAL_FAILURE(click(70, 10));
    struct eLimitCase {
        int limit;
        int count;
        const char* tip;
    };
    // Three standing sanctuaries stand in for the city's.
    for(int y = 40; y < 43; y++) ASSERT_NO_FATAL_FAILURE(road(80, y));
    for(const eLimitCase& c : {eLimitCase{0, 0, "t230"}, eLimitCase{1, 1, "t230"},
                               eLimitCase{2, 2, "t231"}, eLimitCase{3, 3, "t232"}}) {
        city->setSanctuaryLimit(c.limit);
        city->sanctuaries().clear();
        for(int i = 0; i < c.count; i++) {
            city->sanctuaries().push_back(at(80, 40 + i)->building().get());
        }
        EXPECT_FALSE(release(118)) << c.limit;
        ASSERT_FALSE(tipTexts().empty()) << c.limit;
        EXPECT_EQ(tipTexts().back(), c.tip) << c.limit;
    }
    // Three of four pass the limit. A sanctuary needing 20 marble in a city
    // holding 12: the tip names 20.
    city->setSanctuaryLimit(4);
    ASSERT_EQ(sanctuaryMarbleCost(1), 20);
    for(eStockEntry& e : city->stock()) {
        if(e.type == eResourceType::marble) e.count = 12;
    }
    ASSERT_EQ(mBoard->cityResourceCount(0, eResourceType::marble), 12);
    const size_t tips = mView->tips().size();
    EXPECT_FALSE(release(118));
    ASSERT_EQ(mView->tips().size(), tips + 1);
    ASSERT_FALSE(tipTexts().empty());
    EXPECT_EQ(tipTexts().back(), "need 20 marble");
    EXPECT_EQ(mView->tips().back().target.kind, 1);
    city->sanctuaries().clear();
    // The editor tests neither the limit nor the marble.
    city->setSanctuaryLimit(0);
    editor();
    ASSERT_NO_FATAL_FAILURE(click(70, 10));
    EXPECT_TRUE(release(118));
    EXPECT_TRUE(mView->tips().empty());
}
// A pyramid is built where its preview marks the site, flipped as the
// preview is: the tall monument (9 x 11) lies wide (11 x 9) when flipped.
TEST_F(eBuildToolsTest, APyramidIsBuiltAsItsPreviewLiesFlippedOrNot) {
    const auto mode = static_cast<eBuildingMode>(188);
    ASSERT_EQ(buildingTypeOfMode(mode), static_cast<eBuildingType>(176));
    struct eCase {
        bool flipped;
        int hoverX, hoverY;
    };
    for(const eCase c : {eCase{false, 40, 25}, eCase{true, 60, 25}}) {
        SCOPED_TRACE(c.flipped);
        mView->setPreviewFlipped(c.flipped);
        ASSERT_NO_FATAL_FAILURE(click(c.hoverX, c.hoverY));
        int x0 = 0;
        int y0 = 0;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(monumentSite(mode, c.flipped, c.hoverX, c.hoverY, x0, y0, w, h));
        EXPECT_EQ(w, c.flipped ? 11 : 9);
        EXPECT_EQ(h, c.flipped ? 9 : 11);
        release(mode);
        const auto monumentAt = [this](int x, int y) -> const eMonument* {
            const eTile* const t = at(x, y);
            const auto* const e = t ? dynamic_cast<const eSanctBuilding*>(t->building().get())
                                    : nullptr;
            return e ? e->monument() : nullptr;
        };
        const auto* const pyramid = dynamic_cast<const ePyramid*>(monumentAt(x0, y0));
        ASSERT_TRUE(pyramid);
        EXPECT_EQ(pyramid->rotated(), c.flipped);
        EXPECT_EQ(pyramid->tileRect().x, x0);
        EXPECT_EQ(pyramid->tileRect().y, y0);
        EXPECT_EQ(pyramid->tileRect().w, w);
        EXPECT_EQ(pyramid->tileRect().h, h);
        // Every tile of the marked site holds an element of it.
        for(int x = x0; x < x0 + w; x++) {
            for(int y = y0; y < y0 + h; y++) {
                EXPECT_EQ(monumentAt(x, y), pyramid) << x << "," << y;
            }
        }
    }
    mView->setPreviewFlipped(false);
}

TEST_F(eBuildToolsTest, PalaceRefusedDuringAnInvasion) {
    mBoard->boardCity(0)->invasionHandlers().push_back(nullptr);
    ASSERT_NO_FATAL_FAILURE(click(30, 30));
    release(eBuildingMode::palace);
    mBoard->boardCity(0)->invasionHandlers().clear();
    EXPECT_EQ(typeAt(30, 30), 0);
    EXPECT_EQ(tipTexts(), (std::vector<std::string>{"t33"}));
}

TEST_F(eBuildToolsTest, HippodromeCrossingOnceAndRaised) {
    ASSERT_NO_FATAL_FAILURE(piece(30, 10, 0));
    const int cost = buildingCost(mBoard->playerDifficulty(0), static_cast<eBuildingType>(192));
    int before = treasury();
    ASSERT_NO_FATAL_FAILURE(click(30, 10));
    EXPECT_TRUE(release(194));
    const auto p = dynamic_cast<eHippodromePiece*>(mBoard->buildingAt(31, 10));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kind(), 4);
    for(int y = 8; y <= 11; y++) {
        const auto road = dynamic_cast<eRoad*>(at(30, y)->building().get());
        ASSERT_TRUE(road) << y;
        EXPECT_EQ(road->crossedPiece(), p);
        EXPECT_EQ(road->altitudeOffset(), y == 9 || y == 10 ? 2 : 0) << y;
    }
    EXPECT_EQ(before - treasury(), cost);
    // The crossing exists next to the clicked tile: nothing, free.
    before = treasury();
    ASSERT_NO_FATAL_FAILURE(click(31, 10));
    EXPECT_TRUE(release(194));
    EXPECT_EQ(treasury(), before);
    EXPECT_EQ(typeAt(31, 10), 191);
}
}  // namespace

namespace {

// ---- vendors ----

TEST_F(eBuildToolsTest, VendorsGoIntoEmptySpacesByTheirCentreTiles) {
    eAgoraBase* const agora = commonAgora();
    ASSERT_TRUE(agora);
    const eTile* const first = agora->spaces().at(0)->centreTile();
    const eTile* const second = agora->spaces().at(1)->centreTile();
    const eDifficulty difficulty = mBoard->playerDifficulty(0);
    const int food = buildingCost(difficulty, static_cast<eBuildingType>(42));
    const int fleece = buildingCost(difficulty, static_cast<eBuildingType>(43));
    // Another tile of the space, a tile without a space: nothing, no charge.
    player()->setTreasury(10);
    EXPECT_FALSE(placeAgoraVendor<eFoodVendor>(*mBoard, first->x() + 1, first->y(),
                                               eResourceType::food, 0));
    EXPECT_FALSE(placeAgoraVendor<eFoodVendor>(*mBoard, 60, 20, eResourceType::food, 0));
    EXPECT_FALSE(placeAgoraVendor<eFoodVendor>(*mBoard, -5, 500, eResourceType::food, 0));
    EXPECT_EQ(treasury(), 10);
    // The centre tile: the vendor, charged as construction, below zero too.
    EXPECT_TRUE(placeAgoraVendor<eFoodVendor>(*mBoard, first->x(), first->y(), eResourceType::food, 0));
    EXPECT_EQ(treasury(), 10 - food);
    EXPECT_EQ(typeAt(first->x(), first->y()), 42);
    const auto vendor = dynamic_cast<eVendor*>(at(first->x(), first->y())->building().get());
    ASSERT_TRUE(vendor);
    EXPECT_EQ(vendor->agora(), agora);
    EXPECT_EQ(agora->spaces().at(0).get(), vendor);
    // Again there: the tile holds the vendor now. A second food vendor
    // elsewhere is refused, a fleece vendor taken.
    EXPECT_FALSE(placeAgoraVendor<eFoodVendor>(*mBoard, first->x(), first->y(), eResourceType::food, 0));
    EXPECT_FALSE(placeAgoraVendor<eFoodVendor>(*mBoard, second->x(), second->y(), eResourceType::food, 0));
    EXPECT_EQ(treasury(), 10 - food);
    // Another city's vendor is not put into this city's agora.
    EXPECT_FALSE(placeAgoraVendor<eFleeceVendor>(*mBoard, second->x(), second->y(), eResourceType::fleece, 1));
    EXPECT_TRUE(placeAgoraVendor<eFleeceVendor>(*mBoard, second->x(), second->y(), eResourceType::fleece, 0));
    EXPECT_EQ(treasury(), 10 - food - fleece);
}

TEST_F(eBuildToolsTest, VendorToolsReleaseWithTheirSoundAndFreeInTheEditor) {
    eAgoraBase* const agora = commonAgora();
    ASSERT_TRUE(agora);
    const int sounds = mView->placeSoundCount();
    const int modes[] = {58, 59};
    const int types[] = {42, 43};
    for(int i = 0; i < 2; i++) {
        const eTile* const t = agora->spaces().at(static_cast<size_t>(i))->centreTile();
        ASSERT_NO_FATAL_FAILURE(click(t->x(), t->y()));
        release(modes[i]);
        EXPECT_EQ(typeAt(t->x(), t->y()), types[i]) << modes[i];
        EXPECT_EQ(mView->placeSoundCount(), sounds + i + 1);
    }
    // A refused release plays nothing.
    const eTile* const used = agora->spaces().at(0)->centreTile();
    ASSERT_NO_FATAL_FAILURE(click(used->x(), used->y()));
    release(64);
    EXPECT_EQ(mView->placeSoundCount(), sounds + 2);
    // The editor charges nothing.
    editor();
    const eTile* const t = agora->spaces().at(2)->centreTile();
    const int before = treasury();
    EXPECT_TRUE(placeAgoraVendor<eHorseVendor>(*mBoard, t->x(), t->y(), eResourceType::horse, 0));
    EXPECT_EQ(typeAt(t->x(), t->y()), 47);
    EXPECT_EQ(treasury(), before);
}

// ---- scrub ----

TEST_F(eBuildToolsTest, ScrubAddRemoveAndSoften) {
    eTerrainEditMenu* const menu = mView->terrainEditMenu();
    menu->setVisible(true);
    ASSERT_NO_FATAL_FAILURE(click(30, 20));
    at(30, 20)->setScrub(0.95);
    menu->setTool(1026);
    mView->handleBuildRelease();
    EXPECT_EQ(at(30, 20)->scrub(), 1.f);
    at(30, 20)->setScrub(0.05);
    menu->setTool(1028);
    mView->handleBuildRelease();
    EXPECT_EQ(at(30, 20)->scrub(), 0.f);
    at(30, 20)->setScrub(0.3);
    mView->handleBuildRelease();
    EXPECT_FLOAT_EQ(at(30, 20)->scrub(), 0.2f);

    // Softening divides by the neighbours found plus one: a tile at the
    // board's edge with three neighbours divides by 4.
    eTile* edge = nullptr;
    for(int x = 0; x < 10 && !edge; x++) {
        for(int y = 0; y <= x && !edge; y++) {
            eTile* const t = at(x, y);
            if(t && t->neighbours().size() == 3) edge = t;
        }
    }
    ASSERT_NE(edge, nullptr);
    edge->setScrub(0.4);
    for(const auto& n : edge->neighbours()) n.second->setScrub(0.2);
    softenScrub(edge);
    EXPECT_FLOAT_EQ(edge->scrub(), 1.0f / 4);

    // Along a release, a neighbour changed first counts with its new value.
    for(int x = 40; x <= 42; x++) {
        for(int y = 18; y <= 22; y++) at(x, y)->setScrub(0);
    }
    at(40, 20)->setScrub(0.9);
    ASSERT_NO_FATAL_FAILURE(drag(40, 20, 41, 20));
    menu->setTool(1029);
    mView->handleBuildRelease();
    EXPECT_FLOAT_EQ(at(40, 20)->scrub(), 0.1f);
    EXPECT_FLOAT_EQ(at(41, 20)->scrub(), 0.1f / 9);
}

TEST_F(eBuildToolsTest, ScrubAreaGrowsWithDepthInTheSelection) {
    // One tile: every point of the first circle lies outside.
    at(30, 20)->setScrub(0.2);
    std::vector<eTile*> one{at(30, 20)};
    makeScrubAreaTool(&one)(at(30, 20));
    EXPECT_FLOAT_EQ(at(30, 20)->scrub(), 0.25f);

    // A 5 x 5 square through the view's brush: rings of 0.05, 0.1, 0.15.
    std::vector<eTile*> square;
    for(int x = 40; x < 45; x++) {
        for(int y = 20; y < 25; y++) {
            at(x, y)->setScrub(0);
            square.push_back(at(x, y));
        }
    }
    mView->terrainEditMenu()->setVisible(true);
    mView->terrainEditMenu()->setTool(1027);
    mView->terrainEditMenu()->setBrush(1, 1);
    mView->setBrushTiles(square);
    ASSERT_NO_FATAL_FAILURE(click(42, 22));
    mView->handleBuildRelease();
    for(int x = 40; x < 45; x++) {
        for(int y = 20; y < 25; y++) {
            const int ring = std::min({x - 40, 44 - x, y - 20, 24 - y});
            EXPECT_FLOAT_EQ(at(x, y)->scrub(), 0.05f * (ring + 1)) << x << "," << y;
        }
    }
}

TEST(ScrubArea, NoCircleReachingOutTheSelectionGivesFullScrub) {
    // Tiles where 0 <= x - y < 400 and x + y < 600: every point within 99
    // of (297, 99) lies on the board.
    eWorldBoard world;
    const auto board = makeSelfRef<eGameBoard>(&world);
    board->resize(200, 600);
    std::vector<eTile*> all;
    board->forEachTileInView([&](eTile* t) { all.push_back(t); });
    eTile* const centre = tileAtXY(board.get(), 297, 99);
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(tileAtXY(board.get(), 297 + 99, 99), nullptr);
    ASSERT_NE(tileAtXY(board.get(), 297 - 99, 99 + 99), nullptr);
    const auto tool = makeScrubAreaTool(&all);
    tool(centre);
    EXPECT_EQ(centre->scrub(), 1.f);
    // Off the board counts as outside: a tile on the edge gets 0.05.
    eTile* const edge = tileAtXY(board.get(), 0, 0);
    ASSERT_NE(edge, nullptr);
    tool(edge);
    EXPECT_FLOAT_EQ(edge->scrub(), 0.05f);
}

} // namespace
