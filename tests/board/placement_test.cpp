/*
 * Places buildings, animals, pyramids and sanctuaries on a small board and checks the rules that
 * decide whether and how they stand. A placement first tests the site, then asks a creator for the
 * object, links it to its tiles and finally charges the player, so many tests look at what a
 * refusal at one of these stages leaves behind. The fixture joins a world board, which names the
 * owner of a city, with one city and one player on the board itself. Rectangles come in two forms:
 * the site test, pyramids and sanctuaries take exclusive ends, while general placement takes the
 * last tile itself. Sanctuaries are read from layouts that the tests install for a type and a
 * rotation before building.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "boardtestutil.h"
#include "support/sanctuarytestutil.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuilding.h"
#include "buildings/eplaceholder.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/sanctuaries/etemplemonumentbuilding.h"
#include "buildings/sanctuaries/etemplestatuebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "campaign/eworldboard.h"
#include "characters/actions/eanimalaction.h"

namespace {

eBuildingType placedType(int t) { return static_cast<eBuildingType>(t); }

// A board of 30 columns x 80 rows. Tiles with x in 15..30 and y in 0..10
// all exist; a tile with y > x lies outside the grid. City 0 covers the
// board and belongs to player 0, the human player, who has 2500 drachmas.
class ePlacementTest : public ::testing::Test {
protected:
    // Ownership and records are kept apart: the world board says that city 0 belongs to player 0,
    // while the board holds the city and player objects. A placement by player 0 needs the first
    // to pass the site test and the second to be charged. The tiles also carry a city id of their
    // own, which has to match the city passed in.
    void SetUp() override {
        board = makeTestBoard(30, 80);
        board->setWorldBoard(&world);
        world.setCityPlayer(0, 0);
        world.setActivePlayerId(0);
        city = board->addBoardCity(0);
        player = board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
    }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }

    // Each call makes a new building and keeps it in made, even if the placement then refuses it.
    // An empty made therefore proves that the creator was not called, and a test that wants to see
    // a refused building destroyed has to bring its own creator.
    eGameBoard::eBuildingCreator creator(eBuildingType type, int w = 1, int h = 1) {
        return [this, type, w, h]() {
            auto b = makeSelfRef<eBuilding>(board.get(), type, w, h, 0);
            made.push_back(b);
            return b;
        };
    }

    // Asks for player 0 in city 0. The ends are exclusive, so (20, 23, 4, 7) means the nine tiles
    // x 20-22, y 4-6, whereas placeBuilding names the same area as (20, 4, 22, 6).
    bool siteOk(int xMin, int xEnd, int yMin, int yEnd, bool allowForest = false,
                bool needsFertile = false, bool ignoreCharacters = false, int maxWater = 0) {
        return board->canBuildRect(xMin, xEnd, yMin, yEnd, allowForest, 0, 0, needsFertile,
                                   ignoreCharacters, maxWater);
    }

    void addMarker(eTile* t, int type) {
        t->addBanner(std::make_shared<eBanner>(type, 0, t, board.get()));
    }

    // The caller gets the pointer back so that it can keep the character alive for as long as the
    // tile should count as occupied.
    std::shared_ptr<eTestCharacter> putCharacter(eTile* t) {
        auto c = makeSelfRef<eTestCharacter>(board.get());
        c->changeTile(t);
        return c;
    }

    // Every tile of the rectangle (ends included) holds b.
    void expectCovered(const std::shared_ptr<eBuilding>& b, int x1, int y1, int x2, int y2) {
        // The loops run one tile past the rectangle on every side, so a building that spills over
        // is noticed too. The ring has to exist on the board, which keeps footprints passed here
        // away from the edge of the grid.
        for(int x = x1 - 1; x <= x2 + 1; x++) {
            for(int y = y1 - 1; y <= y2 + 1; y++) {
                const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
                ASSERT_NE(at(x, y), nullptr) << x << "," << y;
                EXPECT_EQ(at(x, y)->building() == b, inside) << x << "," << y;
            }
        }
        // The ring shows only the near surroundings; the tile count rules out tiles linked farther
        // away.
        EXPECT_EQ(static_cast<int>(b->tiles().size()), (x2 - x1 + 1) * (y2 - y1 + 1));
        const SDL_Rect r = b->tileRect();
        EXPECT_EQ(r.x, x1);
        EXPECT_EQ(r.y, y1);
        EXPECT_EQ(r.w, x2 - x1 + 1);
        EXPECT_EQ(r.h, y2 - y1 + 1);
    }

    // Declared first: the board refers to it until it goes.
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
    std::vector<std::shared_ptr<eBuilding>> made;
};

// ---- footprint anchoring ----

TEST(ePlacementAnchor, ShiftAndCentreBySize) {
    struct eCase {
        int w, h;
        int x, y; // corner for the anchor (10, 10)
    };
    // The shift depends on the sides. A side of 4 moves the corner by (-1, -2) and is looked at
    // before 5 and 6, which move it by (-2, -2): 2 x 6 gives (8, 8) but 4 x 6 gives (9, 8). Sizes
    // 2 x 2 and 3 x 3 shift only when both sides match, so 2 x 3 stays at the anchor, as does 7 x
    // 7.
    const eCase cases[] = {
        {1, 1, 10, 10}, {2, 2, 10, 9}, {3, 3, 9, 9}, {4, 4, 9, 8},
        {4, 1, 9, 8},   {1, 4, 9, 8},  {2, 4, 9, 8}, {5, 5, 8, 8},
        {6, 6, 8, 8},   {5, 2, 8, 8},  {2, 6, 8, 8}, {2, 3, 10, 10},
        {3, 2, 10, 10}, {7, 7, 10, 10}, {4, 6, 9, 8},
    };
    for(const auto& c : cases) {
        int x = 10;
        int y = 10;
        eGameBoard::anchorFootprint(c.w, c.h, x, y);
        EXPECT_EQ(x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(y, c.y) << c.w << "x" << c.h;
        // Continues with the shifted x and y, since both functions change their arguments in
        // place. The centre undoes the shift, so each case has to arrive back at (10, 10).
        eGameBoard::footprintCentre(c.w, c.h, x, y);
        EXPECT_EQ(x, 10) << c.w << "x" << c.h;
        EXPECT_EQ(y, 10) << c.w << "x" << c.h;
    }
}

TEST_F(ePlacementTest, AnchoredPlacementCoversTheShiftedFootprint) {
    struct eCase {
        int w, h;
        int x1, y1; // corner for the anchor (20, 5)
    };
    // For 4 x 4 the corner is (20 - 1, 5 - 2) = (19, 3), so the building covers x 19-22 and y 3-6,
    // while its centre is still the anchor tile.
    const eCase cases[] = {{2, 3, 20, 5}, {4, 4, 19, 3}, {3, 3, 19, 4}, {2, 2, 20, 4},
                           {5, 5, 18, 3}};
    for(const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        ASSERT_TRUE(board->canBuildAt(20, 5, c.w, c.h, false, 0, 0));
        ASSERT_TRUE(board->placeBuildingAt(20, 5, c.w, c.h, 0, 0, false,
                                           creator(eBuildingType::gymnasium, c.w, c.h)));
        ASSERT_FALSE(made.empty());
        const auto b = made.back();
        expectCovered(b, c.x1, c.y1, c.x1 + c.w - 1, c.y1 + c.h - 1);
        EXPECT_EQ(b->centreTile(), at(20, 5));
        // The footprints of the cases overlap, so each building must leave its tiles before the
        // next one is tested.
        b->erase();
        board->clearPendingDeletes();
        made.clear();
    }
}

TEST_F(ePlacementTest, AnchoredSiteTestLooksAtTheShiftedFootprint) {
    // 4 x 4 at (20, 5) covers x 19-22, y 3-6.
    auto blocker = makeSelfRef<eBuilding>(board.get(), eBuildingType::road, 1, 1, 0);
    at(23, 5)->setBuilding(blocker); // just outside
    at(20, 7)->setBuilding(blocker); // just outside
    EXPECT_TRUE(board->canBuildAt(20, 5, 4, 4, false, 0, 0));
    at(19, 3)->setBuilding(blocker); // the far corner
    EXPECT_FALSE(board->canBuildAt(20, 5, 4, 4, false, 0, 0));
    // Placement runs the same site test before it asks for a building, which is why made stays
    // empty.
    EXPECT_FALSE(board->placeBuildingAt(20, 5, 4, 4, 0, 0, false,
                                        creator(eBuildingType::gymnasium, 4, 4)));
    EXPECT_TRUE(made.empty());
}

TEST_F(ePlacementTest, AnchoredPlacementNeedsTheAnchorTile) {
    // A 4 x 1 strip anchored at (15, 16), outside the grid, lies on
    // (14, 14)-(17, 14), which passes the site test; nothing is made.
    ASSERT_EQ(at(15, 16), nullptr);
    // The width of 4 shifts the corner by (-1, -2) to (14, 14), where y equals x and the tile
    // still exists. The site test looks at the strip alone, so the missing anchor is noticed only
    // when the placement needs its centre tile.
    EXPECT_TRUE(board->canBuildAt(15, 16, 4, 1, false, 0, 0));
    EXPECT_FALSE(board->placeBuildingAt(15, 16, 4, 1, 0, 0, false,
                                        creator(eBuildingType::wall, 4, 1)));
    EXPECT_TRUE(made.empty());
}

// ---- the site test ----

TEST_F(ePlacementTest, SiteTileRules) {
    // One tile of a 3 x 3 site is changed per case and the site is tested with and without
    // allowForest. The two results differ for the forest terrains alone; every other refusal must
    // hold in both modes.
    struct eCase {
        const char* name;
        std::function<void(eTile*)> change;
        bool play;   // plain site test
        bool forest; // with allowForest
    };
    // Declared outside the table so that the character put on the board by the last case is still
    // alive when the site is tested.
    std::shared_ptr<eTestCharacter> walker;
    auto blocker = makeSelfRef<eBuilding>(board.get(), eBuildingType::road, 1, 1, 0);
    const std::vector<eCase> cases = {
        {"plain dry", [](eTile*) {}, true, true},
        {"beach", [](eTile* t) { t->setTerrain(eTerrain::beach); }, true, true},
        {"fertile", [](eTile* t) { t->setTerrain(eTerrain::fertile); }, true, true},
        {"forest", [](eTile* t) { t->setTerrain(eTerrain::forest); }, false, true},
        {"chopped forest", [](eTile* t) { t->setTerrain(eTerrain::choppedForest); }, false,
         true},
        {"tall rock", [](eTile* t) { t->setTerrain(eTerrain::tallStones); }, false, false},
        {"marble", [](eTile* t) { t->setTerrain(eTerrain::marble); }, false, false},
        {"marsh", [](eTile* t) { t->setTerrain(eTerrain::marsh); }, false, false},
        {"other city", [](eTile* t) { t->setCityId(1); }, false, false},
        {"building", [&](eTile* t) { t->setBuilding(blocker); }, false, false},
        {"monster point", [&](eTile* t) { addMarker(t, 5); }, true, true},
        {"disaster point", [&](eTile* t) { addMarker(t, 6); }, true, true},
        {"marker 10", [&](eTile* t) { addMarker(t, 10); }, true, true},
        {"landslide point", [&](eTile* t) { addMarker(t, 13); }, true, true},
        {"entry point", [&](eTile* t) { addMarker(t, 3); }, false, false},
        {"disaster and exit point",
         [&](eTile* t) {
             // Two markers on one tile: the first alone would be allowed, so this shows that every
             // marker is looked at and a single refusing one is enough.
             addMarker(t, 6);
             addMarker(t, 4);
         },
         false, false},
        {"elevation edge", [](eTile* t) { t->setElevationEdge(true); }, false, false},
        {"walkable slope",
         [](eTile* t) {
             t->setElevationEdge(true);
             t->setWalkableSlope(true);
         },
         true, true},
        {"character", [&](eTile* t) { walker = putCharacter(t); }, false, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid (without cities or players, which the test does not
        // need).
        board->resize(30, 80);
        // After the resize the tiles have to be given to city 0 again, since the site test
        // compares their city with the one asked for.
        board->assignAllTilesToCity(0);
        c.change(at(21, 5));
        EXPECT_EQ(siteOk(20, 23, 4, 7), c.play);
        EXPECT_EQ(siteOk(20, 23, 4, 7, true), c.forest);
        // The rectangle's ends are exclusive: the tile just beyond does not count.
        EXPECT_TRUE(siteOk(20, 21, 4, 7));
        EXPECT_TRUE(siteOk(22, 25, 4, 7));
    }
}

TEST_F(ePlacementTest, SiteNeedsEveryTileOnTheBoard) {
    ASSERT_NE(at(15, 15), nullptr);
    ASSERT_EQ(at(15, 16), nullptr);
    // With an exclusive end of 16 the column x = 15 is tested at y 14 and 15. An end of 17 adds
    // (15, 16), which has y > x and so no tile.
    EXPECT_TRUE(siteOk(15, 16, 14, 16));
    EXPECT_FALSE(siteOk(15, 16, 14, 17));
}

TEST_F(ePlacementTest, SiteIgnoresCharactersOnRequest) {
    const auto walker = putCharacter(at(21, 5));
    EXPECT_FALSE(siteOk(20, 23, 4, 7));
    // The last flag passed here lifts the ban on characters and nothing else; animal placement
    // relies on the same leniency.
    EXPECT_TRUE(siteOk(20, 23, 4, 7, false, false, true));
}

TEST_F(ePlacementTest, SiteWaterCount) {
    at(21, 5)->setTerrain(eTerrain::water);
    // The limit is inclusive: one water tile fails a limit of 0 and passes a limit of 1, and with
    // a second one the limit has to be 2.
    EXPECT_FALSE(siteOk(20, 23, 4, 7, false, false, false, 0));
    EXPECT_TRUE(siteOk(20, 23, 4, 7, false, false, false, 1));
    at(22, 6)->setTerrain(eTerrain::water);
    EXPECT_FALSE(siteOk(20, 23, 4, 7, false, false, false, 1));
    EXPECT_TRUE(siteOk(20, 23, 4, 7, false, false, false, 2));
    // A water tile is counted, never tested against the terrain mask, even
    // where a fertile tile is needed.
    at(20, 4)->setTerrain(eTerrain::fertile);
    EXPECT_TRUE(siteOk(20, 23, 4, 7, false, true, false, 2));
}

TEST_F(ePlacementTest, SiteFertileRequirement) {
    // A farm's nine tiles: none fertile fails, one fertile among dry ones passes.
    EXPECT_FALSE(siteOk(20, 23, 4, 7, false, true));
    at(22, 6)->setTerrain(eTerrain::fertile);
    // One fertile tile is enough for the whole site; the other eight may be plain dry land.
    EXPECT_TRUE(siteOk(20, 23, 4, 7, false, true));
    // Other tiles still follow the terrain mask.
    at(20, 4)->setTerrain(eTerrain::forest);
    EXPECT_FALSE(siteOk(20, 23, 4, 7, false, true));
    EXPECT_TRUE(siteOk(20, 23, 4, 7, true, true));
    // An empty rectangle passes unless a fertile tile is needed.
    EXPECT_TRUE(siteOk(20, 20, 4, 7));
    // With equal ends no tile is visited, so no tile can refuse the site. The fertile requirement
    // is the exception, because it has to find something.
    EXPECT_TRUE(siteOk(20, 23, 7, 7));
    EXPECT_FALSE(siteOk(20, 20, 4, 7, false, true));
}

TEST_F(ePlacementTest, SiteOwnership) {
    world.setCityPlayer(0, 1);
    EXPECT_FALSE(board->canBuildRect(20, 23, 4, 7, false, 0, 0));
    // Player 1 has no record on this board, yet the test passes: the site test compares the city's
    // owner with the player id and does not look for the player.
    EXPECT_TRUE(board->canBuildRect(20, 23, 4, 7, false, 0, 1));
    // In the editor anyone builds anywhere.
    board->setEditorMode(true);
    EXPECT_TRUE(board->canBuildRect(20, 23, 4, 7, false, 0, 0));
    board->setEditorMode(false);
    // A city without an owner belongs to player -1; a neutral side to itself.
    world.setCityPlayer(0, -1);
    EXPECT_FALSE(board->canBuildRect(20, 23, 4, 7, false, 0, 0));
    EXPECT_TRUE(board->canBuildRect(20, 23, 4, 7, false, 0, -1));
    // A negative side has no entry among the cities. Its id counts as its owner, so the player id
    // has to be -2 as well.
    board->assignAllTilesToCity(-2);
    EXPECT_TRUE(board->canBuildRect(20, 23, 4, 7, false, -2, -2));
    EXPECT_FALSE(board->canBuildRect(20, 23, 4, 7, false, -2, 0));
}

TEST_F(ePlacementTest, SiteWithoutWorldBoard) {
    board->setWorldBoard(nullptr);
    // No world board: no city has an owner.
    EXPECT_FALSE(board->canBuildRect(20, 23, 4, 7, false, 0, 0));
    EXPECT_TRUE(board->canBuildRect(20, 23, 4, 7, false, 0, -1));
}

TEST_F(ePlacementTest, NextToRoad) {
    auto road = makeSelfRef<eBuilding>(board.get(), eBuildingType::road, 1, 1, 0);
    EXPECT_FALSE(board->canBuildNextToRoad(at(20, 5), 0, 0, false));
    at(21, 6)->setBuilding(road); // diagonal neighbour
    EXPECT_TRUE(board->canBuildNextToRoad(at(20, 5), 0, 0, false));
    // The road at (21, 6) is two columns away from (23, 6), outside the ring of eight neighbours.
    EXPECT_FALSE(board->canBuildNextToRoad(at(23, 6), 0, 0, false));
    // The tile itself must pass the site test.
    at(20, 5)->setTerrain(eTerrain::forest);
    EXPECT_FALSE(board->canBuildNextToRoad(at(20, 5), 0, 0, false));
    EXPECT_TRUE(board->canBuildNextToRoad(at(20, 5), 0, 0, true));
    EXPECT_FALSE(board->canBuildNextToRoad(nullptr, 0, 0, true));
}

// ---- general placement ----

TEST_F(ePlacementTest, PlaceLinksTilesAndCentre) {
    const size_t before = board->buildings().size();
    // The nine tiles are dry and the last flag asks for a fertile one, so the site is refused
    // before the creator is called.
    EXPECT_FALSE(board->placeBuilding(20, 4, 22, 6, creator(eBuildingType::wheatFarm, 3, 3), 0,
                                      0, false, true));
    EXPECT_TRUE(made.empty());
    at(21, 5)->setTerrain(eTerrain::fertile);
    // The flags are cleared first, so that the later check shows the placement itself marking its
    // tiles for redrawing.
    for(int x = 20; x <= 22; x++) {
        for(int y = 4; y <= 6; y++) at(x, y)->setDirty(false);
    }
    ASSERT_TRUE(board->placeBuilding(20, 4, 22, 6, creator(eBuildingType::wheatFarm, 3, 3), 0,
                                     0, false, true));
    ASSERT_FALSE(made.empty());
    const auto b = made.back();
    expectCovered(b, 20, 4, 22, 6);
    EXPECT_EQ(b->centreTile(), at(21, 5));
    // Tiles in x order, y inner.
    ASSERT_EQ(b->tiles().size(), 9u);
    EXPECT_EQ(b->tiles().front(), at(20, 4));
    EXPECT_EQ(b->tiles()[1], at(20, 5));
    EXPECT_EQ(b->tiles().back(), at(22, 6));
    for(eTile* const t : b->tiles()) EXPECT_TRUE(t->dirty());
    EXPECT_EQ(board->buildings().size(), before + 1);
}

TEST_F(ePlacementTest, CreatorFailures) {
    EXPECT_FALSE(board->placeBuilding(20, 4, 20, 4, nullptr, 0, 0));
    // Here the creator is called but yields nothing, so the placement has to stop before it links
    // a tile.
    EXPECT_FALSE(board->placeBuilding(20, 4, 20, 4, []() { return nullptr; }, 0, 0));
    EXPECT_EQ(at(20, 4)->building(), nullptr);
    // A failed site test never calls the creator.
    at(20, 4)->setTerrain(eTerrain::water);
    bool called = false;
    EXPECT_FALSE(board->placeBuilding(20, 4, 20, 4, [&]() {
        called = true;
        return nullptr;
    }, 0, 0));
    EXPECT_FALSE(called);
}

TEST_F(ePlacementTest, OnlyRoadsOnWalkableSlopes) {
    eTile* const t = at(20, 4);
    t->setElevationEdge(true);
    t->setWalkableSlope(true);
    const size_t before = board->buildings().size();
    // The house passes the site test but is refused, and dropped again.
    std::weak_ptr<eBuilding> house;
    // Keeps just a weak pointer. With the fixture's creator, made would hold the house and it
    // could not be seen to expire.
    EXPECT_FALSE(board->placeBuilding(20, 4, 20, 4, [&]() {
        auto b = makeSelfRef<eBuilding>(board.get(), eBuildingType::commonHouse, 1, 1, 0);
        house = b;
        return b;
    }, 0, 0));
    EXPECT_TRUE(house.expired());
    EXPECT_EQ(t->building(), nullptr);
    EXPECT_EQ(board->buildings().size(), before);
    // Also when only one tile of a larger footprint is a slope.
    EXPECT_FALSE(board->placeBuilding(19, 3, 20, 4, creator(eBuildingType::gymnasium, 2, 2), 0,
                                      0));
    ASSERT_TRUE(board->placeBuilding(20, 4, 20, 4, creator(eBuildingType::road), 0, 0));
    EXPECT_EQ(t->building(), made.back());
}

TEST_F(ePlacementTest, CentreTileMustExist) {
    // A 4 x 1 strip records its centre at (x1 + 1, y1 + 2), outside the strip.
    ASSERT_EQ(at(16, 17), nullptr); // centre of the strip at (15, 15)
    ASSERT_TRUE(siteOk(15, 19, 15, 16));
    // The centre undoes the anchor shift for a side of 4, that is (+1, +2): from (15, 15) to (16,
    // 17), which is outside the grid. The strip's own tiles are all fine, so the refusal comes
    // from the centre alone.
    EXPECT_FALSE(board->placeBuilding(15, 15, 18, 15, creator(eBuildingType::wall, 4, 1), 0, 0));
    EXPECT_EQ(at(15, 15)->building(), nullptr);
    ASSERT_TRUE(board->placeBuilding(20, 4, 23, 4, creator(eBuildingType::wall, 4, 1), 0, 0));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back()->centreTile(), at(21, 6));
}

// ---- charging ----

TEST_F(ePlacementTest, CostIsChargedAfterLinking) {
    player->setDifficulty(2);
    player->setTreasury(300);
    // A stadium costs 200 x 2.25 = 450 at this difficulty.
    int treasuryWhenCreated = 0;
    bool linkedWhenCreated = true;
    ASSERT_TRUE(board->placeBuilding(20, 4, 20, 4, [&]() {
        treasuryWhenCreated = player->treasury();
        linkedWhenCreated = at(20, 4)->building() != nullptr;
        return makeSelfRef<eBuilding>(board.get(), eBuildingType::stadium, 1, 1, 0);
    }, 0, 0));
    EXPECT_EQ(treasuryWhenCreated, 300);
    EXPECT_FALSE(linkedWhenCreated);
    // 300 - 450 = -150. Dropping below zero records the board's date as the start of the debt. The
    // yearly finances count the cost as a positive amount, while the city's statistics enter it as
    // a negative one.
    EXPECT_EQ(player->treasury(), -150);
    EXPECT_EQ(player->debtDate(), board->date());
    EXPECT_EQ(player->thisYearFinances()[8], 450);
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, -450);

    // Going further into debt keeps the date.
    const eDate debt = board->date();
    // The date is moved before the second purchase; otherwise a debt date written anew would look
    // the same as one that was kept.
    board->setDate(eDate{5, 3, -1499});
    ASSERT_TRUE(board->placeBuilding(21, 4, 21, 4, creator(eBuildingType::commonHouse), 0, 0));
    EXPECT_EQ(player->treasury(), -150 - 23);
    EXPECT_EQ(player->debtDate(), debt);
    EXPECT_EQ(player->thisYearFinances()[8], 450 + 23);
}

TEST_F(ePlacementTest, RefusedPlacementCostsNothing) {
    at(20, 4)->setElevationEdge(true);
    at(20, 4)->setWalkableSlope(true);
    // The two refusals come at different stages. The slope passes the site test and is turned down
    // after the building has been made, while the forest tile fails before that. Neither may reach
    // the charge.
    EXPECT_FALSE(board->placeBuilding(20, 4, 20, 4, creator(eBuildingType::stadium), 0, 0));
    at(21, 4)->setTerrain(eTerrain::forest);
    EXPECT_FALSE(board->placeBuilding(21, 4, 21, 4, creator(eBuildingType::stadium), 0, 0));
    EXPECT_EQ(player->treasury(), 2500);
    EXPECT_EQ(player->thisYearFinances()[8], 0);
}

TEST_F(ePlacementTest, EditorPlacementIsFreeAndTakesForest) {
    at(20, 4)->setTerrain(eTerrain::forest);
    at(20, 5)->setTerrain(eTerrain::choppedForest);
    EXPECT_FALSE(board->placeBuilding(20, 4, 20, 5, creator(eBuildingType::stadium, 1, 2), 0, 0));
    // The added flag belongs to this one call: it lets forest pass and skips the charge while the
    // board's own editor mode stays off.
    ASSERT_TRUE(board->placeBuilding(20, 4, 20, 5, creator(eBuildingType::stadium, 1, 2), 0, 0,
                                     true));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(at(20, 5)->building(), made.back());
    EXPECT_EQ(player->treasury(), 2500);
}

TEST_F(ePlacementTest, MissingPlayerPaysNothing) {
    // City 0 belongs to player 5, who has no record on the board.
    world.setCityPlayer(0, 5);
    ASSERT_EQ(board->boardPlayer(5), nullptr);
    // The owner id matches, so the site test passes. With no record there is nobody to charge, and
    // the cost must not fall on player 0 instead.
    ASSERT_TRUE(board->placeBuilding(20, 4, 20, 4, creator(eBuildingType::stadium), 5, 0));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(at(20, 4)->building(), made.back());
    EXPECT_EQ(player->treasury(), 2500);
}

TEST_F(ePlacementTest, CostIsChargedToTheGivenPlayer) {
    // In the editor player 1 builds in player 0's city and pays.
    auto* const other = board->addBoardPlayer(1);
    board->setEditorMode(true);
    ASSERT_TRUE(board->placeBuilding(20, 4, 20, 4, creator(eBuildingType::stadium), 1, 0));
    // Editor mode on the board lifts the ownership rule but does not make the placement free; that
    // takes the flag of the call. At the starting difficulty the stadium costs its base price of
    // 200, so 2500 - 200 = 2300.
    EXPECT_EQ(other->treasury(), 2300);
    EXPECT_EQ(player->treasury(), 2500);
}

// ---- animals ----

TEST_F(ePlacementTest, AnimalWithItsPen) {
    // A weak pointer, so that the test itself does not keep the animal alive and can tell that the
    // board does.
    std::weak_ptr<eCharacter> sheep;
    int calls = 0;
    const eGameBoard::eAnimalCreator makeSheep = [&](eGameBoard& b) {
        calls++;
        auto c = makeSelfRef<eTestCharacter>(&b, 8);
        sheep = c;
        return c;
    };
    // The pen needs a fertile tile.
    EXPECT_FALSE(board->placeAnimal(at(20, 4), eBuildingType::sheep, makeSheep, 0, 0));
    // The site is tested before the animal is made, so a refused pen does not call the creator at
    // all.
    EXPECT_EQ(calls, 0);
    at(20, 5)->setTerrain(eTerrain::fertile);
    // Characters do not matter.
    const auto walker = putCharacter(at(20, 4));
    // The pen covers (20, 4) and the tile below it in y, (20, 5). One fertile tile among the two
    // is enough, here the second.
    ASSERT_TRUE(board->placeAnimal(at(20, 4), eBuildingType::sheep, makeSheep, 0, 0));
    ASSERT_FALSE(sheep.expired());
    const auto animal = sheep.lock();
    EXPECT_EQ(animal->tile(), at(20, 4));
    // The walker was on the tile first, so the animal is the last entry in the list.
    EXPECT_EQ(at(20, 4)->characters().back(), animal);
    // Only the range is checked, since any of the eight directions is acceptable.
    EXPECT_GE(animal->orientation(), 0);
    EXPECT_LT(animal->orientation(), 8);
    const auto pen = std::dynamic_pointer_cast<eAnimalBuilding>(at(20, 4)->building());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->type(), eBuildingType::sheep);
    EXPECT_EQ(pen->animal(), animal.get());
    EXPECT_EQ(at(20, 5)->building(), pen);
    EXPECT_EQ(at(21, 4)->building(), nullptr);
    EXPECT_EQ(pen->centreTile(), at(20, 4));
    // The animal grazes around the pen's tile on fertile walkable ground.
    const auto action = std::dynamic_pointer_cast<eAnimalAction>(animal->action());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->character(), animal.get());
    EXPECT_EQ(action->anchorX(), 20);
    EXPECT_EQ(action->anchorY(), 4);
    ASSERT_NE(action->walkable(), nullptr);
    EXPECT_EQ(action->walkable()->kind(), 6);
}

TEST_F(ePlacementTest, AnimalFailures) {
    at(20, 4)->setTerrain(eTerrain::fertile);
    const eGameBoard::eAnimalCreator none;
    // The tile is fertile in all of these calls, so the refusals come from the empty creator, the
    // missing tile and the creator that returns nothing, not from the site.
    EXPECT_FALSE(board->placeAnimal(at(20, 4), eBuildingType::goat, none, 0, 0));
    EXPECT_FALSE(board->placeAnimal(nullptr, eBuildingType::goat,
                                    [](eGameBoard& b) { return makeSelfRef<eTestCharacter>(&b); },
                                    0, 0));
    EXPECT_FALSE(board->placeAnimal(at(20, 4), eBuildingType::goat,
                                    [](eGameBoard&) { return nullptr; }, 0, 0));
    EXPECT_EQ(at(20, 4)->building(), nullptr);
    // The pen tile is a walkable slope: the site test passes, the pen is
    // refused, and the animal leaves the board again.
    at(20, 5)->setElevationEdge(true);
    at(20, 5)->setWalkableSlope(true);
    std::weak_ptr<eCharacter> goat;
    EXPECT_FALSE(board->placeAnimal(at(20, 4), eBuildingType::goat, [&](eGameBoard& b) {
        auto c = makeSelfRef<eTestCharacter>(&b, 9);
        goat = c;
        return c;
    }, 0, 0));
    EXPECT_TRUE(at(20, 4)->characters().empty());
    EXPECT_EQ(at(20, 4)->building(), nullptr);
    // An animal taken off the board still waits among the pending deletes. Once they are cleared
    // nothing holds it, because the test has just a weak pointer.
    board->clearPendingDeletes();
    EXPECT_TRUE(goat.expired());
}

TEST_F(ePlacementTest, PenTakesItsAnimalAlong) {
    at(20, 4)->setTerrain(eTerrain::fertile);
    std::weak_ptr<eCharacter> goat;
    ASSERT_TRUE(board->placeAnimal(at(20, 4), eBuildingType::goat, [&](eGameBoard& b) {
        auto c = makeSelfRef<eTestCharacter>(&b, 9);
        goat = c;
        return c;
    }, 0, 0));
    // Erasing the pen is enough: the pen erases the animal that belongs to it, which would
    // otherwise stay on the board without a home.
    at(20, 4)->building()->erase();
    board->clearPendingDeletes();
    EXPECT_TRUE(goat.expired());
    EXPECT_TRUE(at(20, 4)->characters().empty());
}

// ---- pyramids ----

// A record holding one pyramid entry, made from its saved form.
void addPyramidEntry(eAvailableBuildings& a, int type, int state, const std::vector<bool>& flags) {
    // Saves the record, replaces its end and loads it again. This relies on the pyramid entry
    // count being the last four bytes and on the record having no entries yet; with entries, the
    // cut would remove part of an entry instead.
    std::vector<uint8_t> bytes(2000);
    eWriteStream w(bytes.data(), bytes.size());
    a.write(w);
    ASSERT_FALSE(w.failed());
    bytes.resize(w.length() - 4); // drop the entry count
    const auto put = [&bytes](int32_t v) {
        // Writes the lowest byte first, as the stream reads it: 127 becomes 7f 00 00 00 in
        // hexadecimal.
        for(int i = 0; i < 4; i++) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The entry follows its count: type, state and number of flags as four bytes each, then one
    // byte per flag. Two flags make 4 + 12 + 2 = 18 bytes in all.
    put(1);
    put(type);
    put(state);
    put(static_cast<int32_t>(flags.size()));
    for(const bool b : flags) bytes.push_back(b ? 1 : 0);
    eAvailableBuildings read;
    eReadStream r(bytes.data(), bytes.size());
    read.read(r);
    ASSERT_FALSE(r.failed());
    // Replaced only after the read has succeeded, so a failure leaves the caller's record as it
    // was. The caller wraps the call in ASSERT_NO_FATAL_FAILURE, because an assertion in here ends
    // just this function.
    a = read;
}

ePyramid* pyramidOf(eBoardCity& city) {
    for(eBuilding* const b : city.monuments()) {
        // Returns the first pyramid among the city's monuments, so the tests keep at most one
        // standing. The pointer does not own it.
        if(auto* const p = dynamic_cast<ePyramid*>(b)) return p;
    }
    return nullptr;
}

TEST_F(ePlacementTest, PyramidFromTheCitysEntry) {
    // State 1 makes the type available, and placing the pyramid moves it to 2. The two flags have
    // to reappear as the pyramid's level materials.
    ASSERT_NO_FATAL_FAILURE(addPyramidEntry(city->available(), 127, 1, {true, false}));
    ASSERT_TRUE(city->available().isAvailable(placedType(127)));
    int changed = 0;
    board->setAvailableBuildingsChanged([&]() { changed++; });
    at(20, 4)->setAltitude(6);
    ASSERT_TRUE(board->placePyramid(20, 23, 4, 7, placedType(127), false, 0, 0, false));
    ePyramid* const p = pyramidOf(*city);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type(), placedType(127));
    EXPECT_EQ(p->tileRect().x, 20);
    EXPECT_EQ(p->tileRect().y, 4);
    EXPECT_EQ(p->tileRect().w, 3);
    EXPECT_EQ(p->tileRect().h, 3);
    // The ground level is half the altitude: the corner tile (20, 4) was raised to 6, which gives
    // 3.
    EXPECT_EQ(p->groundLevel(), 3);
    EXPECT_EQ(p->centreTile(), at(21, 5));
    EXPECT_EQ(p->levelMaterials(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(city->available().isAvailable(placedType(127)));
    EXPECT_EQ(city->available().pyramidEntries().at(placedType(127)).state, 2);
    // The monument tells the view as it joins its city, the placement as it
    // marks the pyramid built.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(player->treasury(), 2500); // pyramids have no drachma cost
    // The pyramid stands on no tile of its own: its elements do.
    const eBuilding* const centre = at(21, 5)->building().get();
    ASSERT_NE(centre, nullptr);
    EXPECT_NE(centre, p);
    EXPECT_EQ(centre->type(), placedType(183));
    p->erase();
}

TEST_F(ePlacementTest, PyramidWithoutEntryAndFootprints) {
    struct eCase {
        int type, w, h;
        std::vector<bool> materials;
    };
    const eCase cases[] = {{127, 3, 3, {}}, {140, 3, 3, {}},       {128, 5, 5, {}},
                           {131, 5, 5, {}}, {129, 7, 7, {}},       {130, 9, 9, {}},
                           {179, 9, 9, {}}, {132, 6, 6, {}},       {150, 6, 6, {false, true}},
                           {133, 8, 8, {}}, {170, 8, 8, {}},       {177, 8, 8, {}},
                           {178, 8, 8, {}}, {180, 8, 8, {}},       {176, 9, 11, {}}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The rectangle handed over is a single tile, so the size of the result can come from
        // nothing but the type. No entry is needed either: without one the materials take the
        // default of the type, which is empty for all of these except 150.
        ASSERT_TRUE(board->placePyramid(15, 16, 4, 5, placedType(c.type), false, 0, 0, false));
        ePyramid* const p = pyramidOf(*city);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tileRect().w, c.w);
        EXPECT_EQ(p->tileRect().h, c.h);
        EXPECT_EQ(p->levelMaterials(), c.materials);
        // Every case starts at the same corner, so the previous pyramid has to go first.
        p->erase();
        board->clearPendingDeletes();
        ASSERT_EQ(pyramidOf(*city), nullptr);
    }
}

TEST_F(ePlacementTest, AFlippedPyramidTurnsItsFootprint) {
    for(const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        ASSERT_TRUE(board->placePyramid(15, 16, 4, 5, placedType(176), flipped, 0, 0, false));
        ePyramid* const p = pyramidOf(*city);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->rotated(), flipped);
        EXPECT_EQ(p->tileRect().w, flipped ? 11 : 9);
        EXPECT_EQ(p->tileRect().h, flipped ? 9 : 11);
        // The footprint has 9 x 11 = 99 tiles and there is one part for each, whichever way it is
        // turned.
        EXPECT_EQ(static_cast<int>(p->parts().size()), 99);
        p->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(ePlacementTest, PyramidRefusals) {
    // Not a pyramid type.
    EXPECT_FALSE(board->placePyramid(20, 23, 4, 7, placedType(126), false, 0, 0, false));
    EXPECT_FALSE(board->placePyramid(20, 23, 4, 7, placedType(181), false, 0, 0, false));
    // The site test.
    at(21, 5)->setTerrain(eTerrain::forest);
    EXPECT_FALSE(board->placePyramid(20, 23, 4, 7, placedType(127), false, 0, 0, false));
    EXPECT_EQ(pyramidOf(*city), nullptr);
    // In the editor forest is fine.
    ASSERT_TRUE(board->placePyramid(20, 23, 4, 7, placedType(127), false, 0, 0, true));
    pyramidOf(*city)->erase();
}

TEST_F(ePlacementTest, PyramidNeedsItsCity) {
    // Tiles and owner of city 3, but no city 3 on the board.
    world.setCityPlayer(3, 0);
    board->assignAllTilesToCity(3);
    const size_t before = board->buildings().size();
    // The tiles and their owner match, so the site is fine and the missing city record is the
    // cause. The count shows that no pyramid or element was left on the board.
    EXPECT_FALSE(board->placePyramid(20, 23, 4, 7, placedType(127), false, 3, 0, false));
    EXPECT_EQ(board->buildings().size(), before);
}

// ---- sanctuaries ----

eSanctuary* sanctuaryOf(eBoardCity& city) {
    // The front entry suffices because the callers build one sanctuary at a time. The result is
    // null for an empty list and for a monument of another class.
    if(city.sanctuaries().empty()) return nullptr;
    return dynamic_cast<eSanctuary*>(city.sanctuaries().front());
}

// 6 rows (x 18-23) of 6 cells (y 2-7) at (18, 2):
//  row 0: stairs 3, tile 4, banner tile, special, statue 1, statue of god 13
//  row 1: -, monument 2 (covers rows 1-2, columns 0-1), -, -, -, raised 1
//  row 2: -, -, temple 1 at column 5 (covers rows 2-5, columns 2-5)
//  row 3: raised 2, -
//  row 4: -, altar (covers rows 4-5, columns 0-1)
eSanctuaryLayout testLayout() {
    // The arguments after the layout are row, column, kind, number, elevation and the banner mark.
    // Rows run along x and cells along y, so with the corner at (18, 2) row 2, column 5 is the
    // tile (20, 7). A large piece is named by one cell, here the one with its lowest row and
    // highest column, and spreads from there.
    eSanctuaryLayout l(6, 6);
    setCell(l, 0, 0, 1, 3);
    setCell(l, 0, 1, 2, 4);
    setCell(l, 0, 2, 2, 0, 0, true);
    setCell(l, 0, 3, 6);
    setCell(l, 0, 4, 11, 1);
    setCell(l, 0, 5, 25, 0);
    setCell(l, 1, 1, 3, 2);
    setCell(l, 1, 5, 0, 0, 1);
    setCell(l, 2, 5, 5, 1);
    setCell(l, 3, 0, 0, 0, 2);
    setCell(l, 4, 1, 4);
    return l;
}

TEST_F(ePlacementTest, SanctuaryFromItsLayout) {
    // The layout has to be in place before build is called, since build looks it up by type and
    // rotation.
    const eLayoutScope scope(eBuildingType::sanctuaryAthena, false, testLayout());
    int changed = 0;
    board->setAvailableBuildingsChanged([&]() { changed++; });
    city->available().allow(eBuildingType::sanctuaryAthena);
    // A sanctuary costs the same at every difficulty; its pieces cost nothing.
    player->setDifficulty(4);
    ASSERT_TRUE(board->build(18, 24, 2, 8, eBuildingType::sanctuaryAthena, false, 0, 0, false));
    // 2500 - 2160 = 340. The higher difficulty is set on purpose: a price scaled like that of
    // other buildings would give a different amount.
    EXPECT_EQ(player->treasury(), 2500 - 2160);
    EXPECT_EQ(player->thisYearFinances()[8], 2160);
    eSanctuary* const s = sanctuaryOf(*city);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type(), eBuildingType::sanctuaryAthena);
    EXPECT_EQ(s->godType(), eGodType::athena);
    EXPECT_FALSE(s->rotated());
    EXPECT_EQ(s->groundLevel(), 0);
    EXPECT_EQ(s->tileRect().x, 18);
    EXPECT_EQ(s->tileRect().y, 2);
    EXPECT_EQ(s->tileRect().w, 6);
    EXPECT_EQ(s->tileRect().h, 6);
    EXPECT_EQ(s->centreTile(), at(21, 5));
    EXPECT_EQ(*city->available().stateOf(eBuildingType::sanctuaryAthena), 2);
    // Once as the monument joins its city, once as it is marked built.
    EXPECT_EQ(changed, 2);

    // The pieces in layout order, each placed where its cell says.
    const auto& parts = s->parts();
    // The parts follow the rows, then the cells: four from row 0, then the monument, the temple
    // and the altar. Stairs, raised cells and the special cell are no parts and are checked on
    // their own.
    ASSERT_EQ(parts.size(), 7u);
    const eBuildingType types[] = {placedType(111), placedType(111), placedType(112), placedType(112), placedType(113), placedType(110), placedType(114)};
    for(size_t i = 0; i < parts.size(); i++) {
        EXPECT_EQ(parts[i]->type(), types[i]) << i;
        EXPECT_EQ(parts[i]->monument(), s) << i;
    }
    const auto tile = std::dynamic_pointer_cast<eTempleTileBuilding>(parts[0]);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->tileKind(), 4);
    EXPECT_TRUE(tile->working());
    EXPECT_EQ(at(18, 3)->building(), parts[0]);
    EXPECT_EQ(at(18, 4)->building(), parts[1]);
    const auto statue = std::dynamic_pointer_cast<eTempleStatueBuilding>(parts[2]);
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->godType(), eGodType::athena);
    EXPECT_EQ(statue->orientation(), 1);
    EXPECT_EQ(at(18, 6)->building(), parts[2]);
    const auto statue2 = std::dynamic_pointer_cast<eTempleStatueBuilding>(parts[3]);
    ASSERT_NE(statue2, nullptr);
    EXPECT_EQ(statue2->godType(), eGodType::tesk);
    EXPECT_EQ(at(18, 7)->building(), parts[3]);
    const auto monument = std::dynamic_pointer_cast<eTempleMonumentBuilding>(parts[4]);
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->godType(), eGodType::athena);
    EXPECT_EQ(monument->orientation(), 2);
    // The cell is row 1, column 1, which is (19, 3). The monument goes one row on and one column
    // back, so it covers x 19-20, y 2-3.
    expectCovered(parts[4], 19, 2, 20, 3);
    const auto temple = std::dynamic_pointer_cast<eTempleBuilding>(parts[5]);
    ASSERT_NE(temple, nullptr);
    EXPECT_EQ(temple->orientation(), 1);
    EXPECT_TRUE(temple->working());
    // From row 2, column 5, at (20, 7), the temple takes four rows on and four columns back: x
    // 20-23, y 4-7.
    expectCovered(parts[5], 20, 4, 23, 7);
    EXPECT_NE(std::dynamic_pointer_cast<eTempleAltarBuilding>(parts[6]), nullptr);
    expectCovered(parts[6], 22, 2, 23, 3);

    // Stairs, banner spot and special cell.
    EXPECT_EQ(at(18, 2)->seed(), 3);
    EXPECT_TRUE(at(18, 2)->walkableSlope());
    EXPECT_EQ(s->bannerSpots(), (std::vector<eTile*>{at(18, 4)}));
    EXPECT_EQ(s->specialTiles(), (std::vector<eTile*>{at(18, 5)}));
    EXPECT_NE(std::dynamic_pointer_cast<ePlaceholder>(at(18, 5)->building()), nullptr);

    // The raised cells and the ground the sanctuary claims.
    EXPECT_EQ(at(19, 7)->altitude(), 2);
    EXPECT_EQ(at(21, 2)->altitude(), 4);
    EXPECT_EQ(at(21, 3)->altitude(), 0);
    EXPECT_TRUE(at(21, 3)->elevationEdge()); // next to the raised cell
    // What is left after all pieces. The parts cover 1 + 1 + 1 + 1 + 4 + 16 + 4 = 28 tiles and the
    // placeholder one more, so 36 - 29 = 7 tiles remain, listed in x order with y inside.
    const std::vector<eTile*> claimed = {at(18, 2), at(19, 4), at(19, 5), at(19, 6),
                                         at(19, 7), at(21, 2), at(21, 3)};
    EXPECT_EQ(s->tiles(), claimed);
    for(eTile* const t : claimed) EXPECT_EQ(t->building().get(), s);
}

TEST_F(ePlacementTest, SanctuaryClaimsOnlyBuildableGround) {
    eSanctuaryLayout l(2, 2);
    const eLayoutScope scope(eBuildingType::sanctuaryHera, false, l);
    // Forest passes the editor's site test but is not claimed.
    at(20, 5)->setTerrain(eTerrain::forest);
    at(21, 4)->setTerrain(eTerrain::fertile);
    ASSERT_TRUE(board->build(20, 22, 4, 6, eBuildingType::sanctuaryHera, false, 0, 0, true));
    EXPECT_EQ(player->treasury(), 2500); // the editor's sanctuaries are free
    eSanctuary* const s = sanctuaryOf(*city);
    ASSERT_NE(s, nullptr);
    // The layout has four plain cells. Passing the site test and being claimed are separate
    // checks, so the forest tile drops out and three remain.
    EXPECT_EQ(s->tiles(), (std::vector<eTile*>{at(20, 4), at(21, 4), at(21, 5)}));
    EXPECT_EQ(at(20, 5)->building(), nullptr);
}

TEST_F(ePlacementTest, SanctuaryTakesTheGodsMarbleOutsideTheEditor) {
    const auto store = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse,
                                                          3, 3, 12, 0xfff40, 0, 8);
    // The amount actually stored is used, since the store may not take all 40. It has to exceed 30
    // so that Hera's price is paid in full and something is left for the shortage at the end.
    const int stored = city->addResource(eResourceType::marble, 40);
    ASSERT_GE(stored, 31);
    // Hera's sanctuary costs 30 marble, Hermes' 9; the editor's costs none.
    const eLayoutScope hera(eBuildingType::sanctuaryHera, false, eSanctuaryLayout(2, 2));
    const eLayoutScope hermes(eBuildingType::sanctuaryHermes, false, eSanctuaryLayout(2, 2));
    ASSERT_TRUE(board->build(20, 22, 4, 6, eBuildingType::sanctuaryHera, false, 0, 0, false));
    EXPECT_EQ(store->count(eResourceType::marble), stored - 30);
    const int treasury = player->treasury();
    // The editor flag waives both prices, so the marble and the treasury have to stay where Hera's
    // sanctuary left them.
    ASSERT_TRUE(board->build(25, 27, 4, 6, eBuildingType::sanctuaryHermes, false, 0, 0, true));
    EXPECT_EQ(store->count(eResourceType::marble), stored - 30);
    EXPECT_EQ(player->treasury(), treasury);
    // Too little marble is taken as far as it goes; the sanctuary still stands.
    const eLayoutScope apollo(eBuildingType::sanctuaryApollo, false, eSanctuaryLayout(2, 2));
    ASSERT_TRUE(board->build(20, 22, 8, 10, eBuildingType::sanctuaryApollo, false, 0, 0, false));
    // With 40 stored, 10 would be left after Hera's 30. Apollo's price is higher than the rest, so
    // the store is emptied and the placement still succeeds: marble is no condition, just like
    // drachmas.
    EXPECT_EQ(store->count(eResourceType::marble), 0);
    EXPECT_EQ(city->sanctuaries().size(), 3u);
}

TEST_F(ePlacementTest, RotatedSanctuaryGeometry) {
    // 7 rows (x 20-26) of 4 cells (y 2-5) turned by a quarter: the temple of
    // row 3 column 0 (x 23, y 2) spans (x - 3, y) .. (x, y + 3); the altar of
    // row 5 column 0 (x 25, y 2) and the monument of row 5 column 2 (x 25,
    // y 4) span (x - 1, y) .. (x, y + 1). Row 6 stays plain ground.
    eSanctuaryLayout l(7, 4);
    // Turned layouts name a large piece by its highest row and lowest column, the opposite corner
    // to the plain ones. The temple therefore grows towards smaller x and larger y.
    setCell(l, 3, 0, 5, 2);
    setCell(l, 5, 0, 4);
    setCell(l, 5, 2, 3, 3);
    const eLayoutScope scope(eBuildingType::sanctuaryAres, true, l);
    ASSERT_TRUE(board->build(20, 27, 2, 6, eBuildingType::sanctuaryAres, true, 0, 0, false));
    eSanctuary* const s = sanctuaryOf(*city);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->rotated());
    EXPECT_EQ(s->godType(), eGodType::ares);
    ASSERT_EQ(s->parts().size(), 3u);
    EXPECT_EQ(s->parts()[0]->type(), eBuildingType::temple);
    expectCovered(s->parts()[0], 20, 2, 23, 5);
    EXPECT_EQ(s->parts()[1]->type(), eBuildingType::templeAltar);
    expectCovered(s->parts()[1], 24, 2, 25, 3);
    EXPECT_EQ(s->parts()[2]->type(), eBuildingType::templeMonument);
    expectCovered(s->parts()[2], 24, 4, 25, 5);
    // The pieces cover 16 + 4 + 4 = 24 of the 7 x 4 = 28 tiles; the four tiles of row 6 are what
    // the sanctuary can claim.
    EXPECT_EQ(s->tiles(), (std::vector<eTile*>{at(26, 2), at(26, 3), at(26, 4), at(26, 5)}));
}

TEST_F(ePlacementTest, SanctuaryRefusedBeforeAnythingIsCharged) {
    // Each layout has a piece that cannot stand where the layout puts it,
    // or builds nothing at all: the sanctuary is refused, nothing is
    // charged and no piece or placeholder is left behind.
    struct eCase {
        const char* what;
        int rows;
        int cells;
        std::vector<std::array<int, 3>> cells_;  // row, column, kind
        bool rotated;
        int x0, x1, y0, y1;
    };
    // The pieces reach past their own cell. A plain monument or altar at column 0 needs column -1,
    // and a turned altar at row 0 needs row -1. The turned temple at (2, 1) would begin at x = 2 -
    // 3 = -1. The statue in row 1 lands on x = 21, while the tested area ends at x = 20. The
    // monument at row 0, column 1 covers all four cells, including the statue's.
    const std::vector<eCase> cases = {
        {"empty layout", 0, 0, {}, false, 20, 22, 4, 6},
        {"temple off the grid", 1, 2, {{0, 0, 5}}, true, 2, 3, 1, 3},
        {"statue beyond the tested area", 2, 1, {{1, 0, 11}}, false, 20, 21, 4, 5},
        {"monument at column 0", 2, 2, {{0, 0, 3}}, false, 20, 22, 4, 6},
        {"altar at column 0", 2, 2, {{1, 0, 4}}, false, 20, 22, 4, 6},
        {"rotated altar at row 0", 2, 2, {{0, 0, 4}}, true, 20, 22, 4, 6},
        {"temple above row 0", 4, 4, {{0, 3, 5}, {1, 0, 0}}, true, 20, 24, 4, 8},
        {"pieces on one tile", 2, 2, {{0, 1, 3}, {1, 1, 11}}, false, 20, 22, 4, 6},
        {"no ground left", 2, 2, {{1, 1, 3}}, false, 20, 22, 4, 6},
    };
    const auto store = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse,
                                                          3, 3, 12, 0xfff40, 0, 8);
    const int marble = city->addResource(eResourceType::marble, 40);
    for(const auto& c : cases) {
        eSanctuaryLayout l(c.rows, c.cells);
        for(const auto& [row, column, kind] : c.cells_) setCell(l, row, column, kind);
        const eLayoutScope scope(eBuildingType::sanctuaryHermes, c.rotated, l);
        // Taken anew for each case, so a charge is blamed on the case that caused it.
        const int treasury = player->treasury();
        const size_t buildings = board->buildings().size();
        EXPECT_FALSE(board->build(c.x0, c.x1, c.y0, c.y1, eBuildingType::sanctuaryHermes,
                                  c.rotated, 0, 0, false)) << c.what;
        EXPECT_TRUE(city->sanctuaries().empty()) << c.what;
        EXPECT_EQ(player->treasury(), treasury) << c.what;
        EXPECT_EQ(store->count(eResourceType::marble), marble) << c.what;
        // Pieces are buildings of their own, so an unchanged count shows that none was made and
        // then forgotten when a later one could not stand.
        EXPECT_EQ(board->buildings().size(), buildings) << c.what;
    }
}

TEST_F(ePlacementTest, SanctuaryPieceOfEachKindOnItsTiles) {
    // One piece in a 5 x 5 layout at (20, 4), turned and not: the tiles it
    // covers, and that it is listed as a part (placeholders are not).
    struct eCase {
        int kind;
        bool rotated;
        int row, column;
        int x1, y1, x2, y2;
    };
    // Plain pieces start at the lowest x and highest y of their area, turned ones at the highest x
    // and lowest y. The same temple area x 20-23, y 4-7 is thus named by row 0, column 3 when
    // plain and by row 3, column 0 when turned.
    const std::vector<eCase> cases = {
        {2, false, 0, 0, 20, 4, 20, 4},   {2, true, 3, 3, 23, 7, 23, 7},
        {3, false, 1, 1, 21, 4, 22, 5},   {3, true, 1, 1, 20, 5, 21, 6},
        {4, false, 2, 3, 22, 6, 23, 7},   {4, true, 3, 2, 22, 6, 23, 7},
        {5, false, 0, 3, 20, 4, 23, 7},   {5, true, 3, 0, 20, 4, 23, 7},
        {11, false, 2, 2, 22, 6, 22, 6},  {25, true, 1, 3, 21, 7, 21, 7},
        {6, false, 1, 2, 21, 6, 21, 6},   {10, true, 2, 1, 22, 5, 22, 5},
    };
    for(const auto& c : cases) {
        eSanctuaryLayout l(5, 5);
        setCell(l, c.row, c.column, c.kind);
        const eLayoutScope scope(eBuildingType::sanctuaryApollo, c.rotated, l);
        ASSERT_TRUE(board->build(20, 25, 4, 9, eBuildingType::sanctuaryApollo, c.rotated, 0, 0,
                                 true)) << c.kind << " " << c.rotated;
        eSanctuary* const s = sanctuaryOf(*city);
        ASSERT_NE(s, nullptr) << c.kind << " " << c.rotated;
        const auto piece = at(c.x1, c.y1)->building();
        ASSERT_NE(piece, nullptr) << c.kind << " " << c.rotated;
        // The sanctuary claims plain ground itself, so a tile holding some building is not enough:
        // it has to be a different one.
        EXPECT_NE(piece.get(), s);
        EXPECT_EQ(at(c.x2, c.y2)->building(), piece) << c.kind << " " << c.rotated;
        // Kinds 6 to 10 put a placeholder on their tile. It is listed among the special tiles and
        // not as a part, so the two counts swap.
        const bool special = c.kind >= 6 && c.kind <= 10;
        EXPECT_EQ(s->parts().size(), special ? 0u : 1u) << c.kind;
        EXPECT_EQ(s->specialTiles().size(), special ? 1u : 0u) << c.kind;
        s->erase();
        board->pendingDeletes().clear();
        ASSERT_TRUE(city->sanctuaries().empty());
        // Erasing the sanctuary has to take its pieces and placeholders with it. The next case
        // builds on the same ground and would be refused otherwise.
        EXPECT_EQ(at(c.x1, c.y1)->building(), nullptr) << c.kind << " " << c.rotated;
    }
}

TEST_F(ePlacementTest, SanctuaryElevationWrapsInTheTilesByte) {
    // A plan's elevation is any int32; the tile keeps a signed byte, so the
    // raised altitude wraps like one instead of overflowing on the way.
    struct eCase {
        int number;
        int altitude;
    };
    // The altitude is twice the number, cut to its low byte and read as signed. 63 gives 126,
    // which still fits; 64 gives 128, which reads as -128. For 2147483647 the double is
    // 4294967294, whose low byte is fe in hexadecimal, or -2. The smallest int doubles to a
    // multiple of 256 and gives 0.
    const std::vector<eCase> cases = {{3, 6}, {63, 126}, {64, -128}, {2147483647, -2},
                                      {-2147483647 - 1, 0}};
    for(const auto& c : cases) {
        eSanctuaryLayout l(2, 2);
        setCell(l, 1, 1, 0, 0, c.number);
        const eLayoutScope scope(eBuildingType::sanctuaryApollo, false, l);
        ASSERT_TRUE(board->build(20, 22, 4, 6, eBuildingType::sanctuaryApollo, false, 0, 0, true))
            << c.number;
        EXPECT_EQ(at(21, 5)->altitude(), c.altitude) << c.number;
        eSanctuary* const s = sanctuaryOf(*city);
        ASSERT_NE(s, nullptr);
        s->erase();
        board->pendingDeletes().clear();
        // Put back by hand, so that each case raises its tile from level ground.
        at(21, 5)->setAltitude(0);
    }
}

TEST_F(ePlacementTest, SanctuaryRefusals) {
    const eLayoutScope scope(eBuildingType::sanctuaryDemeter, false, testLayout());
    // Not a sanctuary type.
    EXPECT_FALSE(board->build(18, 24, 2, 8, eBuildingType::temple, false, 0, 0, false));
    // The site test.
    at(20, 6)->setTerrain(eTerrain::forest);
    EXPECT_FALSE(board->build(18, 24, 2, 8, eBuildingType::sanctuaryDemeter, false, 0, 0,
                              false));
    EXPECT_TRUE(city->sanctuaries().empty());
    EXPECT_EQ(at(18, 3)->building(), nullptr);
    // No board city for the tiles' city.
    world.setCityPlayer(4, 0);
    board->assignAllTilesToCity(4);
    // The editor flag lets the forest tile pass and the owner of city 4 matches, so the missing
    // city record is the one thing left to refuse the sanctuary.
    EXPECT_FALSE(board->build(18, 24, 2, 8, eBuildingType::sanctuaryDemeter, false, 4, 0,
                              true));
    EXPECT_EQ(at(18, 3)->building(), nullptr);
}

TEST(eSanctuaryLayoutTest, LookUpAndInstall) {
    // Layouts exist for the types from 96 to 109. 95 and 110 are the neighbours on either side,
    // and all of them must give null, not an entry of another type.
    for(const int t : {-1, 95, 110, 127}) {
        EXPECT_EQ(sanctuaryLayout(placedType(t), false), nullptr) << t;
        EXPECT_EQ(sanctuaryLayout(placedType(t), true), nullptr) << t;
    }
    ASSERT_NE(sanctuaryLayout(placedType(96), false), nullptr);
    EXPECT_NE(sanctuaryLayout(placedType(109), true), sanctuaryLayout(placedType(109), false));
    // A copy, not a pointer: the table entry is about to be replaced, and the old content is
    // needed to restore it at the end.
    const eSanctuaryLayout old = *sanctuaryLayout(placedType(100), true);
    const int plainRows = sanctuaryLayout(placedType(100), false)->rows();
    setSanctuaryLayout(placedType(100), true, eSanctuaryLayout(3, 5));
    const eSanctuaryLayout* const l = sanctuaryLayout(placedType(100), true);
    EXPECT_EQ(l->rows(), 3);
    EXPECT_EQ(l->cellsPerRow(), 5);
    ASSERT_EQ(l->cellRows().size(), 3u);
    ASSERT_EQ(l->cellRows()[2].size(), 5u);
    // A new layout gives each cell its own coordinates, so the last of 3 x 5 cells is row 2,
    // column 4.
    EXPECT_EQ(l->cellRows()[2][4].row, 2);
    EXPECT_EQ(l->cellRows()[2][4].column, 4);
    // The two rotations are stored separately, so replacing the turned layout must leave the plain
    // one alone.
    EXPECT_EQ(sanctuaryLayout(placedType(100), false)->rows(), plainRows);
    // The layouts are shared by the whole program, so without this later tests would find the 3 x
    // 5 layout.
    setSanctuaryLayout(placedType(100), true, old);
}

} // namespace
