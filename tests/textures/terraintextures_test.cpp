#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/texturetestutil.h"
#include "textures/eterraintextures.h"
#include "textures/etexture.h"
#include "textures/tables/tables.h"

namespace {
using T = eTerrainTextures;
using eTexturePtr = std::shared_ptr<eTexture>;
using eGetter = std::function<eTexturePtr(T&)>;

SDL_Renderer* fakeRenderer() { return reinterpret_cast<SDL_Renderer*>(0x40); }

eGetter entry(eTextureCollection T::*member, int i) {
    return [member, i](T& t) { return (t.*member).getTexture(i); };
}
eGetter entry(std::vector<eTextureCollection> T::*member, int c, int i) {
    return [member, c, i](T& t) { return (t.*member)[static_cast<size_t>(c)].getTexture(i); };
}
eGetter single(eTexturePtr T::*member) {
    return [member](T& t) { return t.*member; };
}

// A container of tile height 60 filled over an empty pack directory: every
// sprite keeps its frame row's rectangle but has no page.
class TerrainTextures : public testing::Test {
protected:
    TerrainTextures() {
        testing::internal::CaptureStdout();
        terrain.load();
        baseMessages = testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        terrain.loadKoralithTrees();
        terrain.loadBlackMarbleTerrain();
        terrain.loadOrichalcTerrain();
        onDemandMessages = testing::internal::GetCapturedStdout();
    }

    eTestPages pages{std::vector<eTestPages::ePage>{}};
    T terrain{120, 60, nullptr};
    std::string baseMessages;
    std::string onDemandMessages;
};

std::vector<int> sizes(const std::vector<eTextureCollection>& list) {
    std::vector<int> n;
    for(const auto& c : list) n.push_back(c.size());
    return n;
}
}

TEST(TerrainTexturesNew, HoldsNothingAndBindsItsRenderer) {
    const T t(90, 45, fakeRenderer());
    EXPECT_EQ(t.tileWidth, 90);
    EXPECT_EQ(t.tileHeight, 45);
    EXPECT_EQ(t.renderer, fakeRenderer());
    EXPECT_FALSE(t.koralithTreesLoaded || t.blackMarbleTerrainLoaded || t.orichalcTerrainLoaded);
    for(const eTextureCollection* c : {&t.plainLand, &t.beach, &t.marsh, &t.forest, &t.fissures, &t.wideSlopes,
                                       &t.orichalcPieces3, &t.roads, &t.roads2, &t.stairs, &t.blackMarblePit2}) {
        EXPECT_EQ(c->renderer(), fakeRenderer());
        EXPECT_TRUE(c->empty());
    }
    EXPECT_TRUE(t.waterEdges.empty() && t.plainLandScrub.empty() && t.forestBorder.empty());
    EXPECT_FALSE(t.fallbackTile || t.tileMarker);
}

TEST_F(TerrainTextures, MembersHoldTheirImageCounts) {
    EXPECT_EQ(sizes(terrain.plainLandScrub), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(sizes(terrain.meadowScrub), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(sizes(terrain.forestBorder), (std::vector<int>{12, 12}));
    EXPECT_EQ(sizes(terrain.koralithForestBorder), (std::vector<int>{12}));
    EXPECT_EQ(sizes(terrain.waterEdgeAnimations), std::vector<int>(15, 6));
    std::vector<int> edges(8, 4);
    edges.insert(edges.end(), {2, 2});
    edges.insert(edges.end(), 36, 1);
    for(const auto* list : {&terrain.waterEdges, &terrain.waterBeachEdges, &terrain.marshEdges, &terrain.lavaEdges}) {
        EXPECT_EQ(sizes(*list), edges);
    }
    const struct {
        const char* name;
        eTextureCollection T::*member;
        int size;
    } cases[] = {
        {"plainLand", &T::plainLand, 58},
        {"beach", &T::beach, 6},
        {"beachEdges", &T::beachEdges, 12},
        {"waterAnimation", &T::waterAnimation, 8},
        {"marsh", &T::marsh, 8},
        {"marshBorder", &T::marshBorder, 8},
        {"lava", &T::lava, 6},
        {"meadowInner", &T::meadowInner, 8},
        {"meadowBorder", &T::meadowBorder, 8},
        {"plainLandFullScrub", &T::plainLandFullScrub, 24},
        {"forestBorderScrub", &T::forestBorderScrub, 12},
        {"forest", &T::forest, 92},
        {"koralithForestBorderScrub", &T::koralithForestBorderScrub, 12},
        {"koralithForest", &T::koralithForest, 72},
        {"choppedForestScrub", &T::choppedForestScrub, 16},
        {"choppedForest", &T::choppedForest, 8},
        {"shoreEdges", &T::shoreEdges, 24},
        {"flatRockPieces1", &T::flatRockPieces1, 8},
        {"flatRockPieces2", &T::flatRockPieces2, 4},
        {"flatRockPieces3", &T::flatRockPieces3, 2},
        {"copperOrePieces1", &T::copperOrePieces1, 8},
        {"silverOrePieces2", &T::silverOrePieces2, 4},
        {"tallRockPieces3", &T::tallRockPieces3, 2},
        {"orichalcPieces1", &T::orichalcPieces1, 8},
        {"orichalcPieces2", &T::orichalcPieces2, 4},
        {"orichalcPieces3", &T::orichalcPieces3, 2},
        {"overlays1", &T::overlays1, 10},
        {"overlays2", &T::overlays2, 10},
        {"overlays3", &T::overlays3, 8},
        {"overlays4", &T::overlays4, 10},
        {"overlays5", &T::overlays5, 10},
        {"roads", &T::roads, 18},
        {"roads2", &T::roads2, 4},
        {"extraLand1", &T::extraLand1, 18},
        {"extraLand2", &T::extraLand2, 49},
        {"stairs", &T::stairs, 12},
        {"marbleQuarry", &T::marbleQuarry, 26},
        {"marbleQuarryExtra", &T::marbleQuarryExtra, 8},
        {"marblePit1", &T::marblePit1, 60},
        {"marblePit2", &T::marblePit2, 60},
        {"blackMarbleQuarry", &T::blackMarbleQuarry, 26},
        {"blackMarbleQuarryExtra", &T::blackMarbleQuarryExtra, 8},
        {"blackMarblePit1", &T::blackMarblePit1, 60},
        {"blackMarblePit2", &T::blackMarblePit2, 60},
        {"cliffs", &T::cliffs, 24},
        {"highCliffs", &T::highCliffs, 20},
        {"highCliffVariants", &T::highCliffVariants, 14},
        {"slopes", &T::slopes, 56},
        {"wideSlopes", &T::wideSlopes, 12},
        {"fissures", &T::fissures, 30},
    };
    for(const auto& c : cases) EXPECT_EQ((terrain.*c.member).size(), c.size) << c.name;
    // Two textures of one image.
    ASSERT_TRUE(terrain.fallbackTile && terrain.fallbackTileCopy);
    EXPECT_NE(terrain.fallbackTile, terrain.fallbackTileCopy);
    EXPECT_TRUE(terrain.tileMarker && terrain.tileMarker2);
}

// Each member's entries are cut from the images named: the sprite's
// rectangle is the image's frame row of tile height 60.
TEST_F(TerrainTextures, EntriesAreTheImagesOfTheirSheets) {
    const struct {
        const char* name;
        eGetter get;
        const eFrameTables& sheet;
        int image;
        int first = 1;
    } cases[] = {
        {"plainLand 0", entry(&T::plainLand, 0), teskLand1Frames, 106},
        {"plainLand 57", entry(&T::plainLand, 57), teskLand1Frames, 163},
        {"beach 0", entry(&T::beach, 0), teskLand3Frames, 189},
        {"beach 5", entry(&T::beach, 5), teskLand3Frames, 194},
        {"beachEdges 11", entry(&T::beachEdges, 11), teskLand3Frames, 206},
        {"waterAnimation 7", entry(&T::waterAnimation, 7), teskLand1Frames, 171},
        {"waterEdgeAnimations 0/0", entry(&T::waterEdgeAnimations, 0, 0), teskLand3Frames, 99},
        {"waterEdgeAnimations 0/1", entry(&T::waterEdgeAnimations, 0, 1), teskLand3Frames, 114},
        {"waterEdgeAnimations 0/5", entry(&T::waterEdgeAnimations, 0, 5), teskLand3Frames, 174},
        {"waterEdgeAnimations 3/2", entry(&T::waterEdgeAnimations, 3, 2), teskLand3Frames, 132},
        {"waterEdgeAnimations 14/0", entry(&T::waterEdgeAnimations, 14, 0), teskLand3Frames, 113},
        {"waterEdgeAnimations 14/5", entry(&T::waterEdgeAnimations, 14, 5), teskLand3Frames, 188},
        {"waterEdges 0/0", entry(&T::waterEdges, 0, 0), teskLand1Frames, 172},
        {"waterEdges 0/3", entry(&T::waterEdges, 0, 3), teskLand1Frames, 175},
        {"waterEdges 7/3", entry(&T::waterEdges, 7, 3), teskLand1Frames, 203},
        {"waterEdges 8/0", entry(&T::waterEdges, 8, 0), teskLand1Frames, 204},
        {"waterEdges 9/1", entry(&T::waterEdges, 9, 1), teskLand1Frames, 207},
        {"waterEdges 10/0", entry(&T::waterEdges, 10, 0), teskLand1Frames, 208},
        {"waterEdges 45/0", entry(&T::waterEdges, 45, 0), teskLand1Frames, 243},
        {"marsh 7", entry(&T::marsh, 7), teskLand3Frames, 309},
        {"marshBorder 0", entry(&T::marshBorder, 0), teskLand3Frames, 310},
        {"marshEdges 0/0", entry(&T::marshEdges, 0, 0), teskLand3Frames, 318},
        {"marshEdges 45/0", entry(&T::marshEdges, 45, 0), teskLand3Frames, 389},
        {"lava 0", entry(&T::lava, 0), teskLand3Frames, 439},
        {"lavaEdges 0/0", entry(&T::lavaEdges, 0, 0), teskLand3Frames, 445},
        {"lavaEdges 45/0", entry(&T::lavaEdges, 45, 0), teskLand3Frames, 516},
        {"meadowInner 7", entry(&T::meadowInner, 7), teskTreesFrames, 164},
        {"meadowBorder 0", entry(&T::meadowBorder, 0), teskTreesFrames, 173},
        {"meadowBorder 7", entry(&T::meadowBorder, 7), teskTreesFrames, 180},
        {"plainLandScrub 0/0", entry(&T::plainLandScrub, 0, 0), teskLand1Frames, 2},
        {"plainLandScrub 1/0", entry(&T::plainLandScrub, 1, 0), teskLand1Frames, 14},
        {"plainLandScrub 2/11", entry(&T::plainLandScrub, 2, 11), teskLand1Frames, 37},
        {"plainLandFullScrub 11", entry(&T::plainLandFullScrub, 11), teskLand1Frames, 49},
        {"plainLandFullScrub 12", entry(&T::plainLandFullScrub, 12), teskLand1Frames, 62},
        {"plainLandFullScrub 23", entry(&T::plainLandFullScrub, 23), teskLand1Frames, 73},
        {"meadowScrub 0/0", entry(&T::meadowScrub, 0, 0), teskTreesFrames, 121},
        {"meadowScrub 2/11", entry(&T::meadowScrub, 2, 11), teskTreesFrames, 156},
        {"forestBorder 0/0", entry(&T::forestBorder, 0, 0), teskLand1Frames, 74},
        {"forestBorder 0/11", entry(&T::forestBorder, 0, 11), teskLand1Frames, 85},
        {"forestBorder 1/0", entry(&T::forestBorder, 1, 0), teskTreesFrames, 1},
        {"forestBorder 1/11", entry(&T::forestBorder, 1, 11), teskTreesFrames, 12},
        {"forestBorderScrub 0", entry(&T::forestBorderScrub, 0), teskTreesFrames, 33},
        {"forest 0", entry(&T::forest, 0), teskLand1Frames, 86},
        {"forest 19", entry(&T::forest, 19), teskLand1Frames, 105},
        {"forest 20", entry(&T::forest, 20), teskTreesFrames, 13},
        {"forest 39", entry(&T::forest, 39), teskTreesFrames, 32},
        {"forest 40", entry(&T::forest, 40), teskTreesFrames, 45},
        {"forest 91", entry(&T::forest, 91), teskTreesFrames, 96},
        {"koralithForestBorder 0/11", entry(&T::koralithForestBorder, 0, 11), koralithTreesFrames, 12},
        {"koralithForestBorderScrub 0", entry(&T::koralithForestBorderScrub, 0), koralithTreesFrames, 33},
        {"koralithForest 19", entry(&T::koralithForest, 19), koralithTreesFrames, 32},
        {"koralithForest 20", entry(&T::koralithForest, 20), koralithTreesFrames, 45},
        {"koralithForest 71", entry(&T::koralithForest, 71), koralithTreesFrames, 96},
        {"choppedForestScrub 15", entry(&T::choppedForestScrub, 15), teskTreesFrames, 120},
        {"choppedForest 0", entry(&T::choppedForest, 0), teskTreesFrames, 97},
        {"waterBeachEdges 0/0", entry(&T::waterBeachEdges, 0, 0), teskLand3Frames, 9},
        {"waterBeachEdges 45/0", entry(&T::waterBeachEdges, 45, 0), teskLand3Frames, 80},
        {"fallbackTile", single(&T::fallbackTile), teskLand3Frames, 7},
        {"fallbackTileCopy", single(&T::fallbackTileCopy), teskLand3Frames, 7},
        {"shoreEdges 23", entry(&T::shoreEdges, 23), teskLand3Frames, 230},
        {"flatRockPieces1 7", entry(&T::flatRockPieces1, 7), teskLand1Frames, 341},
        {"flatRockPieces2 0", entry(&T::flatRockPieces2, 0), teskLand1Frames, 342},
        {"flatRockPieces3 1", entry(&T::flatRockPieces3, 1), teskLand1Frames, 347},
        {"copperOrePieces1 0", entry(&T::copperOrePieces1, 0), teskLand1Frames, 348},
        {"copperOrePieces3 1", entry(&T::copperOrePieces3, 1), teskLand1Frames, 361},
        {"silverOrePieces1 0", entry(&T::silverOrePieces1, 0), teskLand1Frames, 363},
        {"silverOrePieces2 0", entry(&T::silverOrePieces2, 0), teskLand1Frames, 371},
        {"tallRockPieces1 0", entry(&T::tallRockPieces1, 0), teskLand1Frames, 377},
        {"tallRockPieces3 0", entry(&T::tallRockPieces3, 0), teskLand1Frames, 389},
        {"tallRockPieces3 1", entry(&T::tallRockPieces3, 1), teskLand1Frames, 390},
        {"orichalcPieces1 0", entry(&T::orichalcPieces1, 0), orichalcTerrainFrames, 155, 155},
        {"orichalcPieces3 1", entry(&T::orichalcPieces3, 1), orichalcTerrainFrames, 168, 155},
        {"overlays1 9", entry(&T::overlays1, 9), teskOverlayFrames, 10},
        {"overlays2 0", entry(&T::overlays2, 0), teskOverlayFrames, 11},
        {"overlays3 7", entry(&T::overlays3, 7), teskOverlayFrames, 28},
        {"tileMarker", single(&T::tileMarker), teskOverlayFrames, 37},
        {"tileMarker2", single(&T::tileMarker2), teskOverlayFrames, 38},
        {"overlays4 0", entry(&T::overlays4, 0), teskOverlayFrames, 43},
        {"overlays5 9", entry(&T::overlays5, 9), teskOverlayFrames, 62},
        {"roads 0", entry(&T::roads, 0), teskLand3Frames, 81},
        {"roads 17", entry(&T::roads, 17), teskLand3Frames, 98},
        {"roads2 3", entry(&T::roads2, 3), teskLand3Frames, 234},
        {"extraLand1 0", entry(&T::extraLand1, 0), teskLand3Frames, 235},
        {"extraLand2 48", entry(&T::extraLand2, 48), teskLand3Frames, 301},
        {"stairs 11", entry(&T::stairs, 11), teskStairsFrames, 12},
        {"marbleQuarry 25", entry(&T::marbleQuarry, 25), teskQuarryTileSetFrames, 26},
        {"marbleQuarryExtra 0", entry(&T::marbleQuarryExtra, 0), teskQuarryTileSetFrames, 27},
        {"marblePit1 0", entry(&T::marblePit1, 0), teskQuarryTileSetFrames, 35},
        {"marblePit2 59", entry(&T::marblePit2, 59), teskQuarryTileSetFrames, 154},
        {"blackMarbleQuarry 0", entry(&T::blackMarbleQuarry, 0), blackMarbleTerrainFrames, 1},
        {"blackMarbleQuarryExtra 7", entry(&T::blackMarbleQuarryExtra, 7), blackMarbleTerrainFrames, 34},
        {"blackMarblePit1 0", entry(&T::blackMarblePit1, 0), blackMarbleTerrainFrames, 35},
        {"blackMarblePit2 59", entry(&T::blackMarblePit2, 59), blackMarbleTerrainFrames, 154},
        {"cliffs 0", entry(&T::cliffs, 0), teskElevationTilesFrames, 21},
        {"cliffs 23", entry(&T::cliffs, 23), teskElevationTilesFrames, 44},
        {"highCliffs 19", entry(&T::highCliffs, 19), teskElevationTilesFrames, 20},
        {"highCliffVariants 13", entry(&T::highCliffVariants, 13), teskElevationTiles2Frames, 14},
        {"slopes 0", entry(&T::slopes, 0), teskElevationTilesFrames, 69},
        {"slopes 55", entry(&T::slopes, 55), teskElevationTilesFrames, 124},
        {"wideSlopes 11", entry(&T::wideSlopes, 11), teskElevationTiles2AFrames, 12},
        {"fissures 0", entry(&T::fissures, 0), teskLand1Frames, 244},
        {"fissures 29", entry(&T::fissures, 29), teskLand1Frames, 273},
    };
    for(const auto& c : cases) {
        const eTexturePtr t = c.get(terrain);
        ASSERT_TRUE(t) << c.name;
        const eSpriteFrame& row = c.sheet.forHeight(60)[static_cast<size_t>(c.image - c.first)];
        EXPECT_EQ((std::vector<int>{t->x(), t->y(), t->width(), t->height()}),
                  (std::vector<int>{row.x, row.y, row.width, row.height}))
            << c.name;
        // The rectangle tells the image apart from its neighbours in the
        // sheet.
        const auto& rows = c.sheet.forHeight(60);
        const auto other = static_cast<size_t>(c.image - c.first == 0 ? 1 : c.image - c.first - 1);
        EXPECT_FALSE(row.x == rows[other].x && row.y == rows[other].y && row.page == rows[other].page) << c.name;
    }
}

// Over an empty pack directory each sheet reports each page it reads once,
// in the order the loaders need them.
TEST_F(TerrainTextures, PagesAreReadOnlyForImagesThatAreCut) {
    std::vector<std::string> lines;
    std::istringstream in(baseMessages + onDemandMessages);
    for(std::string line; std::getline(in, line);) lines.push_back(line);
    const auto missing = [](const std::string& page) { return "Could not find '60/" + page + ".png' image"; };
    std::set<std::string> seen(lines.begin(), lines.end());
    EXPECT_EQ(seen.size(), lines.size()) << baseMessages;
    EXPECT_EQ(seen.count(missing("teskLand1_0")), 1u);
    EXPECT_EQ(seen.count(missing("teskLand1_1")), 1u);
    EXPECT_EQ(seen.count(missing("teskOverlay_0")), 1u);
    EXPECT_EQ(seen.count(missing("teskOverlay_1")), 0u);
    // teskLand1's second page holds only images 388-390 of those cut.
    std::vector<int> onPage1;
    const auto& rows = teskLand1Frames.forHeight(60);
    for(int image = 2; image <= 390; image++) {
        const bool cut = image <= 49 || (image >= 62 && image <= 273) || (image >= 334 && image != 362);
        if(cut && rows[static_cast<size_t>(image - 1)].page == 1) onPage1.push_back(image);
    }
    EXPECT_EQ(onPage1, (std::vector<int>{388, 389, 390}));
    // Every message is a missing page of a terrain sheet.
    for(const std::string& line : lines) {
        EXPECT_EQ(line.rfind("Could not find '60/", 0), 0u) << line;
    }
    EXPECT_NE(onDemandMessages.find(missing("koralithTrees_0")), std::string::npos);
    EXPECT_NE(onDemandMessages.find(missing("orichalcTerrain_0")), std::string::npos);
}

TEST_F(TerrainTextures, OnDemandLoadersRunOnceAndTheBaseLoaderAppends) {
    EXPECT_TRUE(terrain.koralithTreesLoaded && terrain.blackMarbleTerrainLoaded && terrain.orichalcTerrainLoaded);
    const eTexturePtr firstForest = terrain.koralithForest.getTexture(0);
    testing::internal::CaptureStdout();
    terrain.loadKoralithTrees();
    terrain.loadBlackMarbleTerrain();
    terrain.loadOrichalcTerrain();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(terrain.koralithForestBorder.size(), 1u);
    EXPECT_EQ(terrain.koralithForest.size(), 72);
    EXPECT_EQ(terrain.koralithForest.getTexture(0), firstForest);
    EXPECT_EQ(terrain.blackMarblePit2.size(), 60);
    EXPECT_EQ(terrain.orichalcPieces1.size(), 8);

    // The base loader keeps no flag: a second run appends again.
    testing::internal::CaptureStdout();
    terrain.load();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(terrain.plainLandScrub.size(), 6u);
    EXPECT_EQ(terrain.forestBorder.size(), 4u);
    EXPECT_EQ(terrain.waterEdges.size(), 92u);
    EXPECT_EQ(terrain.waterEdgeAnimations.size(), 30u);
    EXPECT_EQ(terrain.waterEdgeAnimations[15].size(), 6);
    EXPECT_EQ(terrain.forest.size(), 184);
}
