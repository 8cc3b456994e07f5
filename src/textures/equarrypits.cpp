/*
 * Chooses the ground texture of a quarry tile from how deep it is mined and which of its eight
 * neighbours are open. For a mined tile the open sides become an eight-bit mask, a table built at
 * start-up maps the mask to a pattern row, and the seed picks one of that row's variants. The
 * resulting number indexes the pit collection for the marble colour and depth.
 */
#include "textures/equarrypits.h"

#include <cstdint>

#include "board/etile.h"
#include "textures/eterrainpieces.h"
#include "textures/eterraintextures.h"

// The image ranges follow one another without gaps: the row at 7 has three variants, so the next
// starts at 10. An open even neighbour makes the odd ones on both sides of it irrelevant, hence
// the dots around each such 'o'.
const std::array<eQuarryPitRow, 47> quarryPitRows = {{
    {0, 6, "cccccccc"},  {6, 1, "o.ccc.o."},  {7, 3, "o.ccccc."},  {10, 1, "o.o.ccc."}, {11, 3, "c.o.cccc"},
    {14, 1, "c.o.o.cc"}, {15, 3, "ccc.o.cc"}, {18, 1, "ccc.o.o."}, {19, 3, "ccccc.o."}, {22, 1, "cocococo"},
    {23, 1, "cccococo"}, {24, 1, "cocccoco"}, {25, 1, "cococcco"}, {26, 1, "cocococc"}, {27, 1, "cococccc"},
    {28, 1, "cccococc"}, {29, 1, "cccccoco"}, {30, 1, "coccccco"}, {31, 1, "cccoccco"}, {32, 1, "cocccocc"},
    {33, 1, "cccocccc"}, {34, 1, "cocccccc"}, {35, 1, "cccccocc"}, {36, 1, "ccccccco"}, {37, 1, "o.o.o.o."},
    {38, 1, "coccc.o."}, {39, 1, "cccoc.o."}, {40, 1, "cococ.o."}, {41, 1, "o.coccc."}, {42, 1, "o.cccoc."},
    {43, 1, "o.cococ."}, {44, 1, "c.o.cocc"}, {45, 1, "c.o.ccco"}, {46, 1, "c.o.coco"}, {47, 1, "ccc.o.co"},
    {48, 1, "coc.o.cc"}, {49, 1, "coc.o.co"}, {50, 1, "c.o.o.o."}, {51, 1, "o.c.o.o."}, {52, 1, "coc.o.o."},
    {53, 1, "o.coc.o."}, {54, 1, "o.o.coc."}, {55, 1, "c.o.o.co"}, {56, 1, "c.o.c.o."}, {57, 1, "o.c.o.c."},
    {58, 1, "o.o.c.o."}, {59, 1, "o.o.o.c."},
}};

namespace {
// Every open mask to its row; a layout no row took keeps row 0 (the rows
// take every one).
std::array<uint8_t, 256> buildPitLookup() {
    std::array<uint8_t, 256> lookup{};
    for(unsigned mask = 0; mask < 256; mask++) {
        for(size_t r = 0; r < quarryPitRows.size(); r++) {
            bool fits = true;
            for(unsigned k = 0; k < 8 && fits; k++) {
                const char c = quarryPitRows[r].cells[k];
                if(c == '.') continue;
                // A cell fits when being 'o' agrees with its bit being set: mask 12 fits
                // "c.o.cccc", as bit 2 is set and bits 0 and 4 to 7 are clear.
                fits = (c == 'o') == (((mask >> k) & 1u) != 0);
            }
            if(fits) {
                lookup[mask] = static_cast<uint8_t>(r);
                break;
            }
        }
    }
    return lookup;
}

const std::array<uint8_t, 256> gPitLookup = buildPitLookup();
}

int quarryPitImage(unsigned openMask, int seed) {
    // Mask 1 finds the row "o.ccccc.", so seed 5 gives 7 + 5 % 3 = 9. The seed must not be
    // negative, because the remainder would be too and the image would fall before the row's
    // range.
    const eQuarryPitRow& row = quarryPitRows[gPitLookup[openMask & 0xFFu]];
    return row.image + seed % row.variants;
}

std::shared_ptr<eTexture> quarryTexture(eTile* tile, eTerrainTextures& terrain, int rotation, bool blackMarble) {
    const int seed = tile->seed();
    const int mined = tile->minedLevel();
    if(mined == 0) {
        const eTextureCollection& quarry = blackMarble ? terrain.blackMarbleQuarry : terrain.marbleQuarry;
        return textureBySeed(quarry, seed);
    }
    // Levels of 2 and deeper share one pair of collections.
    const eTextureCollection& pit = mined >= 2 ? (blackMarble ? terrain.blackMarblePit2 : terrain.marblePit2)
                                               : (blackMarble ? terrain.blackMarblePit1 : terrain.marblePit1);
    bool tl, tr, br, bl, t, r, b, l;
    tile->quarryOpenSides(tl, tr, br, bl, t, r, b, l, rotation);
    // In view order n0 top-right ... n7 top.
    const bool open[8] = {tr, r, br, b, bl, l, tl, t};
    // Bit k has to mean the same neighbour as cells[k] in the rows, so the order of the array
    // above is tied to that table.
    unsigned mask = 0;
    for(unsigned k = 0; k < 8; k++) {
        if(open[k]) mask |= 1u << k;
    }
    return textureAt(pit, quarryPitImage(mask, seed));
}
