/*
 * Checks the board's tiles against independent references: links against coordinate look-ups, kept
 * neighbours against walks over the links, and the whole-board territory update against each
 * tile's own search. The fixture builds a fresh board of 10 columns and 20 rows for each test, so
 * terrain, altitudes and flags do not carry over. Tiles are found in two ways, by cell (column,
 * row) and by an x, y pair whose unit steps cross a tile's four edges, and the tests move between
 * the two. A helper puts one-tile buildings on the board for the checks on walking, bridges and
 * road networks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "board/eboardgeometry.h"
#include "boardtestutil.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"

namespace {
// Places a building of the type on one tile.
std::shared_ptr<eBuilding> placeOnTile(eGameBoard& board, eTile* tile, eBuildingType type) {
    std::shared_ptr<eBuilding> b;
    // Roads are made as eRoad, not as a plain building of type road, because tests cast the result
    // to eRoad to raise it or to set a roadblock.
    if(type == eBuildingType::road) b = makeSelfRef<eRoad>(&board, tile->cityId());
    else b = makeSelfRef<eBuilding>(&board, type, 1, 1, tile->cityId());
    // The tie goes both ways: the building is told its tile and area first, then the tile is given
    // the building, through which hasRoad(), buildingType() and the walking checks see it.
    b->setCentreTile(tile);
    b->setTileRect({tile->x(), tile->y(), 1, 1});
    b->addUnderTile(tile);
    tile->setBuilding(b);
    return b;
}

class eTileTest : public ::testing::Test {
protected:
    void SetUp() override { board = makeTestBoard(10, 20); }
    eTile* at(int x, int y) { return tileAtXY(board.get(), x, y); }

    std::shared_ptr<eGameBoard> board;
};
}

TEST(eOrientationTest, Opposite) {
    // Half a turn is four of the eight steps, so 5 + 4 = 9 wraps to 1. Values outside 0 to 7 give
    // 0, where a plain modulo would turn 9 into 5.
    const struct {
        int in, out;
    } cases[] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {9, 0}, {-1, 0}};
    for(const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(oppositeOrientation(static_cast<eOrientation>(c.in))), c.out)
            << c.in;
    }
}

TEST_F(eTileTest, ConstructionDefaults) {
    eTile* const t = at(3, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->terrain(), eTerrain::dry);
    EXPECT_EQ(t->cityId(), -1);
    EXPECT_EQ(t->resource(), 1);
    EXPECT_EQ(t->minedLevel(), 0);
    EXPECT_EQ(t->altitude(), 0);
    EXPECT_EQ(t->drawMode(), 1);
    EXPECT_EQ(t->board(), board.get());
    EXPECT_FALSE(t->hasRoad());
    EXPECT_EQ(t->buildingType(), eBuildingType::noBuilding);
    EXPECT_FALSE(t->buildingFlag());
    EXPECT_EQ(t->territoryDistance(), 8);
}

TEST_F(eTileTest, LinksAreTheEdgeNeighbours) {
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) {
            eTile* const t = board->tileAtCell(c, r);
            const int x = t->x();
            const int y = t->y();
            // Each link changes one coordinate by one. At the board's edge both sides are null, so
            // missing links are compared as well.
            EXPECT_EQ(t->topLeft(), at(x - 1, y));
            EXPECT_EQ(t->topRight(), at(x, y - 1));
            EXPECT_EQ(t->bottomRight(), at(x + 1, y));
            EXPECT_EQ(t->bottomLeft(), at(x, y + 1));
        }
    }
}

TEST_F(eTileTest, NeighboursByDirection) {
    // Inside the board every direction names the tile at its offset.
    eTile* const t = at(12, 0);
    ASSERT_NE(t, nullptr);
    for(int d = 0; d < 8; d++) {
        int dx, dy;
        orientationOffset(static_cast<eOrientation>(d), dx, dy);
        EXPECT_EQ(t->neighbour(static_cast<eOrientation>(d)), at(12 + dx, dy)) << d;
    }
    EXPECT_EQ(t->neighbour(static_cast<eOrientation>(8)), nullptr);
    EXPECT_EQ(t->neighbour(static_cast<eOrientation>(-1)), nullptr);
}

TEST_F(eTileTest, CornerNeighbourThroughTheOtherLink) {
    // Column 0, odd rows have no x-1 link but may reach (-1, -1) through
    // y - 1 then x - 1.
    for(int r = 1; r < board->height(); r++) {
        eTile* const t = board->tileAtCell(0, r);
        if(t->topLeft()) continue;
        eTile* const expected = at(t->x() - 1, t->y() - 1);
        eTile* const viaY = t->topRight() ? t->topRight()->topLeft() : nullptr;
        EXPECT_EQ(t->neighbour(eOrientation::top), viaY) << r;
        EXPECT_EQ(viaY, expected) << r;
    }
    // Row 0, column 0: neither the x-1 nor the y-1 link exists.
    eTile* const origin = board->tileAtCell(0, 0);
    EXPECT_EQ(origin->topLeft(), nullptr);
    EXPECT_EQ(origin->neighbour(eOrientation::top), nullptr);
}

// The board keeps each tile's neighbours once it has linked them: after a
// resize, and after growing or shrinking while keeping the tiles, every
// look-up matches the walk over the links (edge tiles included), in board
// order and in view order at any rotation.
TEST_F(eTileTest, KeptNeighboursMatchTheLinksAfterEveryResize) {
    // ASSERT returns from this lambda only, so a mismatch at one board size still lets the later
    // sizes be tried.
    const auto check = [&](const char* step) {
        for(int c = 0; c < board->width(); c++) {
            for(int r = 0; r < board->height(); r++) {
                const eTile* const t = board->tileAtCell(c, r);
                for(int d = 0; d < 8; d++) {
                    const auto o = static_cast<eOrientation>(d);
                    // neighbour() gives the kept tile and neighbourBase() walks the links, so a
                    // resize that fails to refresh a kept pointer shows up as a difference here.
                    ASSERT_EQ(t->neighbour(o), t->neighbourBase(o))
                        << step << " cell " << c << ", " << r << " direction " << d;
                }
                for(const int rotation : {0, 1, 2, 3, 4, -1, -3, 1 << 30, -(1 << 30) - 1}) {
                    const auto ns = t->neighboursInView(rotation);
                    // The first direction is -2 x rotation modulo 8, with 8 added because % keeps
                    // the sign: rotation 1 gives -2, then 6. The product needs 64 bits, since -2 x
                    // (-(1 << 30) - 1) is 2147483650, above the largest int.
                    const int64_t first = ((-2 * int64_t{rotation}) % 8 + 8) % 8;
                    for(int k = 0; k < 8; k++) {
                        const auto o = static_cast<eOrientation>((first + k) % 8);
                        ASSERT_EQ(ns[k], t->neighbourBase(o))
                            << step << " cell " << c << ", " << r << " rotation " << rotation;
                    }
                }
            }
        }
    };
    check("built");
    // Tiles that survive a change of size had neighbours before it. Growing gives edge tiles new
    // ones and shrinking takes some away, so both need the kept pointers renewed.
    board->resizeKeepingTiles(13, 25);
    check("grown");
    board->resizeKeepingTiles(7, 9);
    check("shrunk");
    board->resize(3, 4);
    check("resized");
    // Boards one tile wide or high, where a side neighbour's links are
    // missing on both routes.
    for(const auto& [columns, rows] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1},
                                       std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
        board->resize(columns, rows);
        check("small board");
        // Rows and columns are swapped, so a board of 1 by 6 becomes 6 by 1 while its surviving
        // tiles are kept.
        board->resizeKeepingTiles(rows, columns);
        check("small board turned");
    }
}

TEST_F(eTileTest, TileRel) {
    eTile* const t = at(12, 0);
    EXPECT_EQ(t->tileRel(0, 0), t);
    EXPECT_EQ(t->tileRel(3, -2), at(15, -2));
    EXPECT_EQ(t->tileRel(-4, 3), at(8, 3));
    // Walks that leave the board give null.
    EXPECT_EQ(t->tileRel(100, 0), nullptr);
    EXPECT_EQ(t->tileRel(0, -100), nullptr);

    // A walk along the edge reaches inner tiles through the y detour: from
    // every tile, every existing tile within 3 steps is found.
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) {
            eTile* const s = board->tileAtCell(c, r);
            for(int dx = -3; dx <= 3; dx++) {
                for(int dy = -3; dy <= 3; dy++) {
                    eTile* const target = at(s->x() + dx, s->y() + dy);
                    eTile* const got = s->tileRel(dx, dy);
                    // A non-null result has to be the exact tile. Null is accepted, except for a
                    // walk along x alone, which must find its target whenever the board has one.
                    if(got) {
                        EXPECT_EQ(got, target);
                    }
                    if(dy == 0 && target) {
                        EXPECT_EQ(got, target);
                    }
                }
            }
        }
    }
}

TEST_F(eTileTest, RotatedCornersAndViewNeighbours) {
    eTile* const t = at(12, 0);
    // Each quarter turn of the view moves a corner back by two directions modulo 8, so the top
    // goes 7, 5, 3, 1.
    const int top[4] = {7, 5, 3, 1};
    const int right[4] = {1, 7, 5, 3};
    const int bottom[4] = {3, 1, 7, 5};
    const int left[4] = {5, 3, 1, 7};
    for(int r = 0; r < 4; r++) {
        EXPECT_EQ(t->topRotated(r), t->neighbour(static_cast<eOrientation>(top[r])));
        EXPECT_EQ(t->rightRotated(r), t->neighbour(static_cast<eOrientation>(right[r])));
        EXPECT_EQ(t->bottomRotated(r), t->neighbour(static_cast<eOrientation>(bottom[r])));
        EXPECT_EQ(t->leftRotated(r), t->neighbour(static_cast<eOrientation>(left[r])));
    }
    // Rotations outside 0 to 3 give null here, unlike neighboursInView(), which wraps them.
    EXPECT_EQ(t->topRotated(4), nullptr);
    EXPECT_EQ(t->leftRotated(-1), nullptr);

    // View order starts at direction 0, 6, 4, 2 for rotations 0-3.
    const int starts[4] = {0, 6, 4, 2};
    for(int r = 0; r < 4; r++) {
        const auto ns = t->neighboursInView(r);
        for(int k = 0; k < 8; k++) {
            EXPECT_EQ(ns[k], t->neighbour(static_cast<eOrientation>((starts[r] + k) % 8)));
        }
    }
}

TEST_F(eTileTest, NeighbourTerrains) {
    eTile* const t = at(12, 0);
    t->setTerrain(eTerrain::forest);
    // Give each neighbour a distinct terrain: direction d gets 1 << d.
    for(int d = 0; d < 8; d++) {
        t->neighbour(static_cast<eOrientation>(d))->setTerrain(static_cast<eTerrain>(1 << d));
    }
    // Rotation 0 view order v1..v8 = directions 0..7; reported v7 v1 v3 v5
    // v8 v2 v4 v6 = directions 6 0 2 4 7 1 3 5.
    const int order[8] = {6, 0, 2, 4, 7, 1, 3, 5};
    const auto terrains = t->neighbourTerrains(0);
    for(int i = 0; i < 8; i++) {
        EXPECT_EQ(terrains[i], static_cast<eTerrain>(1 << order[i])) << i;
    }
    const auto differs = t->neighbourTerrainDiffers(eTerrain::water, 0);
    // eTerrain::water is 1 << 2, the terrain given to direction 2, so the entry at index 2 is the
    // one that does not differ.
    for(int i = 0; i < 8; i++) EXPECT_EQ(differs[i], order[i] != 2) << i;

    // A missing neighbour reports the tile's own terrain.
    eTile* const origin = board->tileAtCell(0, 0);
    origin->setTerrain(eTerrain::marsh);
    const auto edge = origin->neighbourTerrains(0);
    EXPECT_EQ(edge[0], eTerrain::marsh); // top-left: direction 6, missing
    const auto edgeDiff = origin->neighbourTerrainDiffers(eTerrain::marsh, 0);
    EXPECT_FALSE(edgeDiff[0]);
    EXPECT_TRUE(origin->neighbourTerrainDiffers(eTerrain::dry, 0)[0]);
}

TEST_F(eTileTest, NeighbourLists) {
    eTile* const t = at(12, 0);
    const auto all = t->neighbours();
    ASSERT_EQ(all.size(), 8u);
    for(int d = 0; d < 8; d++) EXPECT_EQ(static_cast<int>(all[d].first), d);
    const auto edges = t->edgeNeighbours();
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[1].first, eOrientation::bottomRight);
    at(13, 0)->setTerrain(eTerrain::water);
    const auto water = t->neighbours([](eTile* n) { return n->isWater(); });
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0].second, at(13, 0));
    // The tile in this corner has three of the eight neighbours. Missing ones are left out of the
    // list, so its length varies and an index is not a direction.
    EXPECT_EQ(board->tileAtCell(0, 0)->neighbours().size(), 3u);
}

TEST_F(eTileTest, SlopeFlags) {
    eTile* const t = at(12, 0);
    // Edge neighbour one half level higher, another two: edge, not gentle,
    // whichever is visited first.
    for(const bool steepFirst : {true, false}) {
        for(int dx = -1; dx <= 1; dx++) {
            for(int dy = -1; dy <= 1; dy++) t->tileRel(dx, dy)->setAltitude(0);
        }
        // Altitude counts half levels. The steep and the gentle side swap between the two passes,
        // so a result that depended on the last neighbour visited would fail in one of them.
        t->tileRel(steepFirst ? -1 : 1, 0)->setAltitude(2);
        t->tileRel(steepFirst ? 1 : -1, 0)->setAltitude(1);
        t->updateSlopeFlags();
        EXPECT_TRUE(t->elevationEdge());
        EXPECT_FALSE(t->gentleSlope()) << steepFirst;
    }
    // A corner neighbour one half level higher alone: edge only.
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) t->tileRel(dx, dy)->setAltitude(0);
    }
    // Any higher neighbour sets the edge flag, but a gentle slope needs a side neighbour exactly
    // one half level up, as the next case shows.
    t->tileRel(1, 1)->setAltitude(1);
    t->updateSlopeFlags();
    EXPECT_TRUE(t->elevationEdge());
    EXPECT_FALSE(t->gentleSlope());
    // An edge neighbour one half level higher alone: gentle.
    t->tileRel(1, 1)->setAltitude(0);
    t->tileRel(0, 1)->setAltitude(1);
    t->updateSlopeFlags();
    EXPECT_TRUE(t->elevationEdge());
    EXPECT_TRUE(t->gentleSlope());
    // Lower neighbours only: nothing.
    t->tileRel(0, 1)->setAltitude(0);
    // The flags look upwards only. A tile that stands above its surroundings gets none, and the
    // lower tiles next to it carry the edge.
    t->setAltitude(4);
    t->updateSlopeFlags();
    EXPECT_FALSE(t->elevationEdge());
    EXPECT_FALSE(t->gentleSlope());

    // setAltitudeLevel updates the flags around.
    t->setAltitude(0);
    // One level is two half levels, so (13, 0) sees a rise of 2, which is an edge but too steep to
    // be gentle.
    at(14, 0)->setAltitudeLevel(1);
    EXPECT_EQ(at(14, 0)->altitude(), 2);
    EXPECT_EQ(at(14, 0)->halfAltitude(), 1);
    EXPECT_TRUE(at(13, 0)->elevationEdge());
    EXPECT_FALSE(at(13, 0)->gentleSlope());
    EXPECT_FALSE(at(14, 0)->elevationEdge());
    at(14, 0)->setAltitude(-3);
    // Halving rounds towards zero: -3 gives -1, not -2.
    EXPECT_EQ(at(14, 0)->halfAltitude(), -1);
}

TEST_F(eTileTest, Walkability) {
    eTile* const t = at(12, 0);
    EXPECT_TRUE(t->isWalkable());
    t->setElevationEdge(true);
    EXPECT_FALSE(t->isWalkable());
    EXPECT_FALSE(t->isWalkableIgnoringBuildings());
    t->setWalkableSlope(true);
    EXPECT_TRUE(t->isWalkable());
    t->setWalkableSlope(false);
    // The elevation edge is still set here, so it is the road that opens the tile. It does so even
    // for the check that ignores buildings, which makes roads an exception to that name.
    auto road = placeOnTile(*board, t, eBuildingType::road);
    EXPECT_TRUE(t->isWalkable());
    EXPECT_TRUE(t->isWalkableIgnoringBuildings());
    road->erase();
    t->setElevationEdge(false);

    // Terrains of the walkable mask and the others.
    const struct {
        eTerrain terrain;
        bool walkable;
    } terrains[] = {{eTerrain::dry, true},           {eTerrain::beach, true},
                    {eTerrain::water, false},        {eTerrain::fertile, true},
                    {eTerrain::forest, true},        {eTerrain::choppedForest, true},
                    {eTerrain::flatStones, false},   {eTerrain::copper, false},
                    {eTerrain::silver, false},       {eTerrain::tallStones, false},
                    {eTerrain::marble, true},        {eTerrain::quake, true},
                    {eTerrain::orichalc, false},     {eTerrain::blackMarble, true},
                    {eTerrain::marsh, false},        {eTerrain::lava, false}};
    for(const auto& c : terrains) {
        t->setTerrain(c.terrain);
        EXPECT_EQ(t->isWalkable(), c.walkable) << static_cast<int>(c.terrain);
    }
    t->setTerrain(eTerrain::dry);

    // Buildings: walkable types and the others.
    const struct {
        eBuildingType type;
        bool walkable;
    } buildings[] = {{eBuildingType::commonHouse, false}, {eBuildingType::sheep, true},
                     {eBuildingType::orangeTree, true},   {eBuildingType::palaceTile, true},
                     {eBuildingType::park, true},         {eBuildingType::avenue, true},
                     {eBuildingType::godMonumentTile, true},
                     {eBuildingType::sanctuaryAres, true}, {eBuildingType::templeTile, true},
                     {eBuildingType::ruins, true},        {eBuildingType::placeholder, true},
                     {eBuildingType::granary, false},     {eBuildingType::templeStatue, false}};
    for(const auto& c : buildings) {
        // Each building is erased before the next is placed, so the tile carries one at a time.
        // The dry ground below stays walkable throughout when buildings are ignored.
        auto b = placeOnTile(*board, t, c.type);
        EXPECT_EQ(t->isWalkable(), c.walkable) << static_cast<int>(c.type);
        EXPECT_TRUE(t->isWalkableIgnoringBuildings());
        b->erase();
    }
    board->clearPendingDeletes();
}

TEST_F(eTileTest, BridgesAndRoads) {
    eTile* const water = at(12, 0);
    eTile* const dry = at(13, 0);
    water->setTerrain(eTerrain::water);
    auto r1 = placeOnTile(*board, water, eBuildingType::road);
    auto r2 = placeOnTile(*board, dry, eBuildingType::road);
    EXPECT_TRUE(water->isBridge());
    EXPECT_FALSE(dry->isBridge());
    EXPECT_TRUE(water->hasRoad());
    // Quake terrain under a road counts as a bridge just as water does, so a bridge stays one when
    // its terrain turns from water to quake.
    water->setTerrain(eTerrain::quake);
    EXPECT_TRUE(water->isBridge());

    // The road's raise is added to the drawn altitude.
    dry->setAltitude(4);
    EXPECT_EQ(dry->drawnAltitude(), 4);
    // Raising the road adds 2, one full level in half levels, to what is drawn: 4 becomes 6.
    std::static_pointer_cast<eRoad>(r2)->raise();
    EXPECT_EQ(dry->drawnAltitude(), 6);

    // A roadblock on the road marks its tile.
    std::static_pointer_cast<eRoad>(r2)->setRoadblock(true);
    EXPECT_TRUE(dry->roadblock());
    std::static_pointer_cast<eRoad>(r2)->setRoadblock(false);
    EXPECT_FALSE(dry->roadblock());
}

TEST_F(eTileTest, RoadNetworkSize) {
    std::vector<std::shared_ptr<eBuilding>> roads;
    for(int x = 10; x < 15; x++) roads.push_back(placeOnTile(*board, at(x, 0), eBuildingType::road));
    // The second argument caps the count: five roads give 5 under a cap of 10 but 3 under a cap of
    // 3. The starting road is included, and starting from the middle or the end gives the same
    // size.
    EXPECT_EQ(roadNetworkSize(at(12, 0), 10), 5);
    EXPECT_EQ(roadNetworkSize(at(12, 0), 3), 3);
    EXPECT_EQ(roadNetworkSize(at(10, 0), 100), 5);
    EXPECT_EQ(roadNetworkSize(at(12, 1), 10), 0);
    EXPECT_EQ(roadNetworkSize(nullptr, 10), 0);
    // A corner step does not connect roads.
    roads.push_back(placeOnTile(*board, at(15, 1), eBuildingType::road));
    EXPECT_EQ(roadNetworkSize(at(12, 0), 10), 5);
    // (15, 0) shares an edge with both (14, 0) and (15, 1), so it joins the lone road to the row:
    // 5 + 1 + 1 = 7.
    roads.push_back(placeOnTile(*board, at(15, 0), eBuildingType::road));
    EXPECT_EQ(roadNetworkSize(at(12, 0), 10), 7);
}

TEST_F(eTileTest, RoadNetworkAcrossTheWholeBoard) {
    auto big = makeTestBoard(60, 120);
    std::vector<std::shared_ptr<eBuilding>> roads;
    for(int c = 0; c < big->width(); c++) {
        for(int r = 0; r < big->height(); r++) {
            roads.push_back(placeOnTile(*big, big->tileAtCell(c, r), eBuildingType::road));
        }
    }
    // All 7200 tiles form one network and the cap is far above that, so the search ends because it
    // runs out of uncounted roads. A search that called itself for each road could nest thousands
    // deep on a board like this.
    EXPECT_EQ(roadNetworkSize(big->tileAtCell(0, 0), 1000000), 60 * 120);
}

TEST_F(eTileTest, MinedLevelScrubAndDirty) {
    eTile* const t = at(12, 0);
    t->setMinedLevel(150);
    EXPECT_EQ(t->minedLevel(), 100);
    t->setMinedLevel(-150);
    EXPECT_EQ(t->minedLevel(), -100);
    t->setMinedLevel(7);
    EXPECT_EQ(t->minedLevel(), 7);
    // setMinedLevel marks the tiles around dirty.
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) EXPECT_TRUE(t->tileRel(dx, dy)->dirty());
    }
    EXPECT_FALSE(t->tileRel(2, 0)->dirty());

    const struct {
        double scrub;
        int n, level;
    } cases[] = {{0.3, 4, 1}, {0.9, 4, 4}, {0., 4, 0}, {1., 4, 4}, {0.5, 2, 1}};
    // The level is scrub x n rounded to the nearest whole number: 0.3 x 4 = 1.2 gives 1, and 0.9 x
    // 4 = 3.6 gives 4, where rounding down would give 3.
    for(const auto& c : cases) {
        t->setScrub(c.scrub);
        EXPECT_EQ(t->scrubLevel(c.n), c.level) << c.scrub;
    }
    t->setScrub(2.5);
    EXPECT_DOUBLE_EQ(t->scrubValue(), 1.);
    t->setScrub(-1.);
    EXPECT_DOUBLE_EQ(t->scrubValue(), 0.);

    eTile* const u = at(5, 2);
    // Clearing the flag before each step makes sure that what is seen afterwards comes from that
    // step: first the new terrain, then the new building.
    u->setDirty(false);
    u->setTerrain(eTerrain::forest);
    EXPECT_TRUE(u->dirty());
    u->setDirty(false);
    auto b = placeOnTile(*board, u, eBuildingType::commonHouse);
    EXPECT_TRUE(u->dirty());
    EXPECT_EQ(u->buildingType(), eBuildingType::commonHouse);
    u->setBuildingFlag(true);
    EXPECT_TRUE(b->isOnFire());
    EXPECT_TRUE(u->buildingFlag());
}

TEST_F(eTileTest, TerrainBorderAndLowerNeighbours) {
    eTile* const t = at(12, 0);
    t->setTerrain(eTerrain::marble);
    // A border tile has the terrain itself and a neighbour that lacks it, so asking a marble tile
    // about dry gives false even with dry tiles all round.
    EXPECT_TRUE(t->isTerrainBorder(eTerrain::marble));
    EXPECT_FALSE(t->isTerrainBorder(eTerrain::dry));
    EXPECT_TRUE(t->hasLowerOrOtherNeighbour());
    for(int d = 0; d < 8; d++) t->neighbour(static_cast<eOrientation>(d))->setTerrain(eTerrain::marble);
    EXPECT_FALSE(t->isTerrainBorder(eTerrain::marble));
    EXPECT_FALSE(t->hasLowerOrOtherNeighbour());
    // Mined deeper than a neighbour: open; altitude plays no part.
    t->setMinedLevel(1);
    EXPECT_TRUE(t->hasLowerOrOtherNeighbour());
    // With the neighbours at 1 as well, the tile is no longer deeper than any of them, and the
    // altitude of 2 set next must not change that.
    for(int d = 0; d < 8; d++) t->neighbour(static_cast<eOrientation>(d))->setMinedLevel(1);
    t->setAltitude(2);
    EXPECT_FALSE(t->hasLowerOrOtherNeighbour());
    // A missing neighbour counts as equal terrain for the border, but as
    // missing for the refill test.
    eTile* const origin = board->tileAtCell(0, 0);
    // Only the existing neighbours are set to water, which leaves the missing ones as the sole
    // reason for the two checks to disagree.
    for(const auto& [d, n] : origin->neighbours()) n->setTerrain(eTerrain::water);
    origin->setTerrain(eTerrain::water);
    EXPECT_FALSE(origin->isTerrainBorder(eTerrain::water));
    EXPECT_TRUE(origin->hasLowerOrOtherNeighbour());
}

TEST_F(eTileTest, BannersOnTheTile) {
    eTile* const t = at(12, 0);
    // Markers join the board's list only on a tile of a city on the board.
    addTestCity(*board, 0);
    t->setCityId(0);
    auto a = std::make_shared<eBanner>(3, 0, t, board.get());
    auto b = std::make_shared<eBanner>(4, 0, t, board.get());
    // The same banner may be added twice, which gives a, b, a. Removing it takes out the first
    // entry alone, so b, a remain. The board's own list counts the two banners from their
    // construction, not from these calls.
    t->addBanner(a);
    t->addBanner(b);
    t->addBanner(a);
    EXPECT_EQ(board->banners().size(), 2u);
    t->removeBanner(a.get());
    ASSERT_EQ(t->banners().size(), 2u);
    EXPECT_EQ(t->banners()[0], b);
    EXPECT_EQ(t->banners()[1], a);
    t->removeBanner(nullptr);
    EXPECT_EQ(t->banners().size(), 2u);
}

TEST_F(eTileTest, TerritoryInfo) {
    // A city tile at (12, 0): itself at distance 0, neighbours at 1, and so
    // on by the square ring radius in board coordinates.
    at(12, 0)->setCityId(2);
    board->updateCityTiles();
    EXPECT_EQ(at(12, 0)->territoryDistance(), 0);
    EXPECT_EQ(at(13, 1)->territoryDistance(), 1);
    // The distance is the larger of the two coordinate differences: (9, 2) is 3 and 2 away from
    // (12, 0), which gives 3.
    EXPECT_EQ(at(9, 2)->territoryDistance(), 3);
    EXPECT_EQ(at(5, 0)->territoryDistance(), 7);
    EXPECT_EQ(at(4, 0)->territoryDistance(), 8);
    // A border lies where the city ids of two tiles differ, and the tile outside the city carries
    // it too: (11, 0) has one towards (12, 0) but none towards (10, 0), which has no city either.
    EXPECT_TRUE(at(11, 0)->cityBorder(eOrientation::bottomRight));
    EXPECT_FALSE(at(11, 0)->cityBorder(eOrientation::topLeft));
    EXPECT_TRUE(at(12, 0)->cityBorder(eOrientation::top));

    // The whole-board update agrees with the tile's own update everywhere.
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) {
            // About one tile in 23 belongs to a city, and odd and even columns go to different
            // ones, so many tiles have city tiles of both ids around them.
            const bool cityTile = (c * 7 + r * 13) % 23 == 0;
            board->tileAtCell(c, r)->setCityId(cityTile ? c % 2 : -1);
        }
    }
    board->updateCityTiles();
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) {
            eTile* const t = board->tileAtCell(c, r);
            const int batch = t->territoryDistance();
            // The whole-board results are copied first, because updateTerritoryInfo() writes its
            // own into the same tile.
            bool borders[8];
            for(int d = 0; d < 8; d++) borders[d] = t->cityBorder(static_cast<eOrientation>(d));
            t->updateTerritoryInfo();
            EXPECT_EQ(t->territoryDistance(), batch) << c << "," << r;
            for(int d = 0; d < 8; d++) {
                EXPECT_EQ(t->cityBorder(static_cast<eOrientation>(d)), borders[d]);
            }
        }
    }
}

TEST(TerritoryTransform, WholeBoardUpdateGivesEachTilesRingSearchOnRandomBoards) {
    // Boards of odd and even sizes, thin ones included, with cities as
    // scattered tiles and as blobs, and with none; each tile's own ring
    // search is the reference.
    std::mt19937 rng(4242);
    // The engine's seed is fixed, so a failure repeats with the same standard library. How the
    // distribution maps the engine's numbers may differ between libraries, but the expected values
    // are worked out on the board at hand, so other layouts are just as valid.
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}, {3, 2}, {7, 12},
                                         {13, 9}, {9, 30}, {31, 17}, {40, 80}};
    for(const auto& [columns, rows] : sizes) {
        for(int layout = 0; layout < 4; layout++) {
            SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " layout " +
                         std::to_string(layout));
            const auto board = makeTestBoard(columns, rows);
            const int cx = pick(0, columns - 1);
            const int cy = pick(0, rows - 1);
            const int radius = pick(0, 6);
            for(int c = 0; c < columns; c++) {
                for(int r = 0; r < rows; r++) {
                    eCityId id = -1;
                    if(layout == 1 && pick(0, 40) == 0) id = pick(0, 2);
                    // The blob reaches twice as far in rows as in columns and is cut off at the
                    // board's edge. With radius 0 it is the single cell (cx, cy).
                    if(layout == 2 && std::abs(c - cx) <= radius && std::abs(r - cy) <= 2 * radius) {
                        id = 1;
                    }
                    // About a quarter of the tiles stay without a city. The others fall into
                    // slanting bands of three ids that touch each other: cell (5, 7) gives 22 / 11
                    // = 2, while (0, 10) gives 10 / 11 = 0.
                    if(layout == 3) id = pick(0, 3) == 0 ? -1 : (c * 3 + r) / 11 % 3;
                    board->tileAtCell(c, r)->setCityId(id);
                }
            }
            board->updateCityTiles();
            for(int c = 0; c < columns; c++) {
                for(int r = 0; r < rows; r++) {
                    eTile* const t = board->tileAtCell(c, r);
                    const int distance = t->territoryDistance();
                    bool borders[8];
                    for(int d = 0; d < 8; d++) borders[d] = t->cityBorder(static_cast<eOrientation>(d));
                    t->updateTerritoryInfo();
                    ASSERT_EQ(t->territoryDistance(), distance) << c << "," << r;
                    for(int d = 0; d < 8; d++) {
                        ASSERT_EQ(t->cityBorder(static_cast<eOrientation>(d)), borders[d])
                                << c << "," << r << " direction " << d;
                    }
                }
            }
        }
    }
}
