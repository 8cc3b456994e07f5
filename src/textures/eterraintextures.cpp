/*
 * Fills the terrain container by cutting numbered runs of images out of sprite sheets. Each block
 * of load opens a loader for one sheet and deals its images into collections, mostly through
 * cutRun, on which the other cutting helpers build. Images are appended, so the order of the calls
 * fixes the index under which a sprite is later found. Some collections and lists are filled from
 * two sheets, which makes the order of the blocks matter as well. The three on-demand loaders do
 * the same for one sheet each, behind a flag.
 */
#include "textures/eterraintextures.h"

#include "textures/espriteloader.h"
#include "textures/tables/tables.h"

namespace {
// Images from to to (inclusive) of a sheet numbered from 1 into target.
void cutRun(eSpriteLoader& loader, int from, int to, eTextureCollection& target, int first = 1) {
    // Both ends are loaded, and a run with from above to loads nothing. The parameter first is the
    // number the sheet gives its first image, which is not 1 for every sheet.
    for(int image = from; image <= to; image++) loader.load(first, image, target);
}

// Count new collections of size images each, appended to list, from image
// from on.
void cutSets(eSpriteLoader& loader, SDL_Renderer* renderer, int from, int count, int size,
             std::vector<eTextureCollection>& list) {
    for(int c = 0; c < count; c++) {
        // The reference is taken anew on each pass, because growing the vector may move the
        // collections already in it.
        eTextureCollection& target = list.emplace_back(renderer);
        cutRun(loader, from + c * size, from + (c + 1) * size - 1, target);
    }
}

// A quarry sheet: ground not mined (images 1-26), 27-34, the pits of one
// level (35-94) and of two (95-154).
void cutQuarry(eSpriteLoader& loader, eTextureCollection& quarry, eTextureCollection& extra,
               eTextureCollection& pit1, eTextureCollection& pit2) {
    // The marble and black marble sheets are both cut by these numbers, so a change here has to
    // suit both layouts.
    cutRun(loader, 1, 26, quarry);
    cutRun(loader, 27, 34, extra);
    cutRun(loader, 35, 94, pit1);
    cutRun(loader, 95, 154, pit2);
}
}

void cutEdgePieces(SDL_Renderer* renderer, int s, std::vector<eTextureCollection>& target,
                   eSpriteLoader& loader) {
    int image = s;
    // Eight patterns of four variants, two of two, thirty-six of one.
    for(const auto& [count, size] : {std::pair{8, 4}, std::pair{2, 2}, std::pair{36, 1}}) {
        cutSets(loader, renderer, image, count, size, target);
        // Moves on to the next group: with s = 172 the groups start at 172, 204 and 208, and the
        // last ends at 243, which makes 32 + 4 + 36 = 72 images.
        image += count * size;
    }
}

void cutRockPieces(int n, eTextureCollection& one, eTextureCollection& two, eTextureCollection& three,
                   eSpriteLoader& loader, int first) {
    // With n = 334 the runs are 334-341, 342-345 and 346-347. Their lengths 8, 4 and 2 are what
    // textureBySeed divides the seed by.
    cutRun(loader, n, n + 7, one, first);
    cutRun(loader, n + 8, n + 11, two, first);
    cutRun(loader, n + 12, n + 13, three, first);
}

void eTerrainTextures::load() {
    const int h = tileHeight;
    {
        eSpriteLoader l(h, "teskLand1", teskLand1Frames.forHeight(h), nullptr, renderer);
        cutSets(l, renderer, 2, 3, 12, plainLandScrub);
        cutRun(l, 38, 49, plainLandFullScrub);
        // Continues the same collection: images 38-49 hold indexes 0-11 and these hold 12-23,
        // while 50-61 are not cut.
        cutRun(l, 62, 73, plainLandFullScrub);
        // Becomes set 0 of the list; the teskTrees block adds set 1, so swapping the two blocks
        // would swap the sets.
        cutRun(l, 74, 85, forestBorder.emplace_back(renderer));
        cutRun(l, 86, 105, forest);
        cutRun(l, 106, 163, plainLand);
        cutRun(l, 164, 171, waterAnimation);
        cutEdgePieces(renderer, 172, waterEdges, l);
        cutRun(l, 244, 273, fissures);
        cutRockPieces(334, flatRockPieces1, flatRockPieces2, flatRockPieces3, l, 1);
        cutRockPieces(348, copperOrePieces1, copperOrePieces2, copperOrePieces3, l, 1);
        // Starts at 363, not 362: the copper pieces end at 361 and image 362 belongs to no run.
        cutRockPieces(363, silverOrePieces1, silverOrePieces2, silverOrePieces3, l, 1);
        cutRockPieces(377, tallRockPieces1, tallRockPieces2, tallRockPieces3, l, 1);
    }
    {
        eSpriteLoader l(h, "teskOverlay", teskOverlayFrames.forHeight(h), nullptr, renderer);
        cutRun(l, 1, 10, overlays1);
        cutRun(l, 11, 20, overlays2);
        cutRun(l, 21, 28, overlays3);
        tileMarker = l.loadTexture(1, 37);
        tileMarker2 = l.loadTexture(1, 38);
        cutRun(l, 43, 52, overlays4);
        cutRun(l, 53, 62, overlays5);
    }
    {
        eSpriteLoader l(h, "teskElevationTiles", teskElevationTilesFrames.forHeight(h), nullptr, renderer);
        cutRun(l, 1, 20, highCliffs);
        cutRun(l, 21, 44, cliffs);
        cutRun(l, 69, 124, slopes);
    }
    {
        eSpriteLoader l(h, "teskElevationTiles2", teskElevationTiles2Frames.forHeight(h), nullptr, renderer);
        cutRun(l, 1, 14, highCliffVariants);
    }
    {
        eSpriteLoader l(h, "teskElevationTiles2A", teskElevationTiles2AFrames.forHeight(h), nullptr, renderer);
        cutRun(l, 1, 12, wideSlopes);
    }
    {
        eSpriteLoader l(h, "teskLand3", teskLand3Frames.forHeight(h), nullptr, renderer);
        fallbackTile = l.loadTexture(1, 7);
        fallbackTileCopy = l.loadTexture(1, 7);
        cutEdgePieces(renderer, 9, waterBeachEdges, l);
        // Fifteen animations cut frame by frame: image 99 + 15r + c is
        // frame r of animation c.
        const size_t base = waterEdgeAnimations.size();
        // All fifteen collections are made first, since consecutive images go to different ones.
        for(int c = 0; c < 15; c++) waterEdgeAnimations.emplace_back(renderer);
        for(int image = 99; image <= 188; image++) {
            // Image 114 gives 15 % 15 = 0 and becomes the second frame of the first animation;
            // image 188 gives 89 % 15 = 14 and ends the last one. Adding base skips collections
            // the list held before.
            l.load(1, image, waterEdgeAnimations[base + static_cast<size_t>((image - 99) % 15)]);
        }
        cutRun(l, 81, 98, roads);
        cutRun(l, 189, 194, beach);
        cutRun(l, 195, 206, beachEdges);
        cutRun(l, 207, 230, shoreEdges);
        cutRun(l, 231, 234, roads2);
        cutRun(l, 235, 252, extraLand1);
        cutRun(l, 253, 301, extraLand2);
        cutRun(l, 302, 309, marsh);
        cutRun(l, 310, 317, marshBorder);
        cutEdgePieces(renderer, 318, marshEdges, l);
        cutRun(l, 439, 444, lava);
        cutEdgePieces(renderer, 445, lavaEdges, l);
    }
    {
        eSpriteLoader l(h, "teskTrees", teskTreesFrames.forHeight(h), nullptr, renderer);
        cutRun(l, 1, 12, forestBorder.emplace_back(renderer));
        // Follows the 20 images from teskLand1, so image 13 gets index 20 and the run from 45
        // starts at index 40.
        cutRun(l, 13, 32, forest);
        cutRun(l, 33, 44, forestBorderScrub);
        cutRun(l, 45, 96, forest);
        cutRun(l, 97, 104, choppedForest);
        cutRun(l, 105, 120, choppedForestScrub);
        cutSets(l, renderer, 121, 3, 12, meadowScrub);
        cutRun(l, 157, 164, meadowInner);
        cutRun(l, 173, 180, meadowBorder);
    }
    {
        eSpriteLoader l(h, "teskQuarryTileSet", teskQuarryTileSetFrames.forHeight(h), nullptr, renderer);
        cutQuarry(l, marbleQuarry, marbleQuarryExtra, marblePit1, marblePit2);
    }
    {
        eSpriteLoader l(h, "teskStairs", teskStairsFrames.forHeight(h), nullptr, renderer);
        cutRun(l, 1, 12, stairs);
    }
}

void eTerrainTextures::loadKoralithTrees() {
    if(koralithTreesLoaded) return;
    // Set before the sheet is opened, so it records the attempt and not the result: a later call
    // neither tries again nor appends the runs twice.
    koralithTreesLoaded = true;
    eSpriteLoader l(tileHeight, "koralithTrees", koralithTreesFrames.forHeight(tileHeight), nullptr, renderer);
    cutRun(l, 1, 12, koralithForestBorder.emplace_back(renderer));
    cutRun(l, 13, 32, koralithForest);
    cutRun(l, 33, 44, koralithForestBorderScrub);
    // Numbered like teskTrees, but this collection starts with image 13 at index 0 and image 45 at
    // index 20. It holds 72 entries against 92 in forest, so an index valid for one may lie
    // outside the other.
    cutRun(l, 45, 96, koralithForest);
}

void eTerrainTextures::loadBlackMarbleTerrain() {
    if(blackMarbleTerrainLoaded) return;
    blackMarbleTerrainLoaded = true;
    eSpriteLoader l(tileHeight, "blackMarbleTerrain", blackMarbleTerrainFrames.forHeight(tileHeight), nullptr,
                    renderer);
    // The four collections have the same type, so a swapped pair would still compile and only show
    // as wrong ground on the board.
    cutQuarry(l, blackMarbleQuarry, blackMarbleQuarryExtra, blackMarblePit1, blackMarblePit2);
}

void eTerrainTextures::loadOrichalcTerrain() {
    if(orichalcTerrainLoaded) return;
    orichalcTerrainLoaded = true;
    eSpriteLoader l(tileHeight, "orichalcTerrain", orichalcTerrainFrames.forHeight(tileHeight), nullptr,
                    renderer);
    // The sheet's own numbering starts at 155, hence the same number as n and as first. The runs
    // are 155-162, 163-166 and 167-168.
    cutRockPieces(155, orichalcPieces1, orichalcPieces2, orichalcPieces3, l, 155);
}
