/*
 * Chooses the picture of a board tile for a given view rotation, and works out the extra cliff
 * faces and crest edges around it. updateTileTexture clears the tile's animation and anchor, then
 * getTileTexture tries buildings that replace the ground, then slopes and cliffs, then roads, and
 * last the terrain. Besides the returned texture it writes a draw span and, for water, an
 * animation, straight into the tile's own fields. Variants come from the tile's seed, so a tile
 * keeps its look between updates. cliffFaces reads the draw mode stored by that update, so it has
 * to run after it.
 */
#include "textures/etiletexture.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/equarrypits.h"
#include "textures/eterrainneighbours.h"
#include "textures/eterrainpieces.h"
#include "textures/eterraintextures.h"

namespace {
// Marks a border combination without an animation of its own; waterTexture then takes the general
// water animation.
constexpr int8_t L = -1;
// Rows: the border bits of n0-n3; columns: those of n4-n7.
constexpr int8_t gWaterAnimations[16][16] = {
    {14, 4, 10, 4, 6, 5, 6, 5, 11, 5, 6, 5, 6, 5, 6, 5},
    {0, L, 7, L, 7, L, 7, L, 0, L, 7, L, 7, L, 7, L},
    {8, 3, 12, 3, 7, 7, 7, L, 0, 0, 7, 7, 7, 7, 7, L},
    {0, L, 7, L, 7, L, 7, L, 0, L, 7, L, 7, L, 7, L},
    {2, 3, 3, 3, L, L, L, L, 1, 3, 3, 3, L, L, L, L},
    {1, L, 7, L, L, L, L, L, 1, L, 7, L, L, L, L, L},
    {2, 3, 3, 3, L, L, L, L, 1, 0, L, L, L, L, L, L},
    {1, L, L, L, L, L, L, L, 1, L, L, L, L, L, L, L},
    {9, 4, 4, 4, 5, 5, 5, 5, 13, 5, 5, 5, 5, 5, 5, 5},
    {1, L, 7, L, 7, L, 7, L, 1, L, L, L, L, L, L, L},
    {2, 3, 3, 3, 7, 7, L, L, 1, 0, L, L, L, L, L, L},
    {1, L, L, L, 7, L, L, L, 1, L, L, L, L, L, L, L},
    {2, 3, 3, 3, L, L, L, L, 1, L, L, L, L, L, L, L},
    {1, L, 7, L, L, L, L, L, 1, L, L, L, L, L, L, L},
    {2, 3, 3, 3, L, L, L, L, 1, L, L, L, L, L, L, L},
    {1, L, L, L, L, L, L, L, 1, L, L, L, L, L, L, L},
};

// A fissure sprite by joined edges: the first index and what the seed adds
// (0 nothing, 1 its bit 0, 2 its remainder modulo 4).
struct eFissure {
    // Index into the fissure pictures before the seed is added.
    int8_t base;
    // Tells fissureIndex how far the seed may move the index: 0 not at all, 1 by 0 or 1, 2 by 0 to
    // 3.
    int8_t variant;
};
// Indexed by the mask fissureTexture builds, bit e standing for view neighbour 2 * e. A tile
// joined to neighbours 0 and 4 has mask 5, entry {0, 2}, and so one of the pictures 0 to 3.
constexpr eFissure gFissures[16] = {
    {24, 0}, {16, 1}, {20, 1}, {8, 1}, {18, 1}, {0, 2}, {10, 1}, {25, 0},
    {22, 1}, {14, 1}, {4, 2},  {28, 0}, {12, 1}, {27, 0}, {26, 0}, {29, 0},
};

using eTexturePtr = std::shared_ptr<eTexture>;
using eViewNeighbours = std::array<eTile*, 8>;

// An index outside the list gives null, which entryOf and seedEntryOf pass on as a null texture,
// so a pattern number without a loaded collection draws nothing instead of reading past the end.
// The pointer is good only while the list is not resized.
const eTextureCollection* collectionAt(const std::vector<eTextureCollection>& list, int index) {
    if(index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

eTexturePtr entryOf(const eTextureCollection* collection, int index) {
    return collection ? textureAt(*collection, index) : nullptr;
}

eTexturePtr seedEntryOf(const eTextureCollection* collection, int seed) {
    return collection ? textureBySeed(*collection, seed) : nullptr;
}

// A tile type can be set while the tile has no building object; the result is then null.
eTexturePtr buildingTexture(const eTile* tile, int sizeIndex) {
    const auto& b = tile->building();
    return b ? b->getTexture(sizeIndex) : nullptr;
}

// Sanctuary stairs: the seed's sprite turned with the view.
eTexturePtr stairsTexture(const eTile* tile, const eTerrainTextures& terrain, int rotation) {
    const int n = terrain.stairs.size();
    // Without this return the remainder below would divide by zero.
    if(n == 0) return nullptr;
    int f = tile->seed() % n;
    // The first eight pictures form a ring that moves two steps per quarter of the view, the rest
    // a ring of four that moves one. At rotation 1 picture 7 becomes (7 + 2) % 8 = 1, and picture
    // 11 becomes 8 + (3 + 1) % 4 = 8.
    if(f < 8) f = (f + 2 * rotation) % 8;
    else f = 8 + (f - 8 + rotation) % 4;
    return textureAt(terrain.stairs, f);
}

// The half-level slope rules of a tile with the slope flag.
eTexturePtr slopeTexture(eTile* tile, const eTerrainTextures& terrain, const eViewNeighbours& ns,
                         int& drawSpan, int rotation) {
    int i = 0;
    int j = 0;
    // A tile covered by a piece anchored elsewhere only records the anchor and its place within
    // the piece; span 0 and a null texture leave the drawing to the anchor tile.
    if(eTile* const anchor = findPieceAnchor(tile, rotation, i, j)) {
        tile->setAnchor(anchor, i, j);
        drawSpan = 0;
        return nullptr;
    }
    const int A = tile->altitude();
    int a[8];
    // Neighbours beyond the board count as level with the tile, so no slope rises towards the
    // board's edge.
    for(int k = 0; k < 8; k++) a[k] = ns[static_cast<size_t>(k)] ? ns[static_cast<size_t>(k)]->altitude() : A;
    const auto ramp = [&](int k) {
        const eTile* const n = ns[static_cast<size_t>(k)];
        return n && n->walkableSlope();
    };
    // The remainder keeps A's sign: a negative odd altitude is neither.
    const bool oddLevel = A % 2 == 1;
    const bool evenLevel = A % 2 == 0;
    const int x = tile->x();
    const int y = tile->y();
    // A wide slope starts only on tiles with an odd coordinate sum, and only when none of
    // neighbours 2, 3 and 4 is a walkable slope. The four cases compare exact altitudes, so a step
    // of two falls through to the single pictures below.
    if((x + y) % 2 != 0 && !ramp(2) && !ramp(3) && !ramp(4)) {
        int e = -1;
        if(evenLevel && a[2] == A && a[4] == A + 1 && a[3] == A + 1) e = 0;
        else if(oddLevel && a[2] == A - 1 && a[4] == A && a[3] == A - 1) e = 1;
        else if(oddLevel && a[2] == A && a[4] == A - 1 && a[3] == A - 1) e = 2;
        else if(evenLevel && a[2] == A + 1 && a[4] == A && a[3] == A + 1) e = 3;
        if(e >= 0) {
            drawSpan = 2;
            // The pictures lie in three groups of four, e choosing within the group. Adding 3
            // before the second remainder keeps v from 0 to 2 for negative coordinates: a sum of
            // -4 gives -1, then 2, and so pictures 8 to 11.
            const int v = ((y / 2 + x / 2) % 3 + 3) % 3;
            return textureAt(terrain.wideSlopes, v * 4 + e);
        }
    }
    // Steeper surroundings take a cliff picture; these two tests must come before the index below,
    // which only asks whether a neighbour is higher, not by how much.
    if(a[7] == A + 1 && a[5] == A + 2) return textureAt(terrain.cliffs, 2);
    if(a[1] == A + 2) return textureAt(terrain.cliffs, 6);
    int index = 0;
    // The first higher edge neighbour in the order 4, 6, 0, 2 decides the direction, two pictures
    // for each; with none higher the index stays 0. cliffFaces repeats this order and has to
    // change with it.
    if(a[4] > A) index = 0;
    else if(a[6] > A) index = 2;
    else if(a[0] > A) index = 4;
    else if(a[2] > A) index = 6;
    if(evenLevel) index += 1;
    if(tile->walkableSlope()) {
        // Each walkable kind has its own block of eight. With neighbour 6 the first higher one at
        // an even altitude, a road ramp with appeal 4 gets 2 + 1 + 24 = 27, and with appeal 3 gets
        // 19.
        if(tile->buildingType() != eBuildingType::road) {
            index += 8;
        } else {
            double appeal = 0.;
            if(const eGameBoard* const board = tile->board()) {
                const eHeatMap& map = board->heatMap();
                // Cells the heat map does not cover keep appeal 0 and so the plain road ramp.
                if(map.contains(tile->column(), tile->row())) appeal = map.heatAt(tile->column(), tile->row());
            }
            index += appeal > 3. ? 24 : 16;
        }
    }
    return textureAt(terrain.slopes, index);
}

// A picture of the cliff sets: C one level, H two levels, V the two-level
// variants of odd tiles.
enum class eCliffSet { none, low, high, variant };
struct eCliffPick {
    eCliffSet set = eCliffSet::none;
    int index = 0;
};

// The levels of the neighbours around a tile, as the view draws them; a
// missing neighbour counts as the tile's own.
void viewLevels(const eTile* tile, const eViewNeighbours& ns, int (&h)[8]) {
    const int level = tileGroundLevel(tile);
    for(int k = 0; k < 8; k++) h[k] = ns[static_cast<size_t>(k)] ? tileGroundLevel(ns[static_cast<size_t>(k)]) : level;
}

// The cliff rules of a tile without the slope flag: the picture whose
// faces show the higher neighbours behind it. A rise of more than two
// levels takes the two-level picture: the view stacks the rest of the
// face over it (cliffFaces).
eCliffPick cliffPick(const eTile* tile, const eViewNeighbours& ns) {
    const int level = tileGroundLevel(tile);
    int h[8];
    viewLevels(tile, ns, h);
    int rise[8];
    // Even indices are the neighbours across an edge (0 top-right, 2 bottom-right, 4 bottom-left,
    // 6 top-left), odd ones those at a corner, 7 being the top.
    for(int k = 0; k < 8; k++) rise[k] = h[k] - level;
    const auto high = [&](int k) { return rise[k] >= 2; };
    const bool odd = (tile->x() + tile->y()) % 2 != 0;
    const bool ramp = tile->walkableSlope();
    const bool road = tile->buildingType() == eBuildingType::road;
    const auto H = [](int i) { return eCliffPick{eCliffSet::high, i}; };
    const auto C = [](int i) { return eCliffPick{eCliffSet::low, i}; };
    const auto V = [](int i) { return eCliffPick{eCliffSet::variant, i}; };
    // The cliff with a ramp: road on ramp, ramp, else plain.
    const auto withRamp = [&](int roadRamp, int plainRamp, int plain) {
        return C(ramp ? (road ? roadRamp : plainRamp) : plain);
    };
    // A top corner two or more levels up, with an edge neighbour just one level below it, needs a
    // picture mixing both heights. This comes first because the edge tests further down would also
    // match and lose the ridge.
    if(high(7)) {
        if(h[2] == level && h[7] - h[0] == 1) return H(16);
        if(h[4] == level && h[7] - h[6] == 1) return H(15);
    }
    // Pairs of higher edge neighbours are tried before single ones, or the second face would be
    // lost. The pair 0 and 6 takes the two-level picture when either is high; the other pairs need
    // both.
    if(rise[0] > 0) {
        if(rise[6] > 0) return high(0) || high(6) ? H(8) : C(8);
        if(rise[2] > 0) return high(0) && high(2) ? H(9) : C(9);
    }
    // Neighbour 4 is handled completely here, so the single tests below are reached only when it
    // is not higher.
    if(rise[4] > 0) {
        if(rise[2] > 0) return high(4) && high(2) ? H(10) : C(10);
        if(rise[6] > 0) return high(4) && high(6) ? H(11) : C(11);
        if(high(4)) return H(1);
        return withRamp(16, 12, 1);
    }
    if(rise[6] > 0) {
        if(high(6)) {
            // The absolute value keeps the remainder from 0 to 2 on negative rows: y = -4 gives
            // variant 1. Neighbour 0 uses variants 3 to 5 in the same way, and shownFaces relies
            // on these ranges.
            const int absY = tile->y() < 0 ? -tile->y() : tile->y();
            return odd ? V(absY % 3) : H(3);
        }
        return withRamp(17, 13, 3);
    }
    if(rise[0] > 0) {
        if(high(0)) {
            const int absX = tile->x() < 0 ? -tile->x() : tile->x();
            return odd ? V(absX % 3 + 3) : H(5);
        }
        return withRamp(18, 14, 5);
    }
    if(rise[2] > 0) return high(2) ? H(7) : withRamp(19, 15, 7);
    // Corner neighbours matter only once no edge neighbour is higher, since an edge face would
    // cover the corner.
    if(rise[5] > 0) return high(5) ? H(2) : C(2);
    if(rise[7] > 0) {
        if(high(7)) return odd ? V(12) : H(4);
        return C(4);
    }
    if(rise[1] > 0) return high(1) ? H(6) : C(6);
    if(rise[3] > 0) return high(3) ? H(0) : C(0);
    return {};
}

// The levels of the faces of the neighbours across the top-left and the
// top-right edge, and of the ridge of the one at the top corner, that a
// cliff picture shows.
void shownFaces(eCliffPick pick, int (&shown)[3]) {
    // By picture of the one- and two-level sets: 1 the top-left face, 2
    // the top-right one, 4 the ridge.
    static constexpr uint8_t kFaces[20] = {0, 0, 0, 1, 4, 2, 0, 0, 3, 2, 0, 1, 0, 1, 2, 0, 0, 1, 2, 0};
    // Sides without a face must read 0, because cliffFaces compares all three with the rise.
    shown[0] = shown[1] = shown[2] = 0;
    const int i = pick.index;
    switch(pick.set) {
    case eCliffSet::none: return;
    case eCliffSet::variant:
        // The ranges mirror cliffPick: 0 to 2 for neighbour 6, 3 to 5 for neighbour 0, 12 for the
        // top corner.
        if(i < 3) shown[0] = 2;
        else if(i < 6) shown[1] = 2;
        else if(i == 12) shown[2] = 2;
        return;
    case eCliffSet::low:
    case eCliffSet::high: {
        if(i < 0 || i >= 20) return;
        const int levels = pick.set == eCliffSet::low ? 1 : 2;
        // The two-level corner pictures show a one-level face below the
        // ridge.
        if(pick.set == eCliffSet::high && (i == 15 || i == 16)) {
            shown[i == 15 ? 0 : 1] = 1;
            shown[2] = 2;
            return;
        }
        for(int side = 0; side < 3; side++) {
            // Picture 8 has mask 3, so both top faces are shown: one level each in the low set,
            // two in the high one.
            if(kFaces[i] & (1 << side)) shown[side] = levels;
        }
        return;
    }
    }
}

eTexturePtr cliffTexture(const eTerrainTextures& terrain, eCliffPick pick) {
    switch(pick.set) {
    case eCliffSet::low: return textureAt(terrain.cliffs, pick.index);
    case eCliffSet::high: return textureAt(terrain.highCliffs, pick.index);
    case eCliffSet::variant: return textureAt(terrain.highCliffVariants, pick.index);
    case eCliffSet::none: break;
    }
    return nullptr;
}

eTexturePtr waterTexture(const eTile* tile, eTerrainTextures& terrain, const eViewNeighbours& ns,
                         eTextureCollection*& animation, int rotation) {
    const int seed = tile->seed();
    // The order sets the priority: shore edges, then edges to beach, then edges to any other
    // terrain. A negative pattern means no match, and only water matching none of them is
    // animated.
    int p = tile->shoreEdgePattern(rotation);
    if(p >= 0) return textureAt(terrain.shoreEdges, p);
    p = tile->waterEdgePattern(static_cast<int>(eTerrain::beach), rotation);
    if(p >= 0) return seedEntryOf(collectionAt(terrain.waterBeachEdges, p), seed);
    p = tile->waterEdgePattern(0xFFFF & ~static_cast<int>(eTerrain::water), rotation);
    if(p >= 0) return seedEntryOf(collectionAt(terrain.waterEdges, p), seed);
    unsigned borders = 0;
    for(unsigned k = 0; k < 8; k++) {
        const eTile* const n = ns[k];
        // Bit k stands for view neighbour k; a neighbour beyond the board leaves it clear.
        if(n && n->isTerrainBorder(eTerrain::water)) borders |= 1u << k;
    }
    const int i = waterAnimationIndex(borders);
    eTextureCollection* const c =
        i < 0 ? &terrain.waterAnimation
              : (i < static_cast<int>(terrain.waterEdgeAnimations.size()) ? &terrain.waterEdgeAnimations[static_cast<size_t>(i)]
                                                                          : nullptr);
    // An animation without frames would be drawn by a division by zero.
    animation = c && c->size() > 0 ? c : nullptr;
    // The null texture is intended here: the picture comes from the animation's frames instead.
    return nullptr;
}

eTexturePtr plainLandTexture(const eTile* tile, const eTerrainTextures& terrain) {
    // Twelve: the scrub levels of a scrub set; also the picks' divisor.
    const int n = terrain.plainLandScrub.empty() ? 0 : terrain.plainLandScrub.front().size();
    if(n == 0) return nullptr;
    const int seed = tile->seed();
    const int k = tile->scrubLevel(n);
    // Level 0 is bare ground and level n has a collection of its own, so the sets serve levels 1
    // to n - 1. With n = 12, three sets, seed 17 and level 5, this takes set 17 % 3 = 2, entry 4.
    if(k == 0) return textureAt(terrain.plainLand, seed % n);
    if(k == n) return textureAt(terrain.plainLandFullScrub, seed % n);
    const int sets = static_cast<int>(terrain.plainLandScrub.size());
    return entryOf(collectionAt(terrain.plainLandScrub, seed % sets), k - 1);
}

eTexturePtr meadowTexture(const eTile* tile, const eTerrainTextures& terrain, int rotation) {
    const int seed = tile->seed();
    const int k = tile->scrubLevel(12);
    // Tiles inside the meadow use scrub set 2, those at its border set 0 or 1 by the seed's lowest
    // bit.
    if(isInsideTerrain(tile, rotation)) {
        if(k == 0) return textureBySeed(terrain.meadowInner, seed);
        return entryOf(collectionAt(terrain.meadowScrub, 2), k - 1);
    }
    if(k == 0) return textureBySeed(terrain.meadowBorder, seed);
    return entryOf(collectionAt(terrain.meadowScrub, seed & 1), k - 1);
}

eTexturePtr forestTexture(const eTile* tile, const eTerrainTextures& terrain, int rotation) {
    const bool rainforest = tile->rainforest();
    // Has to come before the references below are used, as the sizes and pictures of the koralith
    // lists are read in this same call.
    if(rainforest) eGameTextures::loadKoralithTrees();
    const auto& borders = rainforest ? terrain.koralithForestBorder : terrain.forestBorder;
    const auto& borderScrub = rainforest ? terrain.koralithForestBorderScrub : terrain.forestBorderScrub;
    const auto& inner = rainforest ? terrain.koralithForest : terrain.forest;
    const int seed = tile->seed();
    if(isInsideTerrain(tile, rotation)) return textureBySeed(inner, seed);
    const int k = tile->scrubLevel(borderScrub.size());
    if(k == 0) {
        // Guards the remainder by the number of border collections. The one seed picks first the
        // collection and then the picture in it.
        if(borders.empty()) return nullptr;
        return textureBySeed(borders[static_cast<size_t>(seed) % borders.size()], seed);
    }
    return textureAt(borderScrub, k - 1);
}

eTexturePtr fissureTexture(const eTile* tile, const eTerrainTextures& terrain, const eViewNeighbours& ns) {
    unsigned joined = 0;
    for(unsigned e = 0; e < 4; e++) {
        const eTile* const n = ns[2 * e];
        // A missing neighbour counts as the tile's own terrain.
        if(!n || n->terrain() == eTerrain::quake) joined |= 1u << e;
    }
    return textureAt(terrain.fissures, fissureIndex(joined, tile->seed()));
}

eTexturePtr edgeListTexture(const std::vector<eTextureCollection>& edges, int pattern, int seed) {
    return seedEntryOf(collectionAt(edges, pattern), seed);
}
}

// The low four bits choose the row and the next four the column, and the masks keep both inside
// the table. Only neighbour 0 set gives row 1, column 0 and animation 0; neighbours 0 and 4 set
// give 0x11, row 1, column 1 and -1.
int waterAnimationIndex(unsigned borders) {
    return gWaterAnimations[borders & 0xFu][(borders >> 4) & 0xFu];
}

// With joined 1 the entry is {16, 1}, so seed 7 gives 16 + 1 = 17; with joined 5 it is {0, 2}, and
// seed 7 gives 3.
int fissureIndex(unsigned joined, int seed) {
    const eFissure f = gFissures[joined & 0xFu];
    if(f.variant == 1) return f.base + (seed & 1);
    if(f.variant == 2) return f.base + seed % 4;
    return f.base;
}

// Writes drawSpan in every case but animation only for water, so the caller clears animation
// beforehand. A null result can be normal: the tile is covered by another tile's piece, or is
// drawn from an animation.
std::shared_ptr<eTexture> getTileTexture(eTile* tile, eTerrainTextures& terrain, eBuildingTextures& buildings,
                                         int sizeIndex, bool elevation, int& drawSpan,
                                         eTextureCollection*& animation, int rotation) {
    drawSpan = 1;
    const int seed = tile->seed();
    const eBuildingType type = tile->buildingType();
    const int typeValue = static_cast<int>(type);
    switch(type) {
    case eBuildingType::park:
        return pickPieceTexture(parkPieceSize, tile, buildings.park1, buildings.park2, buildings.park3, drawSpan,
                                rotation);
    case eBuildingType::templeTile: {
        // The cast gives null both for no building and for one of another class; either way the
        // tile shows the unfinished floor.
        const auto* const part = dynamic_cast<const eTempleTileBuilding*>(tile->building().get());
        if(part && part->finished()) return part->tileTexture(sizeIndex);
        return textureBySeed(buildings.sanctuaryUnfinishedTiles, seed);
    }
    case eBuildingType::temple:
    case eBuildingType::templeStatue:
    case eBuildingType::templeMonument:
    case eBuildingType::templeAltar:
        return textureBySeed(buildings.sanctuaryUnfinishedTiles, seed);
    case eBuildingType::oliveTree:
    case eBuildingType::vine:
    case eBuildingType::orangeTree:
    case eBuildingType::palaceTile:
    case eBuildingType::godMonumentTile:
        return buildingTexture(tile, sizeIndex);
    case eBuildingType::ruins:
        // Without its pictures (the ruins list left empty) a ruin shows the
        // ground it stands on, not a hole in the board.
        if(eTexturePtr ruin = buildingTexture(tile, sizeIndex)) return ruin;
        break;
    default:
        // Relies on the sanctuary types standing together in the enumeration: a type inserted
        // between these two would be drawn as stairs unless it has a case above.
        if(typeValue >= static_cast<int>(eBuildingType::sanctuaryAphrodite) &&
           typeValue <= static_cast<int>(eBuildingType::sanctuaryTesk)) {
            return stairsTexture(tile, terrain, rotation);
        }
        break;
    }

    const eViewNeighbours ns = tile->neighboursInView(rotation);
    // Runs before the road test so that a road on a ramp gets its ramp picture; a road reaches its
    // building's texture only on ground without slope or cliff, or with elevation off.
    if(elevation) {
        if(tile->gentleSlope()) return slopeTexture(tile, terrain, ns, drawSpan, rotation);
        const eCliffPick cliff = cliffPick(tile, ns);
        if(cliff.set != eCliffSet::none) return cliffTexture(terrain, cliff);
    }
    if(type == eBuildingType::road || type == eBuildingType::avenue) return buildingTexture(tile, sizeIndex);

    switch(tile->terrain()) {
    case eTerrain::dry: return plainLandTexture(tile, terrain);
    case eTerrain::beach: {
        const int p = tile->beachEdgePattern(rotation);
        if(p >= 0) return textureAt(terrain.beachEdges, p);
        return textureBySeed(terrain.beach, seed);
    }
    case eTerrain::water: return waterTexture(tile, terrain, ns, animation, rotation);
    case eTerrain::fertile: return meadowTexture(tile, terrain, rotation);
    case eTerrain::forest: return forestTexture(tile, terrain, rotation);
    case eTerrain::choppedForest: {
        const int k = tile->scrubLevel(terrain.choppedForestScrub.size());
        if(k == 0) return textureBySeed(terrain.choppedForest, seed);
        return textureAt(terrain.choppedForestScrub, k - 1);
    }
    case eTerrain::flatStones:
        return pickTerrainPieceTexture(tile, terrain.flatRockPieces1, terrain.flatRockPieces2,
                                       terrain.flatRockPieces3, drawSpan, rotation);
    case eTerrain::copper:
        return pickTerrainPieceTexture(tile, terrain.copperOrePieces1, terrain.copperOrePieces2,
                                       terrain.copperOrePieces3, drawSpan, rotation);
    case eTerrain::silver:
        return pickTerrainPieceTexture(tile, terrain.silverOrePieces1, terrain.silverOrePieces2,
                                       terrain.silverOrePieces3, drawSpan, rotation);
    case eTerrain::tallStones:
        return pickTerrainPieceTexture(tile, terrain.tallRockPieces1, terrain.tallRockPieces2,
                                       terrain.tallRockPieces3, drawSpan, rotation);
    case eTerrain::orichalc:
        // Loads before the lists are handed to the picker, which chooses from them at once.
        eGameTextures::loadOrichalcTerrain();
        return pickTerrainPieceTexture(tile, terrain.orichalcPieces1, terrain.orichalcPieces2,
                                       terrain.orichalcPieces3, drawSpan, rotation);
    case eTerrain::marble: return quarryTexture(tile, terrain, rotation, false);
    case eTerrain::blackMarble:
        eGameTextures::loadBlackMarbleTerrain();
        return quarryTexture(tile, terrain, rotation, true);
    case eTerrain::quake: return fissureTexture(tile, terrain, ns);
    case eTerrain::marsh: {
        // Edge patterns go first, then the general border pictures, and what remains is the inside
        // of the marsh.
        const int p = tile->marshEdgePattern(rotation);
        if(p >= 0) return edgeListTexture(terrain.marshEdges, p, seed);
        if(tile->isTerrainBorder(eTerrain::marsh)) return textureBySeed(terrain.marshBorder, seed);
        return textureBySeed(terrain.marsh, seed);
    }
    case eTerrain::lava: {
        const int p = tile->lavaEdgePattern(rotation);
        if(p >= 0) return edgeListTexture(terrain.lavaEdges, p, seed);
        return textureBySeed(terrain.lava, seed);
    }
    default: return terrain.fallbackTile;
    }
}

// Two altitude steps make one level, rounded down also below zero, where plain division would
// round towards zero: 5 gives 2, -1 gives -1, -3 gives -2. Otherwise altitudes -1 and 1 would
// share level 0.
int tileGroundLevel(const eTile* tile) {
    const int a = tile->altitude();
    return a < 0 ? (a - 1) / 2 : a / 2;
}

// True only when some side rises further than the tile's own picture shows. On ground at level 1
// with neighbour 6 alone higher, at level 4, the rise is 3 and the picture shows 2, so one level
// is left. The early returns leave every count at 0.
bool cliffFaces(const eTile* tile, int rotation, eCliffFaces& faces) {
    faces = {};
    if(!tile || !tile->elevationEdge()) return false;
    const eViewNeighbours ns = tile->neighboursInView(rotation);
    if(tile->gentleSlope()) {
        // A slope drawn alone rises one level towards the first higher
        // edge neighbour of bottom-left, top-left, top-right, bottom-right
        // at an odd altitude, and lies flat at an even one; a second
        // higher neighbour behind it shows a face over its edge. The pieces
        // of two by two tiles join their neighbours whole.
        if(tile->drawMode() != 1) return false;
        const int A = tile->altitude();
        const auto higher = [&](int k) {
            const eTile* const n = ns[static_cast<size_t>(k)];
            return n && n->altitude() > A;
        };
        // Neighbour 4 wins in slopeTexture, and a slope rising that way shows neither top face, so
        // nothing is counted as shown.
        if(A % 2 != 0 && !higher(4)) {
            if(higher(6)) faces.shown[0] = 1;
            else if(higher(0)) faces.shown[1] = 1;
        }
    } else {
        const eCliffPick pick = cliffPick(tile, ns);
        if(pick.set == eCliffSet::none) return false;
        shownFaces(pick, faces.shown);
    }
    int h[8];
    viewLevels(tile, ns, h);
    const int level = tileGroundLevel(tile);
    faces.rise[0] = std::max(0, h[6] - level);
    faces.rise[1] = std::max(0, h[0] - level);
    // The ridge fills the seam where the face of the top corner's
    // neighbour over the top-left neighbour's edge ends.
    faces.rise[2] = h[7] > h[6] ? std::max(0, h[7] - level) : 0;
    bool more = false;
    for(int side = 0; side < 3; side++) more = more || faces.rise[side] > faces.shown[side];
    return more;
}

// Bit e is set where the ground drops away across edge e, counted from the top-left through
// top-right and bottom-right to bottom-left. A slope at an odd altitude has no crest, being itself
// the way up.
unsigned crestEdges(const eTile* tile, int rotation) {
    if(!tile) return 0;
    const int altitude = tile->altitude();
    if(tile->gentleSlope() && altitude % 2 != 0) return 0;
    const int level = tileGroundLevel(tile);
    const eViewNeighbours ns = tile->neighboursInView(rotation);
    unsigned edges = 0;
    for(unsigned e = 0; e < 4; e++) {
        // Edge e borders view neighbour 6, 0, 2, 4.
        const eTile* const n = ns[(6 + 2 * e) % 8];
        if(!n || tileGroundLevel(n) >= level) continue;
        // A slope one altitude step down leads up to this tile, so the edge is no drop. For a tile
        // at altitude 4, a slope at 3 is on a lower level yet gives no crest, while flat ground at
        // 2 does.
        if(n->gentleSlope() && n->altitude() == altitude - 1) continue;
        edges |= 1u << e;
    }
    return edges;
}

std::shared_ptr<eTexture> crestPicture(const eTerrainTextures& terrain, int edge) {
    // The first four pictures of the third overlay collection.
    if(edge < 0 || edge > 3) return nullptr;
    // The picture number equals the bit number in crestEdges.
    return textureAt(terrain.overlays3, edge);
}

std::shared_ptr<eTexture> cliffFacePicture(const eTerrainTextures& terrain, int side, int levels) {
    // The pictures of one face alone: over the top-left edge, over the
    // top-right one, the ridge of the top corner.
    static constexpr int kPictures[3] = {3, 5, 4};
    if(side < 0 || side > 2) return nullptr;
    // Sides are numbered as in eCliffFaces, and the same picture numbers serve both sets. One
    // picture covers at most two levels, so a taller face takes several.
    return textureAt(levels >= 2 ? terrain.highCliffs : terrain.cliffs, kPictures[side]);
}

void updateTileTexture(eTile* tile, eTerrainTextures& terrain, eBuildingTextures& buildings, int sizeIndex,
                       bool elevation, int rotation) {
    // Both are cleared first because getTileTexture sets them only on some paths: a tile that was
    // water would otherwise stay animated, and one that left a piece would keep its old anchor.
    tile->setAnimatedCollection(nullptr);
    tile->setAnchor(nullptr, 0, 0);
    // The draw mode and animation fields are passed by reference, so they are already updated when
    // setTexture receives the picture.
    tile->setTexture(getTileTexture(tile, terrain, buildings, sizeIndex, elevation, tile->drawModeField(),
                                    tile->animatedCollectionField(), rotation));
    tile->setDirty(false);
}

void updateTileTextures(eGameBoard& board, eTerrainTextures& terrain, eBuildingTextures& buildings, int sizeIndex,
                        bool elevation) {
    const int rotation = board.rotation();
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            // The result is used unchecked, so every cell within width and height has to hold a
            // tile.
            eTile* const t = board.tileAtCell(c, r);
            t->setDrawMode(1);
            t->setAnchor(nullptr, 0, 0);
            t->setAnimatedCollection(nullptr);
        }
    }
    // A separate pass, so that no tile is chosen while others still carry draw modes or anchors
    // from an earlier update or rotation.
    board.forEachTileInView([&](eTile* t) { updateTileTexture(t, terrain, buildings, sizeIndex, elevation, rotation); });
}
