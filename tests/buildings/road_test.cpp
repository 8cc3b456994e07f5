#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/eplayercitytarget.h"
#include "buildings/eavenue.h"
#include "buildings/eroad.h"
#include "buildings/military/egatehouse.h"
#include "buildingtestutil.h"
#include "characters/soldiers/einvasionhandler.h"
#include "support/charactertestutil.h"
#include "support/gametextsfill.h"
#include "support/texturetestutil.h"

namespace {
// Tiles with x in 15..30 and y in 0..10 exist; (20, 5) has neighbours all
// round.
class eRoadTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        fillTextureCollection(terrain().roads, 18);
        fillTextureCollection(terrain().roads2, 4);
        fillTextureCollection(tex().pavedRoads, 18);
        fillTextureCollection(tex().shoreRoads2, 18);
        fillTextureCollection(tex().avenueRoad, 49);
        fillTextureCollection(tex().agoraRoad, 3);
        fillTextureCollection(tex().bridge, 12);
        fillTextureCollection(tex().gatehouse1, 4);
        fillTextureCollection(tex().gatehouse2, 4);
        fillTextureList(tex().avenue, 9, 5);
        tex().roadblock = std::make_shared<eTexture>();
    }

    eBuildingTextures& tex() { return eGameTextures::buildingTextures[1]; }
    eTerrainTextures& terrain() { return eGameTextures::terrainTextures[1]; }

    std::shared_ptr<eRoad> road(int x, int y) {
        return place(makeSelfRef<eRoad>(board.get(), 0), x, y);
    }
    std::shared_ptr<eAvenue> avenue(int x, int y) {
        return place(makeSelfRef<eAvenue>(board.get(), 0), x, y);
    }
    // A gatehouse over the rectangle from (x, y); the tiles stay with the
    // roads beneath it.
    std::shared_ptr<eGatehouse> gatehouse(bool rotated, int x, int y) {
        const auto g = makeSelfRef<eGatehouse>(board.get(), rotated, 0);
        g->setTileRect({x, y, g->width(), g->height()});
        return g;
    }

    std::shared_ptr<eTexture> plain(int i) { return terrain().roads.getTexture(i); }

    eTestTextureRegistry fRegistry;
};

int roadEntry(const eTextureCollection& c, const std::shared_ptr<eTexture>& t) {
    for(int i = 0; i < c.size(); i++) {
        if(c.getTexture(i) == t) return i;
    }
    return -1;
}
}

// ---- the road's sprite ----

TEST(eRoadTables, PlainTableWithBothSeedParities) {
    struct eCase {
        bool a, b, c, d;
        int even, odd;
    };
    const std::vector<eCase> cases = {
        {0, 0, 0, 0, 12, 12}, {0, 0, 0, 1, 11, 11}, {0, 0, 1, 0, 10, 10},
        {0, 0, 1, 1, 6, 6},   {0, 1, 0, 0, 9, 9},   {0, 1, 0, 1, 3, 1},
        {0, 1, 1, 0, 5, 5},   {0, 1, 1, 1, 14, 14}, {1, 0, 0, 0, 8, 8},
        {1, 0, 0, 1, 7, 7},   {1, 0, 1, 0, 2, 0},   {1, 0, 1, 1, 15, 15},
        {1, 1, 0, 0, 4, 4},   {1, 1, 0, 1, 16, 16}, {1, 1, 1, 0, 13, 13},
        {1, 1, 1, 1, 17, 17},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << c.b << c.c << c.d);
        EXPECT_EQ(plainRoadSpriteIndex(c.a, c.b, c.c, c.d, 4), c.even);
        EXPECT_EQ(plainRoadSpriteIndex(c.a, c.b, c.c, c.d, 7), c.odd);
        EXPECT_EQ(plainRoadSpriteIndex(c.a, c.b, c.c, c.d, -3), c.odd);
    }
}

TEST(eRoadTables, AvenueJunctionsWithCorners) {
    struct eCase {
        const char* edges;   // joined edges among "ABCD"
        const char* corners; // joined corners among "TLbR"
        int sprite;
    };
    const std::vector<eCase> cases = {
        {"A", "TLbR", 45}, {"B", "", 46}, {"C", "", 47}, {"D", "TLbR", 48},
        {"AC", "TLbR", 43}, {"BD", "", 44},
        {"AB", "", 36}, {"AB", "R", 35}, {"AB", "TLb", 36},
        {"BC", "", 38}, {"BC", "b", 37},
        {"CD", "", 40}, {"CD", "L", 39},
        {"AD", "", 42}, {"AD", "T", 41},
        {"ABC", "", 22}, {"ABC", "R", 21}, {"ABC", "b", 20}, {"ABC", "bR", 19},
        {"BCD", "", 26}, {"BCD", "b", 25}, {"BCD", "L", 24}, {"BCD", "Lb", 23},
        {"ACD", "", 30}, {"ACD", "T", 28}, {"ACD", "L", 29}, {"ACD", "TL", 27},
        {"ABD", "", 34}, {"ABD", "T", 33}, {"ABD", "R", 32}, {"ABD", "TR", 31},
        {"ABCD", "", 0}, {"ABCD", "R", 1}, {"ABCD", "b", 2}, {"ABCD", "bR", 7},
        {"ABCD", "L", 3}, {"ABCD", "LR", 9}, {"ABCD", "Lb", 8}, {"ABCD", "LbR", 14},
        {"ABCD", "T", 4}, {"ABCD", "TR", 6}, {"ABCD", "Tb", 10}, {"ABCD", "TbR", 13},
        {"ABCD", "TL", 5}, {"ABCD", "TLR", 11}, {"ABCD", "TLb", 12},
    };
    const auto has = [](const char* s, char c) { return std::string(s).find(c) != std::string::npos; };
    for(const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edges) + "/" + c.corners);
        EXPECT_EQ(avenueJunctionSpriteIndex(has(c.edges, 'A'), has(c.edges, 'B'),
                                            has(c.edges, 'C'), has(c.edges, 'D'),
                                            has(c.corners, 'T'), has(c.corners, 'L'),
                                            has(c.corners, 'b'), has(c.corners, 'R'), 0),
                  c.sprite);
    }
    // Everything joined: 15 + seed modulo 4.
    for(const int seed : {0, 1, 2, 3, 6, -1}) {
        EXPECT_EQ(avenueJunctionSpriteIndex(1, 1, 1, 1, 1, 1, 1, 1, seed),
                  15 + ((seed % 4) + 4) % 4);
    }
}

TEST_F(eRoadTest, NeighboursAreReadInScreenOrderForEachRotation) {
    // One joined neighbour; A alone gives 8, B 9, C 10, D 11.
    struct eCase {
        int dx, dy;
        int sprite[4];
    };
    const std::vector<eCase> cases = {
        {0, -1, {8, 9, 10, 11}},
        {1, 0, {9, 10, 11, 8}},
        {0, 1, {10, 11, 8, 9}},
        {-1, 0, {11, 8, 9, 10}},
    };
    const auto r = road(20, 5);
    for(const auto& c : cases) {
        const auto n = road(20 + c.dx, 5 + c.dy);
        for(int rotation = 0; rotation < 4; rotation++) {
            SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " rotation " << rotation);
            board->setRotation(rotation);
            EXPECT_EQ(r->getTexture(1), plain(c.sprite[rotation]));
        }
        n->erase();
    }
}

TEST_F(eRoadTest, OffBoardNeighboursCountAsJoined) {
    // On a board of one column and two rows only (0, 0) and (1, 0) exist.
    board->resize(1, 2);
    const auto r = road(0, 0);
    EXPECT_EQ(r->getTexture(1), plain(15)); // A, C, D off the board
    board->setRotation(1);
    EXPECT_EQ(r->getTexture(1), plain(16)); // C is (1, 0)
    const auto other = road(1, 0);
    EXPECT_EQ(r->getTexture(1), plain(17));
    // A lone road on a one-tile board.
    board->resize(1, 1);
    EXPECT_EQ(road(0, 0)->getTexture(1), plain(17));
}

TEST_F(eRoadTest, AppealAboveThreeTakesThePavedList) {
    const auto r = road(20, 5);
    road(21, 5);
    auto& cell = board->heatMap().cell(at(20, 5)->column(), at(20, 5)->row());
    cell.heat = 3.;
    EXPECT_EQ(r->getTexture(1), plain(9));
    cell.heat = 3.01;
    EXPECT_EQ(r->getTexture(1), tex().pavedRoads.getTexture(9));
    // Without paved pictures the street keeps its plain road: it does not
    // vanish where the city is fine.
    tex().pavedRoads = eTextureCollection(nullptr);
    EXPECT_EQ(r->getTexture(1), plain(9));
}

TEST_F(eRoadTest, ShoreRoads) {
    // The road stands on beach; C, D, A and B are asked for dry land in
    // that order, else the second shore list takes the plain pattern.
    const auto r = road(20, 5);
    at(20, 5)->setTerrain(eTerrain::beach);
    const std::vector<std::pair<std::vector<std::pair<int, int>>, int>> cases = {
        {{}, 0},
        {{{0, 1}}, 1},
        {{{0, 1}, {-1, 0}}, 2},
        {{{0, 1}, {-1, 0}, {0, -1}}, 3},
    };
    for(const auto& [beach, sprite] : cases) {
        SCOPED_TRACE(sprite);
        for(const auto& [dx, dy] : beach) at(20 + dx, 5 + dy)->setTerrain(eTerrain::beach);
        EXPECT_EQ(r->getTexture(1), terrain().roads2.getTexture(sprite));
    }
    at(21, 5)->setTerrain(eTerrain::water);
    road(20, 4);
    EXPECT_EQ(r->getTexture(1), tex().shoreRoads2.getTexture(8));
    // Without pictures of the second shore list, the plain road.
    tex().shoreRoads2 = eTextureCollection(nullptr);
    EXPECT_EQ(r->getTexture(1), plain(8));
}

TEST_F(eRoadTest, BridgePieces) {
    // Rotation 0: A (20, 4), B (21, 5), C (20, 6), D (19, 5).
    struct eCase {
        const char* name;
        std::vector<std::pair<int, int>> water;  // offsets of plain water
        std::vector<std::pair<int, int>> bridge; // offsets of roads on water
        int sprite;
    };
    const std::vector<eCase> cases = {
        {"alone", {}, {}, 10},
        {"D is bridge", {}, {{-1, 0}}, 10},
        {"B is bridge", {}, {{1, 0}}, 10},
        {"A is open water", {{0, -1}}, {}, 10},
        {"C is open water", {{0, 1}}, {}, 10},
        {"A and C are bridge", {}, {{0, -1}, {0, 1}}, 11},
        {"B is open water", {{1, 0}}, {}, 11},
        {"D is open water", {{-1, 0}}, {}, 11},
        {"A bridge, B bridge", {}, {{0, -1}, {1, 0}}, 10},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board->resize(30, 80);
        board->assignAllTilesToCity(0);
        at(20, 5)->setTerrain(eTerrain::water);
        const auto r = road(20, 5);
        for(const auto& [dx, dy] : c.water) at(20 + dx, 5 + dy)->setTerrain(eTerrain::water);
        for(const auto& [dx, dy] : c.bridge) {
            at(20 + dx, 5 + dy)->setTerrain(eTerrain::quake);
            road(20 + dx, 5 + dy);
        }
        EXPECT_TRUE(r->onBridge());
        EXPECT_EQ(roadEntry(tex().bridge, r->getTexture(1)), c.sprite);
    }
}

TEST_F(eRoadTest, CasesApplyInOrder) {
    currentSettings.tinyTextures = false;
    const auto r = road(20, 5);
    const auto piece = makeSelfRef<eTickCountingBuilding>(board.get(),
                                                          eBuildingType::hippodromePiece, 3, 3, 0);
    piece->setTileRect({18, 3, 3, 3});
    const auto agora = building(39, 25, 8);
    const auto gate = gatehouse(false, 16, 5);
    at(20, 5)->setTerrain(eTerrain::water);
    avenue(21, 5);

    // The roadblock sheet is loaded on first use only.
    for(auto& c : eGameTextures::buildingTextures) c.roadblockLoaded = false;
    r->setCrossedPiece(piece.get());
    r->setRoadblock(true);
    r->setAgora(agora.get());
    r->setCoveringGatehouse(gate.get());
    EXPECT_EQ(r->getTexture(1), nullptr);
    EXPECT_FALSE(tex().roadblockLoaded);

    r->setCrossedPiece(nullptr);
    const auto roadblock = r->getTexture(1);
    EXPECT_EQ(roadblock, tex().roadblock);
    // The roadblock sheet is loaded in the enabled sizes only.
    EXPECT_TRUE(tex().roadblockLoaded);
    EXPECT_FALSE(eGameTextures::buildingTextures[0].roadblockLoaded);

    r->setRoadblock(false);
    EXPECT_EQ(r->getTexture(1), tex().agoraRoad.getTexture(((r->seed() % 3) + 3) % 3));

    r->setAgora(nullptr);
    // The road has the gatehouse's y: the first arch piece.
    EXPECT_EQ(r->getTexture(1), gate->firstRoadSprite(1));

    r->setCoveringGatehouse(nullptr);
    EXPECT_EQ(roadEntry(tex().bridge, r->getTexture(1)), 10);
    EXPECT_TRUE(tex().bridgeLoaded);

    at(20, 5)->setTerrain(eTerrain::beach);
    EXPECT_EQ(r->getTexture(1), tex().avenueRoad.getTexture(46)); // B only
}

TEST_F(eRoadTest, GatehouseSuppliesItsArchPieces) {
    // An unrotated gatehouse of 5 x 2 at (16, 4) and a rotated one of
    // 2 x 5 at (24, 2).
    const auto flat = gatehouse(false, 16, 4);
    const auto upright = gatehouse(true, 24, 2);
    EXPECT_EQ(flat->width(), 5);
    EXPECT_EQ(upright->height(), 5);
    struct eCase {
        eGatehouse* gate;
        int x, y;
        int piece; // 1 first, 2 second, 0 falls through
    };
    const std::vector<eCase> cases = {
        {flat.get(), 18, 4, 1},   {flat.get(), 18, 5, 2},   {upright.get(), 24, 4, 1},
        {upright.get(), 25, 4, 2}, {upright.get(), 24, 2, 1}, {flat.get(), 19, 7, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto r = road(c.x, c.y);
        r->setCoveringGatehouse(c.gate);
        const auto expected = c.piece == 1   ? c.gate->firstRoadSprite(1)
                              : c.piece == 2 ? c.gate->secondRoadSprite(1)
                                             : plain(12);
        EXPECT_NE(expected, nullptr);
        EXPECT_EQ(r->getTexture(1), expected);
    }
    // Set A when (rotation 1 or 3) equals the rotated flag; pieces 1 and 2
    // keep their order in rotation 2, in 1 unrotated and in 3 rotated.
    struct eArch {
        bool rotated;
        int rotation;
        bool setA;
        int first;
    };
    const std::vector<eArch> arches = {
        {false, 0, true, 2}, {false, 1, false, 1}, {false, 2, true, 1}, {false, 3, false, 2},
        {true, 0, false, 2}, {true, 1, true, 2},   {true, 2, false, 1}, {true, 3, true, 1},
    };
    for(const auto& a : arches) {
        SCOPED_TRACE(testing::Message() << a.rotated << " rotation " << a.rotation);
        board->setRotation(a.rotation);
        const eGatehouse& g = a.rotated ? *upright : *flat;
        const eTextureCollection& set = a.setA ? tex().gatehouse1 : tex().gatehouse2;
        EXPECT_EQ(g.firstRoadSprite(1), set.getTexture(a.first));
        EXPECT_EQ(g.secondRoadSprite(1), set.getTexture(3 - a.first));
    }
}

TEST_F(eRoadTest, RoadsBesideAvenuesTakeJunctions) {
    // Rotation 0: A (20, 4), B (21, 5), C (20, 6), D (19, 5); corners
    // top (19, 4), right (21, 4), bottom (21, 6), left (19, 6).
    const auto r = road(20, 5);
    avenue(20, 4);
    EXPECT_EQ(r->getTexture(1), tex().avenueRoad.getTexture(45));
    road(21, 5);
    EXPECT_EQ(r->getTexture(1), tex().avenueRoad.getTexture(36));
    avenue(21, 4);
    EXPECT_EQ(r->getTexture(1), tex().avenueRoad.getTexture(35));
    // Off the board nothing joins a junction.
    board->resize(1, 2);
    const auto edge = road(0, 0);
    avenue(1, 0);
    EXPECT_EQ(edge->getTexture(1), tex().avenueRoad.getTexture(46));
}

TEST_F(eRoadTest, EmptyListsDrawNothing) {
    const auto r = road(20, 5);
    const auto a = avenue(22, 5);
    for(int size = 0; size < 4; size++) {
        if(size == 1) continue;
        SCOPED_TRACE(size);
        EXPECT_EQ(r->getTexture(size), nullptr);
        EXPECT_EQ(a->getTexture(size), nullptr);
    }
    EXPECT_EQ(r->getTexture(4), nullptr);
    EXPECT_EQ(r->getTexture(-1), nullptr);
    r->setAgora(building(39, 25, 8).get());
    EXPECT_EQ(r->getTexture(0), nullptr);
}

// ---- the avenue ----

TEST_F(eRoadTest, AvenueCases) {
    // Rotation 0: P (x - 1), S (x + 1), Q (y - 1), Rr (y + 1); corners
    // bottom (x + 1, y + 1), left (x - 1, y + 1), right (x + 1, y - 1).
    struct eCase {
        const char* name;
        std::vector<std::pair<int, int>> joined; // offsets with a road
        int list, entry;                          // entry -1: decorated
    };
    const std::vector<eCase> cases = {
        {"all four, no bottom", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, 4, 0},
        {"all four, bottom", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}}, 4, 1},
        {"all four, bottom right", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}}, 4, 2},
        {"all corners", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}}, 4, 3},
        {"Q and S", {{0, -1}, {1, 0}}, 4, 4},
        {"Rr and S", {{0, 1}, {1, 0}}, 4, 5},
        {"Rr and P", {{0, 1}, {-1, 0}}, 4, 6},
        {"P and Q", {{-1, 0}, {0, -1}}, 4, 7},
        {"nothing", {}, 0, 0},
        {"S alone", {{1, 0}}, 0, 0},
        {"Rr alone", {{0, 1}}, 0, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board->resize(30, 80);
        const auto a = avenue(20, 5);
        for(const auto& [dx, dy] : c.joined) road(20 + dx, 5 + dy);
        int list = -1;
        int entry = -1;
        ASSERT_TRUE(a->spriteIndex(list, entry));
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(a->getTexture(1), tex().avenue[c.list].getTexture(c.entry));
    }
}

TEST_F(eRoadTest, StraightAvenuesAndTheirDecorations) {
    // A line of avenues at y = 5 from x = 17 to 23; (20, 5) has x + y = 25.
    std::vector<std::shared_ptr<eAvenue>> line;
    for(int x = 17; x <= 23; x++) line.push_back(avenue(x, 5));
    const auto lineAt = [&](int x) { return line[static_cast<size_t>(x - 17)]; };
    const auto entryOf = [](const eAvenue& a, int& list) {
        int entry = -1;
        a.spriteIndex(list, entry);
        return entry;
    };
    struct eCase {
        int x;
        std::vector<int> entries; // by seed modulo the count
    };
    // (20, 5): its own test fails: 4, 6 or 7. (21, 5): its first side's
    // test fails: 3. (22, 5): all three pass: 0, 1, 2 or 8. (19, 5): its
    // second side's fails: 5.
    const std::vector<eCase> cases = {
        {20, {4, 6, 7}}, {21, {3}}, {22, {0, 1, 2, 8}}, {19, {5}}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const auto& a = *lineAt(c.x);
        int list = -1;
        const int n = static_cast<int>(c.entries.size());
        EXPECT_EQ(entryOf(a, list), c.entries[static_cast<size_t>(((a.seed() % n) + n) % n)]);
        EXPECT_EQ(list, 1); // Q is not joined
    }
    // With Q joined the list is 0.
    road(20, 4);
    int list = -1;
    entryOf(*lineAt(20), list);
    EXPECT_EQ(list, 0);
    // Turned by one step the line runs from Q to Rr: case 7, list 3 (P,
    // now y + 1, is not joined), then 2 once it is.
    board->setRotation(1);
    entryOf(*lineAt(22), list);
    EXPECT_EQ(list, 3);
    road(22, 6);
    entryOf(*lineAt(22), list);
    EXPECT_EQ(list, 2);
    // Along y in rotation 0: (20, 6) has x + y = 26 and its Q side (20, 5)
    // fails its test: entry 3 of list 3.
    board->setRotation(0);
    board->resize(30, 80);
    for(int y = 1; y <= 9; y++) avenue(20, y);
    const auto& column = at(20, 6)->building();
    const auto* const mid = dynamic_cast<const eAvenue*>(column.get());
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(entryOf(*mid, list), 3);
    EXPECT_EQ(list, 3);
}

TEST_F(eRoadTest, AvenueHandsOnWhatWalkersOffer) {
    const auto a = avenue(20, 5);
    const auto first = place(makeSelfRef<eTakingBuilding>(board.get(), 20), 19, 4);
    avenue(19, 5);
    const auto second = place(makeSelfRef<eTakingBuilding>(board.get(), 10), 21, 6);
    EXPECT_EQ(a->provide(3, 100), 30);
    ASSERT_EQ(first->fOffers.size(), 1u);
    EXPECT_EQ(first->fOffers[0].second, 100);
    ASSERT_EQ(second->fOffers.size(), 1u);
    EXPECT_EQ(second->fOffers[0].second, 80);
    // Once nothing is left the full amount is returned and no one else is
    // asked.
    const auto greedy = place(makeSelfRef<eTakingBuilding>(board.get(), 1000), 19, 6);
    EXPECT_EQ(a->provide(3, 100), 100);
    EXPECT_EQ(second->fOffers.size(), 1u);
    // Without a centre tile the plain building's maintenance.
    const auto loose = makeSelfRef<eAvenue>(board.get(), 0);
    loose->setMaintenance(40);
    EXPECT_EQ(loose->provide(1, 100), 60);
    EXPECT_EQ(loose->provide(3, 100), 0);
    // The tile helpers of the avenue code.
    EXPECT_EQ(tileAtXPlusYPlus(at(20, 5)), at(21, 6));
    EXPECT_EQ(tileAtXMinusYPlus(at(20, 5)), at(19, 6));
    EXPECT_EQ(tileAtXPlusYPlus(nullptr), nullptr);
}

// ---- crossings ----

TEST_F(eRoadTest, CrossingSpriteIndexByRotation) {
    // A piece of 3 x 3 at (18, 3): rows y 3-5, columns x 18-20.
    const auto piece = building(191, 18, 3, 3, 3);
    struct eCase {
        const char* name;
        int x, y;
        std::vector<std::pair<int, int>> roads;
        int p; // 1-6, or 0
    };
    const std::vector<eCase> cases = {
        {"last row", 19, 5, {{19, 4}}, 1},
        {"first row", 19, 3, {{19, 4}}, 2},
        {"last column", 20, 4, {{19, 4}}, 3},
        {"first column", 18, 4, {{19, 4}}, 4},
        {"along y", 19, 4, {{19, 3}, {19, 5}}, 5},
        {"along x", 19, 4, {{18, 4}, {20, 4}}, 6},
        {"alone", 19, 4, {}, 0},
    };
    const int values[4][6] = {{8, 10, 13, 11, 9, 12},
                              {11, 13, 8, 10, 12, 9},
                              {10, 8, 11, 13, 9, 12},
                              {13, 11, 10, 8, 12, 9}};
    for(const auto& c : cases) {
        board->resize(30, 80);
        const auto r = road(c.x, c.y);
        for(const auto& [x, y] : c.roads) road(x, y);
        EXPECT_EQ(r->crossingSpriteIndex(), 0);
        r->setCrossedPiece(piece.get());
        for(int rotation = 0; rotation < 4; rotation++) {
            SCOPED_TRACE(testing::Message() << c.name << " rotation " << rotation);
            board->setRotation(rotation);
            EXPECT_EQ(r->crossingSpriteIndex(), c.p == 0 ? 0 : values[rotation][c.p - 1]);
        }
        board->setRotation(0);
    }
}

// ---- erasing ----

TEST_F(eRoadTest, RoadOverAPieceGoesWithThePiece) {
    const auto piece = building(191, 22, 3, 2, 2);
    const auto r = road(20, 5);
    r->setCrossedPiece(piece.get());
    r->erase();
    EXPECT_EQ(at(20, 5)->building(), nullptr);
    EXPECT_EQ(at(22, 3)->building(), nullptr);
    EXPECT_EQ(at(23, 4)->building(), nullptr);
    board->clearPendingDeletes();
}

TEST_F(eRoadTest, RoadblockGoesBeforeTheRoad) {
    const auto r = road(20, 5);
    r->setRoadblock(true);
    EXPECT_TRUE(at(20, 5)->roadblock());
    r->erase();
    EXPECT_EQ(at(20, 5)->building(), r);
    EXPECT_FALSE(r->roadblock());
    EXPECT_FALSE(at(20, 5)->roadblock());
    r->erase();
    EXPECT_EQ(at(20, 5)->building(), nullptr);
}

TEST_F(eRoadTest, BridgesGoWholeUnlessInvadedOrWalkedOn) {
    eGameTextsFill texts;
    texts.set(19, 229, "invaded").set(19, 24, "walkers");
    std::vector<std::pair<int, std::string>> tips;
    board->setShowTip([&](const ePlayerCityTarget& t, const std::string& s) {
        tips.push_back({t.kind * 100 + t.cityId, s});
    });
    // A bridge of three tiles along x, with land roads at both ends.
    std::vector<std::shared_ptr<eRoad>> bridge;
    for(int x = 19; x <= 21; x++) {
        at(x, 5)->setTerrain(eTerrain::water);
        bridge.push_back(road(x, 5));
    }
    const auto shore = road(22, 5);
    const auto other = road(20, 4);
    const auto expectStanding = [&]() {
        for(int x = 19; x <= 22; x++) EXPECT_NE(at(x, 5)->building(), nullptr);
    };
    const std::vector<eTile*> expectedTiles = {at(20, 5), at(19, 5), at(21, 5)};
    EXPECT_EQ(bridge[1]->bridgeTiles(), expectedTiles);
    EXPECT_TRUE(shore->bridgeTiles().empty());

    {
        eInvasionHandler invasion(board.get(), 0, nullptr, nullptr);
        bridge[1]->erase();
        expectStanding();
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].first, 100);
        EXPECT_EQ(tips[0].second, "invaded");
    }
    const auto walker = makeWalker(*board);
    walker->changeTile(at(21, 5));
    bridge[0]->erase();
    expectStanding();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1].second, "walkers");

    walker->changeTile(nullptr);
    bridge[2]->erase();
    EXPECT_EQ(tips.size(), 2u);
    for(int x = 19; x <= 21; x++) EXPECT_EQ(at(x, 5)->building(), nullptr);
    EXPECT_EQ(at(22, 5)->building(), shore);
    EXPECT_EQ(at(20, 4)->building(), other);
    board->clearPendingDeletes();
}

// ---- the saved record ----

TEST_F(eRoadTest, RecordKeepsFlagsAndReferences) {
    const auto agora = building(39, 25, 8);
    const auto gate = gatehouse(false, 16, 1);
    const auto piece = building(191, 26, 2);
    agora->setIoId(11);
    gate->setIoId(12);
    piece->setIoId(13);
    const auto r = road(20, 5);
    r->setRoadblock(true);
    r->setAgora(agora.get());
    r->setCoveringGatehouse(gate.get());
    r->setCrossedPiece(piece.get());
    r->raise();
    const auto bytes = buildingBytesOf(*r);

    // After the common record: roadblock, three io ids, the extra byte.
    const size_t common = buildingCommonRecordSize(*r);
    ASSERT_EQ(bytes.size(), common + 1 + 12 + 1);
    eReadStream tail(bytes.data() + common, bytes.size() - common);
    bool flag = false;
    int32_t ids[3] = {};
    tail.readBool(flag);
    for(auto& id : ids) tail.readInt(id);
    EXPECT_TRUE(flag);
    EXPECT_EQ(ids[0], 11);
    EXPECT_EQ(ids[1], 12);
    EXPECT_EQ(ids[2], 13);

    at(20, 5)->setRoadblock(false);
    const auto copy = makeSelfRef<eRoad>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_TRUE(copy->roadblock());
    EXPECT_TRUE(at(20, 5)->roadblock());
    EXPECT_EQ(copy->agora(), agora.get());
    EXPECT_EQ(copy->coveringGatehouse(), gate.get());
    EXPECT_EQ(copy->crossedPiece(), piece.get());
    EXPECT_EQ(copy->altitudeOffset(), 2);
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // A link to a building that is gone is written as -1.
    {
        const auto gone = makeSelfRef<eTickCountingBuilding>(board.get(), static_cast<eBuildingType>(39),
                                                             4, 4, 0);
        gone->setIoId(14);
        copy->setAgora(gone.get());
    }
    const auto after = buildingBytesOf(*copy);
    eReadStream tail2(after.data() + common + 1, 4);
    int32_t id = 0;
    tail2.readInt(id);
    EXPECT_EQ(id, -1);
}

TEST_F(eRoadTest, LinksDoNotOutliveTheirBuildings) {
    const auto r = road(20, 5);
    road(20, 4);
    road(20, 6);
    {
        const auto piece = makeSelfRef<eTickCountingBuilding>(board.get(),
                                                              eBuildingType::hippodromePiece,
                                                              3, 3, 0);
        piece->setTileRect({19, 4, 3, 3});
        r->setCrossedPiece(piece.get());
        EXPECT_EQ(r->crossingSpriteIndex(), 9);
        EXPECT_EQ(r->getTexture(1), nullptr);
    }
    // The piece burnt down: the road is drawn as a plain road again.
    EXPECT_EQ(r->crossedPiece(), nullptr);
    EXPECT_EQ(r->crossingSpriteIndex(), 0);
    EXPECT_EQ(r->getTexture(1), plain((r->seed() & 1) ? 0 : 2));
    r->setCoveringGatehouse(gatehouse(false, 18, 5).get());
    EXPECT_EQ(r->coveringGatehouse(), nullptr);
    EXPECT_EQ(r->getTexture(1), plain((r->seed() & 1) ? 0 : 2));
    // Erasing a gatehouse clears the roads beneath it.
    const auto g = gatehouse(false, 23, 2);
    const auto under = road(25, 3);
    under->setCoveringGatehouse(g.get());
    g->erase();
    EXPECT_EQ(under->coveringGatehouse(), nullptr);
}

TEST_F(eRoadTest, LinksNamingBuildingsOfAnotherKindStayEmpty) {
    // A damaged save may link a road to any building, itself included:
    // erasing it then erased round in a circle until the stack overflowed.
    const auto house = building(2, 25, 8);
    house->setIoId(22);
    const auto r = road(20, 5);
    // The copy read from these bytes takes io-id 21; the original gives it
    // up, so 21 names the copy itself.
    r->setIoId(21);
    const auto saved = buildingBytesOf(*r);
    r->setIoId(30);
    const size_t links = buildingCommonRecordSize(*r) + 1;
    for(const int32_t id : {21, 22}) {
        SCOPED_TRACE(id);
        auto bytes = saved;
        for(int k = 0; k < 3; k++) std::memcpy(&bytes[links + 4 * k], &id, 4);
        const auto copy = makeSelfRef<eRoad>(board.get(), 0);
        ASSERT_TRUE(buildingReadAll(*copy, bytes));
        ASSERT_EQ(copy->ioId(), 21);
        EXPECT_EQ(copy->agora(), nullptr);
        EXPECT_EQ(copy->coveringGatehouse(), nullptr);
        EXPECT_EQ(copy->crossedPiece(), nullptr);
        for(int i = 0; i < 30; i++) board->incTime(50);
        copy->erase();
        board->clearPendingDeletes();
    }
    EXPECT_EQ(at(25, 8)->building(), house);
}
