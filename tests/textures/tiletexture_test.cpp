#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "terraintestutil.h"
#include "textures/etexture.h"
#include "textures/etiletexture.h"

namespace {
using eGroundSprite = std::shared_ptr<eTexture>;

// A building that draws one given sprite.
class eSpriteBuilding : public eBuilding {
public:
    eSpriteBuilding(eGameBoard* board, eBuildingType type, eGroundSprite sprite)
        : eBuilding(board, type, 1, 1, 0), mSprite(std::move(sprite)) {}
    eGroundSprite getTexture(int) const override { return mSprite; }

private:
    eGroundSprite mSprite;
};

void putOnTile(eTile* tile, const std::shared_ptr<eBuilding>& b) {
    b->setCentreTile(tile);
    b->setTileRect({tile->x(), tile->y(), 1, 1});
    b->addUnderTile(tile);
    tile->setBuilding(b);
}

class TileTexture : public testing::Test {
protected:
    TileTexture() {
        board = makeTerrainBoard(10, 20);
        centre = at(12, 0);
    }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }
    eTile* view(int k, int rotation = 0) const { return centre->neighboursInView(rotation)[static_cast<size_t>(k)]; }
    eTerrainTextures& terrain() { return loaded.terrain(); }

    // The sprite of the centre tile, its span and animation kept.
    eGroundSprite pick(int rotation = 0, bool elevation = true, eTile* tile = nullptr) {
        eTile* const t = tile ? tile : centre;
        span = -1;
        animation = nullptr;
        return getTileTexture(t, terrain(), loaded.buildings(), eLoadedTerrain::size, elevation, span, animation,
                              rotation);
    }
    // The centre and its eight neighbours.
    void area(eTerrain t) {
        centre->setTerrain(t);
        for(const auto& [d, n] : centre->neighbours()) n->setTerrain(t);
    }
    void area(int radius, eTerrain t) {
        for(int dx = -radius; dx <= radius; dx++) {
            for(int dy = -radius; dy <= radius; dy++) centre->tileRel(dx, dy)->setTerrain(t);
        }
    }
    std::shared_ptr<eBuilding> building(eTile* tile, eBuildingType type, eGroundSprite sprite = nullptr) {
        auto b = makeSelfRef<eSpriteBuilding>(board.get(), type, std::move(sprite));
        putOnTile(tile, b);
        return b;
    }

    eLoadedTerrain loaded;
    std::shared_ptr<eGameBoard> board;
    eTile* centre = nullptr;
    int span = -1;
    eTextureCollection* animation = nullptr;
};
}

TEST_F(TileTexture, PlainLandByScrubAndSeed) {
    eTerrainTextures& t = terrain();
    const struct {
        double scrub;
        int seed;
        eGroundSprite expected;
    } cases[] = {
        {0., 20, t.plainLand.getTexture(20 % 12)},
        {0.04, 57, t.plainLand.getTexture(57 % 12)},
        {0.5, 4, t.plainLandScrub[1].getTexture(5)},
        {0.5, 8, t.plainLandScrub[2].getTexture(5)},
        {0.09, 0, t.plainLandScrub[0].getTexture(0)},
        {0.95, 3, t.plainLandScrub[0].getTexture(10)},
        {0.96, 4, t.plainLandFullScrub.getTexture(4)},
        {1., 23, t.plainLandFullScrub.getTexture(23 % 12)},
    };
    for(const auto& c : cases) {
        centre->setScrub(c.scrub);
        centre->setSeed(static_cast<uint8_t>(c.seed));
        EXPECT_EQ(pick(), c.expected) << c.scrub << " " << c.seed;
        EXPECT_EQ(span, 1);
    }
}

TEST_F(TileTexture, TerrainsWithoutNeighbourRules) {
    eTerrainTextures& t = terrain();
    centre->setSeed(21);
    const struct {
        int terrain;
        double scrub;
        eGroundSprite expected;
    } cases[] = {
        {32, 0.5, t.choppedForestScrub.getTexture(7)},
        {32, 0., t.choppedForest.getTexture(21 % 8)},
        {32, 1., t.choppedForestScrub.getTexture(15)},
        {3, 0., t.fallbackTile},
        {1 | 4096, 0., t.fallbackTile},
        {65536, 0., t.fallbackTile},
    };
    for(const auto& c : cases) {
        area(static_cast<eTerrain>(c.terrain));
        centre->setScrub(c.scrub);
        EXPECT_EQ(pick(), c.expected) << c.terrain << " " << c.scrub;
    }
}

TEST_F(TileTexture, MeadowAndForestInsideAndAtTheirBorder) {
    eTerrainTextures& t = terrain();
    centre->setSeed(13);
    area(eTerrain::fertile);
    EXPECT_EQ(pick(), t.meadowInner.getTexture(13 % 8));
    centre->setScrub(0.5);
    EXPECT_EQ(pick(), t.meadowScrub[2].getTexture(5));
    view(3)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.meadowScrub[1].getTexture(5));
    centre->setScrub(0.);
    EXPECT_EQ(pick(), t.meadowBorder.getTexture(13 % 8));

    area(eTerrain::forest);
    EXPECT_EQ(pick(), t.forest.getTexture(13));
    centre->setSeed(200);
    EXPECT_EQ(pick(), t.forest.getTexture(200 % 92));
    view(5)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.forestBorder[0].getTexture(200 % 12));
    centre->setSeed(201);
    EXPECT_EQ(pick(), t.forestBorder[1].getTexture(201 % 12));
    centre->setScrub(0.5);
    EXPECT_EQ(pick(), t.forestBorderScrub.getTexture(5));
}

TEST_F(TileTexture, RainforestLoadsItsSheetInEveryEnabledSize) {
    eTerrainTextures& t = terrain();
    area(eTerrain::forest);
    centre->setRainforest(true);
    centre->setSeed(100);
    testing::internal::CaptureStdout();
    const eGroundSprite inner = pick();
    testing::internal::GetCapturedStdout();
    const auto& all = eGameTextures::terrainTextures;
    EXPECT_TRUE(all[0].koralithTreesLoaded && all[1].koralithTreesLoaded);
    EXPECT_FALSE(all[2].koralithTreesLoaded || all[3].koralithTreesLoaded);
    ASSERT_EQ(t.koralithForest.size(), 72);
    EXPECT_EQ(inner, t.koralithForest.getTexture(100 % 72));
    view(0)->setTerrain(eTerrain::water);
    EXPECT_EQ(pick(), t.koralithForestBorder[0].getTexture(100 % 12));
    centre->setScrub(0.25);
    EXPECT_EQ(pick(), t.koralithForestBorderScrub.getTexture(2));
    // A second rainforest tile loads nothing again.
    EXPECT_EQ(t.koralithForestBorder.size(), 1u);
}

TEST_F(TileTexture, BeachMarshAndLavaPatterns) {
    eTerrainTextures& t = terrain();
    centre->setSeed(6);
    area(eTerrain::beach);
    EXPECT_EQ(pick(), t.beach.getTexture(0));
    view(4)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.beachEdges.getTexture(0));

    area(eTerrain::marsh);
    EXPECT_EQ(pick(), t.marsh.getTexture(6));
    // Another terrain two steps away: still inside.
    area(2, eTerrain::dry);
    area(eTerrain::marsh);
    // The border without a pattern: marsh with more bits around.
    for(const auto& [d, n] : centre->neighbours()) n->setTerrain(static_cast<eTerrain>(16384 | 1));
    EXPECT_EQ(pick(), t.marshBorder.getTexture(6));
    area(eTerrain::marsh);
    view(1)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.marshEdges[18].getTexture(0));
    view(4)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.marshEdges[30].getTexture(0));

    area(eTerrain::lava);
    EXPECT_EQ(pick(), t.lava.getTexture(0));
    view(4)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.lavaEdges[0].getTexture(6 % 4));
    for(const int k : {0, 2, 6}) view(k)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.lavaEdges[45].getTexture(0));
}

TEST_F(TileTexture, WaterEdgesShoresAndAnimations) {
    eTerrainTextures& t = terrain();
    centre->setSeed(7);
    area(3, eTerrain::water);
    // Every neighbour water and none of them at the water's border.
    EXPECT_EQ(pick(), nullptr);
    EXPECT_EQ(animation, &t.waterEdgeAnimations[14]);
    // Land two steps up the screen: n7, n0 and n1 border it.
    eTile* const land = eTile::tileRelRotated(view(0), 0, -1, 0);
    land->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), nullptr);
    EXPECT_EQ(animation, &t.waterEdgeAnimations[0]);
    land->setTerrain(eTerrain::water);

    view(4)->setTerrain(eTerrain::beach);
    EXPECT_EQ(pick(), t.waterBeachEdges[0].getTexture(7 % 4));
    EXPECT_EQ(animation, nullptr);
    view(4)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.waterEdges[0].getTexture(7 % 4));
    view(4)->setTerrain(eTerrain::beach);
    view(5)->setTerrain(eTerrain::dry);
    EXPECT_EQ(pick(), t.shoreEdges.getTexture(0));

    // The animation table by the border neighbours.
    const struct {
        unsigned borders;
        int index;
    } cases[] = {{0x00, 14}, {0x11, -1}, {0x01, 0}, {0x10, 4}, {0x80, 11}, {0x88, 13}, {0x0F, 1}, {0x62, 7}};
    for(const auto& c : cases) EXPECT_EQ(waterAnimationIndex(c.borders), c.index) << c.borders;
}

TEST_F(TileTexture, WaterAtTheBoardsEdgeHasNoBorderThere) {
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    eTile* const corner = board->tileAtCell(0, 0);
    EXPECT_EQ(pick(0, true, corner), nullptr);
    EXPECT_EQ(animation, &terrain().waterEdgeAnimations[14]);
}

TEST_F(TileTexture, Fissures) {
    eTerrainTextures& t = terrain();
    const struct {
        unsigned joined;  // bit 0 n0, 1 n2, 2 n4, 3 n6
        int seed;
        int index;
    } cases[] = {
        {0x0, 5, 24}, {0x1, 5, 17}, {0x2, 4, 20}, {0x4, 5, 19}, {0x8, 5, 23}, {0x3, 5, 9},  {0x6, 4, 10},
        {0xC, 5, 13}, {0x9, 5, 15}, {0x5, 6, 2},  {0xA, 7, 7},  {0x7, 5, 25}, {0xE, 5, 26}, {0xD, 5, 27},
        {0xB, 5, 28}, {0xF, 5, 29},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(fissureIndex(c.joined, c.seed), c.index) << c.joined;
        area(eTerrain::dry);
        centre->setTerrain(eTerrain::quake);
        centre->setSeed(static_cast<uint8_t>(c.seed));
        for(unsigned e = 0; e < 4; e++) {
            if((c.joined >> e) & 1u) view(static_cast<int>(2 * e), 1)->setTerrain(eTerrain::quake);
        }
        // Corners play no part.
        view(1, 1)->setTerrain(eTerrain::quake);
        EXPECT_EQ(pick(1), t.fissures.getTexture(c.index)) << c.joined;
    }
}

TEST_F(TileTexture, SanctuaryStairsTurnWithTheView) {
    eTerrainTextures& t = terrain();
    building(centre, eBuildingType::sanctuaryHera);
    const struct {
        int seed;
        int images[4];
    } cases[] = {{9, {9, 10, 11, 8}}, {1, {1, 3, 5, 7}}, {21, {9, 10, 11, 8}}, {7, {7, 1, 3, 5}}};
    for(const auto& c : cases) {
        centre->setSeed(static_cast<uint8_t>(c.seed));
        for(int r = 0; r < 4; r++) EXPECT_EQ(pick(r), t.stairs.getTexture(c.images[r])) << c.seed << " " << r;
    }
    // The first and last sanctuary types, with altitudes that would draw a
    // cliff: the building comes first.
    view(4)->setAltitude(2);
    centre->setSeed(0);
    building(centre, eBuildingType::sanctuaryAphrodite);
    EXPECT_EQ(pick(), t.stairs.getTexture(0));
    building(centre, eBuildingType::sanctuaryTesk);
    EXPECT_EQ(pick(), t.stairs.getTexture(0));
}

TEST_F(TileTexture, BuildingsThatDrawTheirOwnGround) {
    eBuildingTextures& b = loaded.buildings();
    fillTextureCollection(b.sanctuaryUnfinishedTiles, 6);
    fillTextureCollection(b.sanctuaryTiles, 6);
    centre->setSeed(8);
    const auto sprite = std::make_shared<eTexture>();
    for(const eBuildingType type : {eBuildingType::oliveTree, eBuildingType::vine, eBuildingType::orangeTree,
                                    eBuildingType::palaceTile, eBuildingType::godMonumentTile, eBuildingType::ruins}) {
        building(centre, type, sprite);
        EXPECT_EQ(pick(), sprite) << static_cast<int>(type);
        EXPECT_EQ(span, 1);
    }
    for(const eBuildingType type : {eBuildingType::temple, eBuildingType::templeStatue,
                                    eBuildingType::templeMonument, eBuildingType::templeAltar}) {
        building(centre, type, sprite);
        EXPECT_EQ(pick(), b.sanctuaryUnfinishedTiles.getTexture(2)) << static_cast<int>(type);
    }
    auto tile = makeSelfRef<eTempleTileBuilding>(3, board.get(), 0);
    putOnTile(centre, tile);
    EXPECT_EQ(pick(), b.sanctuaryUnfinishedTiles.getTexture(2));
    tile->setStagesDone(tile->stageCount());
    EXPECT_EQ(pick(), b.sanctuaryTiles.getTexture(3));
    // Any other building leaves the ground to the terrain.
    building(centre, eBuildingType::commonHouse, sprite);
    EXPECT_EQ(pick(), terrain().plainLand.getTexture(8));
}

TEST_F(TileTexture, ARuinWithoutASpriteShowsItsGround) {
    // The ruin a collapsed building leaves, while the ruins list is empty
    // (its pictures could not be read): its tile was drawn black.
    ASSERT_TRUE(loaded.buildings().ruins.empty());
    centre->setSeed(5);
    putOnTile(centre, makeSelfRef<eRuins>(board.get(), 0));
    EXPECT_EQ(pick(), terrain().plainLand.getTexture(5));
    EXPECT_EQ(span, 1);
    area(eTerrain::fertile);
    EXPECT_NE(pick(), nullptr);
}

TEST_F(TileTexture, Cliffs) {
    eTerrainTextures& t = terrain();
    const auto& H = t.highCliffs;
    const auto& C = t.cliffs;
    const auto& V = t.highCliffVariants;
    struct eCase {
        std::vector<std::pair<int, int>> levels;  // view neighbour, level
        bool ramp;
        bool road;
        eGroundSprite expected;
    };
    // The centre is at x + y = 12, even; its n1 neighbour is at an odd sum.
    const eCase cases[] = {
        {{{7, 2}, {0, 1}}, false, false, H.getTexture(16)},
        {{{7, 2}, {6, 1}}, false, false, H.getTexture(15)},
        {{{0, 1}, {6, 2}}, false, false, H.getTexture(8)},
        {{{0, 1}, {6, 1}}, false, false, C.getTexture(8)},
        {{{0, 2}, {2, 2}}, false, false, H.getTexture(9)},
        {{{0, 2}, {2, 1}}, false, false, C.getTexture(9)},
        {{{4, 2}, {2, 2}}, false, false, H.getTexture(10)},
        {{{4, 1}, {6, 1}}, false, false, C.getTexture(11)},
        {{{4, 2}}, false, false, H.getTexture(1)},
        {{{4, 1}}, true, true, C.getTexture(16)},
        {{{4, 1}}, true, false, C.getTexture(12)},
        {{{4, 1}}, false, true, C.getTexture(1)},
        {{{6, 2}}, false, false, H.getTexture(3)},
        {{{6, 1}}, true, false, C.getTexture(13)},
        {{{0, 2}}, false, false, H.getTexture(5)},
        {{{0, 1}}, true, true, C.getTexture(18)},
        {{{2, 2}}, false, false, H.getTexture(7)},
        {{{2, 1}}, true, false, C.getTexture(15)},
        {{{5, 2}}, false, false, H.getTexture(2)},
        {{{5, 1}}, false, false, C.getTexture(2)},
        {{{7, 2}}, false, false, H.getTexture(4)},
        {{{7, 1}}, true, true, C.getTexture(4)},
        {{{1, 2}}, false, false, H.getTexture(6)},
        {{{3, 1}}, false, false, C.getTexture(0)},
        {{{3, 2}}, false, false, H.getTexture(0)},
        // A neighbour lower down makes no cliff.
        {{{4, -1}}, false, false, t.plainLand.getTexture(0)},
    };
    for(size_t i = 0; i < std::size(cases); i++) {
        const eCase& c = cases[i];
        for(const auto& [d, n] : centre->neighbours()) n->setAltitude(0);
        for(const auto& [k, level] : c.levels) view(k)->setAltitude(2 * level);
        centre->setWalkableSlope(c.ramp);
        if(c.road) putOnTile(centre, makeSelfRef<eRoad>(board.get(), 0));
        else centre->setBuilding(nullptr);
        EXPECT_EQ(pick(), c.expected) << "case " << i;
        // Elevation off: the plain ground (or the road's own sprite).
        if(!c.road) {
            EXPECT_EQ(pick(0, false), t.plainLand.getTexture(0)) << "case " << i;
        }
    }
    centre->setBuilding(nullptr);
    centre->setWalkableSlope(false);

    // Two levels up at n6 or n0 on an odd tile: the variants by |y| and |x|.
    for(const auto& [k, x, y] : {std::tuple{6, 13, 0}, {0, 13, 0}, {6, 11, -4}, {0, 14, -1}}) {
        eTile* const odd = at(x, y);
        ASSERT_EQ((odd->x() + odd->y()) % 2, 1);
        for(const auto& [d, n] : odd->neighbours()) n->setAltitude(0);
        odd->setAltitude(0);
        odd->neighboursInView(0)[static_cast<size_t>(k)]->setAltitude(4);
        const int expected = k == 6 ? std::abs(y) % 3 : std::abs(x) % 3 + 3;
        EXPECT_EQ(pick(0, true, odd), V.getTexture(expected)) << x << " " << y;
        odd->neighboursInView(0)[static_cast<size_t>(k)]->setAltitude(0);
    }
    // Two levels up at n7 on an odd tile.
    eTile* const odd = at(13, 0);
    odd->neighboursInView(0)[7]->setAltitude(4);
    EXPECT_EQ(pick(0, true, odd), V.getTexture(12));
    odd->neighboursInView(0)[7]->setAltitude(0);
    // Levels are the levels the view draws, altitudes halved downwards: 3
    // half levels is level 1, and -1 is level -1, the half step below the
    // ground lying between levels -1 and 0 as one above it does, so that a
    // neighbour at 1 (level 0) rises a level above it and one at -2 does
    // not.
    for(const auto& [d, n] : centre->neighbours()) n->setAltitude(0);
    view(4)->setAltitude(3);
    EXPECT_EQ(pick(), C.getTexture(1));
    centre->setAltitude(-1);
    for(const auto& [d, n] : centre->neighbours()) n->setAltitude(-2);
    EXPECT_EQ(pick(), t.plainLand.getTexture(0));
    view(4)->setAltitude(1);
    EXPECT_EQ(pick(), C.getTexture(1));
    // A rise of more than two levels takes the two-level face; the view
    // stacks the rest of it.
    for(const auto& [d, n] : centre->neighbours()) n->setAltitude(0);
    centre->setAltitude(0);
    view(6)->setAltitude(6);
    EXPECT_EQ(pick(), H.getTexture(3));
    view(6)->setAltitude(0);
    view(7)->setAltitude(20);
    EXPECT_EQ(pick(), H.getTexture(4));
    view(7)->setAltitude(0);
}

TEST_F(TileTexture, CrestsWhereTheGroundAcrossAnEdgeIsDrawnLower) {
    // Edges in view: bit 0 top-left (n6), 1 top-right (n0), 2 bottom-right
    // (n2), 3 bottom-left (n4).
    const auto reset = [&](int altitude, int around) {
        centre->setAltitude(altitude);
        centre->setGentleSlope(false);
        for(const auto& [d, n] : centre->neighbours()) {
            n->setAltitude(around);
            n->setGentleSlope(false);
        }
    };
    struct eCase {
        const char* what;
        int altitude;
        int around;
        std::vector<std::pair<int, int>> altitudes;  // view neighbour, altitude
        unsigned edges;
    };
    const eCase cases[] = {
        {"a raised tile alone", 2, 0, {}, 0xF},
        {"flat ground", 0, 0, {}, 0},
        {"level with its neighbours", 2, 2, {}, 0},
        {"at the foot of higher ground", 0, 2, {}, 0},
        {"the end of a strip running to the top-left", 2, 0, {{6, 2}}, 0xE},
        {"the middle of a strip", 2, 0, {{6, 2}, {2, 2}}, 0xA},
        {"a corner of a plateau", 2, 0, {{6, 2}, {7, 2}, {0, 2}}, 0xC},
        {"lower ground at a corner alone", 2, 2, {{7, 0}, {1, 0}, {3, 0}, {5, 0}}, 0},
        {"two levels above one side", 4, 4, {{2, 0}}, 0x4},
        {"beside a pit", 0, 0, {{4, -2}}, 0x8},
        // A half step is drawn at the level of its lower half: one
        // altitude up is the same level, one more is a level up.
        {"half a level above", 1, 0, {}, 0},
        {"a level and a half above", 3, 0, {}, 0xF},
        {"a step below ground beside the ground", 0, 0, {{0, -1}}, 0x2},
    };
    for(const eCase& c : cases) {
        reset(c.altitude, c.around);
        for(const auto& [k, a] : c.altitudes) view(k)->setAltitude(a);
        EXPECT_EQ(crestEdges(centre, 0), c.edges) << c.what;
    }
    // A slope one altitude below rises to the tile's edge: no crest there;
    // one two altitudes below, a level down, has its crest.
    reset(2, 0);
    view(4)->setAltitude(1);
    view(4)->setGentleSlope(true);
    EXPECT_EQ(crestEdges(centre, 0), 0x7u);
    view(4)->setAltitude(0);
    EXPECT_EQ(crestEdges(centre, 0), 0xFu);
    // A tile drawn as a ramp (a slope of odd altitude) has none; one of
    // even altitude lies flat and has them.
    reset(3, 0);
    view(6)->setAltitude(4);
    centre->setGentleSlope(true);
    EXPECT_EQ(crestEdges(centre, 0), 0u);
    reset(2, 0);
    view(6)->setAltitude(3);
    centre->setGentleSlope(true);
    EXPECT_EQ(crestEdges(centre, 0), 0xEu);
    // The edges turn with the view: the neighbour at the top-left in the
    // first direction lies at the top-right, bottom-right and bottom-left
    // as the view turns.
    reset(2, 0);
    view(6)->setAltitude(2);
    const unsigned turned[4] = {0xE, 0xD, 0xB, 0x7};
    for(int rotation = 0; rotation < 4; rotation++) {
        EXPECT_EQ(crestEdges(centre, rotation), turned[rotation]) << rotation;
    }
    // At the board's edge no neighbour lies lower.
    eTile* const corner = board->tileAtCell(0, 0);
    corner->setAltitude(2);
    const unsigned edges = crestEdges(corner, 0);
    const auto ns = corner->neighboursInView(0);
    for(unsigned e = 0; e < 4; e++) EXPECT_EQ((edges >> e & 1u) != 0, ns[(6 + 2 * e) % 8] != nullptr) << e;
    EXPECT_EQ(crestEdges(nullptr, 0), 0u);

    // The pictures: the first four of the third overlay collection.
    eTerrainTextures& t = terrain();
    for(int e = 0; e < 4; e++) EXPECT_EQ(crestPicture(t, e), t.overlays3.getTexture(e)) << e;
    EXPECT_EQ(crestPicture(t, -1), nullptr);
    EXPECT_EQ(crestPicture(t, 4), nullptr);
}

TEST_F(TileTexture, SlopesAndWideSlopes) {
    eTerrainTextures& t = terrain();
    // An odd tile in the board's middle, of wide slope variant 2.
    eTile* const s = at(13, -2);
    const auto ns = s->neighboursInView(0);
    const auto setUp = [&](int altitude, std::vector<std::pair<int, int>> around) {
        s->setAltitude(altitude);
        for(eTile* n : ns) n->setAltitude(altitude);
        for(const auto& [k, a] : around) ns[static_cast<size_t>(k)]->setAltitude(a);
        s->setGentleSlope(true);
        s->setDrawMode(1);
        s->setAnchor(nullptr, 0, 0);
    };
    const int variant = 8;  // ((-2 / 2 + 13 / 2) mod 3) x 4
    const struct {
        int altitude;
        std::vector<std::pair<int, int>> around;
        int wide;  // -1: not wide
    } wides[] = {
        {0, {{4, 1}, {3, 1}}, 0},
        {1, {{2, 0}, {3, 0}}, 1},
        {1, {{4, 0}, {3, 0}}, 2},
        {2, {{2, 3}, {3, 3}}, 3},
        // A negative odd altitude is neither odd nor even level.
        {-1, {{2, -2}, {3, -2}}, -1},
        {0, {{4, 1}, {3, 2}}, -1},
    };
    for(const auto& w : wides) {
        setUp(w.altitude, w.around);
        const eGroundSprite p = pick(0, true, s);
        if(w.wide >= 0) {
            EXPECT_EQ(p, t.wideSlopes.getTexture(variant + w.wide)) << w.altitude;
            EXPECT_EQ(span, 2);
        } else {
            EXPECT_NE(p, nullptr);
            EXPECT_EQ(span, 1);
        }
    }
    // A ramp at n3 stops the wide slope.
    setUp(0, {{4, 1}, {3, 1}});
    ns[3]->setWalkableSlope(true);
    pick(0, true, s);
    EXPECT_EQ(span, 1);
    ns[3]->setWalkableSlope(false);
    // An even tile never takes one.
    eTile* const even = at(12, 0);
    even->setAltitude(0);
    for(eTile* n : even->neighboursInView(0)) n->setAltitude(0);
    even->neighboursInView(0)[4]->setAltitude(1);
    even->neighboursInView(0)[3]->setAltitude(1);
    even->setGentleSlope(true);
    pick(0, true, even);
    EXPECT_EQ(span, 1);
    even->setGentleSlope(false);

    // The half-level slopes.
    const struct {
        int altitude;
        std::vector<std::pair<int, int>> around;
        int index;
    } slopes[] = {
        {0, {{4, 1}}, 1},  {1, {{4, 2}}, 0},  {0, {{6, 1}}, 3},  {1, {{0, 2}}, 4}, {0, {{2, 1}}, 7},
        {0, {}, 1},        {0, {{7, 1}, {5, 2}}, -2}, {0, {{1, 2}}, -6},
    };
    for(const auto& c : slopes) {
        setUp(c.altitude, c.around);
        // Keep the wide slope away: a ramp below.
        ns[2]->setWalkableSlope(true);
        const eGroundSprite p = pick(0, true, s);
        ns[2]->setWalkableSlope(false);
        if(c.index >= 0) {
            EXPECT_EQ(p, t.slopes.getTexture(c.index)) << c.altitude;
        } else {
            EXPECT_EQ(p, t.cliffs.getTexture(-c.index)) << c.altitude;
        }
    }

    // A ramp: +8; a road on a ramp +16, or +24 where the appeal is above 3.
    setUp(0, {{4, 1}});
    s->setWalkableSlope(true);
    EXPECT_EQ(pick(0, true, s), t.slopes.getTexture(9));
    putOnTile(s, makeSelfRef<eRoad>(board.get(), 0));
    EXPECT_EQ(pick(0, true, s), t.slopes.getTexture(17));
    board->heatMap().reset(0, 0, board->width(), board->height());
    board->heatMap().cell(s->column(), s->row()).heat = 3.;
    EXPECT_EQ(pick(0, true, s), t.slopes.getTexture(17));
    board->heatMap().cell(s->column(), s->row()).heat = 3.5;
    EXPECT_EQ(pick(0, true, s), t.slopes.getTexture(25));
    // Elevation off: the road's own sprite.
    EXPECT_EQ(pick(0, false, s), s->building()->getTexture(eLoadedTerrain::size));
}

TEST_F(TileTexture, AWideSlopeCoversTheTilesBelowItsAnchor) {
    eTile* const s = at(13, 0);
    eTile* const below = eTile::tileRelRotated(s, 1, 0, 0);
    s->setDrawMode(2);
    below->setGentleSlope(true);
    EXPECT_EQ(pick(0, true, below), nullptr);
    EXPECT_EQ(span, 0);
    EXPECT_EQ(below->anchorTile(), s);
    EXPECT_EQ(below->anchorDX(), 1);
    EXPECT_EQ(below->anchorDY(), 0);
}

// Every member empty (no sheet cut yet, park and sanctuary sheets not cut):
// each tile of a mixed board gets an empty sprite and no animation, never a
// division by an empty collection's size.
TEST_F(TileTexture, AnEmptyContainerGivesEmptySprites) {
    eTerrainTextures empty(60, 30, nullptr);
    eBuildingTextures noBuildings(60, 30, nullptr);
    auto mixed = makeTerrainBoard(16, 32);
    const eTerrain kinds[] = {eTerrain::dry,    eTerrain::beach,       eTerrain::water,      eTerrain::fertile,
                              eTerrain::forest, eTerrain::choppedForest, eTerrain::flatStones, eTerrain::copper,
                              eTerrain::silver, eTerrain::tallStones,  eTerrain::marble,     eTerrain::quake,
                              eTerrain::orichalc, eTerrain::blackMarble, eTerrain::marsh,   eTerrain::lava};
    int i = 0;
    for(int c = 0; c < mixed->width(); c++) {
        for(int r = 0; r < mixed->height(); r++, i++) {
            eTile* const t = mixed->tileAtCell(c, r);
            t->setTerrain(kinds[(i / 3) % std::size(kinds)]);
            t->setSeed(static_cast<uint8_t>(i * 37));
            t->setScrub((i % 11) / 10.);
            t->setAltitude((i / 40) % 5 - 1);
            t->setMinedLevel(i % 3);
            t->setRainforest(i % 2);
            t->setGentleSlope(i % 7 == 0);
            if(i % 13 == 0) putOnTile(t, makeSelfRef<eSpriteBuilding>(mixed.get(), eBuildingType::park, nullptr));
            if(i % 17 == 0) putOnTile(t, makeSelfRef<eSpriteBuilding>(mixed.get(), eBuildingType::temple, nullptr));
            if(i % 19 == 0) putOnTile(t, makeSelfRef<eSpriteBuilding>(mixed.get(), eBuildingType::sanctuaryKoralith, nullptr));
        }
    }
    testing::internal::CaptureStdout();
    for(int r = 0; r < 4; r++) {
        for(const bool elevation : {true, false}) {
            mixed->setRotation(r);
            updateTileTextures(*mixed, empty, noBuildings, 1, elevation);
            for(int c = 0; c < mixed->width(); c++) {
                for(int row = 0; row < mixed->height(); row++) {
                    const eTile* const t = mixed->tileAtCell(c, row);
                    EXPECT_EQ(t->texture(), nullptr);
                    EXPECT_EQ(t->animatedCollection(), nullptr);
                    EXPECT_GE(t->drawMode(), 0);
                    EXPECT_LE(t->drawMode(), 3);
                }
            }
        }
    }
    testing::internal::GetCapturedStdout();
}

// The full recompute resets every tile first: a span left over from
// another rotation does not cover tiles.
TEST_F(TileTexture, TheFullRecomputeStartsFromSingleTiles) {
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) {
            eTile* const t = board->tileAtCell(c, r);
            t->setDrawMode(3);
            t->setAnchor(centre, 1, 1);
            t->setAnimatedCollection(&terrain().waterAnimation);
            t->setDirty(true);
        }
    }
    updateTileTextures(*board, terrain(), loaded.buildings(), eLoadedTerrain::size, true);
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) {
            const eTile* const t = board->tileAtCell(c, r);
            EXPECT_EQ(t->drawMode(), 1);
            EXPECT_EQ(t->anchorTile(), nullptr);
            EXPECT_EQ(t->animatedCollection(), nullptr);
            EXPECT_FALSE(t->dirty());
            EXPECT_EQ(t->texture(), terrain().plainLand.getTexture(0));
        }
    }
}
