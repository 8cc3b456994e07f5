#pragma once

#include <memory>
#include <vector>

#include "textures/etexturecollection.h"

struct SDL_Renderer;
class eSpriteLoader;
class eTexture;

// The per-size terrain sprite container: every sprite the board's ground is
// drawn with. The base loader fills it from the nine base terrain sheets;
// three sheets of the expansion are loaded on demand, the first time a tile
// needs them. Image numbers below are those of the sheet named.
class eTerrainTextures {
public:
    // Flags clear, every collection bound to the renderer and empty, every
    // list and texture empty.
    eTerrainTextures(int tileW, int tileH, SDL_Renderer* r) : tileWidth(tileW), tileHeight(tileH), renderer(r) {}

    // The base terrain sheets. It keeps no flag and appends to the lists:
    // the terrain loading step of its size runs it once.
    void load();
    // The sheets of the expansion's terrain, loaded on demand: each sets
    // its flag first and does nothing on later calls.
    void loadKoralithTrees();
    void loadBlackMarbleTerrain();
    void loadOrichalcTerrain();

    int tileWidth;
    // 15, 30, 45 or 60: picks the frame tables and the page folder.
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool koralithTreesLoaded = false;
    bool blackMarbleTerrainLoaded = false;
    bool orichalcTerrainLoaded = false;

    // Plain land without scrub (teskLand1 106-163); also drawn under lava.
    eTextureCollection plainLand{renderer};
    // Beach without edge (teskLand3 189-194) and its twelve edge patterns
    // (195-206).
    eTextureCollection beach{renderer};
    eTextureCollection beachEdges{renderer};
    // The water animation of last resort (teskLand1 164-171).
    eTextureCollection waterAnimation{renderer};
    // Fifteen animations of six frames (teskLand3 99-188): image
    // 99 + 15r + c is frame r of collection c.
    std::vector<eTextureCollection> waterEdgeAnimations;
    // Water against land: one collection per edge pattern 0-45
    // (teskLand1 172-243).
    std::vector<eTextureCollection> waterEdges;
    // Marsh inside (teskLand3 302-309), at its border (310-317), and its
    // edge patterns (318-389).
    eTextureCollection marsh{renderer};
    eTextureCollection marshBorder{renderer};
    std::vector<eTextureCollection> marshEdges;
    // Lava without edge (teskLand3 439-444) and its edge patterns
    // (445-516).
    eTextureCollection lava{renderer};
    std::vector<eTextureCollection> lavaEdges;
    // Meadow inside a meadow area (teskTrees 157-164) and at its border
    // (173-180).
    eTextureCollection meadowInner{renderer};
    eTextureCollection meadowBorder{renderer};
    // Three sets of twelve scrub levels (teskLand1 2-13, 14-25, 26-37).
    std::vector<eTextureCollection> plainLandScrub;
    // Full scrub (teskLand1 38-49, then 62-73).
    eTextureCollection plainLandFullScrub{renderer};
    // Three sets of twelve (teskTrees 121-132, 133-144, 145-156).
    std::vector<eTextureCollection> meadowScrub;
    // Two sets of twelve: teskLand1 74-85, teskTrees 1-12.
    std::vector<eTextureCollection> forestBorder;
    // teskTrees 33-44.
    eTextureCollection forestBorderScrub{renderer};
    // teskLand1 86-105, then teskTrees 13-32 and 45-96 (92).
    eTextureCollection forest{renderer};
    // The rainforest's: koralithTrees 1-12; 33-44; 13-32 then 45-96.
    std::vector<eTextureCollection> koralithForestBorder;
    eTextureCollection koralithForestBorderScrub{renderer};
    eTextureCollection koralithForest{renderer};
    // Chopped forest with scrub (teskTrees 105-120) and without (97-104).
    eTextureCollection choppedForestScrub{renderer};
    eTextureCollection choppedForest{renderer};
    // Water against beach: one collection per edge pattern (teskLand3
    // 9-80).
    std::vector<eTextureCollection> waterBeachEdges;
    // Tiles of a terrain value without a case, and a second texture of
    // the same image (teskLand3 7).
    std::shared_ptr<eTexture> fallbackTile;
    std::shared_ptr<eTexture> fallbackTileCopy;
    // Water edges where beach and other land meet (teskLand3 207-230).
    eTextureCollection shoreEdges{renderer};
    // Rock and ore pieces of one tile (8), two by two (4) and three by
    // three tiles (2): teskLand1 334-347, 348-361, 363-376, 377-390;
    // orichalcTerrain 155-168.
    eTextureCollection flatRockPieces1{renderer};
    eTextureCollection flatRockPieces2{renderer};
    eTextureCollection flatRockPieces3{renderer};
    eTextureCollection copperOrePieces1{renderer};
    eTextureCollection copperOrePieces2{renderer};
    eTextureCollection copperOrePieces3{renderer};
    eTextureCollection silverOrePieces1{renderer};
    eTextureCollection silverOrePieces2{renderer};
    eTextureCollection silverOrePieces3{renderer};
    eTextureCollection tallRockPieces1{renderer};
    eTextureCollection tallRockPieces2{renderer};
    eTextureCollection tallRockPieces3{renderer};
    eTextureCollection orichalcPieces1{renderer};
    eTextureCollection orichalcPieces2{renderer};
    eTextureCollection orichalcPieces3{renderer};
    // teskOverlay 1-10 and 11-20.
    eTextureCollection overlays1{renderer};
    eTextureCollection overlays2{renderer};
    // The plain road pieces (teskLand3 81-98), indexed by the road's
    // neighbour pattern, and the four shore roads (231-234), one per side
    // facing dry land.
    eTextureCollection roads{renderer};
    eTextureCollection roads2{renderer};
    // teskLand3 235-252 (the build preview's) and 253-301.
    eTextureCollection extraLand1{renderer};
    eTextureCollection extraLand2{renderer};
    // Sanctuary stairs (teskStairs 1-12).
    eTextureCollection stairs{renderer};
    // teskOverlay 21-28; the view draws the first four as the crests of
    // raised ground (crestPicture).
    eTextureCollection overlays3{renderer};
    // Marble not mined (teskQuarryTileSet 1-26), 27-34, and the pits of one
    // level (35-94) and of two levels or more (95-154); the same of black
    // marble from blackMarbleTerrain.
    eTextureCollection marbleQuarry{renderer};
    eTextureCollection marbleQuarryExtra{renderer};
    eTextureCollection marblePit1{renderer};
    eTextureCollection marblePit2{renderer};
    eTextureCollection blackMarbleQuarry{renderer};
    eTextureCollection blackMarbleQuarryExtra{renderer};
    eTextureCollection blackMarblePit1{renderer};
    eTextureCollection blackMarblePit2{renderer};
    // The build preview's tile marker (teskOverlay 37) and the tile
    // painter's (38).
    std::shared_ptr<eTexture> tileMarker;
    std::shared_ptr<eTexture> tileMarker2;
    // teskOverlay 43-52 and 53-62.
    eTextureCollection overlays4{renderer};
    eTextureCollection overlays5{renderer};
    // One-level cliffs and ramps (teskElevationTiles 21-44), two-level
    // cliffs (1-20) and their variants (teskElevationTiles2 1-14).
    eTextureCollection cliffs{renderer};
    eTextureCollection highCliffs{renderer};
    eTextureCollection highCliffVariants{renderer};
    // Half-level slopes (teskElevationTiles 69-124) and the two-by-two
    // slopes (teskElevationTiles2A 1-12).
    eTextureCollection slopes{renderer};
    eTextureCollection wideSlopes{renderer};
    // Earthquake fissures (teskLand1 244-273).
    eTextureCollection fissures{renderer};
};

// The 46 edge pieces of images s to s + 71 of the loader's sheet (first
// image number 1), appended to target in this order: 8 collections of 4
// images, 2 of 2, 36 of 1; piece p is edge pattern p.
void cutEdgePieces(SDL_Renderer* renderer, int s, std::vector<eTextureCollection>& target,
                   eSpriteLoader& loader);
// Images n to n + 7 into one, n + 8 to n + 11 into two, n + 12 and n + 13
// into three.
void cutRockPieces(int n, eTextureCollection& one, eTextureCollection& two, eTextureCollection& three,
                   eSpriteLoader& loader, int first);
