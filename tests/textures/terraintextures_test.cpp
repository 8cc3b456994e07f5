/*
 * Checks which sheet images the terrain loaders cut into each member of the texture container,
 * without needing any image files. The fixture fills one container over an empty pack directory,
 * first with the base loader and then with the three on-demand ones, and keeps what each group
 * printed. The tests compare member sizes, then sprite rectangles with the generated frame rows,
 * then the messages about missing pages. A sprite keeps its rectangle even without a page, so the
 * rectangle can show which image an entry came from. The last test runs the loaders again to see
 * which of them append.
 */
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
using TT = eTerrainTextures;
using eTerrainSprite = std::shared_ptr<eTexture>;
using eMemberSprite = std::function<eTerrainSprite(TT&)>;

// A made-up address, not a live renderer. It may be stored, passed on and compared, but must never
// be dereferenced or handed to a drawing call.
SDL_Renderer* terrainRenderer() { return reinterpret_cast<SDL_Renderer*>(0x40); }

// The three helpers below turn a member pointer into a function of the container, so that one
// table can mix plain collections, lists of collections and single textures. Nothing is looked up
// until the function is called, and the captures are copies, so the result can outlive the
// arguments.
eMemberSprite memberEntry(eTextureCollection TT::*member, int i) {
    return [member, i](TT& t) { return (t.*member).getTexture(i); };
}
// Here c picks the collection and i the image in it. c goes through an unchecked index, so it must
// be below the number of collections the loaders have made.
eMemberSprite memberEntry(std::vector<eTextureCollection> TT::*member, int c, int i) {
    return [member, c, i](TT& t) { return (t.*member)[static_cast<size_t>(c)].getTexture(i); };
}
// For members that are one texture rather than a collection. A member that was never filled comes
// out as a null pointer.
eMemberSprite memberTexture(eTerrainSprite TT::*member) {
    return [member](TT& t) { return t.*member; };
}

// A container of tile height 60 filled over an empty pack directory: every
// sprite keeps its frame row's rectangle but has no page.
class TerrainTextures : public testing::Test {
protected:
    // Only one stdout capture can be active at a time, so each must be fetched before the next one
    // starts. The two pairs keep the base loader's messages apart from those of the on-demand
    // loaders.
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

    // Declared before the container, so that it is constructed first and destroyed last; the
    // loaders run in the constructor body, when both exist.
    eTestPages pages{std::vector<eTestPages::ePage>{}};
    // A renderer (never reached: every page is missing), so that the
    // loaders read their pages and report each missing one.
    TT terrain{120, 60, terrainRenderer()};
    // What load() printed; the member after it holds the output of the three on-demand loaders
    // together.
    std::string baseMessages;
    std::string onDemandMessages;
};

// Sizes come in list order, so comparing the result with an expected vector checks the number of
// collections and the size of each in one step.
std::vector<int> listSizes(const std::vector<eTextureCollection>& list) {
    std::vector<int> n;
    for(const auto& c : list) n.push_back(c.size());
    return n;
}
}

// Uses no fixture, because the container has to be seen before any loader has run.
TEST(TerrainTexturesNew, HoldsNothingAndBindsItsRenderer) {
    const TT t(90, 45, terrainRenderer());
    EXPECT_EQ(t.tileWidth, 90);
    EXPECT_EQ(t.tileHeight, 45);
    EXPECT_EQ(t.renderer, terrainRenderer());
    // The flags are joined by "or" inside one EXPECT_FALSE, so a single flag that is set fails the
    // check.
    EXPECT_FALSE(t.koralithTreesLoaded || t.blackMarbleTerrainLoaded || t.orichalcTerrainLoaded);
    // A sample of collections from different groups of members. Each must already know the
    // renderer while it is still empty, since images are added to it later.
    for(const eTextureCollection* c : {&t.plainLand, &t.beach, &t.marsh, &t.forest, &t.fissures, &t.wideSlopes,
                                       &t.orichalcPieces3, &t.roads, &t.roads2, &t.stairs, &t.blackMarblePit2}) {
        EXPECT_EQ(c->renderer(), terrainRenderer());
        EXPECT_TRUE(c->empty());
    }
    // These are lists of collections and start with no collection at all, so there is no renderer
    // to check in them yet.
    EXPECT_TRUE(t.waterEdges.empty() && t.plainLandScrub.empty() && t.forestBorder.empty());
    EXPECT_FALSE(t.fallbackTile || t.tileMarker);
}

// The sizes are those after exactly one run of each loader, as done by the fixture. A further run
// of the base loader would double its members.
TEST_F(TerrainTextures, MembersHoldTheirImageCounts) {
    EXPECT_EQ(listSizes(terrain.plainLandScrub), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(listSizes(terrain.meadowScrub), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(listSizes(terrain.forestBorder), (std::vector<int>{12, 12}));
    EXPECT_EQ(listSizes(terrain.koralithForestBorder), (std::vector<int>{12}));
    // Parentheses matter here: they make fifteen entries of value 6, one per animated edge, where
    // braces would make a vector of the two numbers 15 and 6.
    EXPECT_EQ(listSizes(terrain.waterEdgeAnimations), std::vector<int>(15, 6));
    // The layout shared by the four edge lists: 8 collections of 4 images, 2 of 2 and 36 of 1.
    // That is 46 collections and 32 + 4 + 36 = 72 images, which matches waterEdges running from
    // image 172 to 243.
    std::vector<int> edges(8, 4);
    edges.insert(edges.end(), {2, 2});
    edges.insert(edges.end(), 36, 1);
    for(const auto* list : {&terrain.waterEdges, &terrain.waterBeachEdges, &terrain.marshEdges, &terrain.lavaEdges}) {
        EXPECT_EQ(listSizes(*list), edges);
    }
    // Pointers to members let one loop check every collection, and the name tells in a failure
    // message which row was wrong.
    const struct {
        const char* name;
        eTextureCollection TT::*member;
        int size;
    } cases[] = {
        {"plainLand", &TT::plainLand, 58},
        {"beach", &TT::beach, 6},
        {"beachEdges", &TT::beachEdges, 12},
        {"waterAnimation", &TT::waterAnimation, 8},
        {"marsh", &TT::marsh, 8},
        {"marshBorder", &TT::marshBorder, 8},
        {"lava", &TT::lava, 6},
        {"meadowInner", &TT::meadowInner, 8},
        {"meadowBorder", &TT::meadowBorder, 8},
        {"plainLandFullScrub", &TT::plainLandFullScrub, 24},
        {"forestBorderScrub", &TT::forestBorderScrub, 12},
        {"forest", &TT::forest, 92},
        {"koralithForestBorderScrub", &TT::koralithForestBorderScrub, 12},
        {"koralithForest", &TT::koralithForest, 72},
        {"choppedForestScrub", &TT::choppedForestScrub, 16},
        {"choppedForest", &TT::choppedForest, 8},
        {"shoreEdges", &TT::shoreEdges, 24},
        {"flatRockPieces1", &TT::flatRockPieces1, 8},
        {"flatRockPieces2", &TT::flatRockPieces2, 4},
        {"flatRockPieces3", &TT::flatRockPieces3, 2},
        {"copperOrePieces1", &TT::copperOrePieces1, 8},
        {"silverOrePieces2", &TT::silverOrePieces2, 4},
        {"tallRockPieces3", &TT::tallRockPieces3, 2},
        {"orichalcPieces1", &TT::orichalcPieces1, 8},
        {"orichalcPieces2", &TT::orichalcPieces2, 4},
        {"orichalcPieces3", &TT::orichalcPieces3, 2},
        {"overlays1", &TT::overlays1, 10},
        {"overlays2", &TT::overlays2, 10},
        {"overlays3", &TT::overlays3, 8},
        {"overlays4", &TT::overlays4, 10},
        {"overlays5", &TT::overlays5, 10},
        {"roads", &TT::roads, 18},
        {"roads2", &TT::roads2, 4},
        {"extraLand1", &TT::extraLand1, 18},
        {"extraLand2", &TT::extraLand2, 49},
        {"stairs", &TT::stairs, 12},
        {"marbleQuarry", &TT::marbleQuarry, 26},
        {"marbleQuarryExtra", &TT::marbleQuarryExtra, 8},
        {"marblePit1", &TT::marblePit1, 60},
        {"marblePit2", &TT::marblePit2, 60},
        {"blackMarbleQuarry", &TT::blackMarbleQuarry, 26},
        {"blackMarbleQuarryExtra", &TT::blackMarbleQuarryExtra, 8},
        {"blackMarblePit1", &TT::blackMarblePit1, 60},
        {"blackMarblePit2", &TT::blackMarblePit2, 60},
        {"cliffs", &TT::cliffs, 24},
        {"highCliffs", &TT::highCliffs, 20},
        {"highCliffVariants", &TT::highCliffVariants, 14},
        {"slopes", &TT::slopes, 56},
        {"wideSlopes", &TT::wideSlopes, 12},
        {"fissures", &TT::fissures, 30},
    };
    for(const auto& c : cases) EXPECT_EQ((terrain.*c.member).size(), c.size) << c.name;
    // Two textures of one image.
    ASSERT_TRUE(terrain.fallbackTile && terrain.fallbackTileCopy);
    // Different pointers are required although both are cut from the same image, so neither may
    // simply be assigned from the other.
    EXPECT_NE(terrain.fallbackTile, terrain.fallbackTileCopy);
    EXPECT_TRUE(terrain.tileMarker && terrain.tileMarker2);
}

// Each member's entries are cut from the images named: the sprite's
// rectangle is the image's frame row of tile height 60.
TEST_F(TerrainTextures, EntriesAreTheImagesOfTheirSheets) {
    // The rows favour the first and last entry of a run and the places where the source jumps.
    // Forest entries 0-19 are teskLand1 images 86-105, 20-39 are teskTrees 13-32 and 40-91 are
    // teskTrees 45-96. Water edge animations are interleaved: group g, frame f is image 99 + g +
    // 15 * f, so 3/2 is 99 + 3 + 30 = 132. The edge lists run on without gaps, so waterEdges 7/3
    // is 172 + 28 + 3 = 203.
    const struct {
        const char* name;
        eMemberSprite get;
        const eFrameTables& sheet;
        int image;
        // The image number that row 0 of the sheet stands for. Most sheets count from 1; the
        // orichalc sheet starts at 155, so its rows give the value themselves.
        int first = 1;
    } cases[] = {
        {"plainLand 0", memberEntry(&TT::plainLand, 0), teskLand1Frames, 106},
        {"plainLand 57", memberEntry(&TT::plainLand, 57), teskLand1Frames, 163},
        {"beach 0", memberEntry(&TT::beach, 0), teskLand3Frames, 189},
        {"beach 5", memberEntry(&TT::beach, 5), teskLand3Frames, 194},
        {"beachEdges 11", memberEntry(&TT::beachEdges, 11), teskLand3Frames, 206},
        {"waterAnimation 7", memberEntry(&TT::waterAnimation, 7), teskLand1Frames, 171},
        {"waterEdgeAnimations 0/0", memberEntry(&TT::waterEdgeAnimations, 0, 0), teskLand3Frames, 99},
        {"waterEdgeAnimations 0/1", memberEntry(&TT::waterEdgeAnimations, 0, 1), teskLand3Frames, 114},
        {"waterEdgeAnimations 0/5", memberEntry(&TT::waterEdgeAnimations, 0, 5), teskLand3Frames, 174},
        {"waterEdgeAnimations 3/2", memberEntry(&TT::waterEdgeAnimations, 3, 2), teskLand3Frames, 132},
        {"waterEdgeAnimations 14/0", memberEntry(&TT::waterEdgeAnimations, 14, 0), teskLand3Frames, 113},
        {"waterEdgeAnimations 14/5", memberEntry(&TT::waterEdgeAnimations, 14, 5), teskLand3Frames, 188},
        {"waterEdges 0/0", memberEntry(&TT::waterEdges, 0, 0), teskLand1Frames, 172},
        {"waterEdges 0/3", memberEntry(&TT::waterEdges, 0, 3), teskLand1Frames, 175},
        {"waterEdges 7/3", memberEntry(&TT::waterEdges, 7, 3), teskLand1Frames, 203},
        {"waterEdges 8/0", memberEntry(&TT::waterEdges, 8, 0), teskLand1Frames, 204},
        {"waterEdges 9/1", memberEntry(&TT::waterEdges, 9, 1), teskLand1Frames, 207},
        {"waterEdges 10/0", memberEntry(&TT::waterEdges, 10, 0), teskLand1Frames, 208},
        {"waterEdges 45/0", memberEntry(&TT::waterEdges, 45, 0), teskLand1Frames, 243},
        {"marsh 7", memberEntry(&TT::marsh, 7), teskLand3Frames, 309},
        {"marshBorder 0", memberEntry(&TT::marshBorder, 0), teskLand3Frames, 310},
        {"marshEdges 0/0", memberEntry(&TT::marshEdges, 0, 0), teskLand3Frames, 318},
        {"marshEdges 45/0", memberEntry(&TT::marshEdges, 45, 0), teskLand3Frames, 389},
        {"lava 0", memberEntry(&TT::lava, 0), teskLand3Frames, 439},
        {"lavaEdges 0/0", memberEntry(&TT::lavaEdges, 0, 0), teskLand3Frames, 445},
        {"lavaEdges 45/0", memberEntry(&TT::lavaEdges, 45, 0), teskLand3Frames, 516},
        {"meadowInner 7", memberEntry(&TT::meadowInner, 7), teskTreesFrames, 164},
        {"meadowBorder 0", memberEntry(&TT::meadowBorder, 0), teskTreesFrames, 173},
        {"meadowBorder 7", memberEntry(&TT::meadowBorder, 7), teskTreesFrames, 180},
        {"plainLandScrub 0/0", memberEntry(&TT::plainLandScrub, 0, 0), teskLand1Frames, 2},
        {"plainLandScrub 1/0", memberEntry(&TT::plainLandScrub, 1, 0), teskLand1Frames, 14},
        {"plainLandScrub 2/11", memberEntry(&TT::plainLandScrub, 2, 11), teskLand1Frames, 37},
        {"plainLandFullScrub 11", memberEntry(&TT::plainLandFullScrub, 11), teskLand1Frames, 49},
        {"plainLandFullScrub 12", memberEntry(&TT::plainLandFullScrub, 12), teskLand1Frames, 62},
        {"plainLandFullScrub 23", memberEntry(&TT::plainLandFullScrub, 23), teskLand1Frames, 73},
        {"meadowScrub 0/0", memberEntry(&TT::meadowScrub, 0, 0), teskTreesFrames, 121},
        {"meadowScrub 2/11", memberEntry(&TT::meadowScrub, 2, 11), teskTreesFrames, 156},
        {"forestBorder 0/0", memberEntry(&TT::forestBorder, 0, 0), teskLand1Frames, 74},
        {"forestBorder 0/11", memberEntry(&TT::forestBorder, 0, 11), teskLand1Frames, 85},
        {"forestBorder 1/0", memberEntry(&TT::forestBorder, 1, 0), teskTreesFrames, 1},
        {"forestBorder 1/11", memberEntry(&TT::forestBorder, 1, 11), teskTreesFrames, 12},
        {"forestBorderScrub 0", memberEntry(&TT::forestBorderScrub, 0), teskTreesFrames, 33},
        {"forest 0", memberEntry(&TT::forest, 0), teskLand1Frames, 86},
        {"forest 19", memberEntry(&TT::forest, 19), teskLand1Frames, 105},
        {"forest 20", memberEntry(&TT::forest, 20), teskTreesFrames, 13},
        {"forest 39", memberEntry(&TT::forest, 39), teskTreesFrames, 32},
        {"forest 40", memberEntry(&TT::forest, 40), teskTreesFrames, 45},
        {"forest 91", memberEntry(&TT::forest, 91), teskTreesFrames, 96},
        {"koralithForestBorder 0/11", memberEntry(&TT::koralithForestBorder, 0, 11), koralithTreesFrames, 12},
        {"koralithForestBorderScrub 0", memberEntry(&TT::koralithForestBorderScrub, 0), koralithTreesFrames, 33},
        {"koralithForest 19", memberEntry(&TT::koralithForest, 19), koralithTreesFrames, 32},
        {"koralithForest 20", memberEntry(&TT::koralithForest, 20), koralithTreesFrames, 45},
        {"koralithForest 71", memberEntry(&TT::koralithForest, 71), koralithTreesFrames, 96},
        {"choppedForestScrub 15", memberEntry(&TT::choppedForestScrub, 15), teskTreesFrames, 120},
        {"choppedForest 0", memberEntry(&TT::choppedForest, 0), teskTreesFrames, 97},
        {"waterBeachEdges 0/0", memberEntry(&TT::waterBeachEdges, 0, 0), teskLand3Frames, 9},
        {"waterBeachEdges 45/0", memberEntry(&TT::waterBeachEdges, 45, 0), teskLand3Frames, 80},
        {"fallbackTile", memberTexture(&TT::fallbackTile), teskLand3Frames, 7},
        {"fallbackTileCopy", memberTexture(&TT::fallbackTileCopy), teskLand3Frames, 7},
        {"shoreEdges 23", memberEntry(&TT::shoreEdges, 23), teskLand3Frames, 230},
        {"flatRockPieces1 7", memberEntry(&TT::flatRockPieces1, 7), teskLand1Frames, 341},
        {"flatRockPieces2 0", memberEntry(&TT::flatRockPieces2, 0), teskLand1Frames, 342},
        {"flatRockPieces3 1", memberEntry(&TT::flatRockPieces3, 1), teskLand1Frames, 347},
        {"copperOrePieces1 0", memberEntry(&TT::copperOrePieces1, 0), teskLand1Frames, 348},
        {"copperOrePieces3 1", memberEntry(&TT::copperOrePieces3, 1), teskLand1Frames, 361},
        {"silverOrePieces1 0", memberEntry(&TT::silverOrePieces1, 0), teskLand1Frames, 363},
        {"silverOrePieces2 0", memberEntry(&TT::silverOrePieces2, 0), teskLand1Frames, 371},
        {"tallRockPieces1 0", memberEntry(&TT::tallRockPieces1, 0), teskLand1Frames, 377},
        {"tallRockPieces3 0", memberEntry(&TT::tallRockPieces3, 0), teskLand1Frames, 389},
        {"tallRockPieces3 1", memberEntry(&TT::tallRockPieces3, 1), teskLand1Frames, 390},
        {"orichalcPieces1 0", memberEntry(&TT::orichalcPieces1, 0), orichalcTerrainFrames, 155, 155},
        {"orichalcPieces3 1", memberEntry(&TT::orichalcPieces3, 1), orichalcTerrainFrames, 168, 155},
        {"overlays1 9", memberEntry(&TT::overlays1, 9), teskOverlayFrames, 10},
        {"overlays2 0", memberEntry(&TT::overlays2, 0), teskOverlayFrames, 11},
        {"overlays3 7", memberEntry(&TT::overlays3, 7), teskOverlayFrames, 28},
        {"tileMarker", memberTexture(&TT::tileMarker), teskOverlayFrames, 37},
        {"tileMarker2", memberTexture(&TT::tileMarker2), teskOverlayFrames, 38},
        {"overlays4 0", memberEntry(&TT::overlays4, 0), teskOverlayFrames, 43},
        {"overlays5 9", memberEntry(&TT::overlays5, 9), teskOverlayFrames, 62},
        {"roads 0", memberEntry(&TT::roads, 0), teskLand3Frames, 81},
        {"roads 17", memberEntry(&TT::roads, 17), teskLand3Frames, 98},
        {"roads2 3", memberEntry(&TT::roads2, 3), teskLand3Frames, 234},
        {"extraLand1 0", memberEntry(&TT::extraLand1, 0), teskLand3Frames, 235},
        {"extraLand2 48", memberEntry(&TT::extraLand2, 48), teskLand3Frames, 301},
        {"stairs 11", memberEntry(&TT::stairs, 11), teskStairsFrames, 12},
        {"marbleQuarry 25", memberEntry(&TT::marbleQuarry, 25), teskQuarryTileSetFrames, 26},
        {"marbleQuarryExtra 0", memberEntry(&TT::marbleQuarryExtra, 0), teskQuarryTileSetFrames, 27},
        {"marblePit1 0", memberEntry(&TT::marblePit1, 0), teskQuarryTileSetFrames, 35},
        {"marblePit2 59", memberEntry(&TT::marblePit2, 59), teskQuarryTileSetFrames, 154},
        {"blackMarbleQuarry 0", memberEntry(&TT::blackMarbleQuarry, 0), blackMarbleTerrainFrames, 1},
        {"blackMarbleQuarryExtra 7", memberEntry(&TT::blackMarbleQuarryExtra, 7), blackMarbleTerrainFrames, 34},
        {"blackMarblePit1 0", memberEntry(&TT::blackMarblePit1, 0), blackMarbleTerrainFrames, 35},
        {"blackMarblePit2 59", memberEntry(&TT::blackMarblePit2, 59), blackMarbleTerrainFrames, 154},
        {"cliffs 0", memberEntry(&TT::cliffs, 0), teskElevationTilesFrames, 21},
        {"cliffs 23", memberEntry(&TT::cliffs, 23), teskElevationTilesFrames, 44},
        {"highCliffs 19", memberEntry(&TT::highCliffs, 19), teskElevationTilesFrames, 20},
        {"highCliffVariants 13", memberEntry(&TT::highCliffVariants, 13), teskElevationTiles2Frames, 14},
        {"slopes 0", memberEntry(&TT::slopes, 0), teskElevationTilesFrames, 69},
        {"slopes 55", memberEntry(&TT::slopes, 55), teskElevationTilesFrames, 124},
        {"wideSlopes 11", memberEntry(&TT::wideSlopes, 11), teskElevationTiles2AFrames, 12},
        {"fissures 0", memberEntry(&TT::fissures, 0), teskLand1Frames, 244},
        {"fissures 29", memberEntry(&TT::fissures, 29), teskLand1Frames, 273},
    };
    for(const auto& c : cases) {
        const eTerrainSprite t = c.get(terrain);
        // Stops the test here, since the lines below dereference the sprite.
        ASSERT_TRUE(t) << c.name;
        // Rows are counted from 0 and images from first: image 106 of teskLand1 is row 105, and
        // image 168 of the orichalc sheet is row 168 - 155 = 13. The height has to be the
        // container's tile height, as each height has rows of its own.
        const eSpriteFrame& row = c.sheet.forHeight(60)[static_cast<size_t>(c.image - c.first)];
        // Compared as whole vectors, so that a failure prints all four numbers of both rectangles.
        EXPECT_EQ((std::vector<int>{t->x(), t->y(), t->width(), t->height()}),
                  (std::vector<int>{row.x, row.y, row.width, row.height}))
            << c.name;
        // The rectangle tells the image apart from its neighbours in the
        // sheet.
        const auto& rows = c.sheet.forHeight(60);
        // The row before is the natural one to compare with, but row 0 has none and takes row 1
        // instead.
        const auto other = static_cast<size_t>(c.image - c.first == 0 ? 1 : c.image - c.first - 1);
        // Without this check, two adjacent images with the same place on the same page would let
        // an entry shifted by one pass unnoticed.
        EXPECT_FALSE(row.x == rows[other].x && row.y == rows[other].y && row.page == rows[other].page) << c.name;
    }
}

// Over an empty pack directory each sheet reports each page it reads once,
// in the order the loaders need them.
TEST_F(TerrainTextures, PagesAreReadOnlyForImagesThatAreCut) {
    // The base loader's output comes first, as it ran first. From here on both parts are treated
    // as one list of lines.
    std::vector<std::string> lines;
    std::istringstream in(baseMessages + onDemandMessages);
    for(std::string line; std::getline(in, line);) lines.push_back(line);
    // Builds the full expected line, including the directory named after the tile height, so the
    // lookups below match whole lines and not parts of them.
    const auto missing = [](const std::string& page) { return "Could not find '60/" + page + ".png' image"; };
    // A set drops repeats, so equal sizes mean that no line was printed twice: a missing page is
    // reported once, however many images are cut from it.
    std::set<std::string> seen(lines.begin(), lines.end());
    EXPECT_EQ(seen.size(), lines.size()) << baseMessages;
    EXPECT_EQ(seen.count(missing("teskLand1_0")), 1u);
    EXPECT_EQ(seen.count(missing("teskLand1_1")), 1u);
    EXPECT_EQ(seen.count(missing("teskOverlay_0")), 1u);
    // The overlay images that are cut need only the first page, so the second must not be asked
    // for at all.
    EXPECT_EQ(seen.count(missing("teskOverlay_1")), 0u);
    // teskLand1's second page holds only images 388-390 of those cut.
    std::vector<int> onPage1;
    const auto& rows = teskLand1Frames.forHeight(60);
    // Works out from the frame table alone which cut images lie on the second page, which explains
    // why that page is expected among the messages above.
    for(int image = 2; image <= 390; image++) {
        // The images of teskLand1 that some member uses. The gaps are 50-61, 274-333 and 362; the
        // last is why copperOrePieces3 ends at 361 while silverOrePieces1 starts at 363. If a
        // loader takes other images, this condition has to change with it.
        const bool cut = image <= 49 || (image >= 62 && image <= 273) || (image >= 334 && image != 362);
        if(cut && rows[static_cast<size_t>(image - 1)].page == 1) onPage1.push_back(image);
    }
    // Image 388 is the last of tallRockPieces2, and 389 and 390 are the two of tallRockPieces3.
    EXPECT_EQ(onPage1, (std::vector<int>{388, 389, 390}));
    // Every message is a missing page of a terrain sheet.
    for(const std::string& line : lines) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        EXPECT_EQ(line.rfind("Could not find '60/", 0), 0u) << line;
    }
    // Looked for in the second capture only, which shows that these sheets are read by the
    // on-demand loaders' own calls.
    EXPECT_NE(onDemandMessages.find(missing("koralithTrees_0")), std::string::npos);
    EXPECT_NE(onDemandMessages.find(missing("orichalcTerrain_0")), std::string::npos);
}

TEST_F(TerrainTextures, OnDemandLoadersRunOnceAndTheBaseLoaderAppends) {
    EXPECT_TRUE(terrain.koralithTreesLoaded && terrain.blackMarbleTerrainLoaded && terrain.orichalcTerrainLoaded);
    // Holding the pointer keeps the sprite alive, so a replacement could not reuse its address and
    // look equal further down.
    const eTerrainSprite firstForest = terrain.koralithForest.getTexture(0);
    testing::internal::CaptureStdout();
    terrain.loadKoralithTrees();
    terrain.loadBlackMarbleTerrain();
    terrain.loadOrichalcTerrain();
    // The pages are still missing, so an attempt to read them again could show up as new messages.
    // Silence, together with the unchanged sizes and the same first sprite, means the flags made
    // the calls return early.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(terrain.koralithForestBorder.size(), 1u);
    EXPECT_EQ(terrain.koralithForest.size(), 72);
    EXPECT_EQ(terrain.koralithForest.getTexture(0), firstForest);
    EXPECT_EQ(terrain.blackMarblePit2.size(), 60);
    EXPECT_EQ(terrain.orichalcPieces1.size(), 8);

    // The base loader keeps no flag: a second run appends again.
    testing::internal::CaptureStdout();
    // Changes only this test's container, because each test gets a fixture object of its own.
    terrain.load();
    // The text is dropped, but the call is needed to end the capture.
    testing::internal::GetCapturedStdout();
    // Each list is twice as long as after one run: 3 to 6, 2 to 4, 46 to 92 and 15 to 30. Code
    // that fills a container should therefore call the base loader once.
    EXPECT_EQ(terrain.plainLandScrub.size(), 6u);
    EXPECT_EQ(terrain.forestBorder.size(), 4u);
    EXPECT_EQ(terrain.waterEdges.size(), 92u);
    // Must hold before the next line, which indexes the list without a range check.
    ASSERT_EQ(terrain.waterEdgeAnimations.size(), 30u);
    // Index 15 is the first group of the second run. Its 6 frames show that new groups were added
    // behind the old ones, which were not extended.
    EXPECT_EQ(terrain.waterEdgeAnimations[15].size(), 6);
    // A plain collection grows in the same way, from 92 images to 184, so indices from the first
    // run still lead to the same images.
    EXPECT_EQ(terrain.forest.size(), 184);
}
